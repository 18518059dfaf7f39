#include "cli/tree_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/column_text.h"
#include "problem/escaped_text.h"

namespace {

constexpr std::string_view kVerdictNames[] = {"sound", "cooked", "short", "unsolved"};
// The columns from verdict to tries, left empty for an invalid line.
constexpr std::size_t kTreeFields = 9;

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

QJsonArray PlayArray(const std::vector<FirstMovePlay>& plays, bool tries, Notation notation) {
    QJsonArray array;
    for (const FirstMovePlay& play : plays) {
        QJsonArray variations;
        for (const Reply& reply : play.variations) {
            variations.append(ReplyObject(reply, !play.threat.empty(), notation));
        }
        QJsonObject object{
            {"move", Utf8(CoordinateText(play.move))},
            {"move_text", Utf8(MoveText(play.move, notation))},
            {"check", play.move.check},
            {"zugzwang", play.zugzwang},
            {"threat", Coordinates(play.threat)},
            {"threat_text", Texts(play.threat, notation)},
            {"variations", variations},
        };
        if (tries) {
            object.insert("refutations", Coordinates(play.refutations));
            object.insert("refutations_text", Texts(play.refutations, notation));
        }
        array.append(object);
    }
    return array;
}

std::vector<SolutionMove> KeyMoves(const WholeSolution& solution) {
    std::vector<SolutionMove> keys;
    keys.reserve(solution.keys.size());
    for (const FirstMovePlay& key : solution.keys) keys.push_back(key.move);
    return keys;
}

// ';'-separated, in coordinates or in the notation.
std::string Joined(const std::vector<SolutionMove>& moves, std::optional<Notation> notation = std::nullopt) {
    std::string joined;
    for (const SolutionMove& move : moves) {
        if (!joined.empty()) joined += ';';
        joined += notation ? MoveText(move, *notation) : CoordinateText(move);
    }
    return joined;
}

std::string TsvRecord(const PositionRecord& record, const TreeChoice& choice) {
    // The fen is escaped already, with the escapes of a TSV field.
    std::string line = EscapedText(record.name) + '\t' + record.fen + '\t' + std::string(StatusName(record.status));
    if (record.solution) {
        const WholeSolution& solution = *record.solution;
        const std::vector<SolutionMove> keys = KeyMoves(solution);
        const std::vector<SolutionMove> threat =
            solution.keys.empty() ? std::vector<SolutionMove>{} : solution.keys.front().threat;
        line += '\t' + std::string(VerdictName(solution.verdict)) + '\t' + Joined(keys) + '\t' +
                Joined(keys, choice.notation) + '\t' + Joined(threat) + '\t' + Joined(threat, choice.notation) + '\t' +
                Joined(solution.shortMates) + '\t' + std::to_string(solution.counts.variations) + '\t' +
                std::to_string(solution.counts.duals) + '\t' + std::to_string(solution.counts.tries) + '\t';
    } else {
        line += std::string(kTreeFields + 1, '\t') + EscapedText(record.reason);
    }
    return line + '\n';
}

std::string JsonRecord(const PositionRecord& record, const TreeChoice& choice) {
    QJsonObject object{
        {"position", Utf8(JsonSafeText(record.name))},
        {"fen", Utf8(record.fen)},
        {"status", Utf8(StatusName(record.status))},
    };
    if (!record.solution) {
        object.insert("reason", Utf8(record.reason));
        return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + '\n';
    }
    const WholeSolution& solution = *record.solution;
    const Notation notation = choice.notation;
    QJsonArray setPlay;
    for (const Reply& reply : solution.setPlay) setPlay.append(ReplyObject(reply, false, notation));
    object.insert("keys", Coordinates(KeyMoves(solution)));
    object.insert("keys_text", Texts(KeyMoves(solution), notation));
    object.insert("verdict", Utf8(VerdictName(solution.verdict)));
    object.insert("counts", QJsonObject{{"variations", solution.counts.variations},
                                        {"duals", solution.counts.duals},
                                        {"tries", solution.counts.tries}});
    object.insert("short_mates", Coordinates(solution.shortMates));
    object.insert("short_mates_text", Texts(solution.shortMates, notation));
    object.insert("key_play", PlayArray(solution.keys, false, notation));
    object.insert("tries", PlayArray(solution.tries, true, notation));
    object.insert("set_play_legal", solution.setPlayLegal);
    object.insert("set_play", setPlay);
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + '\n';
}

std::string TextRecord(const PositionRecord& record, const TreeChoice& choice) {
    if (!record.solution) return {};
    return EscapedText(record.name) + ": " + VerdictLine(*record.solution, *choice.texts) + '\n' +
           ColumnText(*record.solution, choice.notation, *choice.texts) + '\n';
}

}  // namespace

std::string_view VerdictName(Verdict verdict) { return kVerdictNames[static_cast<int>(verdict)]; }

const std::string_view kTreeColumns =
    "position\tfen\tstatus\tverdict\tkeys\tkeys_text\tthreat\tthreat_text\tshort_mates\tvariations\tduals\ttries\t"
    "reason";

std::string FormatTreeRecord(const PositionRecord& record, OutputFormat format, const TreeChoice& choice) {
    switch (format) {
        case OutputFormat::Tsv:
            return TsvRecord(record, choice);
        case OutputFormat::Jsonl:
            return JsonRecord(record, choice);
        case OutputFormat::Text:
            break;
    }
    return TextRecord(record, choice);
}
