/*
 * Checks InstallTranslations by its effect: standard Qt widgets are built after the call and the
 * texts on their buttons are compared with the expected words.
 */
#include "qt/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

TEST(Translations, StandardButtonsAndDialogsSpeakRussian) {
    ASSERT_TRUE(InstallTranslations("")) << "qt6-translations-l10n is installed";
    QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("Отмена"));
    QFileDialog dialog;
    // Qt's own dialog is made of child widgets, so findChildren can reach its buttons; a platform
    // dialog would have none to search.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    bool russianOpen = false;
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        // One matching button is enough, and a substring match tolerates a mnemonic "&" before the
        // word.
        russianOpen |= button->text().contains(QString::fromUtf8("Открыть"));
    }
    EXPECT_TRUE(russianOpen);
}

// Qt's own translation follows the interface's language, and Russian comes back after it.
TEST(Translations, StandardButtonsFollowTheInterfacesLanguage) {
    const struct {
        const char* language;
        const char* cancel;
    } cases[] = {{"uk", "Скасувати"}, {"en", "Cancel"}, {"", "Отмена"}};
    for (const auto& c : cases) {
        InstallTranslations(c.language);
        // Built anew after each install, so the button's text is looked up in the language just
        // set.
        QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel))
            << c.language;
    }
}

}  // namespace
