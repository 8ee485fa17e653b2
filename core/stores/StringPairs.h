#pragma once
// Text pairs in insertion order with lookup by key: the map of the per-user stores.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class StringPairs {
public:
    using Pair = std::pair<std::string, std::string>;

    // The value under key, or null.
    const std::string* Find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &pairs_[it->second].second;
    }
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    // Replaces the value of an existing key or appends the pair.
    void Set(const std::string& key, const std::string& value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            pairs_[it->second].second = value;
            return;
        }
        index_.emplace(key, pairs_.size());
        pairs_.emplace_back(key, value);
    }
    // Appends the pair unless the key is present (the first occurrence wins).
    void Add(const std::string& key, const std::string& value) {
        if (!Contains(key)) Set(key, value);
    }
    void Clear() {
        pairs_.clear();
        index_.clear();
    }
    size_t Count() const { return pairs_.size(); }
    bool Empty() const { return pairs_.empty(); }
    const std::vector<Pair>& Pairs() const { return pairs_; }

private:
    std::vector<Pair> pairs_;
    std::unordered_map<std::string, size_t> index_;
};
