#include "chess/search_table.h"

#include <bit>
#include <cstdlib>
#include <cstdint>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace chess {

void SearchTable::Free::operator()(TableEntry* entries) const { std::free(entries); }

SearchTable::SearchTable(std::size_t bytes) {
    const std::size_t count = std::bit_floor(bytes / sizeof(TableEntry) > 0 ? bytes / sizeof(TableEntry) : 1);
    // calloc, so that a large table costs only the pages a search touches.
    auto* entries = static_cast<TableEntry*>(std::calloc(count, sizeof(TableEntry)));
    if (entries == nullptr) throw std::bad_alloc();
    entries_.reset(entries);
    mask_ = count - 1;
#ifdef __linux__
    // Large pages, where the system gives them: a look-up then seldom misses
    // the address cache as well as the memory cache.
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    const auto begin = (reinterpret_cast<std::uintptr_t>(entries) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(entries + count)) & ~(kLargePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

void SearchTable::NewGeneration() { ++generation_; }

const TableEntry* SearchTable::Find(std::uint64_t key) const {
    const TableEntry& entry = entries_[key & mask_];
    return entry.key == key && entry.generation == generation_ ? &entry : nullptr;
}

TableEntry& SearchTable::Claim(std::uint64_t key) {
    TableEntry& entry = entries_[key & mask_];
    if (entry.key != key || entry.generation != generation_) entry = TableEntry{key, generation_, 0, 0};
    return entry;
}

}  // namespace chess
