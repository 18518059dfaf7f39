#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/position_line.h"
#include "chess/solvable.h"
#include "cli/utf8_text.h"
#include "fuzz/fuzz_check.h"
#include "problem/collection.h"

namespace {

bool OneLine(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

// A position line gives, under either rules, a position that may be solved
// or an error, and whatever it hands on is one line of UTF-8 text.
void CheckPositionLine(std::string_view text) {
    for (const Rules rules : {Rules::Restricted, Rules::Full}) {
        const PositionLine reading = ReadPositionLine(text, rules);
        Require(IsUtf8(reading.fen) && IsUtf8(reading.id) && IsUtf8(reading.error), "not UTF-8 text:", reading.error);
        Require(OneLine(reading.error), "error of more than one line:", reading.error);
        if (!reading.error.empty()) continue;
        if (rules == Rules::Restricted) {
            Require(reading.position.CheckPosition() == 1, "a position accepted that may not be solved:", reading.fen);
        } else {
            Require(!chess::FirstRefusal(reading.game, Rules::Full), "a position accepted against the full rules:",
                    reading.fen);
            Require(BoardOf(reading.game) == reading.position.board(), "the game position is not the board read:",
                    reading.fen);
        }
    }
}

}  // namespace

// The bytes as an input file of vorlik-solve, and as one --fen argument.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckPositionLine(bytes);

    std::istringstream in(bytes);
    const Collection collection = ReadCollection(in, "fuzz");
    Require(!collection.failure || collection.failure->line > 0, "reading a string stream failed");
    long previous = 0;
    for (const CollectionLine& line : collection.lines) {
        Require(line.number > previous, "line numbers out of order");
        previous = line.number;
        Require(line.text.size() <= kLongestLine && line.text.find('\n') == std::string::npos,
                "a position text longer than a line");
        if (line.error.empty()) {
            CheckPositionLine(line.text);
        } else {
            Require(line.text.empty() && OneLine(line.error), "an error line with text, or of several lines");
        }
    }
    return 0;
}
