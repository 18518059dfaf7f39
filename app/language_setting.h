#pragma once

#include <QString>

// The stored language choice: one text value in the per-user INI file.
class LanguageSetting {
public:
    // The standard per-user location of the program's settings file.
    static QString DefaultPath();

    explicit LanguageSetting(QString iniPath = DefaultPath());

    const QString& path() const { return path_; }
    // The stored text, or "#" when there is none.
    QString Read() const;
    // False when the value could not be saved.
    bool Write(const QString& value) const;

private:
    QString path_;
};
