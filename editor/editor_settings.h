#pragma once

#include <QString>

// What the main window keeps between runs, in the program's settings file
// beside the language, which it never touches: the folder of the position
// or diagram file used last, and whether the full rules of chess are chosen.
// Without a file nothing is kept.
class EditorSettings {
public:
    EditorSettings() = default;
    explicit EditorSettings(QString iniPath);

    // The folder used last, or the empty text before any.
    QString LastFolder() const;
    void SetLastFolder(const QString& folder) const;
    // The settings file, which other windows keep their choices in too; empty without one.
    const QString& Path() const { return path_; }
    bool FullRules() const;
    void SetFullRules(bool full) const;

private:
    QString path_;
};
