#include "settings/program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace settings {

namespace {

constexpr auto kApplication = "Vorlik - m2t";

}  // namespace

QString ProgramSettings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QDir::separator() +
           QString::fromUtf8(kApplication) + QStringLiteral(".ini");
}

ProgramSettings::ProgramSettings(QString iniPath) : path_(std::move(iniPath)) {}

QString ProgramSettings::Converted(const QVariant& stored, const QString& fallback) {
    // The store reads a text with commas, written by hand, as a list; its text still counts.
    if (stored.typeId() == QMetaType::QStringList) return stored.toStringList().join(QStringLiteral(", "));
    return stored.canConvert<QString>() ? stored.toString() : fallback;
}

bool ProgramSettings::Holds(const char* path) const {
    return QSettings(path_, QSettings::IniFormat).contains(QLatin1String(path));
}

bool ProgramSettings::Store(const char* path, const QVariant& value) const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(QLatin1String(path), value);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace settings
