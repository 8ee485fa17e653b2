#pragma once
// Lua functions as the handler types of the framework services (timers, named events, input,
// pools). Main thread.
//
// Services compare handlers (an add that ignores a duplicate, a remove of the most recent
// registration, a withdrawn pool request), and a Delegate made from a new callable gets a
// new identity. So Same() hands out one Delegate per Lua function and signature: the first
// call wraps the function, later calls with the same function return a copy of that wrapper,
// and the function given to an Add finds its registration again in the Remove. The wrappers
// are kept until the Lua state that owns their functions closes (Forget); this keeps each
// function given to an Add or Remove alive until then. Fresh() makes a wrapper that is kept
// nowhere, for handlers that are removed by id (timer callbacks).
//
// Requests answered once (pool loads) use Pending() and Withdraw() instead: the wrapper of a
// function for a request key is kept only while requests made with it wait for their answer,
// so the many callbacks of a long session are not kept after they have run.
//
// A wrapper calls its function protected: a Lua error in it is logged with its traceback and
// the service's other handlers and the frame go on. After the state has closed a wrapper does
// nothing.
#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/base/Delegate.h"
#include "platform/lua/FunctionRef.h"

class LuaHandlers {
public:
    // A new wrapper of fn with an identity of its own.
    template <class... Args>
    static Delegate<void(Args...)> Fresh(const LuaBind::FunctionRef& fn) {
        if (!fn.IsAlive()) return {};
        return Delegate<void(Args...)>([fn](Args... args) { fn.Call(args...); });
    }

    // The one wrapper of fn for this signature (equal to every earlier one).
    template <class... Args>
    static Delegate<void(Args...)> Same(const LuaBind::FunctionRef& fn) {
        using D = Delegate<void(Args...)>;
        if (!fn.IsAlive()) return {};
        prune();
        const std::type_index signature(typeid(D));
        for (const Entry& e : entries())
            if (e.signature == signature && e.fn == fn) return std::any_cast<D>(e.handler);
        D handler = Fresh<Args...>(fn);
        entries().push_back(Entry{fn, signature, handler});
        return handler;
    }

    // The wrapper of fn for a request under key, counted as one more waiting request; equal to
    // the wrapper of the requests of fn under key that still wait. Each answer (a call of the
    // wrapper) counts one request done.
    template <class... Args>
    static Delegate<void(Args...)> Pending(const std::string& key, const LuaBind::FunctionRef& fn) {
        using D = Delegate<void(Args...)>;
        if (!fn.IsAlive()) return {};
        prunePending();
        const std::type_index signature(typeid(D));
        for (PendingEntry& e : pending())
            if (e.signature == signature && e.key == key && e.fn == fn) {
                ++*e.waiting;
                return std::any_cast<D>(e.handler);
            }
        auto waiting = std::make_shared<int>(1);
        D handler([fn, waiting](Args... args) {
            if (*waiting > 0) --*waiting;  // dropped by the next prune, never inside this call
            fn.Call(args...);
        });
        pending().push_back(PendingEntry{key, fn, signature, handler, waiting});
        return handler;
    }
    // The wrapper of fn's waiting requests under key, counted as one request withdrawn; empty
    // when none waits (nothing to withdraw).
    template <class... Args>
    static Delegate<void(Args...)> Withdraw(const std::string& key, const LuaBind::FunctionRef& fn) {
        using D = Delegate<void(Args...)>;
        const std::type_index signature(typeid(D));
        for (PendingEntry& e : pending())
            if (e.signature == signature && e.key == key && e.fn == fn && *e.waiting > 0) {
                --*e.waiting;
                return std::any_cast<D>(e.handler);
            }
        return {};
    }
    // Requests waiting under key (tests).
    static size_t PendingCount();

    // Drops the wrappers kept for the state L (the host calls it as the state closes); wrappers
    // of closed states are dropped by the next Same() anyway.
    static void Forget(lua_State* L);
    // Wrappers kept (tests).
    static size_t KeptCount();

private:
    struct Entry {
        LuaBind::FunctionRef fn;
        std::type_index signature;
        std::any handler;
    };
    struct PendingEntry {
        std::string key;
        LuaBind::FunctionRef fn;
        std::type_index signature;
        std::any handler;
        std::shared_ptr<int> waiting;
    };
    static std::vector<Entry>& entries();
    static std::vector<PendingEntry>& pending();
    static void prune();
    static void prunePending();
};
