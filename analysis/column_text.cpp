#include "analysis/column_text.h"

#include <string_view>

namespace {

constexpr std::string_view kIndent = "    ";

std::string Heading(std::string_view word) { return std::string(word) + ":\n"; }

std::string Counted(std::string_view word, int count) { return std::string(word) + ": " + std::to_string(count); }

std::string Mates(const std::vector<SolutionMove>& mates, Notation notation) {
    std::string text;
    for (const SolutionMove& mate : mates) {
        if (!text.empty()) text += ", ";
        text += "2." + MoveText(mate, notation);
    }
    return text;
}

std::string ReplyLine(const Reply& reply, Notation notation, const SolutionTexts& texts) {
    std::string line = std::string(kIndent) + "1..." + MoveText(reply.defence, notation);
    if (reply.mates.empty()) return line + "!\n";
    line += ' ' + Mates(reply.mates, notation);
    if (reply.Dual()) line += " (" + std::string(texts.dual) + ')';
    return line + '\n';
}

// "1.Dd8! (2.Dxf8#)" with its shown replies below it.
std::string FirstMoveLines(const FirstMovePlay& play, char mark, Notation notation, const SolutionTexts& texts) {
    std::string lines = "1." + MoveText(play.move, notation) + mark;
    if (play.zugzwang) {
        lines += " (" + std::string(texts.zugzwang) + ')';
    } else if (!play.threat.empty()) {
        lines += " (" + Mates(play.threat, notation) + ')';
    }
    lines += '\n';
    for (const Reply& reply : play.variations) {
        if (reply.defends && !reply.mates.empty()) lines += ReplyLine(reply, notation, texts);
    }
    for (const SolutionMove& refutation : play.refutations) {
        lines += ReplyLine(Reply{.defence = refutation, .mates = {}}, notation, texts);
    }
    return lines;
}

}  // namespace

std::string_view VerdictWords(Verdict verdict, const SolutionTexts& texts) {
    static constexpr std::string_view SolutionTexts::*kVerdictWords[] = {
        &SolutionTexts::sound, &SolutionTexts::cook, &SolutionTexts::shortMate, &SolutionTexts::unsolved};
    return texts.*kVerdictWords[static_cast<int>(verdict)];
}

std::string VerdictLine(Verdict verdict, const SolutionCounts& counts, const SolutionTexts& texts) {
    return std::string(VerdictWords(verdict, texts)) + ". " +
           Counted(texts.variations, counts.variations) + ", " + Counted(texts.dual, counts.duals) + ", " +
           Counted(texts.tries, counts.tries);
}

std::string ColumnText(const WholeSolution& solution, Notation notation, const SolutionTexts& texts) {
    std::string text;
    std::string setPlay;
    for (const Reply& reply : solution.setPlay) {
        if (!reply.mates.empty()) setPlay += ReplyLine(reply, notation, texts);
    }
    if (!setPlay.empty()) text += Heading(texts.setPlay) + setPlay;
    if (!solution.tries.empty()) text += Heading(texts.tries);
    for (const FirstMovePlay& play : solution.tries) text += FirstMoveLines(play, '?', notation, texts);
    if (!solution.keys.empty()) text += Heading(texts.key);
    for (const FirstMovePlay& play : solution.keys) text += FirstMoveLines(play, '!', notation, texts);
    if (!solution.shortMates.empty()) text += Heading(texts.shortMate);
    for (const SolutionMove& mate : solution.shortMates) text += "1." + MoveText(mate, notation) + '\n';
    return text;
}
