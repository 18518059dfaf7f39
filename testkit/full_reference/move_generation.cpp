#include <array>

#include "testkit/full_reference/attacks.h"
#include "testkit/full_reference/moves.h"
#include "testkit/full_reference/pieces.h"
#include "testkit/full_reference/steps.h"

namespace full_reference {
namespace {

constexpr std::array<char, 4> kPromotions = {'q', 'r', 'b', 'n'};

// What castling needs beyond the right itself, for one king and one side.
struct Castling {
    Colour colour;
    int kingFrom;
    int kingTo;
    int rookFrom;
    std::array<int, 3> mustBeEmpty;  // kNoSquare where fewer are needed
    std::array<int, 3> notAttacked;  // where the king starts, passes and lands
};

// e1 = 4, g1 = 6, h1 = 7, c1 = 2, a1 = 0; the eighth rank is 56 higher.
constexpr std::array<Castling, 4> kCastlings = {{
    {Colour::White, 4, 6, 7, {5, 6, kNoSquare}, {4, 5, 6}},
    {Colour::White, 4, 2, 0, {1, 2, 3}, {4, 3, 2}},
    {Colour::Black, 60, 62, 63, {61, 62, kNoSquare}, {60, 61, 62}},
    {Colour::Black, 60, 58, 56, {57, 58, 59}, {60, 59, 58}},
}};

bool HasRight(const CastlingRights& rights, const Castling& castling) {
    const bool kingside = castling.kingTo > castling.kingFrom;
    if (castling.colour == Colour::White) return kingside ? rights.whiteKingside : rights.whiteQueenside;
    return kingside ? rights.blackKingside : rights.blackQueenside;
}

class MoveCollector {
public:
    MoveCollector(const Position& position, Rules rules)
        : position_(position), rules_(rules), colour_(position.toMove) {}

    std::vector<Move> PieceMoves() {
        for (int square = 0; square < 64; ++square) {
            const char man = At(square);
            if (!Owns(man, colour_)) continue;
            switch (KindOf(man)) {
                case 'p': AddPawnMoves(square); break;
                case 'n': AddLeaps(square, kKnightSteps); break;
                case 'k': AddLeaps(square, kKingSteps); break;
                case 'r': AddLines(square, kRookLines); break;
                case 'b': AddLines(square, kBishopLines); break;
                default:  // the queen
                    AddLines(square, kRookLines);
                    AddLines(square, kBishopLines);
                    break;
            }
        }
        if (rules_ == Rules::Full) AddCastlings();
        return moves_;
    }

private:
    char At(int square) const { return position_.squares[static_cast<std::size_t>(square)]; }
    bool Full() const { return rules_ == Rules::Full; }

    template <std::size_t N>
    void AddLeaps(int from, const std::array<Step, N>& steps) {
        for (const Step step : steps) {
            const int file = FileOf(from) + step.file;
            const int rank = RankOf(from) + step.rank;
            if (OnBoard(file, rank) && !Owns(At(SquareAt(file, rank)), colour_)) {
                moves_.push_back({from, SquareAt(file, rank)});
            }
        }
    }

    void AddLines(int from, const std::array<Step, 4>& lines) {
        for (const Step line : lines) {
            for (int file = FileOf(from) + line.file, rank = RankOf(from) + line.rank; OnBoard(file, rank);
                 file += line.file, rank += line.rank) {
                const char target = At(SquareAt(file, rank));
                if (Owns(target, colour_)) break;
                moves_.push_back({from, SquareAt(file, rank)});
                if (IsMan(target)) break;
            }
        }
    }

    // Under the full rules a pawn reaching the last rank becomes one of four men.
    void AddPawnMove(int from, int to) {
        const int lastRank = colour_ == Colour::White ? 7 : 0;
        if (Full() && RankOf(to) == lastRank) {
            for (const char kind : kPromotions) moves_.push_back({from, to, kind});
        } else {
            moves_.push_back({from, to});
        }
    }

    void AddPawnMoves(int from) {
        const int forward = Forward(colour_ == Colour::White);
        const int file = FileOf(from);
        const int rank = RankOf(from);
        if (!OnBoard(file, rank + forward)) return;
        const int ahead = SquareAt(file, rank + forward);
        if (!IsMan(At(ahead))) {
            AddPawnMove(from, ahead);
            const int startRank = colour_ == Colour::White ? 1 : 6;
            if (Full() && rank == startRank && !IsMan(At(SquareAt(file, rank + 2 * forward)))) {
                moves_.push_back({from, SquareAt(file, rank + 2 * forward)});
            }
        }
        for (const int side : {-1, 1}) {
            if (!OnBoard(file + side, rank + forward)) continue;
            const int target = SquareAt(file + side, rank + forward);
            if (Owns(At(target), Opponent(colour_))) AddPawnMove(from, target);
            if (Full() && target == position_.enPassant && TakesEnPassant(target)) moves_.push_back({from, target});
        }
    }

    // The pawn that passed the square stands just beyond it, and the square itself is empty.
    bool TakesEnPassant(int target) const {
        const int passedPawn = SquareAt(FileOf(target), RankOf(target) - Forward(colour_ == Colour::White));
        return !IsMan(At(target)) && At(passedPawn) == ManOf(Opponent(colour_), 'p');
    }

    void AddCastlings() {
        for (const Castling& castling : kCastlings) {
            if (castling.colour != colour_ || !HasRight(position_.castling, castling)) continue;
            if (At(castling.kingFrom) != ManOf(colour_, 'k') || At(castling.rookFrom) != ManOf(colour_, 'r')) continue;
            bool possible = true;
            for (const int square : castling.mustBeEmpty) {
                if (square != kNoSquare && IsMan(At(square))) possible = false;
            }
            for (const int square : castling.notAttacked) {
                if (IsAttacked(position_, square, Opponent(colour_))) possible = false;
            }
            if (possible) moves_.push_back({castling.kingFrom, castling.kingTo});
        }
    }

    const Position& position_;
    Rules rules_;
    Colour colour_;
    std::vector<Move> moves_;
};

bool KeepsKingSafe(const Position& position, const Move& move) {
    return !InCheck(MakeMove(position, move), position.toMove);
}

}  // namespace

std::string MoveText(const Move& move) {
    std::string text = {static_cast<char>('a' + FileOf(move.from)), static_cast<char>('1' + RankOf(move.from)),
                        static_cast<char>('a' + FileOf(move.to)), static_cast<char>('1' + RankOf(move.to))};
    if (move.promotion != 0) text += move.promotion;
    return text;
}

std::vector<Move> LegalMoveList(const Position& position, Rules rules) {
    std::vector<Move> legal;
    for (const Move& move : MoveCollector(position, rules).PieceMoves()) {
        if (KeepsKingSafe(position, move)) legal.push_back(move);
    }
    return legal;
}

bool HasLegalMove(const Position& position, Rules rules) {
    for (const Move& move : MoveCollector(position, rules).PieceMoves()) {
        if (KeepsKingSafe(position, move)) return true;
    }
    return false;
}

}  // namespace full_reference
