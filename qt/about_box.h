#pragma once

#include <QDialog>

class QLabel;
class QFrame;

// The about box: a framed panel without a title bar; the address turns blue under the mouse
// and opens the mail program when clicked.
class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* Label1() const { return label1_; }
    QFrame* Panel1() const { return panel1_; }

    // Where wishes and suggestions go.
    static constexpr const char* kContactAddress = "tappalundo@example.org";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetLabel1Colour(const QColor& colour);
    QFrame* panel1_;
    QLabel* label1_;
};
