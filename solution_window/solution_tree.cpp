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

}  // namespace

std::unique_ptr<const SolutionTree> TreeOf(const WholeSolution& solution) {
    auto tree = std::make_unique<SolutionTree>();
    tree->verdict = solution.verdict;
    tree->counts = solution.counts;
    if (!solution.keys.empty()) {
        TreeItem keys = Section(SectionKind::Keys);
        for (const FirstMovePlay& play : solution.keys) keys.children.push_back(FirstMoveItem(play, ItemKind::Key));
        tree->sections.push_back(std::move(keys));
    }
    if (!solution.shortMates.empty()) {
        TreeItem mates = Section(SectionKind::ShortMates);
        for (const SolutionMove& mate : solution.shortMates) {
            mates.children.push_back(MoveItem(ItemKind::ShortMate, mate, 1, false, {}));
        }
        tree->sections.push_back(std::move(mates));
    }
    if (!solution.tries.empty()) {
        TreeItem tries = Section(SectionKind::Tries);
        for (const FirstMovePlay& play : solution.tries) tries.children.push_back(FirstMoveItem(play, ItemKind::Try));
        tree->sections.push_back(std::move(tries));
    }
    TreeItem setPlay = Section(SectionKind::SetPlay);
    for (const Reply& reply : solution.setPlay) {
        if (!reply.mates.empty()) setPlay.children.push_back(DefenceItem(reply, ItemKind::Defence, {}));
    }
    if (!setPlay.children.empty()) tree->sections.push_back(std::move(setPlay));
    Link(tree->sections, nullptr);
    return tree;
}
