#pragma once

#include <QWidget>

class KeyFigures;
class QBoxLayout;
class QHBoxLayout;
class QComboBox;
class QRadioButton;

// The period and layout choices above a page of key figures. Every bar of the window works on
// the same KeyFigures, so a choice made on one page holds on the others.
class KeyFiguresBar : public QWidget {
  public:
    KeyFiguresBar(KeyFigures& figures, QWidget* parent);

    QComboBox* periodBox() const { return period_; }
    QRadioButton* russianButton() const { return russian_; }
    QRadioButton* englishButton() const { return english_; }
    // A choice of the page's own, after the layouts.
    void AddChoice(QWidget* choice);

    // As narrow as the choices in two rows.
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Show();

    KeyFigures& figures_;
    QComboBox* period_ = nullptr;
    QRadioButton* russian_ = nullptr;
    QRadioButton* english_ = nullptr;
    QBoxLayout* rows_ = nullptr;
    QHBoxLayout* periodRow_ = nullptr;
    QHBoxLayout* choices_ = nullptr;
};
