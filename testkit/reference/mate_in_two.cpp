#include "testkit/reference/mate_in_two.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using model::Bishop;
using model::Board;
using model::King;
using model::Knight;
using model::Pawn;
using model::Queen;
using model::Rook;
using model::Side;

namespace reference {
namespace {

// The sides as this reference counts them.
constexpr int White = 0;
constexpr int Black = 1;

// grid[file][rank], both 0..7, rank 0 is the first rank.
struct Grid {
    std::array<std::array<int, 8>, 8> code{};
};

Grid FromBoard(const Board& board) {
    Grid grid;
    for (int file = 0; file < 8; ++file) {
        for (int rank = 0; rank < 8; ++rank) grid.code[file][rank] = board(file + 1, 8 - rank);
    }
    return grid;
}

bool Inside(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }
int Colour(int code) { return code >= 7 ? Black : White; }
int Kind(int code) { return (code - 1) % 6; }
bool Owns(const Grid& grid, int file, int rank, int colour) {
    const int code = grid.code[file][rank];
    return code != 0 && Colour(code) == colour;
}

bool Attacks(const Grid& grid, int file, int rank, int targetFile, int targetRank) {
    const int code = grid.code[file][rank];
    const int df = targetFile - file;
    const int dr = targetRank - rank;
    if (df == 0 && dr == 0) return false;
    const auto clearLine = [&] {
        const int sf = (df > 0) - (df < 0);
        const int sr = (dr > 0) - (dr < 0);
        for (int f = file + sf, r = rank + sr; f != targetFile || r != targetRank; f += sf, r += sr) {
            if (grid.code[f][r] != 0) return false;
        }
        return true;
    };
    const bool straight = df == 0 || dr == 0;
    const bool diagonal = std::abs(df) == std::abs(dr);
    switch (Kind(code)) {
        case King: return std::abs(df) <= 1 && std::abs(dr) <= 1;
        case Queen: return (straight || diagonal) && clearLine();
        case Rook: return straight && clearLine();
        case Bishop: return diagonal && clearLine();
        case Knight: return std::abs(df * dr) == 2;
        case Pawn: return std::abs(df) == 1 && dr == (Colour(code) == White ? 1 : -1);
        default: return false;
    }
}

bool KingAttacked(const Grid& grid, int colour) {
    for (int kf = 0; kf < 8; ++kf) {
        for (int kr = 0; kr < 8; ++kr) {
            if (grid.code[kf][kr] != 6 * colour + King + 1) continue;
            for (int f = 0; f < 8; ++f) {
                for (int r = 0; r < 8; ++r) {
                    if (Owns(grid, f, r, 1 - colour) && Attacks(grid, f, r, kf, kr)) return true;
                }
            }
            return false;
        }
    }
    return false;
}

// Moves that follow the pieces' rules, whether or not they leave the mover's king attacked.
std::vector<Move> PieceMoves(const Grid& grid, int colour) {
    std::vector<Move> moves;
    const auto add = [&](int f, int r, int tf, int tr) { moves.push_back({f, r, tf, tr}); };
    for (int f = 0; f < 8; ++f) {
        for (int r = 0; r < 8; ++r) {
            if (!Owns(grid, f, r, colour)) continue;
            const int kind = Kind(grid.code[f][r]);
            if (kind == Pawn) {
                const int forward = colour == White ? 1 : -1;
                if (Inside(f, r + forward) && grid.code[f][r + forward] == 0) add(f, r, f, r + forward);
                for (int side : {-1, 1}) {
                    if (Inside(f + side, r + forward) && Owns(grid, f + side, r + forward, 1 - colour)) {
                        add(f, r, f + side, r + forward);
                    }
                }
                continue;
            }
            for (int tf = 0; tf < 8; ++tf) {
                for (int tr = 0; tr < 8; ++tr) {
                    if (!Owns(grid, tf, tr, colour) && Attacks(grid, f, r, tf, tr)) add(f, r, tf, tr);
                }
            }
        }
    }
    return moves;
}

Grid Play(const Grid& grid, const Move& move) {
    Grid next = grid;
    next.code[move.toFile][move.toRank] = next.code[move.fromFile][move.fromRank];
    next.code[move.fromFile][move.fromRank] = 0;
    return next;
}

std::vector<Grid> LegalResults(const Grid& grid, int colour) {
    std::vector<Grid> results;
    for (const Move& move : PieceMoves(grid, colour)) {
        Grid next = Play(grid, move);
        if (!KingAttacked(next, colour)) results.push_back(next);
    }
    return results;
}

bool HasLegalMove(const Grid& grid, int colour) {
    for (const Move& move : PieceMoves(grid, colour)) {
        if (!KingAttacked(Play(grid, move), colour)) return true;
    }
    return false;
}

bool BlackIsMated(const Grid& grid) { return KingAttacked(grid, Black) && !HasLegalMove(grid, Black); }

bool WhiteCanMate(const Grid& grid) {
    for (const Grid& next : LegalResults(grid, White)) {
        if (BlackIsMated(next)) return true;
    }
    return false;
}

bool IsKey(const Grid& afterKey) {
    const std::vector<Grid> replies = LegalResults(afterKey, Black);
    return !replies.empty() && std::all_of(replies.begin(), replies.end(), WhiteCanMate);
}

}  // namespace

bool InCheck(const Board& board, Side side) { return KingAttacked(FromBoard(board), side == Side::White ? White : Black); }

std::vector<Move> MateInTwoKeys(const Board& board) {
    const Grid grid = FromBoard(board);
    std::vector<Move> keys;
    for (const Move& move : PieceMoves(grid, White)) {
        const Grid next = Play(grid, move);
        if (!KingAttacked(next, White) && IsKey(next)) {
            keys.push_back({move.fromFile + 1, move.fromRank + 1, move.toFile + 1, move.toRank + 1});
        }
    }
    return keys;
}

}  // namespace reference
