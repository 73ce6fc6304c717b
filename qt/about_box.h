#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QFrame;
class QUrl;

// The about box: a framed panel without a title bar; the address turns blue under the mouse
// and opens the mail program when clicked. Where no mail program takes the address, it is put
// on the clipboard and the user is told.
class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* Label1() const { return label1_; }
    QFrame* Panel1() const { return panel1_; }

    // Where wishes and suggestions go.
    static constexpr const char* kContactAddress = "tappalundo@example.org";

    // What opens a mailto: link; true if a program took it. The desktop's by default.
    void SetMailOpener(std::function<bool(const QUrl&)> opener) { openMail_ = std::move(opener); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetLabel1Colour(const QColor& colour);
    void WriteMail();
    std::function<bool(const QUrl&)> openMail_;
    QFrame* panel1_;
    QLabel* label1_;
};
