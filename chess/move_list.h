#pragma once

#include <array>
#include <cstddef>

#include "chess/move.h"

namespace chess {

// Room for the legal moves of any position (218 at most), kept on the stack.
class MoveList {
public:
    static constexpr std::size_t kCapacity = 256;

    void Add(const Move& move) { moves_[size_++] = move; }
    void Clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Move& operator[](std::size_t n) const { return moves_[n]; }
    Move& operator[](std::size_t n) { return moves_[n]; }
    const Move* begin() const { return moves_.data(); }
    const Move* end() const { return moves_.data() + size_; }
    Move* begin() { return moves_.data(); }
    Move* end() { return moves_.data() + size_; }

private:
    std::array<Move, kCapacity> moves_;
    std::size_t size_ = 0;
};

}  // namespace chess
