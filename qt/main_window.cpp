#include "qt/main_window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "app/tform1.h"
#include "app/window_place.h"
#include "keyboard/guessed_layout.h"
#include "keyboard/virtual_keys.h"
#include "keyboard/xkb_group_layout.h"
#include "qt/colors.h"
#include "qt/error_indicator.h"
#include "qt/guard.h"
#include "qt/hint_overlay.h"
#include "qt/key_translation.h"
#include "qt/menu_bar_style.h"
#include "qt/scroll_bar_style.h"
#include "qt/statistics_module.h"
#include "qt/text_convert.h"
#include "qt/x11_platform.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QFrame* PlacePanel(QWidget* parent, const char* name, const QRect& rect, const QString& hint) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(rect);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setToolTip(hint);
    return panel;
}

QScrollBar* PlaceScrollBar(QWidget* parent, const char* name, const QRect& rect, int max) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(rect);
    bar->setRange(0, max);
    bar->setPageStep(0);
    bar->setInvertedControls(false);  // the right arrow key moves right
    bar->setFocusPolicy(Qt::ClickFocus);
    return bar;
}

// The menu pictures, drawn rather than shipped: a page, a person, a stop sign, an "i" and a
// door.
QIcon MenuIcon(int which) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
        case 0:  // Stop
            p.setBrush(QColor(200, 0, 0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 14, 14);
            p.setBrush(Qt::white);
            p.drawRect(4, 7, 8, 2);
            break;
        case 1:  // sign in
            p.setBrush(QColor(40, 90, 200));
            p.setPen(Qt::NoPen);
            p.drawEllipse(5, 1, 6, 6);
            p.drawRoundedRect(2, 8, 12, 7, 3, 3);
            break;
        case 2:  // about: a teal disc with a white dot and bar, an "i"
            p.setBrush(QColor(0, 128, 128));
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 14, 14);
            p.setBrush(Qt::white);
            p.drawEllipse(7, 3, 3, 3);
            p.drawRect(7, 7, 3, 6);
            break;
        case 3:  // exit
            p.setPen(QPen(QColor(90, 60, 30), 1));
            p.setBrush(QColor(170, 120, 60));
            p.drawRect(3, 1, 9, 14);
            p.setBrush(Qt::black);
            p.drawEllipse(9, 8, 2, 2);
            break;
        case 5:  // statistics: three rising bars
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 90, 200));
            p.drawRect(2, 9, 3, 6);
            p.setBrush(QColor(0, 150, 80));
            p.drawRect(6, 5, 3, 10);
            p.setBrush(QColor(220, 120, 0));
            p.drawRect(10, 2, 3, 13);
            p.setPen(QColor(60, 60, 60));
            p.drawLine(1, 15, 14, 15);
            break;
        default:  // open file
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            p.drawRect(3, 1, 10, 14);
            for (int y = 4; y <= 12; y += 2) {
                p.drawLine(5, y, 11, y);
            }
            break;
    }
    return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(const std::string& settingsPath, RunHistory* history) : history_(history) {
    setObjectName("Form1");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(kAppTitle);
    create();  // the window's place is set on its native window, before it is shown
    BuildControls();
    BuildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // the window sizes itself to its controls

    memo1_ = std::make_unique<QtTextArea>(memo1View_);
    sb1_ = std::make_unique<QtScrollBar>(scrollBar1_);
    sb2_ = std::make_unique<QtScrollBar>(scrollBar2_);
    lspeed_ = std::make_unique<QtLabel>(client_->findChild<QLabel*>("Lspeed"));
    lerrors_ = std::make_unique<QtLabel>(client_->findChild<QLabel*>("Lerrors"));
    n3Item_ = std::make_unique<QtMenuItem>(n3_);
    stopItem_ = std::make_unique<QtMenuItem>(stop_);
    n4Item_ = std::make_unique<QtMenuItem>(n4_);
    keys_ = std::make_unique<QtKeyPanels>(client_);
    // The layout reader, chosen once by platform: X11 names the group of every key event;
    // elsewhere (native Wayland, a build without X11) the layout is guessed from the physical
    // key and what it typed.
    if (XkbGroupsReadable()) {
        auto xkb = std::make_unique<XkbGroupLayout>(XkbLayoutNames);
        xkbLayout_ = xkb.get();
        layout_ = std::move(xkb);
        // Qt on X11 sends no keyboard-layout change: the server's own notifications say when
        // the layout list may be another one. Asked for once the window is up.
        QTimer::singleShot(0, this, [this] {
            xkbWatch_ = WatchXkbLayouts([this] { xkbLayout_->NamesChanged(); });
            if (xkbWatch_) {
                qApp->installNativeEventFilter(xkbWatch_.get());
            }
        });
    } else {
        layout_ = std::make_unique<GuessedLayout>();
    }
    timer1_ = std::make_unique<QtTimer>(this);
    timer1_->SetInterval(300);
    dialogs_ = std::make_unique<QtDialogs>(this);
    // Hints take the strip between the text area and the setting panels, over the lower edge
    // of the aqua frame: no text to type lies there.
    hints_ = new HintOverlay(client_, QRect(8, 153, 713, 15));
    signIn_ = std::make_unique<QtSignInDialog>(this);

    const QString point = QLocale::system().decimalPoint();
    TForm1Controls controls{*memo1_,
                            *sb1_,
                            *sb2_,
                            *lspeed_,
                            *lerrors_,
                            *n3Item_,
                            *stopItem_,
                            *n4Item_,
                            *timer1_,
                            *keys_,
                            *layout_,
                            *this,
                            *dialogs_,
                            *signIn_,
                            sound_,
                            clock_,
                            point == "," ? ',' : '.',
                            settingsPath,
                            6,
                            history,
                            hints_,
                            this};
    form_ = std::make_unique<TForm1>(controls);
    QPalette home = scrollBar1_->palette();
    home.setColor(QPalette::Window, ToQColor(KeyMarks::kHomeKeyColor));
    home.setColor(QPalette::Base, ToQColor(KeyMarks::kHomeKeyColor));
    scrollBar1_->setPalette(home);
    auto* track = new ColouredTrackStyle();
    track->setParent(scrollBar1_);
    scrollBar1_->setStyle(track);

    // The text area shows its colours although the user cannot click into it.
    connect(openfile_, &QAction::triggered, this,
            [this] { Guarded(this, [this] { form_->openfileClick(); }); });
    connect(n3_, &QAction::triggered, this,
            [this] { Guarded(this, [this] { form_->N3Click(); }); });
    connect(stop_, &QAction::triggered, this,
            [this] { Guarded(this, [this] { form_->StopClick(); }); });
    connect(about1_, &QAction::triggered, this,
            [this] { Guarded(this, [this] { form_->about1Click(); }); });
    connect(n2_, &QAction::triggered, this,
            [this] { Guarded(this, [this] { form_->N2Click(); }); });

    indicator_ = new ErrorIndicator(menuBar(), [this](const TRect& item) {
        IndicatorDrawing drawing;
        Guarded(this, [&] { drawing = form_->N4DrawItem(item); });
        return drawing;
    });
    // Flipping N4's enabled state is how the logic asks for a redraw.
    connect(n4_, &QAction::changed, indicator_, qOverload<>(&QWidget::update));
    // The window is active once it is up, whether or not the desktop says so.
    indicator_->SetOnFirstPaint([this] { Guarded(this, [this] { form_->FormActivate(); }); });

    form_->FormCreate();
    // Keys go to the logic whichever child has the focus.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (xkbWatch_) {
        qApp->removeNativeEventFilter(xkbWatch_.get());
    }
    if (form_) {
        Guarded(this, [this] { form_->SaveWindowPosition(); });
    }
    form_.reset();
}

