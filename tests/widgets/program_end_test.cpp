#include "qt/program_end.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace {

bool BecomesActive(QWidget* window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000);
}

// Closed, a dialog hands the keyboard to the modal window still open beneath it, and the last
// one to the window it belongs to: window managers that give the focus by the pointer give it
// to none of them.
TEST(RunModal, AClosedDialogHandsTheKeyboardToTheWindowBeneath) {
    QWidget owner;
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(BecomesActive(&owner));
    QDialog outer(&owner);
    QDialog inner(&owner);  // opened from within the outer one, as a timer's message can be
    bool outerHadItBack = false;
    QTimer::singleShot(0, &outer, [&] {
        ASSERT_TRUE(BecomesActive(&outer));
        QTimer::singleShot(0, &inner, [&] {
            ASSERT_TRUE(BecomesActive(&inner));
            inner.accept();
        });
        RunModal(inner);
        outerHadItBack = BecomesActive(&outer);
        outer.accept();
    });
    RunModal(outer);
    EXPECT_TRUE(outerHadItBack);
    EXPECT_TRUE(BecomesActive(&owner));
}

}  // namespace
