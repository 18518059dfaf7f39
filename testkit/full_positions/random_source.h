#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace full_positions {

// std::mt19937 gives the same numbers everywhere; remainders keep it that way.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    int Below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(bound)); }
    bool Percent(int chance) { return Below(100) < chance; }

    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

private:
    std::mt19937 engine_;
};

}  // namespace full_positions
