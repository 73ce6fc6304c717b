/*
 * Turns the arguments into a CommandLine and builds the texts its options ask for: usage, CSV
 * history, lessons, practice and drills. ParseCommandLine checks only the form of what it reads;
 * whether a course, layout or profile exists is found later, by the function that looks it up.
 * Those functions hand a failure back as a message or an `ok` flag, so the caller decides where it
 * is shown. Both profile functions run through ForStartProfile, which settles the profile and the
 * history before either plans a text. Lesson texts are Windows-1251 inside and become UTF-8 on the
 * way out.
 */
#include "app/command_line.h"

#include <cerrno>
#include <string_view>

#include "app/profile_place.h"
#include "history/history_csv.h"
#include "history/old_results.h"
#include "history/run_history.h"
#include "lessons/course.h"
#include "practice/adaptive_lesson.h"
#include "practice/confusions.h"
#include "practice/drill.h"
#include "practice/mixed_text.h"
#include "practice/number_practice.h"
#include "profiles/atomic_file.h"
#include "profiles/profile_store.h"
#include "text/cp1251.h"
#include "text/ui_text.h"
#include "text/utf8_message.h"

namespace {

// Qt's own options, which QApplication reads, and whether each takes a value. Qt takes them
// with one dash or two.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"reverse", false},
    {"widgetcount", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    {"visual", true},
};

// Reduces the argument to a bare name and looks that up, so "-platform", "--platform" and
// "--platform=xcb" all find the entry "platform". The pointer leads into the constant table and
// stays valid; null means a word without a dash or a name the table lacks.
const QtOption* FindQtOption(const std::string& arg) {
    std::string_view name = arg;
    // Two dashes are tried first: "--style" also begins with one dash, and removing just that
    // would leave "-style", which matches no entry.
    if (name.rfind("--", 0) == 0) {
        name.remove_prefix(2);
    } else if (name.rfind('-', 0) == 0) {
        name.remove_prefix(1);
    } else {
        return nullptr;
    }
    // Without "=" find gives npos, and substr then keeps the whole name.
    name = name.substr(0, name.find('='));
    for (const QtOption& option : kQtOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// An option with a value, as "--name value" or "--name=value": true when `arg` is it; `value`
// is then what came with it ("" for nothing).
bool TakeValue(std::string_view name, int argc, const char* const argv[], int& i,
               std::optional<std::string>& value) {
    const std::string_view arg = argv[i];
    // The next argument is taken whatever it looks like, even with a leading dash, and `i` moves
    // onto it so that the caller's loop does not read it again. As the last argument the option
    // gets "", which leaves `value` set: the caller can tell "given without a value" from "not
    // given".
    if (arg == name) {
        value = i + 1 < argc ? argv[++i] : "";
        return true;
    }
    // The size test comes first and is strict, so the character after the name exists when it is
    // compared with "=". "--export-history=a=b.csv" gives "a=b.csv", while "--export-historyX" is
    // no match.
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        value = std::string(arg.substr(name.size() + 1));
        return true;
    }
    return false;
}

}  // namespace

// Walks the arguments once, from 1 to pass over the program's name; a branch that takes a value
// moves `i` itself. The program's own options are tried before Qt's, and what neither knows is an
// error. Reading goes on after an error, so fields may be filled although `error` is set: look at
// `error` first.
CommandLine ParseCommandLine(int argc, const char* const argv[]) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--print-drill") {
            line.printDrill = true;
        } else if (arg == "--print-lesson") {
            const std::string course = i + 1 < argc ? argv[++i] : "";
            // "adaptive" stands alone, so the argument after it is left for the next turn of the
            // loop.
            if (course == "adaptive") {
                line.printAdaptive = true;
                continue;
            }
            const std::string number = i + 1 < argc ? argv[++i] : "";
            // With one of these words the first value is a layout's id, not a course's, though it
            // travels in `printLesson` too; `printPractice` being set tells the two apart. The id
            // is not checked here: PracticeText looks it up.
            if (number == "digits" || number == "signs" || number == "mixed") {
                line.printLesson = course;
                line.printPractice = number;
                continue;
            }
            // At most five digits, so 99999 is the largest number and std::stoi can neither
            // overflow nor meet a character it cannot read. "-1", "1a" and "" all fail here.
            // Whether the course has such a lesson is left to CourseLessonText.
            const bool digits = !number.empty() && number.size() < 6 &&
                                number.find_first_not_of("0123456789") == std::string::npos;
            line.printLesson = course;
            if (digits) line.printLessonNumber = std::stoi(number);
            if ((course.empty() || !digits) && line.error.empty()) {
                line.error = Tr("CommandLine",
                                "--print-lesson: укажите курс и номер урока (--print-lesson ru 1, "
                                "--print-lesson en 10) или adaptive");
            }
        } else if (TakeValue("--export-history", argc, argv, i, line.exportHistory)) {
            // TakeValue has set the optional whenever it returns true, so it can be dereferenced
            // here.
            if (line.exportHistory->empty()) {
                line.error =
                    Tr("CommandLine",
                       "--export-history: укажите файл, например --export-history история.csv");
            }
        } else if (TakeValue("--class-setup", argc, argv, i, line.classSetup)) {
            if (line.classSetup->empty()) {
                line.error =
                    Tr("CommandLine",
                       "--class-setup: укажите базу данных, например --class-setup "
                       "\"host=сервер dbname=tappalundo\" или --class-setup service=tappalundo");
            }
        } else if (TakeValue("--class-report", argc, argv, i, line.classReport)) {
            if (line.classReport->empty()) {
                line.error = Tr("CommandLine",
                                "--class-report: укажите файл, например --class-report класс.csv");
            }
        } else if (const QtOption* qt = FindQtOption(arg)) {
            if (qt->name == "platform") line.platformGiven = true;
            // Steps over the value of "-platform offscreen", which would otherwise be reported as
            // an unknown parameter; in "-platform=offscreen" it is part of the same argument. If
            // the value is missing at the end, `i` merely passes argc and the loop stops.
            if (qt->takesValue && arg.find('=') == std::string::npos) ++i;
        } else if (line.error.empty()) {
            // Of several unknown arguments the first is named, since a later one finds `error`
            // already filled.
            line.error = Arg(Tr("CommandLine", "Неизвестный параметр: %1"), arg);
        }
    }
    // An error outranks help: "--help --nonsense" comes back with `help` false and the message
    // set.
    if (!line.error.empty()) line.help = false;
    return line;
}

