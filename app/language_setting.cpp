#include "app/language_setting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>
#include <string>

#include "app/ini_value.h"

namespace {

constexpr auto kApplication = "Vorlik - m2t";
constexpr std::string_view kSection = "language";
constexpr std::string_view kKey = "language";
constexpr auto kDefault = "#";

// The file's bytes; empty when there is no file, nothing when one is there
// but cannot be read.
std::optional<std::string> FileText(const QString& path) {
    QFile file(path);
    if (!file.exists()) return std::string();
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

}  // namespace

QString LanguageSetting::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QDir::separator() +
           QString::fromUtf8(kApplication) + QStringLiteral(".ini");
}

LanguageSetting::LanguageSetting(QString iniPath) : path_(std::move(iniPath)) {}

QString LanguageSetting::Read() const {
    const std::optional<std::string> text = FileText(path_);
    const std::optional<IniValueSpan> span = text ? FindIniValue(*text, kSection, kKey) : std::nullopt;
    if (!span) return QString::fromUtf8(kDefault);
    return QString::fromUtf8(text->data() + span->offset, static_cast<qsizetype>(span->length));
}

// QSettings would rewrite the whole file on saving, dropping comments and
// lines it cannot parse and re-escaping other values, so the one value is
// changed in place and the file replaced in one step.
bool LanguageSetting::Write(const QString& value) const {
    const std::optional<std::string> text = FileText(path_);
    if (!text) return false;
    const std::string bytes = value.toStdString();
    const std::string edited = WithIniValue(*text, kSection, kKey, bytes);
    const std::optional<IniValueSpan> span = FindIniValue(edited, kSection, kKey);
    if (!span || edited.compare(span->offset, span->length, bytes) != 0) return false;

    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(edited.data(), static_cast<qint64>(edited.size()));
    return file.commit();
}
