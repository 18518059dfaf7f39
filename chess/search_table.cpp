#include "chess/search_table.h"

#include <bit>
#include <cstdlib>
#include <new>

namespace chess {

void SearchTable::Free::operator()(TableEntry* entries) const { std::free(entries); }

SearchTable::SearchTable(std::size_t bytes) {
    const std::size_t count = std::bit_floor(bytes / sizeof(TableEntry) > 0 ? bytes / sizeof(TableEntry) : 1);
    // calloc, so that a large table costs only the pages a search touches.
    auto* entries = static_cast<TableEntry*>(std::calloc(count, sizeof(TableEntry)));
    if (entries == nullptr) throw std::bad_alloc();
    entries_.reset(entries);
    mask_ = count - 1;
}

void SearchTable::NewGeneration() { ++generation_; }

std::size_t SearchTable::Slot(std::uint64_t key, Reach reach) const {
    return key & (reach == Reach::Near ? mask_ & (kNearEntries - 1) : mask_);
}

const TableEntry* SearchTable::Find(std::uint64_t key, Reach reach) const {
    const TableEntry& entry = entries_[Slot(key, reach)];
    return entry.key == key && entry.generation == generation_ ? &entry : nullptr;
}

TableEntry& SearchTable::Claim(std::uint64_t key, Reach reach) {
    TableEntry& entry = entries_[Slot(key, reach)];
    if (entry.key != key || entry.generation != generation_) entry = TableEntry{key, generation_, 0, 0};
    return entry;
}

}  // namespace chess
