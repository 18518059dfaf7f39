#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "problem/collection.h"
#include "problem/escaped_text.h"
#include "problem/problem_reader.h"
#include "problem/utf8_text.h"
#include "problem/admission.h"
#include "texts/collection_fault_texts.h"
#include "texts/read_fault_texts.h"
#include "texts/refusal_texts.h"
#include "fuzz/fuzz_check.h"

using problem::Admit;
using problem::Collection;
using problem::CollectionLine;
using problem::EscapedText;
using problem::IsUtf8;
using problem::Problem;
using problem::ProblemReading;
using problem::ReadCollection;
using problem::ReadProblem;
using problem::kLongestLine;

using texts::EnglishText;
using texts::Language;
using texts::WindowText;

using model::kNoSquare;
using model::Rules;

namespace {

bool OneLine(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

// A line gives, under either rules, a problem or a fault, and every text it
// hands on, the fault's words in each language too, is one line of UTF-8.
void CheckPositionLine(std::string_view text) {
    for (const Rules rules : {Rules::Restricted, Rules::Full}) {
        const ProblemReading reading = ReadProblem(text, rules);
        const std::string fen = EscapedText(reading.fen);
        Require(IsUtf8(fen) && OneLine(fen), "the FEN fields as written out are not one line of UTF-8:", fen);
        if (!reading.problem) {
            for (const std::string& words : {EnglishText(reading.fault), WindowText(reading.fault, Language::Slovak),
                                             WindowText(reading.fault, Language::Hungarian)}) {
                Require(IsUtf8(words) && OneLine(words), "a fault not worded in one line of UTF-8:", words);
            }
            continue;
        }
        const Problem& problem = *reading.problem;
        Require(problem.rules == rules, "a problem read under other rules:", fen);
        Require(IsUtf8(problem.name) && problem.game.fullmoveNumber >= 1, "a name or move number out of bounds:",
                fen);
        if (rules == Rules::Restricted) {
            Require(problem.game.castling == 0 && problem.game.enPassant == kNoSquare,
                    "rights kept that the restricted rules do not play:", fen);
        }
        if (const std::optional<model::Refusal> refusal = Admit(problem)) {
            Require(OneLine(EnglishText(*refusal)), "a refusal of more than one line:", EnglishText(*refusal));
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
        if (!line.fault) {
            CheckPositionLine(line.text);
        } else {
            Require(line.text.empty() && OneLine(EnglishText(*line.fault)), "an error line with text, or of several lines");
        }
    }
    return 0;
}
