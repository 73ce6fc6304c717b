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

// A popup the dialog left open, as the file dialog's completion list can be when Return
// accepts the dialog, closes with it: it would hold the keyboard, and keys pressed in the
// window meanwhile would be lost.
TEST(RunModal, APopupLeftOpenClosesWithTheDialog) {
    QWidget owner;
    owner.show();
    QDialog dialog(&owner);
    QWidget popup(&dialog, Qt::Popup);
    QTimer::singleShot(0, &dialog, [&] {
        popup.show();
        ASSERT_EQ(QApplication::activePopupWidget(), &popup);
        dialog.accept();
    });
    RunModal(dialog);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(popup.isVisible());
}

}  // namespace
