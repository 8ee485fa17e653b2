#pragma once
// Engine objects and weak references to them.
//
// Every engine object carries a shared liveness record. A Ref<T> holds that record and the
// typed pointer; once the object is really destroyed (end of frame, or immediately for
// DestroyImmediate) the record is cleared and every Ref reads as null. Objects are marked
// destroyed at once when Destroy is called, so later code in the same frame can tell.
// Main thread only.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

struct ObjectLife {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int32_t GetInstanceID() const { return instanceId_; }
    // True from the moment Destroy is called.
    bool IsDestroyed() const { return destroyed_; }

    // Deferred destroy: marks now, removes at the end of the frame. Null or already destroyed: no-op.
    static void Destroy(Object* object);
    // Destroy once delaySeconds of game time have passed: the object stays live (not marked)
    // until the end of the frame in which the delay has passed, and is destroyed there. A delay
    // of 0 or less is Destroy. An object destroyed meanwhile is skipped.
    static void Destroy(Object* object, float delaySeconds);
    // Destroys at once (tests, shutdown); Refs read null on return.
    static void DestroyImmediate(Object* object);

    const std::shared_ptr<ObjectLife>& life() const { return life_; }

protected:
    // Called by Destroy before the object is queued; subclasses route to their owner.
    virtual void OnDestroyRequested() {}
    virtual void OnDestroyImmediate() {}
    void MarkDestroyed() { destroyed_ = true; }

private:
    friend class Engine;
    // Asset owners mark the objects taken from them destroyed when they unload them.
    friend class AssetBundle;
    friend class Prefab;
    int32_t instanceId_;
    bool destroyed_ = false;
    std::shared_ptr<ObjectLife> life_;
};

// A weak, typed handle to an engine object: null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Alive and not marked for destruction.
    bool IsLive() const {
        T* p = get();
        return p && !static_cast<const Object*>(p)->IsDestroyed();
    }
    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Typed view of another Ref: null when the object is not a T.
    template <class U>
    static Ref<T> Cast(const Ref<U>& other) {
        return Ref<T>(dynamic_cast<T*>(other.get()));
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
