#include "cli/json_line.h"

#include <QJsonDocument>
#include <cstdio>

std::string JsonLine(const QJsonObject& object) {
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::string line;
    line.reserve(static_cast<std::size_t>(json.size()) + 1);
    for (qsizetype at = 0; at < json.size(); ++at) {
        const auto byte = static_cast<unsigned char>(json[at]);
        // The writer's output is UTF-8: 0xC2 before 0x80..0x9F is a C1 control.
        const bool c1 = byte == 0xC2 && at + 1 < json.size() && static_cast<unsigned char>(json[at + 1]) <= 0x9F &&
                        static_cast<unsigned char>(json[at + 1]) >= 0x80;
        if (byte != 0x7F && !c1) {
            line += static_cast<char>(byte);
            continue;
        }
        const unsigned code = c1 ? static_cast<unsigned char>(json[++at]) : byte;
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", code);
        line += escape;
    }
    return line + '\n';
}
