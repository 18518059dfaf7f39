#include "app/language_setting.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr auto kApplication = "Vorlik - m2t";
constexpr auto kSectionAndKey = "language/language";
constexpr auto kDefault = "#";

}  // namespace

QString LanguageSetting::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QDir::separator() +
           QString::fromUtf8(kApplication) + QStringLiteral(".ini");
}

LanguageSetting::LanguageSetting(QString iniPath) : path_(std::move(iniPath)) {}

QString LanguageSetting::Read() const {
    const QSettings settings(path_, QSettings::IniFormat);
    const QVariant value = settings.value(kSectionAndKey, QString::fromUtf8(kDefault));
    // The store reads a text with commas as a list; its first character still counts.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool LanguageSetting::Write(const QString& value) const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kSectionAndKey, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
