// The interface in the language the environment asks for, Russian for any other: the main
// window's menu, a judged lesson's box, the statistics window's tabs and the command line's help.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "fakes/courses.h"
#include "fakes/form_fixture.h"
#include "fakes/temp_dir.h"
#include "history/sqlite_run_history.h"
#include "qt/main_window.h"
#include "qt/statistics/statistics_window.h"
#include "qt/translations.h"

namespace {

// Runs the same check once per locale: the fixture puts the case's locale into the environment and
// installs its translations, then the test builds each window afresh, types one lesson through and
// compares the captions with the case's strings. The environment and the installed translations
// belong to the whole process, so they must be set before a window is built and are set again
// after each case.
struct LanguageCase {
    const char* lang;       // LANG; the other locale variables unset
    const char* menu;       // the menu bar's captions, joined by '|'
    const char* passedBox;  // how a passed lesson's box begins: "title: text"
    const char* tabs;
    const char* usage;  // the help's first line
};

// Shared by the ru_RU, C and de_DE cases, so the fallback is held to the very strings Russian
// gives.
const char* const kRussianMenu = "Печать из файла|Зайти под именем ...|СТОП|О программе|Выход";
const char* const kRussianBox =
    "Хорошо: Поздравляю вы продвинулись на следующий уровень.\nВаша "
    "скорость печати составила: ";
const char* const kRussianTabs = "Скорость и ошибки|Клавиатура|Пальцы и сочетания|Курс";
const char* const kRussianUsage = "Использование: tappalundo [ПАРАМЕТР]";

class InterfaceLanguage : public ::testing::TestWithParam<LanguageCase> {
  protected:
    void SetUp() override {
        // These three take precedence over LANG, so a value inherited from the shell would
        // override the case's locale.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
        setenv("LANG", GetParam().lang, 1);
        InstallTranslations(EnvironmentLanguage());
    }
    void TearDown() override {
        setenv("LANG", "C", 1);
        InstallTranslations("");
    }
};

TEST_P(InterfaceLanguage, MenuJudgementStatisticsAndHelpSpeakIt) {
    const LanguageCase& c = GetParam();
    {
        TempDir dir;
        MainWindow window(dir / "tappalundo.ini");
        QStringList captions;
        for (QAction* a : window.menuBar()->actions()) captions << a->text();
        // Joined, one comparison checks the wording, the number and the order of the captions.
        EXPECT_EQ(captions.join("|"), QString::fromUtf8(c.menu));
    }
    {
        FormFixture f;
        WriteFile(f.settingsPath(),
                  "[ROOT]\nfirst=1\nintAllUser=1\nDefault=Ivan.\n[Ivan.]\nLesson=7\n");
        f.Start();
        // A copy, so the loop walks the lesson as it first stood even if typing changes the memo.
        const std::string text = f.memo.text;
        // The cast keeps bytes above 127 from going negative where char is signed.
        for (const char ch : text) f.Type(static_cast<unsigned char>(ch), 100);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        // Only the beginning is compared, because the measured speed follows it.
        EXPECT_EQ(f.dialogs.messages[0].substr(0, std::string(c.passedBox).size()), c.passedBox);
    }
    {
        // An in-memory database leaves no file behind; declared before the window, it is destroyed
        // after it.
        SqliteRunHistory history(":memory:");
        StatisticsWindow window(history, "Ivan.", RussianCourse(), 150, 3, nullptr);
        const QTabBar* bar = window.findChild<QTabWidget*>()->tabBar();
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i) tabs << bar->tabText(i);
        EXPECT_EQ(tabs.join("|"), QString::fromUtf8(c.tabs));
    }
    const std::string usage = Usage("tappalundo");
    EXPECT_EQ(usage.substr(0, usage.find('\n')), c.usage);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, InterfaceLanguage,
    ::testing::Values(
        LanguageCase{"en_US.UTF-8", "Type from a file|Sign in as ...|STOP|About|Exit",
                     "Good: Congratulations, you have moved up to the next level.\nYour typing "
                     "speed was: ",
                     "Speed and errors|Keyboard|Fingers and pairs|Course",
                     "Usage: tappalundo [OPTION]"},
        LanguageCase{"uk_UA.UTF-8", "Друк із файлу|Увійти під іменем ...|СТОП|Про програму|Вихід",
                     "Добре: Вітаю, ви перейшли на наступний рівень.\nВаша швидкість друку "
                     "склала: ",
                     "Швидкість і помилки|Клавіатура|Пальці та сполучення|Курс",
                     "Використання: tappalundo [ПАРАМЕТР]"},
        LanguageCase{"ru_RU.UTF-8", kRussianMenu, kRussianBox, kRussianTabs, kRussianUsage},
        LanguageCase{"C", kRussianMenu, kRussianBox, kRussianTabs, kRussianUsage},
        LanguageCase{"de_DE.UTF-8", kRussianMenu, kRussianBox, kRussianTabs, kRussianUsage}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        // Test names can't hold '.' or '-', so "en_US.UTF-8" becomes "en_US". "C" has no dot: the
        // search gives npos and the whole string is compared.
        std::string name = info.param.lang;
        return name.substr(0, name.find_first_of(".")) == "C" ? std::string("C")
                                                              : name.substr(0, 5);
    });

}  // namespace
