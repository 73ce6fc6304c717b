#include "qt/statistics/key_figures_bar.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "qt/statistics/key_figures.h"

KeyFiguresBar::KeyFiguresBar(KeyFigures& figures, QWidget* parent)
    : QWidget(parent), figures_(figures) {
    period_ = new QComboBox(this);
    period_->addItems({QString::fromUtf8("за всё время"), QString::fromUtf8("за 30 дней"),
                       QString::fromUtf8("за 7 дней")});
    russian_ = new QRadioButton(QString::fromUtf8("Русская раскладка"), this);
    english_ = new QRadioButton(QString::fromUtf8("Английская (US)"), this);
    // The period, then the layouts and the page's choices: in one row when it fits, else in two.
    rows_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    rows_->setContentsMargins(0, 0, 0, 0);
    periodRow_ = new QHBoxLayout;
    auto* label = new QLabel(QString::fromUtf8("Период:"), this);
    label->setBuddy(period_);
    periodRow_->addWidget(label);
    periodRow_->addWidget(period_);
    periodRow_->addSpacing(16);
    choices_ = new QHBoxLayout;
    choices_->addWidget(russian_);
    choices_->addWidget(english_);
    choices_->addStretch();
    rows_->addLayout(periodRow_);
    rows_->addLayout(choices_, 1);
    Show();

    connect(period_, &QComboBox::currentIndexChanged, this,
            [this](int index) { figures_.SetPeriod(static_cast<KeyFigures::Period>(index)); });
    connect(russian_, &QRadioButton::toggled, this,
            [this](bool on) { figures_.SetLayout(on ? Layout::kRussian : Layout::kEnglishUS); });
    connect(&figures_, &KeyFigures::Changed, this, [this] { Show(); });
}

void KeyFiguresBar::AddChoice(QWidget* choice) {
    choices_->insertSpacing(choices_->count() - 1, 16);
    choices_->insertWidget(choices_->count() - 1, choice);
}

QSize KeyFiguresBar::minimumSizeHint() const {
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

void KeyFiguresBar::Show() {
    const QSignalBlocker periodBlocker(period_);
    const QSignalBlocker russianBlocker(russian_);
    const QSignalBlocker englishBlocker(english_);
    period_->setCurrentIndex(static_cast<int>(figures_.period()));
    russian_->setChecked(figures_.layout() == Layout::kRussian);
    english_->setChecked(figures_.layout() == Layout::kEnglishUS);
}
