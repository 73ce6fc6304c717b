#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "app/platform.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The sign-in dialog: a raised frame without a title bar, the name, the password shown as "*",
// "load at start", and OK as the default button. There is no Cancel: the sign-in asks until a
// name is given.
class TPasswordDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TPasswordDlg(QWidget* parent = nullptr);

    QLineEdit* editName() const { return editName_; }
    QLineEdit* editPasw() const { return editPasw_; }
    QCheckBox* chdefault() const { return chdefault_; }
    QPushButton* OKBtn() const { return okBtn_; }

    // The first character of `text` that Windows-1251, the settings file's text, cannot hold.
    static std::optional<QChar> FirstUnstorableChar(const QString& text);
    // When the name or the password holds such a character: says so, puts the focus on that
    // field and returns true.
    bool RefuseUnstorable();

  public slots:
    void accept() override;

  private:
    QLineEdit* editName_;
    QLineEdit* editPasw_;
    QCheckBox* chdefault_;
    QPushButton* okBtn_;
};

// The logic's view of the dialog, which is built the first time it is shown.
class QtSignInDialog : public ISignInDialog {
  public:
    explicit QtSignInDialog(QWidget* parent) : parent_(parent) {}
    ~QtSignInDialog() override;
    bool ShowModal() override;
    std::string Name() const override;
    void ClearName() override;
    std::string Password() const override;
    void ClearPassword() override;
    bool LoadAtStart() const override;
    void SetLoadAtStart(bool checked) override;

    TPasswordDlg& dialog() const;

  private:
    QWidget* parent_;
    mutable std::unique_ptr<TPasswordDlg> dialog_;
};
