// Layout: one allocation holds the store's header and its first block, sized from the text
// being parsed, so a small row costs a single allocation. Further blocks are 64 KiB (or the
// size of one large request, such as a long string), kept below the size at which the C
// library maps fresh pages for each allocation, so that repeated parses reuse the same
// memory instead of faulting new pages in.
#include "core/data/JsonArena.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace VelaJson {

namespace {
constexpr size_t kBlockSize = 64 * 1024;
constexpr size_t kHeaderRoom = (sizeof(JsonArena) + 15) & ~size_t{15};
}  // namespace

JsonArena* JsonArena::Create(size_t firstBlock) {
    firstBlock = std::clamp<size_t>((firstBlock + 7) & ~size_t{7}, 256, kBlockSize);
    void* memory = std::malloc(kHeaderRoom + firstBlock);
    if (!memory) return nullptr;
    auto* arena = new (memory) JsonArena();
    arena->cur_ = static_cast<char*>(memory) + kHeaderRoom;
    arena->end_ = arena->cur_ + firstBlock;
    return arena;
}

void JsonArena::Destroy(JsonArena* arena) {
    if (!arena) return;
    for (Block* b = arena->blocks_; b;) {
        Block* next = b->next;
        std::free(b);
        b = next;
    }
    arena->~JsonArena();
    std::free(arena);
}

void* JsonArena::allocateSlow(size_t size) {
    constexpr size_t kBlockHeader = (sizeof(Block) + 15) & ~size_t{15};
    // A request larger than a quarter block gets a block of its own, so the current block's
    // free room is not thrown away for it.
    const bool own = size > kBlockSize / 4;
    const size_t room = own ? size : kBlockSize - kBlockHeader;
    auto* block = static_cast<Block*>(std::malloc(kBlockHeader + room));
    if (!block) throw std::bad_alloc();
    block->next = blocks_;
    block->size = room;
    blocks_ = block;
    char* p = reinterpret_cast<char*>(block) + kBlockHeader;
    if (own) return p;
    cur_ = p + size;
    end_ = p + room;
    return p;
}

}  // namespace VelaJson
