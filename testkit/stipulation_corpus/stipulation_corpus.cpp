#include "testkit/stipulation_corpus/stipulation_corpus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>

namespace stipulation_corpus {
namespace {

std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

std::vector<std::string> SortedMoves(const QJsonValue& value) {
    std::vector<std::string> moves;
    for (const auto& move : value.toArray()) moves.push_back(Text(move));
    std::ranges::sort(moves);
    return moves;
}

std::vector<Line> SortedLines(const QJsonValue& value) {
    std::vector<Line> lines;
    for (const auto& line : value.toArray()) {
        Line& moves = lines.emplace_back();
        for (const auto& move : line.toArray()) moves.push_back(Text(move));
    }
    std::ranges::sort(lines);
    return lines;
}

SelfKeyPlay ReadSelfKeyPlay(const QJsonObject& object) {
    SelfKeyPlay play{.key = Text(object["key"]), .variations = {}};
    for (const auto& item : object["variations"].toArray()) {
        const QJsonObject variation = item.toObject();
        play.variations.push_back({.defence = Text(variation["defence"]),
                                   .mate = variation["mate"].toBool(),
                                   .forcing = SortedMoves(variation["forcing"])});
    }
    std::ranges::sort(play.variations, {}, &SelfVariation::defence);
    return play;
}

std::map<std::string, std::vector<std::string>> MovesByMove(const QJsonValue& value) {
    std::map<std::string, std::vector<std::string>> moves;
    const QJsonObject object = value.toObject();
    for (auto item = object.begin(); item != object.end(); ++item) {
        moves.emplace(item.key().toStdString(), SortedMoves(item.value()));
    }
    return moves;
}

std::optional<Record> ReadRecord(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    const QJsonObject object = document.object();
    if (!document.isObject() || !object["fen"].isString() || !object["stipulation"].isString()) return std::nullopt;
    Record record;
    record.id = Text(object["id"]);
    record.fen = Text(object["fen"]);
    record.stipulation = Text(object["stipulation"]);
    record.keys = SortedMoves(object["keys"]);
    record.shortMates = SortedMoves(object["short_mates"]);
    if (object["shortest"].isDouble()) record.shortest = object["shortest"].toInt();
    record.hasThreats = object["threats"].isObject();
    const QJsonObject threats = object["threats"].toObject();
    for (auto threat = threats.begin(); threat != threats.end(); ++threat) {
        std::optional<std::vector<std::string>> moves;
        if (!threat.value().isNull()) moves = SortedMoves(threat.value());
        record.threats.emplace(threat.key().toStdString(), moves);
    }
    record.solutions = SortedLines(object["solutions"]);
    record.shortSolutions = SortedLines(object["short_solutions"]);
    record.shortKeys = SortedMoves(object["short_keys"]);
    record.hasKeyPlay = object["key_play"].isArray();
    for (const auto& play : object["key_play"].toArray()) record.keyPlay.push_back(ReadSelfKeyPlay(play.toObject()));
    std::ranges::sort(record.keyPlay, {}, &SelfKeyPlay::key);
    const QJsonObject lengths = object["key_lengths"].toObject();
    for (auto length = lengths.begin(); length != lengths.end(); ++length) {
        record.keyLengths.emplace(length.key().toStdString(), length.value().toInt());
    }
    record.hasTries = object["tries"].isObject();
    record.tries = MovesByMove(object["tries"]);
    const QJsonObject variations = object["variations"].toObject();
    for (auto key = variations.begin(); key != variations.end(); ++key) {
        record.variations.emplace(key.key().toStdString(), MovesByMove(key.value()));
    }
    return record;
}

std::vector<Record> ReadRecords(const std::string& path) {
    QFile file(QString::fromStdString(path));
    std::vector<Record> records;
    if (!file.open(QIODevice::ReadOnly)) return records;
    while (!file.atEnd()) {
        if (std::optional<Record> record = ReadRecord(file.readLine())) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace

std::string StipulationCorpusPath() { return VORLIK_CORPUS_DIR "/stipulations.jsonl"; }
std::vector<Record> ReadStipulationCorpus() { return ReadRecords(StipulationCorpusPath()); }

std::string DeeperCorpusPath() { return VORLIK_CORPUS_DIR "/deeper.jsonl"; }
std::vector<Record> ReadDeeperCorpus() { return ReadRecords(DeeperCorpusPath()); }

}  // namespace stipulation_corpus
