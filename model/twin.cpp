/*
 * Applies a twin's changes one after another to a copy of a problem's position, stipulation and
 * rules. Each change is dispatched by its type to a function object that edits the copy or returns
 * a fault, so a later change works on what the earlier ones left. The first fault ends the work,
 * and the source position stays untouched. Once all changes are made, the side to move, castling
 * rights and en-passant square are adjusted to the result.
 */
#include "model/twin.h"

#include <array>
#include <optional>

namespace model {

namespace {

constexpr PieceCode kEmpty = 0;

// A square's new place under a turn or a mirror, by file and rank 0..7.
struct Place {
    int file;
    int rank;
};
using Mapping = Place (*)(Place);

// Other angles, 0 and 360 included, give nullptr, which the caller must test. For 90 degrees a1
// (0, 0) goes to (0, 7), which is a8, and a8 goes to (7, 7), which is h8.
constexpr Mapping MappingOf(TwinRotate rotate) {
    switch (rotate.degrees) {
        case 90: return [](Place p) { return Place{p.rank, 7 - p.file}; };
        case 180: return [](Place p) { return Place{7 - p.file, 7 - p.rank}; };
        case 270: return [](Place p) { return Place{7 - p.rank, p.file}; };
        default: return nullptr;
    }
}

// By MirrorAxis.
constexpr std::array<Mapping, 4> kMirrors = {
    [](Place p) { return Place{7 - p.file, p.rank}; },
    [](Place p) { return Place{p.file, 7 - p.rank}; },
    [](Place p) { return Place{p.rank, p.file}; },
    [](Place p) { return Place{7 - p.rank, 7 - p.file}; },
};

void Remap(SquareTable<PieceCode>& pieces, Mapping mapping) {
    // A second table is needed because writing in place would overwrite pieces not yet read. The
    // mappings are one to one, so no two pieces land on the same square.
    SquareTable<PieceCode> moved{};
    for (const Square square : kAllSquares) {
        const Place to = mapping({SquareFile(square), SquareRank(square)});
        moved[MakeSquare(to.file, to.rank)] = pieces[square];
    }
    pieces = moved;
}

PieceCode OtherColour(PieceCode piece) {
    return piece == kEmpty ? kEmpty : MakePieceCode(Opponent(ColourOf(piece)), KindOf(piece));
}

// Makes one change; the fault when it cannot be made.
class Changer {
public:
    // Both references lead into the caller's position, which must outlive the Changer; edits
    // through pieces_ show in position_ at once.
    explicit Changer(TwinnedPosition& position) : position_(position), pieces_(position.game.pieces) {}

    std::optional<TwinFault> operator()(const TwinMove& move) {
        if (pieces_[move.from] == kEmpty) return TwinFault{TwinFaultCode::NoPieceToMove, move.from};
        // A move from a square to itself also ends here, since its own piece occupies the target.
        if (pieces_[move.to] != kEmpty) return TwinFault{TwinFaultCode::MoveTargetTaken, move.to};
        pieces_[move.to] = pieces_[move.from];
        pieces_[move.from] = kEmpty;
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinExchange& exchange) {
        // Both squares are checked before the swap, so a fault leaves the board as it was; if both
        // are empty, the first is reported.
        for (const Square square : {exchange.first, exchange.second}) {
            if (pieces_[square] == kEmpty) return TwinFault{TwinFaultCode::NoPieceToExchange, square};
        }
        std::swap(pieces_[exchange.first], pieces_[exchange.second]);
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinRemove& remove) {
        if (pieces_[remove.square] == kEmpty) return TwinFault{TwinFaultCode::NoPieceToRemove, remove.square};
        pieces_[remove.square] = kEmpty;
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinAdd& add) {
        if (pieces_[add.square] != kEmpty) return TwinFault{TwinFaultCode::AddTargetTaken, add.square};
        pieces_[add.square] = add.piece;
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinSwapColours&) {
        for (PieceCode& piece : pieces_.entries) piece = OtherColour(piece);
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinRotate& rotate) {
        const Mapping mapping = MappingOf(rotate);
        if (mapping == nullptr) return TwinFault{TwinFaultCode::BadRotation};
        Remap(pieces_, mapping);
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinMirror& mirror) {
        Remap(pieces_, kMirrors.at(static_cast<std::size_t>(mirror.axis)));
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinShift& shift) {
        // Built apart, so pieces can move onto squares that others are leaving and a fault leaves
        // the board unshifted.
        SquareTable<PieceCode> moved{};
        for (const Square square : kAllSquares) {
            // Empty squares are skipped because only a piece may not leave the board: with files =
            // 1, an empty h-file is no fault, but a piece on h1 would reach file 8 and is one.
            if (pieces_[square] == kEmpty) continue;
            const int file = SquareFile(square) + shift.files;
            const int rank = SquareRank(square) + shift.ranks;
            if (file < 0 || file > 7 || rank < 0 || rank > 7) return TwinFault{TwinFaultCode::ShiftedOffTheBoard, square};
            moved[MakeSquare(file, rank)] = pieces_[square];
        }
        pieces_ = moved;
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinStipulation& stipulation) {
        position_.stipulation = stipulation.stipulation;
        return std::nullopt;
    }
    std::optional<TwinFault> operator()(const TwinRules& rules) {
        position_.rules = rules.rules;
        return std::nullopt;
    }

private:
    TwinnedPosition& position_;
    SquareTable<PieceCode>& pieces_;
};

// Goes by the kind of change, not its effect: a shift by 0 files and 0 ranks still counts as
// moving pieces.
bool MovesPieces(const TwinChange& change) {
    return !std::holds_alternative<TwinStipulation>(change) && !std::holds_alternative<TwinRules>(change);
}

}  // namespace

std::variant<TwinnedPosition, TwinFault> ApplyTwin(const TwinnedPosition& from, const Twin& twin) {
    TwinnedPosition position = from;
    Changer changer(position);
    bool piecesMoved = false;
    for (const TwinChange& change : twin.changes) {
        if (const std::optional<TwinFault> fault = std::visit(changer, change)) return *fault;
        piecesMoved = piecesMoved || MovesPieces(change);
    }
    GamePosition& game = position.game;
    // Set after the loop because a change may replace the stipulation: going from "#2" to "h#2"
    // gives Black the move. The side to move in the source position is overwritten even without
    // changes.
    game.toMove = position.stipulation.FirstToMove();
    for (const CastlingRight right : {kWhiteShort, kWhiteLong, kBlackShort, kBlackLong}) {
        // Rights are only taken away here, never granted. The test sees just the final board, so a
        // king moved away and back within one twin keeps its right.
        if (!CastlingPiecesAtHome(game, right)) game.castling &= static_cast<std::uint8_t>(~right);
    }
    if (piecesMoved) game.enPassant = kNoSquare;
    return position;
}

// Index 0 gives 'b' and 24 gives 'z'; larger indexes run past the letters.
char TwinLetter(int twinIndex) { return static_cast<char>('b' + twinIndex); }

}  // namespace model