namespace {

// The courses' ids with their names: "ru: Русский, ЙЦУКЕН; en: English (US)".
std::string CourseIds() {
    std::string ids;
    for (int i = 0; i < CourseCount(); ++i) {
        if (i > 0) ids += "; ";
        ids += CourseAt(i).Id() + ": " + CourseAt(i).Name();
    }
    return ids;
}

}  // namespace

// The inner Arg puts the program's name at %1, the outer one the list of courses at %2. That list
// is built from the courses themselves, so a new course shows up here without a change to the
// text.
std::string Usage(const std::string& programName) {
    return Arg(
        Arg(Tr("CommandLine",
               "Использование: %1 [ПАРАМЕТР]\n"
               "Клавиатурный тренажёр TAPPALUNDO. Без параметров открывает окно программы.\n"
               "\n"
               "  --export-history ФАЙЛ.csv  записать историю занятий профиля, который "
               "загружается\n"
               "                             при запуске, в файл CSV (UTF-8; «-» — стандартный\n"
               "                             вывод) и выйти, не открывая окна\n"
               "  --print-drill              напечатать упражнение на слабые клавиши этого "
               "профиля\n"
               "                             (то, что даёт F3) и выйти\n"
               "  --print-lesson КУРС N      напечатать урок N курса (%2)\n"
               "                             и выйти\n"
               "  --print-lesson adaptive    напечатать адаптивный урок этого профиля (то, что "
               "даёт\n"
               "                             F5) и выйти\n"
               "  --print-lesson РАСКЛАДКА digits|signs|mixed\n"
               "                             напечатать упражнение на цифры, на знаки или на\n"
               "                             русский текст с английскими словами (ru, us …) и "
               "выйти\n"
               "  --class-setup СТРОКА       создать или обновить хранилище класса в базе данных\n"
               "                             PostgreSQL (строка подключения libpq или\n"
               "                             service=ИМЯ) и выйти\n"
               "  --class-report ФАЙЛ.csv    записать отчёт об учениках классов с сервера из\n"
               "                             ClassServer в файл CSV («-» — стандартный вывод) и\n"
               "                             выйти\n"
               "  -h, --help                 показать эту справку и выйти\n"),
            programName),
        CourseIds());
}

