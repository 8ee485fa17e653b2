#pragma once
// The block store behind a parsed JSON tree: nodes, child tables and texts are carved from a
// few large blocks and given back all at once when the tree's root goes, so a parse makes a
// handful of allocations instead of several per node.
//
// Memory handed out is never freed one piece at a time; a replaced child's space stays
// until the whole store goes. Anything a node holds outside the store (a child made by the
// caller, a cached content value) marks the store `dirty`, which tells the root to visit
// the tree and release those before the blocks go. One thread at a time, like the tree.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace VelaJson {

class JsonArena {
public:
    // A store whose first block has room for about firstBlock bytes; null when the memory
    // cannot be had.
    static JsonArena* Create(size_t firstBlock);
    // Frees every block. [arena may be null]
    static void Destroy(JsonArena* arena);

    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;

    // size bytes aligned to 8; throws std::bad_alloc when no memory is left.
    void* Allocate(size_t size) {
        size = (size + 7) & ~size_t{7};
        if (static_cast<size_t>(end_ - cur_) < size) return allocateSlow(size);
        void* p = cur_;
        cur_ += size;
        return p;
    }
    // A copy of text in the store (not terminated); the empty text needs no room.
    const char* Copy(std::string_view text) {
        if (text.empty()) return "";
        char* p = static_cast<char*>(Allocate(text.size()));
        if (text.size() <= 16) CopyShort(p, text.data(), text.size());
        else std::memcpy(p, text.data(), text.size());
        return p;
    }
    // n <= 16 bytes without a library call: two overlapping fixed-size moves.
    static void CopyShort(char* to, const char* from, size_t n) {
        if (n >= 8) {
            uint64_t a, b;
            std::memcpy(&a, from, 8);
            std::memcpy(&b, from + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else if (n) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }

    // Set when a node of the tree holds memory outside the store.
    bool dirty = false;

private:
    struct Block {
        Block* next;
        size_t size;
    };
    JsonArena() = default;
    void* allocateSlow(size_t size);

    char* cur_ = nullptr;
    char* end_ = nullptr;
    Block* blocks_ = nullptr;  // extra blocks, newest first; the first lives with the header
};

}  // namespace VelaJson
