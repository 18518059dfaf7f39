#pragma once

#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>

namespace settings {

// One value the program keeps: where it stands in the settings file and what
// it is while the file holds none.
template <typename T>
struct Key {
    const char* path;
    T fallback;
};

// Every value the program keeps; the paths are those of earlier versions' files.
inline const Key<QString> kLanguage{"language/language", QStringLiteral("#")};
inline const Key<QString> kLastFolder{"files/folder", QString()};
inline const Key<bool> kFullRules{"rules/full", false};
inline const Key<QString> kStipulation{"workbench/stipulation", QString()};
// The notation's place in the workbench's list; -1 for the window's language's own.
inline const Key<int> kNotation{"workbench/notation", -1};
inline const Key<QSize> kWorkbenchSize{"workbench/size", QSize()};
// The workbench's outer frame from the main window's, both at their top left.
inline const Key<QPoint> kWorkbenchOffset{"workbench/offset", QPoint()};

// The program's settings file, one per user, beside the language, which
// the windows share. Without a file nothing is kept and nothing written.
class ProgramSettings {
public:
    // The standard per-user location of the file.
    static QString DefaultPath();

    ProgramSettings() = default;
    explicit ProgramSettings(QString iniPath);

    const QString& Path() const { return path_; }

    template <typename T>
    T Value(const Key<T>& key) const {
        if (path_.isEmpty()) return key.fallback;
        const QSettings file(path_, QSettings::IniFormat);
        if (!file.contains(QLatin1String(key.path))) return key.fallback;
        return Converted(file.value(QLatin1String(key.path)), key.fallback);
    }
    // False when the value could not be stored. A value the file already
    // holds is not written again, so that the file stays as the user left it.
    template <typename T>
    bool SetValue(const Key<T>& key, const T& value) const {
        if (path_.isEmpty()) return false;
        if (Holds(key.path) && Value(key) == value) return true;
        return Store(key.path, QVariant::fromValue(value));
    }

private:
    template <typename T>
    static T Converted(QVariant stored, const T& fallback) {
        return stored.convert(QMetaType::fromType<T>()) ? stored.value<T>() : fallback;
    }
    static QString Converted(const QVariant& stored, const QString& fallback);
    bool Holds(const char* path) const;
    bool Store(const char* path, const QVariant& value) const;

    QString path_;
};

}  // namespace settings
