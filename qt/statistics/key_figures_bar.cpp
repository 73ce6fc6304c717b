/*
 * Shows the period and layout held by a KeyFigures and writes the user's choices back to it. A
 * choice goes through SetPeriod or SetLayout to the Changed signal, which runs Show in every bar
 * on the same object. Show sets the controls with their signals blocked, so an update is not sent
 * back as a new choice.
 */
#include "qt/statistics/key_figures_bar.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "qt/statistics/key_figures.h"

KeyFiguresBar::KeyFiguresBar(KeyFigures& figures, QWidget* parent)
    : QWidget(parent), figures_(figures) {
    period_ = new QComboBox(this);
    period_->addItems({QString::fromUtf8("за всё время"), QString::fromUtf8("за 30 дней"),
                       QString::fromUtf8("за 7 дней")});
    russian_ = new QRadioButton(QString::fromUtf8("Русская раскладка"), this);
    english_ = new QRadioButton(QString::fromUtf8("Английская (US)"), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QString::fromUtf8("Период:"), this);
    label->setBuddy(period_);
    layout->addWidget(label);
    layout->addWidget(period_);
    layout->addSpacing(16);
    layout->addWidget(russian_);
    layout->addWidget(english_);
    layout->addStretch();
    Show();

    // The index is cast straight to Period, so the items must stay in the enum's order.
    connect(period_, &QComboBox::currentIndexChanged, this,
            [this](int index) { figures_.SetPeriod(static_cast<KeyFigures::Period>(index)); });
    connect(russian_, &QRadioButton::toggled, this,
            [this](bool on) { figures_.SetLayout(on ? Layout::kRussian : Layout::kEnglishUS); });
    connect(&figures_, &KeyFigures::Changed, this, [this] { Show(); });
}

void KeyFiguresBar::AddChoice(QWidget* choice) {
    auto* row = static_cast<QBoxLayout*>(layout());
    // The last item is the stretch, and both inserts go before it to keep the choices at the left.
    row->insertSpacing(row->count() - 1, 16);
    row->insertWidget(row->count() - 1, choice);
}

void KeyFiguresBar::Show() {
    const QSignalBlocker periodBlocker(period_);
    const QSignalBlocker russianBlocker(russian_);
    const QSignalBlocker englishBlocker(english_);
    period_->setCurrentIndex(static_cast<int>(figures_.period()));
    // A checked exclusive button refuses to be unchecked, so a change to English happens in the
    // next call, which releases russian_ while its blocker still holds.
    russian_->setChecked(figures_.layout() == Layout::kRussian);
    english_->setChecked(figures_.layout() == Layout::kEnglishUS);
}
