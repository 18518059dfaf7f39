#include "analysis/play_text.h"

namespace {

constexpr std::string_view kIndent = "    ";

std::string Indent(int depth) {
    std::string text;
    for (int n = 0; n < depth; ++n) text += kIndent;
    return text;
}

std::string Heading(std::string_view word) { return std::string(word) + ":\n"; }

struct Writer {
    Notation notation;
    const SolutionTexts& texts;
    std::string out;

    // A Black move played as White's `number`-th move's answer, starting
    // with `head`; numbered when it begins its own line.
    void Variation(const PlayVariation& variation, int number, const std::string& head, int depth, bool numbered) {
        const std::string text =
            head + (numbered ? std::to_string(number) + "..." : std::string()) + MoveText(variation.defence, notation);
        if (variation.continuations.empty()) {
            out += text + (variation.mate ? "" : "!") + '\n';
            return;
        }
        for (const PlayContinuation& continuation : variation.continuations) {
            std::string line = text + ' ' + std::to_string(number + 1) + '.' + MoveText(continuation.move, notation);
            if (variation.Dual()) line += " (" + std::string(texts.dual) + ')';
            if (continuation.variations.size() == 1) {
                Variation(continuation.variations.front(), number + 1, line + ' ', depth, false);
                continue;
            }
            out += line + '\n';
            for (const PlayVariation& reply : continuation.variations) {
                Variation(reply, number + 1, Indent(depth + 1), depth + 1, true);
            }
        }
    }

    std::string Threat(const ForcingPlay& play) const {
        if (play.zugzwang) return " (" + std::string(texts.zugzwang) + ')';
        if (play.threat.empty()) return {};
        std::string text;
        for (std::size_t n = 0; n < play.threat.size(); ++n) {
            if (n > 0) text += ", ";
            if (n < play.threatLines.size()) {
                int number = 2;
                for (const SolutionMove& move : play.threatLines[n]) {
                    if (number > 2) text += " ~ ";
                    text += std::to_string(number++) + '.' + MoveText(move, notation);
                }
            } else {
                text += "2." + MoveText(play.threat[n], notation);
            }
        }
        return " (" + text + ')';
    }

    void FirstMove(const ForcingPlay& play, char mark) {
        out += "1." + MoveText(play.move, notation) + mark + Threat(play) + '\n';
        for (const PlayVariation& variation : play.variations) Variation(variation, 1, Indent(1), 1, true);
        for (const SolutionMove& refutation : play.refutations) {
            out += Indent(1) + "1..." + MoveText(refutation, notation) + "!\n";
        }
    }
};

}  // namespace

std::string ForcingColumnText(const ForcingSolution& solution, Notation notation, const SolutionTexts& texts) {
    Writer writer{.notation = notation, .texts = texts, .out = {}};
    if (!solution.tries.empty()) writer.out += Heading(texts.tries);
    for (const ForcingPlay& play : solution.tries) writer.FirstMove(play, '?');
    if (!solution.keys.empty()) writer.out += Heading(texts.key);
    for (const ForcingPlay& play : solution.keys) writer.FirstMove(play, '!');
    if (!solution.shortMates.empty()) writer.out += Heading(texts.shortMate);
    for (const SolutionMove& mate : solution.shortMates) writer.out += "1." + MoveText(mate, notation) + '\n';
    return writer.out;
}

std::string HelpLineText(const HelpLine& line, Notation notation) {
    if (line.empty()) return {};
    // Black's moves open the pairs; a line White starts has its first pair half empty.
    const std::size_t offset = line.size() % 2;
    std::string text;
    for (std::size_t n = 0; n < line.size(); ++n) {
        const std::size_t place = n + offset;
        if (place % 2 == 0) {
            if (!text.empty()) text += ' ';
            text += std::to_string(place / 2 + 1) + '.';
        } else if (n == 0) {
            text += "1...";
        } else {
            text += ' ';
        }
        text += MoveText(line[n], notation);
    }
    return text;
}

std::string SolutionLineText(const model::Stipulation& stipulation, const HelpLine& line, Notation notation) {
    if (!stipulation.series) return HelpLineText(line, notation);
    std::string text;
    for (std::size_t n = 0; n < line.size(); ++n) {
        if (n > 0) text += ' ';
        if (static_cast<int>(n) < stipulation.moves) text += std::to_string(n + 1) + '.';
        text += MoveText(line[n], notation);
    }
    return text;
}

std::string HelpColumnText(const HelpSolution& solution, Notation notation, std::string_view solutionsHeading,
                           std::string_view shortHeading) {
    std::string text;
    if (!solution.solutions.empty()) text += Heading(solutionsHeading);
    for (const HelpLine& line : solution.solutions) text += SolutionLineText(solution.stipulation, line, notation) + '\n';
    if (!solution.shortSolutions.empty()) text += Heading(shortHeading);
    for (const HelpLine& line : solution.shortSolutions) {
        text += SolutionLineText(solution.stipulation, line, notation) + '\n';
    }
    return text;
}
