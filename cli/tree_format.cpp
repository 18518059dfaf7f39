#include "cli/tree_format.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/column_text.h"

namespace {

constexpr std::string_view kVerdictNames[] = {"sound", "cooked", "short", "unsolved"};

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QJsonArray Coordinates(const std::vector<SolutionMove>& moves) {
    QJsonArray array;
    for (const SolutionMove& move : moves) array.append(Utf8(CoordinateText(move)));
    return array;
}

QJsonArray Texts(const std::vector<SolutionMove>& moves, Notation notation) {
    QJsonArray array;
    for (const SolutionMove& move : moves) array.append(Utf8(MoveText(move, notation)));
    return array;
}

// A reply with its mates; whether it defends is known only against a threat.
QJsonObject ReplyObject(const Reply& reply, bool againstThreat, Notation notation) {
    return {
        {"defence", Utf8(CoordinateText(reply.defence))},
        {"defence_text", Utf8(MoveText(reply.defence, notation))},
        {"check", reply.defence.check},
        {"defends", againstThreat ? QJsonValue(reply.defends) : QJsonValue(QJsonValue::Null)},
        {"mates", Coordinates(reply.mates)},
        {"mates_text", Texts(reply.mates, notation)},
        {"dual", reply.Dual()},
    };
}

QJsonObject PlayObject(const FirstMovePlay& play, bool isTry, Notation notation) {
    QJsonArray variations;
    for (const Reply& reply : play.variations) variations.append(ReplyObject(reply, !play.threat.empty(), notation));
    QJsonObject object{
        {"move", Utf8(CoordinateText(play.move))},
        {"move_text", Utf8(MoveText(play.move, notation))},
        {"check", play.move.check},
        {"zugzwang", play.zugzwang},
        {"threat", Coordinates(play.threat)},
        {"threat_text", Texts(play.threat, notation)},
        {"variations", variations},
    };
    if (isTry) {
        object.insert("refutations", Coordinates(play.refutations));
        object.insert("refutations_text", Texts(play.refutations, notation));
    }
    return object;
}

QJsonArray PlayArray(const std::vector<FirstMovePlay>& plays, bool isTry, Notation notation) {
    QJsonArray array;
    for (const FirstMovePlay& play : plays) array.append(PlayObject(play, isTry, notation));
    return array;
}

// ';'-separated, in coordinates or in the notation.
std::string Joined(const std::vector<SolutionMove>& moves, const std::optional<Notation>& notation = std::nullopt) {
    std::string joined;
    for (const SolutionMove& move : moves) {
        if (!joined.empty()) joined += ';';
        joined += notation ? MoveText(move, *notation) : CoordinateText(move);
    }
    return joined;
}

}  // namespace

std::string_view VerdictName(Verdict verdict) { return kVerdictNames[static_cast<int>(verdict)]; }

std::string TreeText(std::string_view name, const WholeSolution& solution, const TreeChoice& choice) {
    return std::string(name) + ": " + VerdictLine(solution, *choice.texts) + '\n' +
           ColumnText(solution, choice.notation, *choice.texts) + '\n';
}

void AddTreeFields(QJsonObject& object, const WholeSolution& solution, Notation notation) {
    QJsonArray setPlay;
    for (const Reply& reply : solution.setPlay) setPlay.append(ReplyObject(reply, false, notation));
    object.insert("verdict", QString::fromUtf8(VerdictName(solution.verdict).data()));
    object.insert("counts", QJsonObject{{"variations", solution.counts.variations},
                                        {"duals", solution.counts.duals},
                                        {"tries", solution.counts.tries}});
    object.insert("short_mates", Coordinates(solution.shortMates));
    object.insert("short_mates_text", Texts(solution.shortMates, notation));
    object.insert("key_play", PlayArray(solution.keys, false, notation));
    object.insert("tries", PlayArray(solution.tries, true, notation));
    object.insert("set_play_legal", solution.setPlayLegal);
    object.insert("set_play", setPlay);
}

const std::string_view kTreeColumns =
    "\tverdict\tkeys\tkeys_text\tthreat\tthreat_text\tshort_mates\tvariations\tduals\ttries";

std::string TreeTsvFields(const WholeSolution& solution, Notation notation) {
    std::vector<SolutionMove> keys;
    for (const FirstMovePlay& key : solution.keys) keys.push_back(key.move);
    const std::vector<SolutionMove> threat = solution.keys.empty() ? std::vector<SolutionMove>{}
                                                                   : solution.keys.front().threat;
    return '\t' + std::string(VerdictName(solution.verdict)) + '\t' + Joined(keys) + '\t' + Joined(keys, notation) +
           '\t' + Joined(threat) + '\t' + Joined(threat, notation) + '\t' + Joined(solution.shortMates) + '\t' +
           std::to_string(solution.counts.variations) + '\t' + std::to_string(solution.counts.duals) + '\t' +
           std::to_string(solution.counts.tries);
}

std::string EmptyTreeTsvFields() { return std::string(9, '\t'); }
