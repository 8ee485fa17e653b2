#pragma once
// Handlers that can be compared: an owner reference plus a callable with an id.
//
// Events, timers and input keep handlers in lists and must answer "is this the same handler"
// (an add that ignores a duplicate, a remove of the most recent registration) and "was its
// target destroyed". A bare std::function answers neither, so a Delegate carries:
//   - an owner: an engine object (held as a weak Ref), a shared object (held weakly), or none;
//   - a method id: for a member function bound with Bind, the same id for the same method of
//     the same class, so Bind(obj, &C::F) twice gives two equal delegates; for any other
//     callable a fresh id, shared by its copies.
// Two delegates are equal when their owners and method ids are equal. Invoke never calls into
// a destroyed owner. Copies share the callable; a Delegate may be copied on any thread, and
// is invoked on the thread that owns its target (the main thread for engine objects).
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/scene/Object.h"

namespace delegate_detail {
// A new id for a callable that has no method identity. Thread-safe; never 0.
uint64_t FreshMethodId();
// The one id of a member function of a class, given the bytes of its pointer. Thread-safe.
uint64_t MethodIdOf(const std::type_info& type, const void* bytes, size_t size);
// True when the object is gone or marked for destruction; a component also counts as gone
// once its scene object is. Main thread.
bool IsEngineObjectGone(const engine::Ref<engine::Object>& owner);
}  // namespace delegate_detail

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    using Function = std::function<void(Args...)>;

    // The empty handler ("none").
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A free callable with an identity of its own.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                 !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                                 std::is_invocable_v<F&, Args...>>>
    Delegate(F&& f) : fn_(MakeFunction(std::forward<F>(f))), method_(fn_ ? delegate_detail::FreshMethodId() : 0) {}

    // A callable that belongs to an engine object: it is not called once the object is destroyed.
    template <class F>
    Delegate(engine::Object* owner, F&& f) : Delegate(std::forward<F>(f)) {
        SetOwner(owner);
    }

    // owner->method(args...), equal to every other binding of the same method on the same owner.
    template <class T, class C, class = std::enable_if_t<std::is_base_of_v<C, T>>>
    static Delegate Bind(T* owner, void (C::*method)(Args...)) {
        Delegate d;
        if (!owner || !method) return d;
        d.fn_ = std::make_shared<const Function>([owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); });
        d.method_ = delegate_detail::MethodIdOf(typeid(C), &method, sizeof(method));
        if constexpr (std::is_base_of_v<engine::Object, T>) d.SetOwner(owner);
        else d.ownerKey_ = static_cast<const void*>(owner);
        return d;
    }
    // The same for an object held by shared_ptr: the owner is watched through a weak_ptr.
    template <class T, class C, class = std::enable_if_t<std::is_base_of_v<C, T>>>
    static Delegate Bind(const std::shared_ptr<T>& owner, void (C::*method)(Args...)) {
        Delegate d = Bind(owner.get(), method);
        if (d) {
            d.sharedOwner_ = owner;
            d.sharedOwned_ = true;
        }
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    uint64_t id() const { return method_; }
    bool HasOwner() const { return ownerKey_ != nullptr; }
    // True when the delegate has an owner that is gone or marked for destruction.
    bool IsTargetDestroyed() const {
        if (engineOwned_) return delegate_detail::IsEngineObjectGone(engineOwner_);
        if (sharedOwned_) return sharedOwner_.expired();
        return false;
    }

    // Calls the callable unless it is empty or its target was destroyed. Returns whether it ran.
    // Exceptions from the callable reach the caller.
    bool Invoke(Args... args) const {
        if (!fn_ || IsTargetDestroyed()) return false;
        (*fn_)(std::forward<Args>(args)...);
        return true;
    }

    bool operator==(const Delegate& o) const {
        return method_ == o.method_ && ownerKey_ == o.ownerKey_ && ownerInstance_ == o.ownerInstance_;
    }
    bool operator!=(const Delegate& o) const { return !(*this == o); }

private:
    template <class F>
    static std::shared_ptr<const Function> MakeFunction(F&& f) {
        Function fn(std::forward<F>(f));
        if (!fn) return nullptr;
        return std::make_shared<const Function>(std::move(fn));
    }
    void SetOwner(engine::Object* owner) {
        ownerKey_ = owner;
        ownerInstance_ = owner ? owner->GetInstanceID() : 0;
        engineOwner_ = engine::Ref<engine::Object>(owner);
        engineOwned_ = owner != nullptr;
    }

    std::shared_ptr<const Function> fn_;
    uint64_t method_ = 0;
    const void* ownerKey_ = nullptr;  // identity of the owner, kept after it is gone
    int32_t ownerInstance_ = 0;       // an engine owner's instance id: a new object at a dead one's address differs
    engine::Ref<engine::Object> engineOwner_;
    std::weak_ptr<const void> sharedOwner_;
    bool engineOwned_ = false;
    bool sharedOwned_ = false;
};

// A list of handlers called in the order they were added. The list is copy-on-write, so a
// snapshot (what a queued event or a running call sees) costs one shared_ptr copy, and
// handlers may add or remove registrations while a snapshot is being called.
template <class Signature>
class DelegateList {
public:
    using Item = Delegate<Signature>;
    using Snapshot = std::shared_ptr<const std::vector<Item>>;

    // Appends; an empty delegate is ignored. Returns whether it was added.
    bool Add(const Item& d) {
        if (!d) return false;
        auto next = items_ ? std::make_shared<std::vector<Item>>(*items_) : std::make_shared<std::vector<Item>>();
        next->push_back(d);
        items_ = std::move(next);
        return true;
    }
    // Appends unless an equal delegate is already listed.
    bool AddUnique(const Item& d) { return !Contains(d) && Add(d); }
    // Removes the most recently added registration equal to d.
    bool RemoveLast(const Item& d) {
        if (!items_) return false;
        for (size_t i = items_->size(); i-- > 0;) {
            if ((*items_)[i] != d) continue;
            auto next = std::make_shared<std::vector<Item>>(*items_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            items_ = std::move(next);
            return true;
        }
        return false;
    }
    bool Contains(const Item& d) const {
        if (!items_) return false;
        for (const Item& i : *items_)
            if (i == d) return true;
        return false;
    }
    size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    void Clear() { items_.reset(); }
    Snapshot snapshot() const { return items_; }

    // Calls every handler of the current snapshot in order. An exception stops the call and
    // reaches the caller.
    template <class... A>
    void Invoke(A&&... args) const {
        Snapshot s = items_;
        if (!s) return;
        for (const Item& d : *s) d.Invoke(args...);
    }

private:
    Snapshot items_;
};
