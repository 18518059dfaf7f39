#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/fen_placement.h"
#include "problem/utf8_text.h"
#include "texts/read_fault_texts.h"
#include "fuzz/fuzz_check.h"

using problem::IsUtf8;

using texts::EnglishText;

using model::Board;
using model::FenPlacement;
using model::kAllSquares;
using model::PieceCode;
using model::PieceTallies;
using model::ReadFenPlacement;
using model::Square;

namespace {

constexpr std::string_view kPieceLetters = "KQRNBPkqrnbp";

int TallySum(const PieceTallies& t) {
    return t.WhiteKings + t.BlackKings + t.WhiteQueens + t.BlackQueens + t.WhiteRooks + t.BlackRooks +
           t.WhiteKnights + t.BlackKnights + t.WhiteLightBishops + t.BlackLightBishops + t.WhiteDarkBishops +
           t.BlackDarkBishops + t.WhitePawns + t.BlackPawns;
}

}  // namespace

// Any bytes give either a position or a one-line, printable error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FenPlacement reading = ReadFenPlacement(text);

    const std::string_view placement = text.substr(0, text.find_first_of(" \t\r\n"));
    const FenPlacement alone = ReadFenPlacement(placement);
    Require(alone.fault == reading.fault && alone.position.board() == reading.position.board(),
            "what follows the placement changed the reading");

    if (reading.fault) {
        const std::string error = EnglishText(*reading.fault);
        const bool control = std::any_of(error.begin(), error.end(), [](char c) { return (c >= 0 && c < ' ') || c == 0x7f; });
        // The readers above take only UTF-8 lines; bytes of other text may come back as they were.
        Require(!control && (IsUtf8(error) || !IsUtf8(text)), "error is not one line of UTF-8 without controls:",
                error);
        return 0;
    }
    const Board& board = reading.position.board();
    int pieces = 0;
    for (const Square square : kAllSquares) {
        const PieceCode code = board[square];
        Require(code >= 0 && code <= 12, "square holds no piece code");
        if (code != 0) ++pieces;
    }
    const auto letters = std::count_if(placement.begin(), placement.end(),
                                       [](char c) { return kPieceLetters.find(c) != std::string_view::npos; });
    Require(pieces == letters, "pieces on the board differ from the letters read");
    Require(TallySum(reading.position.tallies()) == pieces, "tallies out of step with the board");
    return 0;
}
