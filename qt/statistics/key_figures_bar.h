#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "keyboard/layout.h"

class KeyFigures;
class QBoxLayout;
class QHBoxLayout;
class QComboBox;
class QRadioButton;

// The period and layout choices above a page of key figures: a button for each layout a course
// is typed on, and for the layout the figures are of when no course is. Every bar of the window
// works on the same KeyFigures, so a choice made on one page holds on the others.
class KeyFiguresBar : public QWidget {
  public:
    KeyFiguresBar(KeyFigures& figures, QWidget* parent);

    QComboBox* periodBox() const { return period_; }
    // The button of a layout; nullptr for a layout the bar does not offer.
    QRadioButton* layoutButton(Layout layout) const;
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
    std::vector<std::pair<QRadioButton*, Layout>> layouts_;
    QBoxLayout* rows_ = nullptr;
    QHBoxLayout* periodRow_ = nullptr;
    QHBoxLayout* choices_ = nullptr;
};
