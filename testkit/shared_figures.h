#pragma once

#include <cstddef>
#include <cstdint>

// Figures that tests, the benchmark and the fuzz targets agree on.
inline constexpr std::size_t kGameCollectionSize = 221;
// The seed of the generated positions wherever a fixed set is wanted.
inline constexpr std::uint32_t kGeneratedSeed = 20261222;

// The moves the program's search makes over the game collection and over the
// generated positions without a key: its signature, recorded before any
// speed-up and unchanged by one.
inline constexpr std::int64_t kGameCollectionMoves = 837803;
inline constexpr std::size_t kNoKeyPositions = 342;
inline constexpr std::int64_t kNoKeyMoves = 447667;
