#include "solution_window/item_text.h"

#include <string_view>

namespace {

constexpr std::string_view kIndent = "    ";

std::string_view SectionWord(const TreeItem& section, const ItemWords& words) {
    const int count = static_cast<int>(section.children.size());
    switch (section.section) {
        case SectionKind::Keys: return words.own.keys.For(count);
        case SectionKind::ShortMates: return words.own.shortMates.For(count);
        case SectionKind::Tries: return words.own.tries.For(count);
        case SectionKind::SetPlay: return words.own.setPlay;
        case SectionKind::Solutions: return words.own.solutions.For(count);
        case SectionKind::ShortSolutions: return words.own.shortSolutions.For(count);
    }
    return {};
}

std::string Counted(const CountedWord& word, int count) {
    return std::string(word.For(count)) + ": " + std::to_string(count);
}

std::string Indent(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += kIndent;
    return text;
}

// The item's children of a kind that end their line, joined: "2.Vc8#, 2.Vd8#".
std::string Joined(const TreeItem& item, ItemKind kind, Notation notation) {
    std::string text;
    for (const TreeItem& child : item.children) {
        if (child.kind != kind || !child.children.empty()) continue;
        if (!text.empty()) text += ", ";
        text += MovesText(child.moves, child.moveNumber, child.blackFirst, notation);
    }
    return text;
}

// A Black move with the White moves that end there on its line, and below
// it the continuations that go on, each with its own Black moves.
void ReplyLines(const TreeItem& reply, int depth, Notation notation, const ItemWords& words, std::string& lines) {
    std::string line = Indent(depth) + MovesText(reply.moves, reply.moveNumber, reply.blackFirst, notation);
    if (reply.kind == ItemKind::Refutation) line += '!';
    const std::string ends = Joined(reply, ItemKind::Mate, notation);
    if (!ends.empty()) line += ' ' + ends;
    if (reply.dual) line += " (" + std::string(words.own.dualMark) + ')';
    lines += line + '\n';
    for (const TreeItem& continuation : reply.children) {
        if (continuation.children.empty()) continue;
        lines += Indent(depth + 1) +
                 MovesText(continuation.moves, continuation.moveNumber, continuation.blackFirst, notation) + '\n';
        for (const TreeItem& next : continuation.children) ReplyLines(next, depth + 2, notation, words, lines);
    }
}

std::string FirstMoveLines(const TreeItem& first, Notation notation, const ItemWords& words) {
    std::string lines = ItemText(first, notation, words);
    const std::string threats = Joined(first, ItemKind::Threat, notation);
    if (!threats.empty()) lines += " (" + threats + ')';
    lines += '\n';
    for (const TreeItem& reply : first.children) {
        if (reply.kind != ItemKind::Threat) ReplyLines(reply, 1, notation, words, lines);
    }
    return lines;
}

}  // namespace

std::string MovesText(const std::vector<SolutionMove>& moves, int number, bool blackFirst, Notation notation) {
    std::string text;
    bool black = blackFirst;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!black) {
            if (i > 0) text += ' ';
            text += std::to_string(number) + '.';
        } else if (i == 0) {
            text += std::to_string(number) + "...";
        } else {
            text += ' ';
        }
        text += MoveText(moves[i], notation);
        if (black) ++number;
        black = !black;
    }
    return text;
}

std::string ItemText(const TreeItem& item, Notation notation, const ItemWords& words) {
    if (item.kind == ItemKind::Section) return std::string(SectionWord(item, words));
    std::string text = MovesText(item.moves, item.moveNumber, item.blackFirst, notation);
    if (item.kind == ItemKind::Solution) text = std::to_string(item.number) + ") " + text;
    switch (item.kind) {
        case ItemKind::Key: text += '!'; break;
        case ItemKind::Try: text += '?'; break;
        case ItemKind::Refutation: text += '!'; break;
        case ItemKind::Threat: text = std::string(words.own.threat) + ": " + text; break;
        default: break;
    }
    if (item.zugzwang) text += " (" + std::string(words.shared.zugzwang) + ')';
    if (item.dual) text += " (" + std::string(words.own.dualMark) + ')';
    return text;
}

std::string WindowVerdictLine(const SolutionTree& tree, const ItemWords& words) {
    static constexpr std::string_view SolutionTexts::*kVerdictWords[] = {
        &SolutionTexts::sound, &SolutionTexts::cook, &SolutionTexts::shortMate, &SolutionTexts::unsolved};
    const std::string verdict = std::string(words.shared.*kVerdictWords[static_cast<int>(tree.verdict)]) + ". ";
    if (tree.help) return verdict + Counted(words.own.solutions, tree.solutions);
    const SolutionCounts& counts = tree.counts;
    return verdict +
           Counted(words.own.variations, counts.variations) + ", " + Counted(words.own.duals, counts.duals) + ", " +
           Counted(words.own.tries, counts.tries);
}

std::string TreeColumnText(const SolutionTree& tree, Notation notation, const ItemWords& words) {
    std::string text;
    for (const TreeItem& section : tree.sections) {
        text += ItemText(section, notation, words) + ":\n";
        for (const TreeItem& item : section.children) {
            if (item.kind == ItemKind::Key || item.kind == ItemKind::Try) {
                text += FirstMoveLines(item, notation, words);
                continue;
            }
            if (item.kind == ItemKind::Solution) {
                text += ItemText(item, notation, words) + '\n';
                continue;
            }
            if (item.blackFirst) {
                ReplyLines(item, 1, notation, words, text);
                continue;
            }
            text += MovesText(item.moves, item.moveNumber, item.blackFirst, notation) + '\n';
        }
    }
    return text;
}
