#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace chess {

// What the searches learnt of one position: the least number of moves known
// to reach the goal and the largest known not to, under one key that also
// names the search and the goal.
struct TableEntry {
    std::uint64_t key = 0;
    std::uint32_t generation = 0;
    std::uint8_t proven = 0;  // 0: nothing proven
    std::uint8_t failed = 0;  // 0: nothing known to fail
};
static_assert(sizeof(TableEntry) <= 16, "four entries to a cache line");

// A transposition table that fills a byte budget, taken at construction and
// never again. Each search starts a new generation, which makes the entries
// of earlier ones unseen without touching the memory. A key has two slots
// side by side: a new entry takes the one of an earlier generation, else the
// one of fewer moves, so that the entries that cost the most work stay
// while the many shallow ones come and go in the other.
class SearchTable {
public:
    static constexpr std::size_t kDefaultBytes = std::size_t{64} << 20;

    explicit SearchTable(std::size_t bytes = kDefaultBytes);

    std::size_t Bytes() const { return (mask_ + 1) * sizeof(TableEntry); }
    void NewGeneration();

    // Where a key's entry is kept: anywhere, or among the table's first
    // kNearEntries slots, which stay in the processor's cache: for the many
    // entries of positions next to a search's leaves, cheap to work out again.
    enum class Reach : std::uint8_t { Anywhere, Near };
    static constexpr std::size_t kNearEntries = std::size_t{1} << 15;

    // The entry of the key in this generation, or nullptr.
    const TableEntry* Find(std::uint64_t key, Reach reach = Reach::Anywhere) const;
    // Starts fetching the key's slot from memory, for a Find soon after.
    void Prefetch(std::uint64_t key, Reach reach = Reach::Anywhere) const {
        __builtin_prefetch(&entries_[Slot(key, reach)]);
    }
    // The key's entry to write, taken over from whatever held the slot
    // chosen as above.
    TableEntry& Claim(std::uint64_t key, Reach reach = Reach::Anywhere);

private:
    struct Free {
        void operator()(void* memory) const;
    };
    // The first of the key's two slots.
    std::size_t Slot(std::uint64_t key, Reach reach) const;

    std::unique_ptr<void, Free> memory_;
    TableEntry* entries_ = nullptr;  // within memory_, on a cache line's start
    std::size_t mask_ = 0;
    std::uint32_t generation_ = 1;
};

}  // namespace chess
