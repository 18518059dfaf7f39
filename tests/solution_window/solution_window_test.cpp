#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include "model/game_fen.h"
#include "solution_window/solution_window.h"

namespace {

QString Utf8(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// 1.Rxc5! is a waiting move; Black's king has only a8, and 2.Rc8 mates.
constexpr const char* kWaitingKey = "1k6/8/K1R5/2n5/8/8/8/8 w - - 0 1";
// 1.Qb8 mates at once.
constexpr const char* kShortMate = "7k/8/6K1/8/8/8/8/1Q6 w - - 0 1";

struct WindowCase {
    Language language;
    const char8_t* title;
    const char8_t* verdict;
    const char8_t* solution;
    const char8_t* cancelled;
    const char8_t* older;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << (c.language == Language::Hungarian ? "Hungarian" : "Slovak");
}

const WindowCase kCases[] = {
    {Language::Slovak, u8"Úplné riešenie", u8"Úloha je korektná. Varianty: 1, Duál: 0, Zvodnenia: 0",
     u8"Kľúčový ťah:\n1.♖xc5! (Nevýhoda ťahu)\n    1...♔a8 2.♖c8#\n", u8"Výpočet je zrušený.",
     u8"Pozícia na šachovnici sa odvtedy zmenila."},
    {Language::Hungarian, u8"Teljes megoldás", u8"A feladat korrekt. Változatok: 1, Duál: 0, Cselek: 0",
     u8"Kulcslépés:\n1.♖xc5! (Lépéskényszer)\n    1...♔a8 2.♖c8#\n", u8"A számítás megszakadt.",
     u8"Az állás a táblán azóta megváltozott."},
};

GamePosition PositionOf(const char* fen) { return ReadGameFen(fen).position; }

class SolutionWindowTest : public testing::TestWithParam<WindowCase> {
protected:
    SolutionWindow window_{GetParam().language, nullptr};

    template <typename Widget>
    Widget& Child(const char* name) {
        auto* found = window_.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QString Verdict() { return Child<QLabel>("verdict").text(); }
    QString Solution() { return Child<QPlainTextEdit>("solution").toPlainText(); }
    bool Busy() { return Child<QAbstractButton>("cancel").isEnabled(); }
    bool Finished() {
        return QTest::qWaitFor([&] { return !Busy(); }, 5000);
    }
};

TEST_P(SolutionWindowTest, ShowsTheVerdictAndTheSolutionInFigurines) {
    window_.show();
    EXPECT_EQ(window_.windowTitle(), Utf8(GetParam().title));
    window_.Analyse(PositionOf(kWaitingKey), Rules::Restricted);
    EXPECT_TRUE(Busy());
    EXPECT_TRUE(Child<QProgressBar>("progress").isVisibleTo(&window_));
    ASSERT_TRUE(Finished());
    EXPECT_EQ(Verdict(), Utf8(GetParam().verdict));
    EXPECT_EQ(Solution(), Utf8(GetParam().solution));
    EXPECT_FALSE(Child<QProgressBar>("progress").isVisibleTo(&window_));
    EXPECT_FALSE(Child<QLabel>("older").isVisibleTo(&window_));

    QTest::mouseClick(&Child<QAbstractButton>("copyAll"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Utf8(GetParam().verdict) + '\n' + Utf8(GetParam().solution));
}

TEST_P(SolutionWindowTest, ACancelledAnalysisShowsNoSolution) {
    window_.show();
    window_.Analyse(PositionOf(kWaitingKey), Rules::Full);
    QTest::mouseClick(&Child<QAbstractButton>("cancel"), Qt::LeftButton);
    EXPECT_FALSE(Busy());
    // The job may have finished before the click; its answer is not shown.
    QTest::qWait(50);
    EXPECT_EQ(Verdict(), Utf8(GetParam().cancelled));
    EXPECT_EQ(Solution(), QString());
    EXPECT_TRUE(Child<QAbstractButton>("recompute").isEnabled());
}

TEST_P(SolutionWindowTest, AnEditedBoardMarksTheSolutionOlderUntilItIsRecomputed) {
    window_.show();
    int recomputed = 0;
    window_.SetRecompute([&] {
        ++recomputed;
        window_.Analyse(PositionOf(kShortMate), Rules::Full);
    });
    window_.Analyse(PositionOf(kWaitingKey), Rules::Full);
    window_.MarkOlder();
    ASSERT_TRUE(Finished());
    // The edit came while the analysis ran: its answer says it is older.
    EXPECT_TRUE(Child<QLabel>("older").isVisibleTo(&window_));
    EXPECT_EQ(Child<QLabel>("older").text(), Utf8(GetParam().older));
    EXPECT_EQ(Solution(), Utf8(GetParam().solution));

    QTest::mouseClick(&Child<QAbstractButton>("recompute"), Qt::LeftButton);
    EXPECT_EQ(recomputed, 1);
    EXPECT_FALSE(Child<QLabel>("older").isVisibleTo(&window_));
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(Solution().endsWith(QStringLiteral("1.♕b8#\n"))) << Solution().toStdString();

    window_.SetRecomputeEnabled(false);
    EXPECT_FALSE(Child<QAbstractButton>("recompute").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SolutionWindowTest, testing::ValuesIn(kCases));

}  // namespace
