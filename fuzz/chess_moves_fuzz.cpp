#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/move_writer.h"
#include "chess/game_state.h"
#include "chess/move_generation.h"
#include "fuzz/fuzz_check.h"
#include "model/game_fen.h"
#include "testkit/full_reference/fen.h"
#include "testkit/full_reference/legal_moves.h"

using analysis::CoordinateText;

using model::GameFenReading;
using model::GamePosition;
using model::KindOf;
using model::MakeSquare;
using model::Pawn;
using model::PieceCode;
using model::ReadGameFen;
using model::Rules;
using model::WriteGameFen;

namespace {

// A game never has them; the rules leave such pawns' moves open, so the
// full rules are not compared there.
bool PawnOnAnEndRank(const GamePosition& position) {
    for (int file = 0; file < 8; ++file) {
        for (const int rank : {0, 7}) {
            const PieceCode code = position.pieces[MakeSquare(file, rank)];
            if (code != 0 && KindOf(code) == Pawn) return true;
        }
    }
    return false;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

full_reference::Rules ReferenceRules(Rules rules) {
    return rules == Rules::Full ? full_reference::Rules::Full : full_reference::Rules::Restricted;
}

}  // namespace

// Every FEN that the reader accepts and whose moves the rules define: the
// core's legal moves are the independent reference's, each move played and
// taken back leaves the position exactly as it was, and the position it
// gives is the reference's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameFenReading reading = ReadGameFen(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reading.fault) return -1;
    const chess::GameState start(reading.position);
    if (!chess::IsPlayable(start)) return -1;
    // The reference reads clocks of up to six digits.
    if (reading.position.halfmoveClock > 999999 || reading.position.fullmoveNumber > 999999) return -1;
    const std::string fen = WriteGameFen(reading.position);
    const std::optional<full_reference::Position> position = full_reference::ParseFen(fen);
    Require(position.has_value(), "the reference cannot read", fen);
    Require(start.InCheck() == full_reference::IsInCheck(*position, position->toMove),
            "check differs from the reference's in", fen);

    for (const Rules rules : {Rules::Full, Rules::Restricted}) {
        if (rules == Rules::Full && PawnOnAnEndRank(reading.position)) continue;
        chess::MoveList moves;
        chess::GenerateLegalMoves(start, rules, moves);
        std::vector<std::string> names;
        chess::GameState state = start;
        for (const chess::Move& move : moves) {
            const std::string name = CoordinateText(move);
            names.push_back(name);
            const chess::Undo undo = state.Make(move);
            if (rules == Rules::Full) {
                const std::string after = WriteGameFen(state.ToGamePosition());
                const std::string expected = full_reference::ToFen(full_reference::Play(*position, name));
                Require(after == expected, "the position after the move differs from the reference's:",
                        Joined({fen, " ", name, " gives ", after, ", not ", expected}));
            }
            state.Unmake(move, undo);
            Require(state == start, "taking back does not restore the position:", Joined({fen, " ", name}));
        }
        std::ranges::sort(names);
        const std::vector<std::string> expected = full_reference::LegalMoves(*position, ReferenceRules(rules));
        Require(names == expected, "the legal moves differ from the reference's in", fen);
        Require(chess::CountLegalMoves(start, rules) == static_cast<int>(moves.size()),
                "the count of legal moves differs from the list in", fen);
        Require(chess::HasLegalMove(start, rules) == !moves.empty(), "HasLegalMove differs from the list in", fen);
    }
    return 0;
}
