#include "chess/line_attacks.h"

namespace chess {
namespace {

void FillSlides(std::array<Bitboard, kSliderTableSize>& slides, const std::array<SliderHash, 64>& hashes,
                bool straight) {
    for (Square square = 0; square < 64; ++square) {
        const SliderHash& hash = hashes[square];
        // Every subset of the blockers, by the carry-rippler walk.
        Bitboard subset = 0;
        do {
            slides[hash.offset + ((subset * hash.factor) >> hash.shift)] = RayWalk(square, subset, straight, true);
            subset = (subset - hash.blockers) & hash.blockers;
        } while (subset != 0);
    }
}

}  // namespace

LineTables::LineTables() : slides{}, between{}, line{} {
    FillSlides(slides, kRookHashes, true);
    FillSlides(slides, kBishopHashes, false);
    for (Square a = 0; a < 64; ++a) {
        for (Square b = 0; b < 64; ++b) {
            if (a == b) continue;
            for (const bool straight : {true, false}) {
                const Bitboard fromA = RayWalk(a, 0, straight, true);
                if (!Holds(fromA, b)) continue;
                between[a][b] = RayWalk(a, SquareBit(b), straight, true) & RayWalk(b, SquareBit(a), straight, true);
                line[a][b] = (fromA & RayWalk(b, 0, straight, true)) | SquareBit(a) | SquareBit(b);
            }
        }
    }
}

const LineTables kLineTables;

}  // namespace chess
