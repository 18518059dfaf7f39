#include "problem/problem_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <variant>
#include <vector>

#include "model/fen_reader.h"
#include "model/stipulation.h"
#include "problem/escaped_text.h"
#include "problem/utf8_text.h"

namespace problem {

using model::CastlingByConvention;
using model::FenFields;
using model::ReadFault;
using model::ReadFaultCode;
using model::Rules;
using model::Stipulation;

namespace {

// Line breaks count as blanks, so that a text ending in one reads as the
// same position and no fault quotes a line break.
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kOperationEnds = " \t\r\n;";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Up to ten bytes of the text from i, to show where it went wrong: never
// past a line break, never into the middle of a UTF-8 sequence, escaped.
std::string Fragment(std::string_view text, std::size_t i) {
    std::string_view part = text.substr(i, text.find_first_of("\r\n", i) - i);
    if (part.size() > 10) {
        std::size_t cut = 10;
        while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut;
        part = part.substr(0, cut);
    }
    return EscapedText(part);
}

ReadFault Fault(ReadFaultCode code, std::string_view field = {}) {
    ReadFault fault;
    fault.code = code;
    fault.field = EscapedText(field);
    return fault;
}

// A fault about the text that starts at i.
ReadFault TextFault(ReadFaultCode code, std::string_view text, std::size_t i) {
    ReadFault fault;
    fault.code = code;
    fault.field = Fragment(text, i);
    return fault;
}

struct EpdOperations {
    std::string id;
    std::optional<int> directMate;
    std::optional<ReadFault> fault;
};

// The operands of "dm": one move count, from 1 to the longest direct mate.
std::variant<int, ReadFault> DirectMateMoves(const std::vector<std::string>& operands) {
    ReadFault fault;
    if (operands.size() != 1) {
        fault.code = ReadFaultCode::DirectMateOperands;
        fault.number = static_cast<int>(operands.size());
        return fault;
    }
    const std::string& text = operands.front();
    int moves = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), moves);
    if (error != std::errc{} || end != text.data() + text.size() || moves < 1 || moves > model::kMaxDirectMoves) {
        fault.code = ReadFaultCode::DirectMateMoves;
        fault.field = EscapedText(text);
        return fault;
    }
    return moves;
}

// A string operand from just after its opening '"' to its closing one, which
// `at` is set past; a backslash takes the '"' or backslash after it as it
// is. Nothing when the string is not closed.
std::optional<std::string> StringOperand(std::string_view text, std::size_t& at) {
    std::string operand;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (text[i] == '"') {
            at = i + 1;
            return operand;
        }
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) ++i;
        operand += text[i];
    }
    return std::nullopt;
}

// EPD operations: "opcode operand ...;" each, operands blank-separated,
// strings in double quotes (which may hold blanks and semicolons). The
// operations the program takes, id and dm, may each be given once.
EpdOperations ReadEpdOperations(std::string_view text) {
    EpdOperations result;
    bool seenId = false;
    std::size_t i = 0;
    while (true) {
        i = text.find_first_not_of(kBlanks, i);
        if (i == std::string_view::npos) return result;
        const std::size_t opcodeEnd = std::min(text.find_first_of(kOperationEnds, i), text.size());
        const std::string_view opcode = text.substr(i, opcodeEnd - i);
        if (opcode.empty() || std::isalpha(static_cast<unsigned char>(opcode[0])) == 0) {
            result.fault = TextFault(ReadFaultCode::NoOpcode, text, i);
            return result;
        }
        i = opcodeEnd;
        std::vector<std::string> operands;
        while (i < text.size() && text[i] != ';') {
            if (kBlanks.find(text[i]) != std::string_view::npos) {
                ++i;
            } else if (text[i] == '"') {
                ++i;
                std::optional<std::string> operand = StringOperand(text, i);
                if (!operand) {
                    result.fault = Fault(ReadFaultCode::OpenString, opcode);
                    return result;
                }
                operands.push_back(std::move(*operand));
            } else {
                const std::size_t end = std::min(text.find_first_of(kOperationEnds, i), text.size());
                operands.emplace_back(text.substr(i, end - i));
                i = end;
            }
        }
        if (i < text.size()) ++i;  // the ';'; whether the last one is there is for the caller
        const bool repeated = opcode == "id" ? seenId : opcode == "dm" && result.directMate.has_value();
        if (repeated) {
            result.fault = Fault(ReadFaultCode::OperationRepeated, opcode);
            return result;
        }
        if (opcode == "id") {
            if (operands.size() != 1) {
                ReadFault fault;
                fault.code = ReadFaultCode::IdOperands;
                fault.number = static_cast<int>(operands.size());
                result.fault = fault;
                return result;
            }
            result.id = std::move(operands.front());
            seenId = true;
        } else if (opcode == "dm") {
            auto moves = DirectMateMoves(operands);
            if (auto* fault = std::get_if<ReadFault>(&moves)) {
                result.fault = std::move(*fault);
                return result;
            }
            result.directMate = std::get<int>(moves);
        }
    }
}

