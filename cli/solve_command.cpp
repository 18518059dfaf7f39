#include "cli/solve_command.h"

#include <optional>
#include <string>
#include <vector>

#include "app/language_texts.h"
#include "cli/fen_placement.h"
#include "solver/mate_in_two_solver.h"

namespace {

constexpr std::string_view kProgram = "vorlik-solve";
constexpr std::string_view kUsage = "usage: vorlik-solve [--lang sk|hu] FEN...";

struct LanguageOption {
    std::string_view value;
    Language language;
};

constexpr LanguageOption kLanguageOptions[] = {
    {"sk", Language::Slovak},
    {"hu", Language::Hungarian},
};

std::optional<Language> LanguageNamed(std::string_view value) {
    for (const LanguageOption& option : kLanguageOptions) {
        if (option.value == value) return option.language;
    }
    return std::nullopt;
}

// Keeps an echoed argument on one line.
std::string Printable(std::string_view text) {
    std::string shown(text);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) c = '?';
    }
    return shown;
}

std::string BrokenLimitText(const TallyLimit& limit, int count) {
    std::string text = std::string(limit.pieces) + ": " + std::to_string(count);
    if (limit.min == limit.max) return text + ", must be " + std::to_string(limit.min);
    if (count > limit.max) return text + ", at most " + std::to_string(limit.max);
    return text + ", at least " + std::to_string(limit.min);
}

// What keeps the position from being solved, or empty when nothing does.
std::string RefusalOf(const FenPlacement& reading) {
    if (!reading.error.empty()) return reading.error;
    if (reading.position.CheckPosition() == 1) return {};
    const TallyLimit* limit = FirstBrokenLimit(reading.position.tallies());
    return BrokenLimitText(*limit, reading.position.tallies().*limit->tally);
}

}  // namespace

int RunSolveCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
    Language language = Language::Slovak;
    std::vector<std::string_view> fens;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--lang") {
            const std::optional<Language> chosen =
                i + 1 < arguments.size() ? LanguageNamed(arguments[i + 1]) : std::nullopt;
            if (!chosen) {
                err << kProgram << ": --lang needs sk or hu\n" << kUsage << '\n';
                return kExitRefused;
            }
            language = *chosen;
            ++i;
        } else if (argument.starts_with('-')) {
            err << kProgram << ": unknown option " << Printable(argument) << '\n' << kUsage << '\n';
            return kExitRefused;
        } else {
            fens.push_back(argument);
        }
    }
    if (fens.empty()) {
        err << kUsage << '\n';
        return kExitRefused;
    }

    const MessageTexts& texts = TextsFor(language).messages;
    NoProgress progress;
    MateInTwoSolver solver(SolutionWords{texts.TxtFromBefore, texts.TxtFromAfter}, progress);
    int status = kExitOk;
    for (std::size_t n = 0; n < fens.size(); ++n) {
        const FenPlacement reading = ReadFenPlacement(fens[n]);
        if (const std::string refusal = RefusalOf(reading); !refusal.empty()) {
            err << kProgram << ": position " << n + 1 << " \"" << Printable(fens[n]) << "\": " << refusal << '\n';
            status = kExitRefused;
            continue;
        }
        solver.SetUpSearch(reading.position.board());
        if (solver.Solution().empty()) {
            out << texts.TxtUnsolved << '\n';
        } else {
            out << texts.TxtSolved << solver.Solution() << '\n';
        }
    }
    return status;
}
