#include "chess/search_table.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>

namespace chess {
namespace {

constexpr std::size_t kLine = 64;

std::uint8_t Depth(const TableEntry& entry) { return std::max(entry.proven, entry.failed); }

}  // namespace

void SearchTable::Free::operator()(void* memory) const { std::free(memory); }

SearchTable::SearchTable(std::size_t bytes) {
    const std::size_t count = std::bit_floor(std::max<std::size_t>(bytes / sizeof(TableEntry), 2));
    // calloc, so that a large table costs only the pages a search touches;
    // a line more, so that the entries can start on a line's start and a
    // key's two slots share one line.
    std::size_t room = count * sizeof(TableEntry) + kLine;
    void* memory = std::calloc(room, 1);
    if (memory == nullptr) throw std::bad_alloc();
    memory_.reset(memory);
    entries_ = static_cast<TableEntry*>(std::align(kLine, count * sizeof(TableEntry), memory, room));
    mask_ = count - 1;
}

void SearchTable::NewGeneration() { ++generation_; }

std::size_t SearchTable::Slot(std::uint64_t key, Reach reach) const {
    return key & (reach == Reach::Near ? mask_ & (kNearEntries - 1) : mask_) & ~std::size_t{1};
}

const TableEntry* SearchTable::Find(std::uint64_t key, Reach reach) const {
    const TableEntry* pair = &entries_[Slot(key, reach)];
    for (const TableEntry* entry : {pair, pair + 1}) {
        if (entry->key == key && entry->generation == generation_) return entry;
    }
    return nullptr;
}

TableEntry& SearchTable::Claim(std::uint64_t key, Reach reach) {
    TableEntry* pair = &entries_[Slot(key, reach)];
    for (TableEntry* entry : {pair, pair + 1}) {
        if (entry->key == key && entry->generation == generation_) return *entry;
    }
    const auto stale = [&](const TableEntry& entry) { return entry.generation != generation_; };
    TableEntry& taken = stale(pair[0])   ? pair[0]
                        : stale(pair[1]) ? pair[1]
                        : Depth(pair[1]) <= Depth(pair[0]) ? pair[1]
                                                          : pair[0];
    taken = TableEntry{key, generation_, 0, 0};
    return taken;
}

}  // namespace chess
