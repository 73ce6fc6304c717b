/*
 * Builds the period and layout choices and keeps them in step with a shared KeyFigures. A click
 * goes to SetPeriod() or SetLayout(); the Changed signal then leads back to Show(), which sets the
 * widgets from the figures. The two groups stand side by side or one above the other, decided at
 * each resize.
 */
#include "qt/statistics/key_figures_bar.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "lessons/course.h"
#include "qt/statistics/key_figures.h"
#include "qt/translations.h"

KeyFiguresBar::KeyFiguresBar(KeyFigures& figures, QWidget* parent)
    : QWidget(parent), figures_(figures) {
    period_ = new QComboBox(this);
    // Never narrower than its longest period: a squeezed box cuts the words off.
    period_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The order must match KeyFigures::Period, for the index is cast to it and back: 0 is all
    // time, 1 is 30 days, 2 is 7 days.
    period_->addItems({Qtr("KeyFiguresBar", "за всё время"), Qtr("KeyFiguresBar", "за 30 дней"),
                       Qtr("KeyFiguresBar", "за 7 дней")});
    std::vector<Layout> offered;
    for (int i = 0; i < CourseCount(); ++i) {
        const Layout typedOn = CourseAt(i).TypedOn();
        // Courses typed on the same layout share one button.
        if (std::find(offered.begin(), offered.end(), typedOn) == offered.end()) {
            offered.push_back(typedOn);
        }
    }
    if (std::find(offered.begin(), offered.end(), figures_.layout()) == offered.end()) {
        offered.push_back(figures_.layout());
    }
    std::sort(offered.begin(), offered.end(), [](Layout a, Layout b) { return a.index < b.index; });
    for (const Layout layout : offered) {
        layouts_.emplace_back(new QRadioButton(Qtr("Layouts", DataOf(layout).title.c_str()), this),
                              layout);
    }
    // The period, then the layouts and the page's choices: in one row when it fits, else in two.
    rows_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    rows_->setContentsMargins(0, 0, 0, 0);
    periodRow_ = new QHBoxLayout;
    auto* label = new QLabel(Qtr("KeyFiguresBar", "Период:"), this);
    label->setBuddy(period_);
    periodRow_->addWidget(label);
    periodRow_->addWidget(period_);
    periodRow_->addSpacing(16);
    choices_ = new QHBoxLayout;
    if (layouts_.size() <= 2) {
        for (const auto& [button, shown] : layouts_) choices_->addWidget(button);
    } else {
        // More layouts stand two to a row, so the bar stays as wide as with two.
        auto* box = new QWidget(this);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        for (std::size_t i = 0; i < layouts_.size(); ++i) {
            // Two to a row: button 3 goes to row 1, column 1.
            grid->addWidget(layouts_[i].first, static_cast<int>(i / 2), static_cast<int>(i % 2));
        }
        choices_->addWidget(box);
    }
    // The stretch must stay the last item, for AddChoice() inserts before it.
    choices_->addStretch();
    rows_->addLayout(periodRow_);
    rows_->addLayout(choices_, 1);
    Show();

    connect(period_, &QComboBox::currentIndexChanged, this,
            [this](int index) { figures_.SetPeriod(static_cast<KeyFigures::Period>(index)); });
    for (const auto& [button, shown] : layouts_) {
        connect(button, &QRadioButton::toggled, this, [this, shown = shown](bool on) {
            // A switch toggles two buttons, and only the one turned on sets the layout. The one
            // turned off may report even during Show(), which blocks only the button it is
            // setting.
            if (on) figures_.SetLayout(shown);
        });
    }
    connect(&figures_, &KeyFigures::Changed, this, [this] { Show(); });
}

void KeyFiguresBar::AddChoice(QWidget* choice) {
    // With two buttons and the stretch, the spacing goes in at 2 and pushes the stretch to 3; the
    // choice then takes 3, between the two.
    choices_->insertSpacing(choices_->count() - 1, 16);
    choices_->insertWidget(choices_->count() - 1, choice);
}

QSize KeyFiguresBar::minimumSizeHint() const {
    // Takes the wider of the two rows whatever the direction now: 200 and 300 give 300. The
    // inherited hint would ask for both side by side while they share a row, and a parent layout
    // would not let the bar get narrow enough to split.
    return {std::max(periodRow_->minimumSize().width(), choices_->minimumSize().width()),
            QWidget::minimumSizeHint().height()};
}

void KeyFiguresBar::resizeEvent(QResizeEvent* event) {
    const int inOneRow =
        periodRow_->minimumSize().width() + rows_->spacing() + choices_->minimumSize().width();
    const auto direction =
        event->size().width() >= inOneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (rows_->direction() != direction) rows_->setDirection(direction);
    QWidget::resizeEvent(event);
}

QRadioButton* KeyFiguresBar::layoutButton(Layout layout) const {
    for (const auto& [button, shown] : layouts_) {
        if (shown == layout) return button;
    }
    return nullptr;
}

void KeyFiguresBar::Show() {
    const QSignalBlocker periodBlocker(period_);
    period_->setCurrentIndex(static_cast<int>(figures_.period()));
    for (const auto& [button, shown] : layouts_) {
        const QSignalBlocker blocker(button);
        button->setChecked(figures_.layout() == shown);
    }
}