void MainWindow::BuildControls() {
    QFont uiFont("DejaVu Sans");
    uiFont.setPixelSize(11);
    setFont(uiFont);

    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(729, 449);
    setCentralWidget(client_);

    // Memo2 lies behind Memo1 and shows only as an aqua frame round it.
    auto* memo2 = new QWidget(client_);
    memo2->setObjectName("Memo2");
    memo2->setGeometry(8, 0, 713, 161);
    memo2->setAutoFillBackground(true);
    QPalette aqua = memo2->palette();
    aqua.setColor(QPalette::Window, QColor(0, 255, 255));
    aqua.setColor(QPalette::Base, QColor(0, 255, 255));
    aqua.setColor(QPalette::Text, Qt::black);
    memo2->setPalette(aqua);

    memo1View_ = new TextView(client_);
    memo1View_->setObjectName("Memo1");
    memo1View_->setGeometry(24, 8, 681, 145);
    memo1View_->setPalette(aqua);

    // Target speed.
    auto* panel1 = PlacePanel(client_, "Panel1", QRect(8, 168, 337, 33),
                              U("Здесь устанавливай скорость которую ты хочешь добиться"));
    PlaceLabel(panel1, "Label127", U("мин 50"), 8, 3);
    PlaceLabel(panel1, "Label125", U("скорость печати"), 64, 14);
    PlaceLabel(panel1, "Lspeed", "50", 184, 14);
    PlaceLabel(panel1, "Label126", U("симв/мин"), 238, 14);
    scrollBar1_ = PlaceScrollBar(panel1, "ScrollBar1", QRect(56, 8, 265, 5), 150);
    // Allowed error percentage.
    auto* panel2 = PlacePanel(client_, "Panel2", QRect(384, 168, 337, 33),
                              U("Здесь процент ошибок который надо избежать"));
    PlaceLabel(panel2, "Label129", U("количество ошибок "), 48, 14);
    PlaceLabel(panel2, "Lerrors", "30", 176, 14);
    PlaceLabel(panel2, "Label130", "", 198, 14);
    PlaceLabel(panel2, "Label131", "%", 216, 14);
    PlaceLabel(panel2, "Label128", U("макс 30%"), 280, 3);
    scrollBar2_ = PlaceScrollBar(panel2, "ScrollBar2", QRect(8, 8, 265, 5), 30);

    // "Статистика", in the gap between the two panels.
    auto* statistics = new QToolButton(client_);
    statistics->setObjectName("StatisticsButton");
    statistics->setGeometry(349, 168, 31, 33);
    statistics->setToolTip(U("Статистика (F2)"));
    statistics->setIcon(MenuIcon(5));
    statistics->setIconSize(QSize(20, 20));
    statistics->setAutoRaise(true);
    statistics->setFocusPolicy(Qt::NoFocus);
    connect(statistics, &QToolButton::clicked, this,
            [this] { Guarded(this, [this] { form_->StatisticsClick(); }); });
}

void MainWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    auto* style = new MenuBarStyle();
    style->setParent(bar);
    bar->setStyle(style);
    auto add = [&](const char* name, const QString& caption, int icon) {
        QAction* action = bar->addAction(MenuIcon(icon), caption);
        action->setObjectName(name);
        return action;
    };
    // "&" would make a letter an access key; these captions have none.
    openfile_ = add("openfile", U("Печать из файла"), 4);
    openfile_->setToolTip(U("Загрузить текст из файла"));
    n3_ = add("N3", U("Зайти под именем ..."), 1);
    stop_ = add("Stop", U("СТОП"), 0);
    about1_ = add("about1", U("О программе"), 2);
    n2_ = add("N2", U("Выход"), 3);
    n4_ = new QAction(this);  // the error indicator; drawn into the bar later
    n4_->setObjectName("N4");
}

void MainWindow::PlaceIndicator() {
    const QRect last = menuBar()->actionGeometry(n2_);
    indicator_->setGeometry(last.right() + 1, 0, menuBar()->width() - last.right() - 1,
                            menuBar()->height());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    PlaceIndicator();
    Settle();
    // A window manager frames the window a moment after it is shown; until then its frame
    // is not known. Looked at again a few times while it settles.
    if (!settleTimer_) {
        settleTimer_ = new QTimer(this);
        settleTimer_->setInterval(100);
        connect(settleTimer_, &QTimer::timeout, this, [this] {
            if (++settleChecks_ >= 15) {
                settleTimer_->stop();
            }
            Settle();
        });
    }
    settleChecks_ = 0;
    settleTimer_->start();
}

// The place kept in the settings file is the client area's top-left corner, and the window
// asks for it with static gravity: every window manager then puts the client area there, so
// a window closed at a place opens at the same place, framed or not. (twm, for one, places the
// client area where a frame position was asked for, and the window crept up at every start.)
QPoint MainWindow::ClientPosition() const {
    if (askedPlace_) {
        return *askedPlace_;
    }
    return windowHandle() != nullptr ? windowHandle()->position() : geometry().topLeft();
}

// A Wayland client is never told where its window stands (Qt says 0,0 once it is shown): there
// the place last asked for stands in for it, and a place kept from an X11 session is kept.
void MainWindow::MoveClient(QPoint place) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        askedPlace_ = place;
    }
    windowHandle()->setPosition(place);
}

// The place stored may lie off every screen now: once the window is framed, it is brought
// wholly onto the nearest screen.
void MainWindow::Settle() {
    if (placeBeforeAnimation_ || windowHandle() == nullptr) {
        return;
    }
    std::vector<TRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
    }
    const QMargins m = windowHandle()->frameMargins();
    const QRect frame = QRect(ClientPosition(), size()).marginsAdded(m);
    const TRect placed = PlaceOnScreens(
        {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()},
        areas);
    const QPoint client(placed.left + m.left(), placed.top + m.top());
    if (client != ClientPosition()) {
        MoveClient(client);
    }
}

