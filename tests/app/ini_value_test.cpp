#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/ini_value.h"

namespace {

std::string ValueIn(std::string_view ini) {
    const auto span = FindIniValue(ini, "language", "language");
    return span ? std::string(ini.substr(span->offset, span->length)) : "<none>";
}

struct FindCase {
    const char* ini;
    const char* value;
};

class FindValue : public testing::TestWithParam<FindCase> {};

TEST_P(FindValue, ReadsTheFirstKeyLineOfTheSection) { EXPECT_EQ(ValueIn(GetParam().ini), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Texts, FindValue,
    testing::Values(FindCase{"", "<none>"}, FindCase{"[language]\n", "<none>"},
                    FindCase{"[language]\nlanguage=M\n", "M"}, FindCase{"[language]\nlanguage=M", "M"},
                    FindCase{"[language]\r\nlanguage = Magyar \r\n", "Magyar"},
                    FindCase{"[language]\nlanguage=\n", ""}, FindCase{"[language]\nlanguage=a=b, c\n", "a=b, c"},
                    FindCase{"[other]\nlanguage=M\n", "<none>"},
                    FindCase{"[language]\n[other]\nlanguage=M\n", "<none>"},
                    FindCase{"[language]\n;language=M\n#language=S\nlanguages=X\n", "<none>"},
                    FindCase{"[Language]\nlanguage=M\n", "<none>"},
                    FindCase{"[language]\nlanguage=M\nlanguage=S\n[language]\nlanguage=X\n", "M"},
                    FindCase{"[language]\n[x]\n[language]\nlanguage=S\n", "S"},
                    FindCase{"language=M\n[language]\n", "<none>"},
                    FindCase{"\xEF\xBB\xBF[language]\nlanguage=M\n", "M"}));

struct EditCase {
    const char* what;
    const char* before;
    const char* after;  // with "S" written
};

class EditValue : public testing::TestWithParam<EditCase> {};

TEST_P(EditValue, ChangesOnlyTheValue) {
    const EditCase& c = GetParam();
    const std::string edited = WithIniValue(c.before, "language", "language", "S");
    EXPECT_EQ(edited, c.after) << c.what;
    EXPECT_EQ(ValueIn(edited), "S") << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EditValue,
    testing::Values(
        EditCase{"new file", "", "[language]\nlanguage=S\n"},
        EditCase{"value replaced in place, rest kept",
                 "; mine\r\n[other]\npath=C:\\dir\n[language]\r\n language = Magyar \r\nextra=1\n",
                 "; mine\r\n[other]\npath=C:\\dir\n[language]\r\n language = S \r\nextra=1\n"},
        EditCase{"empty value", "[language]\nlanguage=\n", "[language]\nlanguage=S\n"},
        EditCase{"section without the key", "[language]\nx=1\n", "[language]\nlanguage=S\nx=1\n"},
        EditCase{"section header on the last line", "a=1\n[language]", "a=1\n[language]\nlanguage=S\n"},
        EditCase{"no section, no final line break", "[other]\nk=v", "[other]\nk=v\n[language]\nlanguage=S\n"},
        EditCase{"byte order mark kept", "\xEF\xBB\xBF[language]\nlanguage=#\n",
                 "\xEF\xBB\xBF[language]\nlanguage=S\n"},
        EditCase{"bytes that are no INI", "\x01\xff[[not=an ini\n\x7f==",
                 "\x01\xff[[not=an ini\n\x7f==\n[language]\nlanguage=S\n"}));

}  // namespace
