#pragma once
// The argument pack of one state change: a positional list of values of a closed set of kinds
// (bool, int32, int64, float, 3-vector, text, callback and the four pooled record kinds), or no
// list at all. The requester makes it; the machine hands it unchanged to Allow and Execute, and
// a state may keep it (shared) to replay later. Positional conventions belong to each state;
// the run request is (target as 3-vector, speed as float, turn-smoothing flag as bool).
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Variant.h"
#include "platform/engine/math/Vector.h"

class AttackData;
class BeAttackData;
class BuffStateData;
class RoleData;

// A callback a requester hands a state (a jump's landing, a merge's end); the argument is the
// state's to choose (the role id, for example).
using FSMCallback = std::function<void(const engine::Variant& argument)>;

using FSMArg = std::variant<bool, int32_t, int64_t, float, engine::Vector3, std::string, FSMCallback,
                            std::shared_ptr<RoleData>, std::shared_ptr<AttackData>, std::shared_ptr<BeAttackData>,
                            std::shared_ptr<BuffStateData>>;

class FSMArgs {
public:
    // A pack without a list.
    FSMArgs() = default;
    explicit FSMArgs(std::vector<FSMArg> args) : args_(std::move(args)), hasList_(true) {}
    static std::shared_ptr<FSMArgs> create(std::vector<FSMArg> args) {
        return std::make_shared<FSMArgs>(std::move(args));
    }

    bool HasList() const { return hasList_; }
    // Number of arguments; 0 without a list.
    int32_t Length() const { return static_cast<int32_t>(args_.size()); }
    // The argument at index; null without a list or outside 0..Length-1.
    const FSMArg* GetParam(int32_t index) const {
        return index >= 0 && index < Length() ? &args_[static_cast<size_t>(index)] : nullptr;
    }

    // The LAST argument of type T; T's default (0, 0.0, zero vector, empty, none) when no
    // argument has that type or there is no list.
    template <class T>
    T GetParam() const {
        const T* found = nullptr;
        for (const FSMArg& a : args_)
            if (const T* v = std::get_if<T>(&a)) found = v;
        return found ? *found : T{};
    }
    // The argument at index as T; T's default without a list or outside the list, and also
    // when the argument is of another type (then a warning is logged, once per T).
    template <class T>
    T GetParam(int32_t index) const {
        const FSMArg* a = GetParam(index);
        if (!a) return T{};
        if (const T* v = std::get_if<T>(a)) return *v;
        static bool logged = false;
        if (!logged) {
            logged = true;
            LogTypeMismatch(index, a->index(), FSMArg(std::in_place_type<T>).index());
        }
        return T{};
    }

    // The kind names used in messages: "bool", "int32", ... "BuffStateData".
    static const char* KindName(size_t kindIndex);

private:
    static void LogTypeMismatch(int32_t index, size_t found, size_t wanted);

    std::vector<FSMArg> args_;
    bool hasList_ = false;
};
