#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include <map>

#include "app/language_setting.h"
#include "editor/editor_settings.h"
#include "testkit/settings/settings_file.h"

namespace {

// Every value of the file as the settings store reads it.
std::map<QString, QVariant> Values(const QString& path) {
    const QSettings settings(path, QSettings::IniFormat);
    std::map<QString, QVariant> values;
    for (const QString& key : settings.allKeys()) values[key] = settings.value(key);
    return values;
}

class EditorSettingsFile : public testing::TestWithParam<QByteArray>, protected TemporarySettingsFile {
protected:
    void Lay(const QByteArray& bytes) const {
        QDir().mkpath(FolderPath("config"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_P(EditorSettingsFile, FolderAndRulesAreKeptBesideTheLanguageWithoutTouchingIt) {
    Lay(GetParam());
    const QString language = LanguageSetting(path()).Read();
    auto expected = Values(path());

    const EditorSettings settings(path());
    EXPECT_FALSE(settings.FullRules()) << "off at first";
    EXPECT_EQ(settings.LastFolder(), QString());
    settings.SetFullRules(true);
    settings.SetLastFolder(QStringLiteral("/home/user/problems, old"));

    const EditorSettings again(path());
    EXPECT_TRUE(again.FullRules());
    EXPECT_EQ(again.LastFolder(), "/home/user/problems, old");
    EXPECT_EQ(LanguageSetting(path()).Read(), language);
    auto values = Values(path());
    values.erase("rules/full");
    values.erase("files/folder");
    EXPECT_EQ(values, expected) << "another value changed";

    again.SetFullRules(false);
    EXPECT_FALSE(EditorSettings(path()).FullRules());
    EXPECT_EQ(LanguageSetting(path()).Read(), language);
}

INSTANTIATE_TEST_SUITE_P(Stored, EditorSettingsFile,
                         testing::Values(QByteArray("[language]\nlanguage=M\n"),
                                         QByteArray("[language]\nlanguage=S\n"),
                                         QByteArray("; by hand\n[window]\npath=C:\\dir\\new\n[language]\nlanguage=M, x\n"),
                                         QByteArray("[language]\nlanguage=Magyar \xe2\x80\x93 \xc5\x91\n"),
                                         QByteArray("[language]\nlanguage=#\n"), QByteArray("[language]\nlanguage=\xc9s\xff\n"),
                                         QByteArray("")));

TEST(EditorSettingsNone, WithoutAFileNothingIsKeptAndNothingWritten) {
    const EditorSettings settings;
    settings.SetFullRules(true);
    settings.SetLastFolder(QStringLiteral("/tmp"));
    EXPECT_FALSE(settings.FullRules());
    EXPECT_EQ(settings.LastFolder(), QString());
}

TEST(EditorSettingsUnchanged, AValueAsStoredIsNotWrittenAgain) {
    const TemporarySettingsFile file;
    file.Store("M");
    const QByteArray before = file.FileBytes();
    EditorSettings(file.path()).SetFullRules(false);
    EditorSettings(file.path()).SetLastFolder(QString());
    EXPECT_EQ(file.FileBytes(), before);
}

}  // namespace
