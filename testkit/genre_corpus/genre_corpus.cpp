#include "testkit/genre_corpus/genre_corpus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <optional>
#include <utility>

namespace genre_corpus {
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
        Line moves;
        for (const auto& move : line.toArray()) moves.push_back(Text(move));
        lines.push_back(std::move(moves));
    }
    std::ranges::sort(lines);
    return lines;
}

std::optional<Record> ReadRecord(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    const QJsonObject object = document.object();
    if (!document.isObject() || !object["fen"].isString() || !object["stipulation"].isString()) return std::nullopt;
    Record record;
    record.id = Text(object["id"]);
    record.fen = Text(object["fen"]);
    record.stipulation = Text(object["stipulation"]);
    record.solutions = SortedLines(object["solutions"]);
    record.shortSolutions = SortedLines(object["short_solutions"]);
    record.keys = SortedMoves(object["keys"]);
    const QJsonObject tries = object["tries"].toObject();
    for (auto entry = tries.begin(); entry != tries.end(); ++entry) {
        record.tries.emplace(entry.key().toStdString(), SortedMoves(entry.value()));
    }
    record.hasSolution = object["has_solution"].toBool();
    record.solverMs = object["solver_ms"].toDouble();
    return record;
}

}  // namespace

std::string GenreCorpusPath() { return VORLIK_CORPUS_DIR "/genres.jsonl"; }

std::vector<Record> ReadGenreCorpus() {
    QFile file(QString::fromStdString(GenreCorpusPath()));
    std::vector<Record> records;
    if (!file.open(QIODevice::ReadOnly)) return records;
    while (!file.atEnd()) {
        if (std::optional<Record> record = ReadRecord(file.readLine())) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace genre_corpus
