#include "solution_window/solution_tree.h"

#include <utility>

namespace {

TreeItem MoveItem(ItemKind kind, const SolutionMove& move, int number, bool black, const std::vector<SolutionMove>& before) {
    TreeItem item{.kind = kind, .moves = {move}, .moveNumber = number, .blackFirst = black, .line = before};
    item.line.push_back(move);
    return item;
}

// A Black move with White's mates after it; after a refutation, none.
TreeItem DefenceItem(const Reply& reply, ItemKind kind, const std::vector<SolutionMove>& before) {
    TreeItem defence = MoveItem(kind, reply.defence, 1, true, before);
    defence.dual = reply.Dual();
    for (const SolutionMove& mate : reply.mates) {
        defence.children.push_back(MoveItem(ItemKind::Mate, mate, 2, false, defence.line));
    }
    return defence;
}

TreeItem FirstMoveItem(const FirstMovePlay& play, ItemKind kind) {
    TreeItem first = MoveItem(kind, play.move, 1, false, {});
    first.zugzwang = play.zugzwang;
    for (const SolutionMove& threat : play.threat) {
        first.children.push_back(MoveItem(ItemKind::Threat, threat, 2, false, first.line));
    }
    for (const Reply& reply : play.variations) {
        if (reply.defends && !reply.mates.empty()) {
            first.children.push_back(DefenceItem(reply, ItemKind::Defence, first.line));
        }
    }
    for (const SolutionMove& refutation : play.refutations) {
        first.children.push_back(DefenceItem(Reply{.defence = refutation, .mates = {}}, ItemKind::Refutation, first.line));
    }
    return first;
}

TreeItem Section(SectionKind kind) { return TreeItem{.kind = ItemKind::Section, .section = kind}; }

void Link(std::vector<TreeItem>& items, const TreeItem* parent) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].parent = parent;
        items[i].row = static_cast<int>(i);
        Link(items[i].children, &items[i]);
    }
}

TreeItem ContinuationItem(const PlayContinuation& continuation, int number, const std::vector<SolutionMove>& before);

// A Black move of a forcing problem and White's continuations below it.
TreeItem VariationItem(const PlayVariation& variation, int number, const std::vector<SolutionMove>& before) {
    TreeItem item = MoveItem(ItemKind::Defence, variation.defence, number, true, before);
    item.dual = variation.Dual();
    for (const PlayContinuation& continuation : variation.continuations) {
        item.children.push_back(ContinuationItem(continuation, number + 1, item.line));
    }
    return item;
}

TreeItem ContinuationItem(const PlayContinuation& continuation, int number, const std::vector<SolutionMove>& before) {
    TreeItem item = MoveItem(ItemKind::Mate, continuation.move, number, false, before);
    for (const PlayVariation& variation : continuation.variations) {
        item.children.push_back(VariationItem(variation, number, item.line));
    }
    return item;
}

TreeItem ForcingItem(const ForcingPlay& play, ItemKind kind) {
    TreeItem first = MoveItem(kind, play.move, 1, false, {});
    first.zugzwang = play.zugzwang;
    for (const SolutionMove& threat : play.threat) {
        first.children.push_back(MoveItem(ItemKind::Threat, threat, 2, false, first.line));
    }
    for (const PlayVariation& variation : play.variations) first.children.push_back(VariationItem(variation, 1, first.line));
    for (const SolutionMove& refutation : play.refutations) {
        first.children.push_back(MoveItem(ItemKind::Refutation, refutation, 1, true, first.line));
    }
    return first;
}

TreeItem HelpSection(SectionKind kind, const std::vector<HelpLine>& lines, bool blackFirst) {
    TreeItem section = Section(kind);
    for (const HelpLine& line : lines) {
        TreeItem item{.kind = ItemKind::Solution, .moves = line, .blackFirst = blackFirst, .line = line};
        item.number = static_cast<int>(section.children.size()) + 1;
        section.children.push_back(std::move(item));
    }
    return section;
}

}  // namespace

// The keys, the short mates and the tries, each a section where there are any.
template <typename Solution, typename ItemOf>
void AddFirstMoveSections(SolutionTree& tree, const Solution& solution, ItemOf itemOf) {
    if (!solution.keys.empty()) {
        TreeItem keys = Section(SectionKind::Keys);
        for (const auto& play : solution.keys) keys.children.push_back(itemOf(play, ItemKind::Key));
        tree.sections.push_back(std::move(keys));
    }
    if (!solution.shortMates.empty()) {
        TreeItem mates = Section(SectionKind::ShortMates);
        for (const SolutionMove& mate : solution.shortMates) {
            mates.children.push_back(MoveItem(ItemKind::ShortMate, mate, 1, false, {}));
        }
        tree.sections.push_back(std::move(mates));
    }
    if (!solution.tries.empty()) {
        TreeItem tries = Section(SectionKind::Tries);
        for (const auto& play : solution.tries) tries.children.push_back(itemOf(play, ItemKind::Try));
        tree.sections.push_back(std::move(tries));
    }
}

std::unique_ptr<const SolutionTree> TreeOf(const ForcingSolution& solution) {
    auto tree = std::make_unique<SolutionTree>();
    tree->verdict = solution.verdict;
    tree->counts = solution.counts;
    AddFirstMoveSections(*tree, solution, ForcingItem);
    Link(tree->sections, nullptr);
    return tree;
}

std::unique_ptr<const SolutionTree> TreeOf(const HelpSolution& solution) {
    auto tree = std::make_unique<SolutionTree>();
    tree->verdict = solution.verdict;
    tree->help = true;
    tree->solutions = static_cast<int>(solution.solutions.size());
    // h#n.5 starts with White's half move, written "1...": the pairs that follow are Black's and White's.
    const bool halfFirst = solution.stipulation.half;
    if (!solution.solutions.empty()) {
        tree->sections.push_back(HelpSection(SectionKind::Solutions, solution.solutions, halfFirst));
    }
    if (!solution.shortSolutions.empty()) {
        tree->sections.push_back(HelpSection(SectionKind::ShortSolutions, solution.shortSolutions, halfFirst));
    }
    Link(tree->sections, nullptr);
    return tree;
}

std::unique_ptr<const SolutionTree> TreeOf(const WholeSolution& solution) {
    auto tree = std::make_unique<SolutionTree>();
    tree->verdict = solution.verdict;
    tree->counts = solution.counts;
    AddFirstMoveSections(*tree, solution, FirstMoveItem);
    TreeItem setPlay = Section(SectionKind::SetPlay);
    for (const Reply& reply : solution.setPlay) {
        if (!reply.mates.empty()) setPlay.children.push_back(DefenceItem(reply, ItemKind::Defence, {}));
    }
    if (!setPlay.children.empty()) tree->sections.push_back(std::move(setPlay));
    Link(tree->sections, nullptr);
    return tree;
}