// The reader's texts in a fault are shown escaped, on one line.
ReadFault Escaped(ReadFault fault) {
    fault.field = EscapedText(fault.field);
    fault.other = EscapedText(fault.other);
    return fault;
}

// The checks of the whole text, in the order a fault is told: the form of
// every field first, then the EPD operations, then what the rights and
// counts say.
std::optional<ReadFault> Read(std::string_view line, Rules rules, ProblemReading& reading, Problem& problem) {
    const FenFields fen = model::SplitFen(line);
    if (fen.given == 0) return Fault(ReadFaultCode::NoPlacement);
    reading.fen = fen.fen;
    if (!IsUtf8(line)) return Fault(ReadFaultCode::NotUtf8);

    model::GamePosition& game = problem.game;
    // A placement alone has the side the stipulation lets move first.
    if (std::optional<ReadFault> fault = model::ReadFenForm(fen, problem.stipulation.FirstToMove(), game)) {
        return Escaped(*fault);
    }
    // Whatever follows the fields are EPD operations, the last one ended by
    // its ';' too, so that stray text is not taken for one.
    const std::string_view rest = fen.rest;
    const std::size_t restStart = rest.find_first_not_of(kBlanks);
    EpdOperations operations = ReadEpdOperations(rest);
    const bool unended = restStart != std::string_view::npos && rest[rest.find_last_not_of(kBlanks)] != ';';
    if (fen.counts && restStart != std::string_view::npos && (operations.fault || unended)) {
        return TextFault(ReadFaultCode::TextAfterSix, rest, restStart);
    }
    if (operations.fault) return operations.fault;
    if (unended) return TextFault(ReadFaultCode::TextAfterFour, rest, restStart);
    problem.name = std::move(operations.id);
    reading.directMate = operations.directMate;

    if (rules == Rules::Full) {
        if (std::optional<ReadFault> fault = model::ReadFenRights(fen, game)) return Escaped(*fault);
        if (fen.given < 3) game.castling = CastlingByConvention(game);
    } else {
        reading.ignoredRights = (fen.given >= 3 && fen.text[2] != "-") || (fen.given >= 4 && fen.text[3] != "-");
    }
    if (std::optional<ReadFault> fault = model::ReadFenCounts(fen, game)) return Escaped(*fault);
    return std::nullopt;
}

}  // namespace

ProblemReading ReadProblem(std::string_view text, Rules rules) { return ReadProblem(text, rules, Stipulation{}); }

ProblemReading ReadProblem(std::string_view text, Rules rules, const Stipulation& stipulation) {
    ProblemReading reading;
    Problem problem;
    problem.rules = rules;
    problem.stipulation = stipulation;
    if (std::optional<ReadFault> fault = Read(text, rules, reading, problem)) {
        reading.fault = std::move(*fault);
    } else {
        reading.problem = std::move(problem);
    }
    return reading;
}

std::string_view FirstProblemLine(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        const std::size_t start = line.find_first_not_of(kBlanks);
        if (start != std::string_view::npos && line[start] != '#') return line;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return {};
}

}  // namespace problem
