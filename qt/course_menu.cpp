/*
 * Fills a tool button's drop-down menu with the statistics, the courses and the practice entries,
 * and ties each entry to a call on the program's logic. A local helper makes an entry, and its
 * handler asks `form` for the logic only when the entry is triggered, so the menu may be built
 * before a form exists. The course entries come from the course list, and their ticks are worked
 * out anew each time the menu opens.
 */
#include "qt/course_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>
#include <string>
#include <utility>
#include <vector>

#include "app/tform1.h"
#include "qt/guard.h"
#include "qt/key_commands.h"
#include "qt/translations.h"

void AddCourseMenu(QToolButton* button, QWidget* guardParent, std::function<TForm1*()> form) {
    auto* menu = new QMenu(button);
    menu->setObjectName("CourseMenu");
    auto add = [&](const char* name, const QString& text, std::function<void(TForm1&)> act) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        // The copies of `form` and `act` outlive this call. With `button` as the context, the
        // connection ends with the button. When `form` gives null, choosing the entry does
        // nothing.
        QObject::connect(action, &QAction::triggered, button, [guardParent, form, act] {
            Guarded(guardParent, [&] {
                if (TForm1* f = form()) act(*f);
            });
        });
        return action;
    };
    QAction* statistics = add("StatisticsAction", Qtr("CourseMenu", "Статистика (F2)"),
                              [](TForm1& f) { f.StatisticsClick(); });
    menu->addSeparator();
    // The group is exclusive by default, so ticking one course clears the tick of another.
    auto* courses = new QActionGroup(menu);
    std::vector<std::pair<QAction*, std::string>> courseActions;
    for (int i = 0; i < CourseCount(); ++i) {
        const Course& course = CourseAt(i);
        const std::string name = course.Id() + "CourseAction";
        // The handler keeps a reference to the course, so what CourseAt returns must outlive the
        // menu.
        QAction* a = add(name.c_str(), QString::fromStdString(course.MenuCaption()),
                         [&course](TForm1& f) { f.ChooseCourse(course); });
        a->setCheckable(true);
        courses->addAction(a);
        courseActions.emplace_back(a, course.Id());
        // F4 goes round the courses; the item whose caption names it says so to a screen reader.
        if (course.MenuCaption().find("(F4)") != std::string::npos) {
            NameItsKey(a, QKeySequence(Qt::Key_F4));
        }
    }
    menu->addSeparator();
    QAction* drill = add("DrillAction", Qtr("CourseMenu", "Работа над ошибками (F3)"),
                         [](TForm1& f) { f.TrainWeakKeys(); });
    QAction* adaptive = add("AdaptiveAction", Qtr("CourseMenu", "Адаптивный урок (F5)"),
                            [](TForm1& f) { f.AdaptiveLessonClick(); });
    QAction* numbers = add("NumberPracticeAction", Qtr("CourseMenu", "Цифры и знаки (F8)"),
                           [](TForm1& f) { f.NumberPracticeClick(); });
    QAction* mixed = add("MixedTextAction", Qtr("CourseMenu", "Смешанный текст (F9)"),
                         [](TForm1& f) { f.MixedTextClick(); });
    // The key in each caption is plain text, so a caption and the sequence given here must change
    // together.
    NameItsKey(statistics, QKeySequence(Qt::Key_F2));
    NameItsKey(drill, QKeySequence(Qt::Key_F3));
    NameItsKey(adaptive, QKeySequence(Qt::Key_F5));
    NameItsKey(numbers, QKeySequence(Qt::Key_F8));
    NameItsKey(mixed, QKeySequence(Qt::Key_F9));
    // The course the signed-in profile is on is ticked.
    QObject::connect(menu, &QMenu::aboutToShow, button, [form, courseActions] {
        // Choosing a checkable entry ticks it by itself, whether or not the course changed, so the
        // ticks are set again from the form. Without a form or a profile all are cleared, and
        // `signedIn` keeps `f` from being read when null.
        const TForm1* f = form();
        const bool signedIn = f != nullptr && !f->currentProfile().empty();
        for (const auto& [action, id] : courseActions) {
            action->setChecked(signedIn && f->course().Id() == id);
        }
    });
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}