// The whole CSV is built in memory before anything is written, so a refused settings file, a null
// history or a failed read leaves the target untouched.
std::string ExportHistory(const std::string& settingsPath, RunHistory* history,
                          const Course& course, const std::string& csvPath) {
    if (const std::string refusal = SettingsFileRefusal(settingsPath); !refusal.empty()) {
        return refusal;
    }
    const bool toStandardOutput = csvPath == "-";
    if (history == nullptr) {
        // An empty table would pass for a history with no runs.
        return Tr("CommandLine", "История занятий недоступна: CSV не записан.");
    }
    const ProfileStore store(settingsPath);
    const std::string profile = store.DefaultProfile();
    // The header alone, which stays the result when no profile loads at start.
    std::string csv = HistoryCsv({});
    if (!profile.empty()) {
        try {
            // Must come before the read below, or the older results would be absent from the CSV.
            // It adds to the history, which is why this function needs a RunHistory where the
            // printing ones do with a const RunQueries.
            ImportOldResults(*history, store, profile, course);
            csv = HistoryCsv(*history, profile);
        } catch (const HistoryError& e) {
            return e.what();
        }
    }
    if (!(toStandardOutput ? WriteToStandardOutput(csv) : WriteExport(csvPath, csv))) {
        // errno is read before the message is put together, because the calls that build it may
        // change errno.
        const std::string error = SystemErrorUtf8(errno);
        return toStandardOutput
                   ? Arg(Tr("CommandLine", "Не удалось записать историю в стандартный вывод: %1"),
                         error)
                   : Arg(Arg(Tr("CommandLine", "Не удалось записать файл «%1»: %2"),
                             FileNameUtf8(csvPath)),
                         error);
    }
    return {};
}

namespace {

// Runs `make` for the profile the program loads at start, with the history; what stops it (no
// such profile, no history, a history that cannot be read) comes back as the failure.
template <typename Make>
PrintedDrill ForStartProfile(const std::string& settingsPath, const RunQueries* history,
                             Make make) {
    const ProfileStore store(settingsPath);
    const std::string profile = store.DefaultProfile();
    // Asked before the history is looked at, so someone with neither is told about the profile.
    // Past both checks `make` can rely on a non-empty profile and a real history.
    if (profile.empty()) {
        return {false,
                Tr("CommandLine", "Нет профиля, который загружается при запуске программы."),
                {}};
    }
    if (history == nullptr) {
        return {false, Tr("CommandLine", "Истории занятий нет."), {}};
    }
    try {
        // A HistoryError thrown anywhere inside `make` becomes the failure message here, so the
        // callers' lambdas need no handling of their own.
        return make(store, profile, *history);
    } catch (const HistoryError& e) {
        return {false, e.what(), {}};
    }
}

}  // namespace

