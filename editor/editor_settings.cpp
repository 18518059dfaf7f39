#include "editor/editor_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr auto kFolderKey = "files/folder";
constexpr auto kFullRulesKey = "rules/full";

}  // namespace

EditorSettings::EditorSettings(QString iniPath) : path_(std::move(iniPath)) {}

QString EditorSettings::LastFolder() const {
    if (path_.isEmpty()) return QString();
    return QSettings(path_, QSettings::IniFormat).value(kFolderKey).toString();
}

void EditorSettings::SetLastFolder(const QString& folder) const {
    if (path_.isEmpty() || folder == LastFolder()) return;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings(path_, QSettings::IniFormat).setValue(kFolderKey, folder);
}

bool EditorSettings::FullRules() const {
    if (path_.isEmpty()) return false;
    return QSettings(path_, QSettings::IniFormat).value(kFullRulesKey, false).toBool();
}

void EditorSettings::SetFullRules(bool full) const {
    if (path_.isEmpty() || full == FullRules()) return;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings(path_, QSettings::IniFormat).setValue(kFullRulesKey, full);
}