bool MainWindow::HandleKey(QObject* receiver, QKeyEvent* event) {
    // A focused scroll bar keeps its own keys, which still reach the logic like any other.
    const int key = event->key();
    const bool scrollKey = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                           key == Qt::Key_Down || key == Qt::Key_PageUp ||
                           key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    const bool toScrollBar = scrollKey && (receiver == scrollBar1_ || receiver == scrollBar2_);
    // F2: the statistics; F3: the drill on the weak keys. Like the menu's commands, they type
    // nothing.
    if ((key == Qt::Key_F2 || key == Qt::Key_F3) && event->modifiers() == Qt::NoModifier) {
        if (event->type() == QEvent::KeyPress && !event->isAutoRepeat()) {
            Guarded(this, [&] {
                if (key == Qt::Key_F2) {
                    form_->StatisticsClick();
                } else {
                    form_->TrainWeakKeys();
                }
            });
        }
        return true;
    }
    const std::uint16_t vk = VirtualKeyOf(*event);
    if (event->type() == QEvent::KeyPress) {
        const auto typed = TypedCharsOf(*event);
        layout_->Observe({vk,
                          typed.empty() ? static_cast<unsigned char>(0) : typed.front().value_or(0),
                          XkbGroupOf(*event), CapsLockOf(*event)});
        Guarded(this, [&] {
            form_->FormKeyDown(vk);
            for (const auto c : typed) {
                if (c) {
                    form_->FormKeyPress(*c);
                } else {
                    form_->FormKeyPressForeign();
                }
            }
        });
    } else if (!event->isAutoRepeat()) {
        // Auto-repeat sends a release before each repeated press; a held key is still down.
        Guarded(this, [&] { form_->FormKeyUp(vk); });
    }
    return !toScrollBar;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyboardLayoutChange && xkbLayout_ != nullptr) {
        xkbLayout_->NamesChanged();
    }
    // A dialog or message box closing gives the keyboard back, whether or not the desktop
    // says the window is active again.
    if (event->type() == QEvent::Hide && form_ && qobject_cast<QDialog*>(watched) != nullptr) {
        QTimer::singleShot(0, this, [this] { KeyboardRegained(); });
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this && form_) {
            return HandleKey(watched, static_cast<QKeyEvent*>(event));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::KeyboardRegained() {
    // Where the held keys cannot be asked (no X11; a Wayland compositor names them only to Qt,
    // at focus-in, and Qt keeps them), every sunk cap rises.
    std::vector<std::uint16_t> held;
    for (const unsigned keycode : HeldX11Keycodes()) {
        held.push_back(VirtualKeyFromX11Keycode(keycode));
    }
    Guarded(this, [&] { form_->KeyboardRegained(held); });
}

void MainWindow::changeEvent(QEvent* event) {
    // Until the indicator has been painted once its first activation is still to come.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_) {
        KeyboardRegained();
        if (indicator_->Painted()) {
            Guarded(this, [this] { form_->FormActivate(); });
        }
    }
    QMainWindow::changeEvent(event);
}

std::string MainWindow::Caption() const { return ToCp1251(windowTitle()); }

void MainWindow::SetCaption(std::string_view caption) { setWindowTitle(FromCp1251(caption)); }

int MainWindow::Top() const {
    return placeBeforeAnimation_ ? placeBeforeAnimation_->y() : ClientPosition().y();
}

int MainWindow::Left() const {
    return placeBeforeAnimation_ ? placeBeforeAnimation_->x() : ClientPosition().x();
}

void MainWindow::SetTop(int top) { MoveClient({ClientPosition().x(), top}); }

void MainWindow::SetLeft(int left) { MoveClient({left, ClientPosition().y()}); }

void MainWindow::AnimateHide(int milliseconds) {
    placeBeforeAnimation_ = ClientPosition();
    const QRect start = frameGeometry();
    const QPoint centre = start.center();
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QElapsedTimer clock;
    clock.start();
    // Shrink towards the centre, about one step a frame, then hide.
    while (clock.elapsed() < milliseconds) {
        const double left = 1.0 - static_cast<double>(clock.elapsed()) / milliseconds;
        const int w = std::max(1, static_cast<int>(start.width() * left));
        const int h = std::max(1, static_cast<int>(start.height() * left));
        setGeometry(centre.x() - w / 2, centre.y() - h / 2, w, h);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
    hide();
}

void MainWindow::ShowStatistics(const std::string& profileKey, int minSpeed, int maxErrorPercent) {
    const std::string key =
        profileKey + '\n' + std::to_string(minSpeed) + '\n' + std::to_string(maxErrorPercent);
    if (!statistics_ || statisticsFor_ != key) {
        QString error;
        statistics_.reset(OpenStatisticsWindow(
            {history_, profileKey, &form_->course(), minSpeed, maxErrorPercent, this,
             [this] {
                 Guarded(this, [this] { form_->TrainWeakKeys(); });
                 activateWindow();
             }},
            &error));
        if (!statistics_) {
            ReportError(this, error.toUtf8().constData());
            return;
        }
        statisticsFor_ = key;
    }
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

void MainWindow::Terminate() {
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