// The lambda may capture by reference because ForStartProfile calls it before returning. Its
// return type is spelled out because a braced list gives the compiler nothing to deduce from.
PrintedDrill DrillForStartProfile(const std::string& settingsPath, const RunQueries* history,
                                  const Course& defaultCourse) {
    return ForStartProfile(
        settingsPath, history,
        [&](const ProfileStore& store, const std::string& profile,
            const RunQueries& runs) -> PrintedDrill {
            const ProfilePlace place = PlaceOfProfile(store, profile, defaultCourse);
            const DrillPlan plan = PlanDrill(runs, profile, *place.course, place.lesson);
            if (plan.text.empty()) return {false, DrillNotice(plan), {}};
            std::string notice =
                Arg(Tr("CommandLine", "Работа над ошибками: %1"), DrillKeysText(plan));
            // Each confusion starts a new line under the keys, its figures read from the history
            // for the layout the plan was made for.
            for (const Confusion& c : plan.confusions) {
                notice += '\n';
                notice +=
                    ConfusionText(c.expected, runs.Confusions(profile, plan.layout, std::nullopt));
            }
            return {true, Cp1251ToUtf8(plan.text), notice};
        });
}

PrintedDrill AdaptiveForStartProfile(const std::string& settingsPath, const RunQueries* history,
                                     const Course& defaultCourse) {
    return ForStartProfile(
        settingsPath, history,
        [&](const ProfileStore& store, const std::string& profile,
            const RunQueries& runs) -> PrintedDrill {
            const ProfilePlace place = PlaceOfProfile(store, profile, defaultCourse);
            const Course& course = *place.course;
            // Planned from the unlocked letters stored for this profile in this very course and
            // from the profile's own speed and error targets.
            const AdaptiveState state =
                PlanAdaptive(runs, profile, course, store.AdaptiveUnlocked(profile, course.Id()),
                             {place.minSpeed, place.errorPercent});
            if (state.text.empty()) {
                return {
                    false, Tr("CommandLine", "Из открытых букв не составить ни одного слова."), {}};
            }
            std::string notice = course.Name() + ", " + AdaptiveCaption(state);
            // The new letter is a single Windows-1251 byte, 0 for none. It is converted by itself
            // because the notice is already UTF-8, where a raw Cyrillic byte would be invalid.
            if (state.newlyUnlocked != 0) {
                notice += Tr("CommandLine", ", новая буква: ") +
                          Cp1251ToUtf8(std::string(1, static_cast<char>(state.newlyUnlocked)));
            }
            if (state.beyond == AdaptiveState::Beyond::kDigits)
                notice += Tr("CommandLine", ", цифры");
            if (state.beyond == AdaptiveState::Beyond::kSigns)
                notice += Tr("CommandLine", ", знаки");
            return {true, Cp1251ToUtf8(state.text), notice};
        });
}

// The course is checked before the lesson, and Holds before Text, so Text is asked only for a
// lesson the course has.
PrintedLesson CourseLessonText(const std::string& id, int n) {
    const Course* course = CourseById(id);
    if (course == nullptr) {
        return {false, Arg(Arg(Tr("CommandLine", "Нет курса «%1»: есть %2."), id), CourseIds())};
    }
    if (!course->Holds(n)) {
        return {false, Arg(Arg(Arg(Tr("CommandLine", "В курсе «%1» нет урока %2: уроки 1–%3."), id),
                               std::to_string(n)),
                           std::to_string(course->LessonCount()))};
    }
    return {true, Cp1251ToUtf8(course->Text(n))};
}

PrintedLesson PracticeText(const std::string& layoutId, const std::string& kind) {
    const std::optional<Layout> layout = LayoutById(layoutId);
    if (!layout) return {false, Arg(Tr("CommandLine", "Нет раскладки «%1»."), layoutId)};
    // Any kind other than "digits" and "signs" yields the mixed text; ParseCommandLine lets only
    // "mixed" through besides those two.
    const std::string text = kind == "digits"  ? MakeDigitLesson(*layout, 0)
                             : kind == "signs" ? MakeSignLesson(*layout, 0)
                                               : MakeMixedText(MixedTextLayout(*layout), 0);
    return {!text.empty(), Cp1251ToUtf8(text)};
}
