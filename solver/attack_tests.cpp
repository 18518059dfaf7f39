#include "solver/attack_tests.h"

#include "solver/move_tables.h"

bool KingAttacked(const SearchPosition& position, std::int16_t side) {
    const auto& kings = position.Pieces[side];
    const PieceEntry* king = nullptr;
    for (int n = 1; n <= position.PieceCount[side]; ++n) {
        if (kings[n].Kind == KingKind) {
            king = &kings[n];
            break;
        }
    }
    if (king == nullptr || king->Alive != 1) return false;
    const int kx = king->X;
    const int ky = king->Y;

    const int attacker = OtherSide(side);
    const auto& map = position.SquareMap;
    for (int j = 1; j <= position.PieceCount[attacker]; ++j) {
        const PieceEntry& piece = position.Pieces[attacker][j];
        if (piece.Alive != 1) continue;
        for (int k = 1; k <= DirCount[piece.Kind]; ++k) {
            const Direction& d = DirTable[piece.Kind][k];
            switch (d.Move) {
                case Slide:
                    for (int x = piece.X + d.Dx, y = piece.Y + d.Dy; OnBoard(x, y); x += d.Dx, y += d.Dy) {
                        if (map[x][y] == attacker) break;
                        if (x == kx && y == ky) return true;
                        if (map[x][y] == side) break;
                    }
                    break;
                case Step:
                case PawnCapture:
                    if (piece.X + d.Dx == kx && piece.Y + d.Dy == ky) return true;
                    break;
                default:
                    break;
            }
        }
    }
    return false;
}
