#pragma once
// A stack of reusable records with an upper bound: records given back beyond it are dropped.
// Main thread.
#include <algorithm>
#include <memory>
#include <vector>

namespace VelaTimer {

template <class T>
class ObjectPool {
public:
    // Creates `initial` records at once; keeps at most `maximum` stacked.
    ObjectPool(size_t initial, size_t maximum) : maximum_(maximum) {
        stack_.reserve(maximum);
        for (size_t i = 0; i < initial; ++i) stack_.push_back(std::make_shared<T>());
    }

    // A stacked record, or a new one when the stack is empty.
    std::shared_ptr<T> GetObject() {
        if (stack_.empty()) return std::make_shared<T>();
        std::shared_ptr<T> r = std::move(stack_.back());
        stack_.pop_back();
        return r;
    }
    // Stacks the record; ignores none, one already stacked, and any beyond the maximum.
    void Store(std::shared_ptr<T> record) {
        if (!record || std::find(stack_.begin(), stack_.end(), record) != stack_.end()) return;
        if (stack_.size() < maximum_) stack_.push_back(std::move(record));
    }
    void Clear() { stack_.clear(); }
    size_t count() const { return stack_.size(); }

private:
    size_t maximum_;
    std::vector<std::shared_ptr<T>> stack_;
};

}  // namespace VelaTimer
