#include "qt/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <ctime>
#include <utility>

#include "app/tform1.h"
#include "history/outbox_sender.h"
#include "history/waiting_runs.h"
#include "keyboard/typing_hint.h"
#include "keyboard/virtual_keys.h"
#include "profiles/profile_store.h"
#include "profiles/settings_path.h"
#include "profiles/zoom_level.h"
#include "qt/accessibility.h"
#include "qt/adaptive_strip.h"
#include "qt/background.h"
#include "qt/class_module.h"
#include "qt/class_window.h"
#include "qt/colors.h"
#include "qt/course_menu.h"
#include "qt/desktop_text.h"
#include "qt/error_indicator.h"
#include "qt/guard.h"
#include "qt/hint_overlay.h"
#include "qt/key_commands.h"
#include "qt/key_translation.h"
#include "qt/layout_reader.h"
#include "qt/menu_bar_style.h"
#include "qt/menu_icons.h"
#include "qt/scroll_bar_style.h"
#include "qt/statistics_module.h"
#include "qt/translations.h"
#include "qt/window_placement.h"
#include "qt/window_zoom.h"
#include "qt/x11_platform.h"
#include "run/error_counter.h"
#include "text/cp1251.h"

namespace {

// Between the text area and the setting panels, over the lower edge of the aqua frame.
const QRect kHintStrip(8, 153, 713, 15);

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

// `label` is the caption the panel shows beside the bar; `keys` the keys that move it.
QScrollBar* PlaceScrollBar(QWidget* parent, const char* name, const QRect& rect, int max,
                           const QString& label, const QString& keys) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(rect);
    bar->setRange(0, max);
    bar->setPageStep(0);
    bar->setInvertedControls(false);  // the right arrow key moves right
    bar->setFocusPolicy(Qt::ClickFocus);
    bar->setAccessibleName(label);
    bar->setProperty("keys", keys);
    return bar;
}

// A screen reader hears a setting bar's value as the panel shows it (the bar's position is not
// the speed), and the keys that move it. Connected after the logic's handler, which sets the
// label.
void DescribeSettingBar(QScrollBar* bar, QLabel* value, const QString& unit) {
    const auto describe = [bar, value, unit] {
        bar->setAccessibleDescription(value->text() + " " + unit + ". " +
                                      bar->property("keys").toString());
    };
    QObject::connect(bar, &QScrollBar::valueChanged, bar, describe);
    describe();
}

}  // namespace

MainWindow::MainWindow(const std::string& settingsPath, RunHistory* history,
                       std::vector<RunSink*> sinks)
    : settingsPath_(settingsPath), history_(history), sinks_(std::move(sinks)) {
    InstallAccessibility();
    setObjectName("Form1");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(kAppTitle);
    create();  // the window's place is set on its native window, before it is shown
    BuildControls();
    BuildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // the window sizes itself to its controls
    BuildForm();
    ConnectCommands();
    form_->FormCreate();
    zoom_ = std::make_unique<WindowZoom>(*this, *client_, std::vector<QWidget*>{hints_});
    normalSize_ = sizeHint();
    Guarded(this, [this] {
        highContrast_ = windowSettings_.HighContrast();
        keys_->SetHighContrast(highContrast_);
    });
    Guarded(this, [this] {
        if (const int percent = windowSettings_.Zoom(); percent != zoom::kNormal) {
            ApplyZoom(percent);
        }
    });
    // Keys go to the logic whichever child has the focus.
    qApp->installEventFilter(this);
    // Without a class server nothing of it is made, and no library of it is called.
    Guarded(this, [this] {
        std::string server = windowSettings_.ClassServer();
        if (server.empty()) return;
        // The settings file is Windows-1251; a server is named in UTF-8.
        if (!IsValidUtf8(server)) server = Cp1251ToUtf8(server);
        // Without the module the outbox tells the learner why its runs wait.
        if (const ClassModule* module = LoadClassModule(nullptr)) {
            SetClassReader(module->makeReader(server));
        }
    });
}

// The logic beneath the window, given the controls, dialogs and desktop it works through.
void MainWindow::BuildForm() {
    memo1_ = std::make_unique<QtTextArea>(memo1View_);
    sb1_ = std::make_unique<QtScrollBar>(scrollBar1_);
    sb2_ = std::make_unique<QtScrollBar>(scrollBar2_);
    lspeed_ = std::make_unique<QtLabel>(client_->findChild<QLabel*>("Lspeed"));
    lerrors_ = std::make_unique<QtLabel>(client_->findChild<QLabel*>("Lerrors"));
    n3Item_ = std::make_unique<QtMenuItem>(n3_);
    stopItem_ = std::make_unique<QtMenuItem>(stop_);
    n4Item_ = std::make_unique<QtMenuItem>(n4_);
    keys_ = std::make_unique<QtKeyPanels>(client_);
    layout_ = new LayoutReader();
    layout_->setParent(this);
    placement_ = new WindowPlacement(*this);
    timer1_ = std::make_unique<QtTimer>(this);
    timer1_->SetInterval(300);
    dialogs_ = std::make_unique<QtDialogs>(this);
    // The adaptive lessons' strip and the hints take the strip between the text area and the
    // setting panels, over the lower edge of the aqua frame: no text to type lies there. A hint
    // shows over the adaptive strip for its few seconds.
    auto* strip = new AdaptiveStrip(client_, kHintStrip);
    outbox_ = new QLabel(client_);
    outbox_->setObjectName("Outbox");
    outbox_->setGeometry(kHintStrip);
    outbox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    outbox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Quiet but readable on the aqua frame in any palette: a dark grey, not the palette's own.
    QPalette quiet = outbox_->palette();
    quiet.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    outbox_->setPalette(quiet);
    outbox_->hide();
    hints_ = new HintOverlay(client_, kHintStrip);
    announcer_ = new Announcer(client_);
    hints_->SetOnShown([this](TypingHint hint) { Say(QString::fromStdString(HintCause(hint))); });
    speakNext_ = ParseSpeakNext(windowSettings_.SpeakNext());
    signIn_ = std::make_unique<QtSignInDialog>(this);

    if (history_ != nullptr) {
        waitingRuns_ = std::make_unique<WaitingRunsFile>(HistoryPathFor(settingsPath_));
    }
    const QString point = QLocale::system().decimalPoint();
    form_ = std::make_unique<TForm1>(TForm1Controls{.Memo1 = *memo1_,
                                                    .ScrollBar1 = *sb1_,
                                                    .ScrollBar2 = *sb2_,
                                                    .Lspeed = *lspeed_,
                                                    .Lerrors = *lerrors_,
                                                    .N3 = *n3Item_,
                                                    .Stop = *stopItem_,
                                                    .N4 = *n4Item_,
                                                    .Timer1 = *timer1_,
                                                    .keys = *keys_,
                                                    .layout = layout_->layout(),
                                                    .window = *this,
                                                    .dialogs = *dialogs_,
                                                    .PasswordDlg = *signIn_,
                                                    .sound = sound_,
                                                    .clock = clock_,
                                                    .decimalSeparator = point == "," ? ',' : '.',
                                                    .settingsPath = settingsPath_,
                                                    .winMajorVersion = 6,
                                                    .history = history_,
                                                    .sinks = sinks_,
                                                    .waitingRuns = waitingRuns_.get(),
                                                    .hints = hints_,
                                                    .statistics = this,
                                                    .adaptive = strip});
    memo1_->SetOnNewText([this] {
        // Said once the command that put it in is done: the run is set up by then.
        if (!newTextQueued_) {
            newTextQueued_ = true;
            QMetaObject::invokeMethod(this, &MainWindow::NewTextShown, Qt::QueuedConnection);
        }
    });
    layout_->SetOnChanged([this] {
        if (form_) Guarded(this, [this] { form_->LayoutChanged(); });
    });
    // The speed bar's track in the home keys' colour, as the logic names it.
    QPalette home = scrollBar1_->palette();
    home.setColor(QPalette::Window, ToQColor(KeyMarks::kHomeKeyColor));
    home.setColor(QPalette::Base, ToQColor(KeyMarks::kHomeKeyColor));
    scrollBar1_->setPalette(home);
    auto* track = new ColouredTrackStyle();
    track->setParent(scrollBar1_);
    scrollBar1_->setStyle(track);
}

// Menu commands and the error indicator go to the logic's handlers.
void MainWindow::ConnectCommands() {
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
    indicator_->ExposeIn(client_);
    connect(n4_, &QAction::changed, this, [this] {
        if (indicator_->SetLevel(form_->errors().level())) {
            Say(QString::fromStdString(
                SpokenErrorDots(form_->errors().level(), ErrorCounter::kDots)));
        }
    });
    // The window is active once it is up, whether or not the desktop says so.
    indicator_->SetOnFirstPaint([this] { Guarded(this, [this] { form_->FormActivate(); }); });
    DescribeSettingBar(scrollBar1_, client_->findChild<QLabel*>("Lspeed"),
                       Qtr("MainWindow", "симв/мин"));
    DescribeSettingBar(scrollBar2_, client_->findChild<QLabel*>("Lerrors"), "%");
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    background_.reset();
    classWindow_.reset();  // its learners' windows read the form's course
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
    auto* panel1 =
        PlacePanel(client_, "Panel1", QRect(8, 168, 337, 33),
                   Qtr("MainWindow", "Здесь устанавливай скорость которую ты хочешь добиться"));
    PlaceLabel(panel1, "Label127", Qtr("MainWindow", "мин 50"), 8, 3);
    PlaceLabel(panel1, "Label125", Qtr("MainWindow", "скорость печати"), 64, 14);
    PlaceLabel(panel1, "Lspeed", "50", 184, 14);
    PlaceLabel(panel1, "Label126", Qtr("MainWindow", "симв/мин"), 238, 14);
    scrollBar1_ = PlaceScrollBar(panel1, "ScrollBar1", QRect(56, 8, 265, 5), 150,
                                 Qtr("MainWindow", "скорость печати"),
                                 Qtr("MainWindow", "Ctrl+Вверх, Ctrl+Вниз"));
    // Allowed error percentage.
    auto* panel2 = PlacePanel(client_, "Panel2", QRect(384, 168, 337, 33),
                              Qtr("MainWindow", "Здесь процент ошибок который надо избежать"));
    PlaceLabel(panel2, "Label129", Qtr("MainWindow", "количество ошибок "), 48, 14);
    PlaceLabel(panel2, "Lerrors", "30", 176, 14);
    PlaceLabel(panel2, "Label130", "", 198, 14);
    PlaceLabel(panel2, "Label131", "%", 216, 14);
    PlaceLabel(panel2, "Label128", Qtr("MainWindow", "макс 30%"), 280, 3);
    scrollBar2_ = PlaceScrollBar(panel2, "ScrollBar2", QRect(8, 8, 265, 5), 30,
                                 Qtr("MainWindow", "количество ошибок"),
                                 Qtr("MainWindow", "Ctrl+Вправо, Ctrl+Влево"));

    // "Статистика", in the gap between the two panels.
    auto* statistics = new QToolButton(client_);
    statistics->setObjectName("StatisticsButton");
    statistics->setGeometry(349, 168, 31, 33);
    statistics->setToolTip(Qtr("MainWindow", "Статистика (F2)"));
    statistics->setIcon(DrawMenuIcon(MenuIcon::kStatistics));
    statistics->setIconSize(QSize(20, 20));
    statistics->setAutoRaise(true);
    statistics->setFocusPolicy(Qt::NoFocus);
    connect(statistics, &QToolButton::clicked, this,
            [this] { Guarded(this, [this] { form_->StatisticsClick(); }); });
    AddCourseMenu(statistics, this, [this] { return form_.get(); });
}

void MainWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    menuStyle_ = new MenuBarStyle();
    menuStyle_->setParent(bar);
    bar->setStyle(menuStyle_);
    auto add = [&](const char* name, const QString& caption, MenuIcon icon) {
        QAction* action = bar->addAction(DrawMenuIcon(icon), caption);
        action->setObjectName(name);
        return action;
    };
    // "&" would make a letter an access key; these captions have none.
    openfile_ = add("openfile", Qtr("MainWindow", "Печать из файла"), MenuIcon::kOpenFile);
    n3_ = add("N3", Qtr("MainWindow", "Зайти под именем ..."), MenuIcon::kSignIn);
    stop_ = add("Stop", Qtr("MainWindow", "СТОП"), MenuIcon::kStop);
    about1_ = add("about1", Qtr("MainWindow", "О программе"), MenuIcon::kAbout);
    n2_ = add("N2", Qtr("MainWindow", "Выход"), MenuIcon::kExit);
    // In the menu once the class server says the role teaches a class; until then disabled,
    // and so passed over by the keyboard's mark.
    class_ = new QAction(DrawMenuIcon(MenuIcon::kStatistics), Qtr("MainWindow", "Класс"), this);
    class_->setObjectName("ClassItem");
    class_->setToolTip(Qtr("MainWindow", "Класс: ученики ваших классов (F7)"));
    class_->setEnabled(false);
    connect(class_, &QAction::triggered, this, &MainWindow::OpenClassWindow);
    // Each item's tooltip names its key.
    openfile_->setToolTip(Qtr("MainWindow", "Загрузить текст из файла (Ctrl+O)"));
    n3_->setToolTip(Qtr("MainWindow", "Зайти под именем ... (Ctrl+U)"));
    stop_->setToolTip(Qtr("MainWindow", "СТОП (Ctrl+S)"));
    about1_->setToolTip(Qtr("MainWindow", "О программе (F1)"));
    n2_->setToolTip(Qtr("MainWindow", "Выход (Ctrl+Q)"));
    NameItsKey(openfile_, QKeySequence(Qt::CTRL | Qt::Key_O));
    NameItsKey(n3_, QKeySequence(Qt::CTRL | Qt::Key_U));
    NameItsKey(stop_, QKeySequence(Qt::CTRL | Qt::Key_S));
    NameItsKey(class_, QKeySequence(Qt::Key_F7));
    NameItsKey(about1_, QKeySequence(Qt::Key_F1));
    NameItsKey(n2_, QKeySequence(Qt::CTRL | Qt::Key_Q));
    menuKeys_ = new MenuKeyboard(bar, {openfile_, n3_, stop_, class_, about1_, n2_});
    n4_ = new QAction(this);  // the error indicator; drawn into the bar later
    n4_->setObjectName("N4");
}

void MainWindow::SetHighContrast(bool on) {
    highContrast_ = on;
    keys_->SetHighContrast(on);
    Guarded(this, [&] { windowSettings_.SetHighContrast(on); });
}

int MainWindow::Zoom() const { return zoom_->Percent(); }

void MainWindow::SetZoom(int percent) {
    percent = FittingZoom(zoom::Valid(percent));
    if (percent == Zoom()) {
        return;
    }
    ApplyZoom(percent);
    Guarded(this, [&] { windowSettings_.SetZoom(percent); });
}

void MainWindow::ApplyZoom(int percent) {
    const double factor = percent / 100.0;
    zoom_->Apply(percent);
    menuStyle_->SetZoom(factor);
    memo1View_->setZoom(factor);
    indicator_->SetZoom(factor);
    hints_->SetStrip(ScaledRect(kHintStrip, factor));
    if (statistics_) {
        statistics_->setProperty(kStatisticsZoomProperty, percent);
    }
    if (classWindow_) classWindow_->SetZoom(percent);
    // The menu bar measures its items anew with the style's new sizes.
    QEvent styleChange(QEvent::StyleChange);
    QApplication::sendEvent(menuBar(), &styleChange);
    menuBar()->updateGeometry();
    if (isVisible()) {
        layout()->activate();
        PlaceIndicator();
        placement_->Shown();  // a larger window is brought wholly onto the screen
    }
}

// The zoom at which the window, framed, lies within its screen's free area (in the same
// device-independent pixels as the window, so QT_SCALE_FACTOR and the desktop's scale are in
// them). The first time a step is held back the learner is told why.
int MainWindow::FittingZoom(int wanted) {
    const QRect area = screenArea_ ? screenArea_() : screen()->availableGeometry();
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) {  // not framed yet: a title bar is reckoned with
        frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    }
    const int taken = zoom::Fitting(wanted, {normalSize_.width(), normalSize_.height()},
                                    {frame.left() + frame.right(), frame.top() + frame.bottom()},
                                    {area.width(), area.height()});
    if (taken < wanted && !toldZoomHeld_) {
        toldZoomHeld_ = true;
        const QString held =
            Qtr("MainWindow", "Крупнее окно не поместится на экране: увеличение %1 %").arg(taken);
        hints_->ShowMessage(held);
        Say(held);
    }
    return taken;
}

void MainWindow::ShowOutbox(const OutboxStatus& status) {
    const std::string text = OutboxWaitingText(status.waiting);
    outbox_->setText(QString::fromStdString(text));
    outbox_->setAccessibleName(outbox_->text());
    outbox_->setVisible(!text.empty());
    if (!status.refusal.empty()) {
        const QString refusal = QString::fromStdString(status.refusal);
        hints_->ShowMessage(refusal);
        Say(refusal);
    }
}

void MainWindow::PlaceIndicator() {
    const QRect last = menuBar()->actionGeometry(n2_);
    indicator_->setGeometry(last.right() + 1, 0, menuBar()->width() - last.right() - 1,
                            menuBar()->height());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The zoom kept may be too large for this screen: a smaller one is taken, not kept.
    if (const int fitting = FittingZoom(Zoom()); fitting != Zoom()) {
        ApplyZoom(fitting);
    }
    PlaceIndicator();
    placement_->Shown();
}

bool MainWindow::HandleKey(QObject* receiver, QKeyEvent* event) {
    // A focused scroll bar keeps its own keys, which still reach the logic like any other.
    const int key = event->key();
    const bool scrollKey = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                           key == Qt::Key_Down || key == Qt::Key_PageUp ||
                           key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    const bool toScrollBar = scrollKey && (receiver == scrollBar1_ || receiver == scrollBar2_);
    if (menuKeys_->Handle(*event)) {
        return true;
    }
    // A command's key does its command and nothing else: it types nothing.
    const KeyCommand command = KeyCommandOf(*event);
    if (command != KeyCommand::kNone) {
        if (event->type() == QEvent::KeyPress &&
            (!event->isAutoRepeat() || MovesScrollBar(command))) {
            RunCommand(command);
        }
        return true;
    }
    const std::uint16_t vk = VirtualKeyOf(*event);
    if (event->type() == QEvent::KeyPress) {
        const auto typed = TypedCharsOf(*event);
        layout_->layout().Observe(
            {vk, typed.empty() ? static_cast<unsigned char>(0) : typed.front().value_or(0),
             XkbGroupOf(*event), CapsLockOf(*event)});
        Guarded(this, [&] {
            form_->FormKeyDown(vk, {.ctrl = event->modifiers().testFlag(Qt::ControlModifier),
                                    .alt = event->modifiers().testFlag(Qt::AltModifier)});
            TypeChars(typed);
        });
    } else if (!event->isAutoRepeat()) {
        // Auto-repeat sends a release before each repeated press; a held key is still down.
        Guarded(this, [&] { form_->FormKeyUp(vk); });
    }
    return !toScrollBar;
}

void MainWindow::TypeChars(const std::vector<std::optional<unsigned char>>& typed) {
    for (const auto c : typed) {
        const bool running = form_->run().running;
        const int cursor = form_->run().cursor;
        typing_ = true;
        asides_.clear();
        if (c) {
            form_->FormKeyPress(*c);
        } else {
            form_->FormKeyPressForeign();
        }
        typing_ = false;
        // A wrong key is heard as well as seen, briefly: the character to type instead, then
        // why the key was wrong (a hint's cause) and how many dots are filled.
        QStringList said;
        if (running && form_->run().running && form_->run().cursor == cursor) {
            const QString expected = memo1View_->unicodeText(cursor, 1);
            if (!expected.isEmpty()) {
                said << QString::fromStdString(SpokenWrongKey(expected[0].unicode()));
            }
        }
        said << asides_;
        said.removeAll(QString());
        asides_.clear();
        if (!said.isEmpty()) {
            announcer_->AnnounceWhole(said.join(QStringLiteral(", ")));
        } else if (form_->run().running && form_->run().cursor != cursor) {
            announcer_->AnnounceInPassing(SpokenNextAt(form_->run().cursor));
        }
    }
}

void MainWindow::Say(const QString& text) {
    if (typing_) {
        asides_ << text;
    } else {
        announcer_->Announce(text);
    }
}

SpeakNext MainWindow::SpeakNextMode() const {
    return speakNext_.value_or(QAccessible::isActive() ? SpeakNext::kChar : SpeakNext::kNone);
}

QString MainWindow::SpokenNextAt(int cursor) const {
    const SpeakNext mode = SpeakNextMode();
    if (mode == SpeakNext::kNone || cursor < 0) return {};
    // The character before the cursor (is a word starting?) and enough after it to hold the
    // word: read from the text around the cursor, never the whole text at each key.
    const auto size = static_cast<qsizetype>(memo1View_->text().size());
    if (cursor >= size) return {};
    const int from = std::max(0, cursor - 1);
    for (qsizetype count = 64;; count *= 2) {
        const std::u32string part = memo1View_->unicodeText(from, count).toStdU32String();
        const bool whole = from + count >= size;
        const bool wordEnds = std::any_of(part.begin() + (cursor - from), part.end(),
                                          [](char32_t c) { return EndsWord(c); });
        if (whole || wordEnds || mode == SpeakNext::kChar) {
            return QString::fromStdString(SpokenNext(part, cursor - from, mode));
        }
    }
}

void MainWindow::NewTextShown() {
    newTextQueued_ = false;
    // A box put up with it (a lesson's judgement) is read first; the text is said once the box
    // has closed, and then only if no newer text is on its way.
    if (QApplication::activeModalWidget() != nullptr) {
        textAfterDialog_ = true;
        return;
    }
    textAfterDialog_ = false;
    // A lesson is read whole; another text by its first line, the rest is there to read. A
    // file's first line may be a whole 5 MB paragraph: its start is enough to hear, and the
    // text is never converted whole for it.
    QString first;
    if (form_->run().loaded.IsLesson()) {
        first = memo1View_->unicodeText();
    } else {
        constexpr qsizetype kHeard = 400;
        first = memo1View_->unicodeText(0, kHeard).section(QLatin1Char('\n'), 0, 0);
    }
    QStringList said{first};
    if (form_->run().fileMode || form_->run().lessonMode) {
        said << SpokenNextAt(form_->run().cursor);
    }
    said.removeAll(QString());
    announcer_->Announce(said.join(QStringLiteral(". ")));
}

void MainWindow::RunCommand(KeyCommand command) {
    // The menu's commands run after the key event, as after a click: they may open a modal
    // window, and a disabled item (СТОП while nothing runs) does nothing.
    const auto later = [](QAction* action) {
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    };
    switch (command) {
        case KeyCommand::kOpenFile:
            later(openfile_);
            break;
        case KeyCommand::kSignIn:
            later(n3_);
            break;
        case KeyCommand::kStop:
            later(stop_);
            break;
        case KeyCommand::kAbout:
            later(about1_);
            break;
        case KeyCommand::kExit:
            later(n2_);
            break;
        case KeyCommand::kMenu:
            menuKeys_->Enter();
            break;
        case KeyCommand::kStatistics:
            Guarded(this, [this] { form_->StatisticsClick(); });
            break;
        case KeyCommand::kDrill:
            Guarded(this, [this] { form_->TrainWeakKeys(); });
            break;
        case KeyCommand::kNextCourse:
            Guarded(this, [this] { form_->NextCourseClick(); });
            break;
        case KeyCommand::kAdaptiveLesson:
            Guarded(this, [this] { form_->AdaptiveLessonClick(); });
            break;
        case KeyCommand::kNumberPractice:
            Guarded(this, [this] { form_->NumberPracticeClick(); });
            break;
        case KeyCommand::kMixedText:
            Guarded(this, [this] { form_->MixedTextClick(); });
            break;
        case KeyCommand::kZoomIn:
            SetZoom(zoom::In(Zoom()));
            break;
        case KeyCommand::kZoomOut:
            SetZoom(zoom::Out(Zoom()));
            break;
        case KeyCommand::kZoomReset:
            SetZoom(zoom::kNormal);
            break;
        case KeyCommand::kSpeedUp:
            scrollBar1_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case KeyCommand::kSpeedDown:
            scrollBar1_->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case KeyCommand::kErrorsUp:
            scrollBar2_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case KeyCommand::kErrorsDown:
            scrollBar2_->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case KeyCommand::kHighContrast:
            SetHighContrast(!highContrast_);
            break;
        case KeyCommand::kClass:
            ClassClick();
            break;
        case KeyCommand::kNone:
            break;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyboardLayoutChange) {
        layout_->NamesMayHaveChanged();
    }
    // A dialog or message box closing gives the keyboard back, whether or not the desktop
    // says the window is active again.
    if (event->type() == QEvent::Hide && form_ && qobject_cast<QDialog*>(watched) != nullptr) {
        QTimer::singleShot(0, this, [this] {
            KeyboardRegained();
            if (textAfterDialog_ && !newTextQueued_) {
                NewTextShown();
            }
        });
    }
    // The menu items name their keys as shortcuts; a command's key stays a key, handled here.
    if (event->type() == QEvent::ShortcutOverride && ClaimsKeysOf(watched) &&
        KeyCommandOf(*static_cast<QKeyEvent*>(event)) != KeyCommand::kNone) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this && form_) {
            return HandleKey(watched, static_cast<QKeyEvent*>(event));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::ClaimsKeysOf(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    // The window itself, and the course menu it pops up.
    const QWidget* window = widget->window();
    return window == this ||
           (qobject_cast<const QMenu*>(window) != nullptr && window->parentWidget() != nullptr &&
            window->parentWidget()->window() == this);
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
        TellFocus(memo1View_);
        if (indicator_->Painted()) {
            Guarded(this, [this] { form_->FormActivate(); });
        }
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::SetCaption(std::string_view caption) {
    const QString title = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    if (title != windowTitle()) {
        setWindowTitle(title);
        // Read as a sentence, not as its dashes and colon.
        const QString spoken = QString::fromStdString(SpokenCaption(caption));
        setAccessibleDescription(spoken);
        announcer_->Announce(spoken);  // a speed at the end of a run, a profile and its lesson
    }
}

int MainWindow::Top() const { return placement_->KeptPlace().y(); }

int MainWindow::Left() const { return placement_->KeptPlace().x(); }

void MainWindow::SetTop(int top) { placement_->MoveClient({placement_->KeptPlace().x(), top}); }

void MainWindow::SetLeft(int left) { placement_->MoveClient({left, placement_->KeptPlace().y()}); }

void MainWindow::AnimateHide(int milliseconds) { placement_->AnimateHide(milliseconds); }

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
             },
             zoom_->NormalFont(), Zoom(),
             [path = settingsPath_, profileKey, course = form_->course().Id()] {
                 const ProfileStore store(path);
                 return AdaptiveLetters{store.AdaptiveUnlocked(profileKey, course),
                                        store.AdaptiveOpenings(profileKey, course)};
             },
             DesktopText()},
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

void MainWindow::SetClassReader(std::shared_ptr<ClassReader> reader) {
    classReader_ = std::move(reader);
    if (!background_) background_ = std::make_unique<Background>();
    AskWhetherTeaching();
}

void MainWindow::AskWhetherTeaching() {
    teaching_ = Teaching::kAsking;
    const int asking = ++classAsked_;  // an answer to an earlier question is no longer wanted
    const auto answered = [this, asking](Teaching teaching) {
        if (asking != classAsked_) return false;
        teaching_ = teaching;
        return true;
    };
    background_->Run<bool>([reader = classReader_] { return reader->TeachesClass(); },
                           [this, answered](std::shared_ptr<bool> teaches) {
                               if (!answered(*teaches ? Teaching::kYes : Teaching::kNo)) return;
                               if (*teaches) ShowClassItem();
                               if (*teaches && std::exchange(openClassWhenKnown_, false))
                                   OpenClassWindow();
                           },
                           [this, answered](const QString&) {
                               // A server down at the start is asked again at F7; the menu stays as
                               // it was.
                               if (answered(Teaching::kFailed)) openClassWhenKnown_ = false;
                           });
}

void MainWindow::ShowClassItem() {
    if (menuBar()->actions().contains(class_)) return;
    menuBar()->insertAction(about1_, class_);
    class_->setEnabled(true);
    if (isVisible()) PlaceIndicator();  // it stands after the last item
}

void MainWindow::ClassClick() {
    switch (teaching_) {
        case Teaching::kYes:
            OpenClassWindow();
            break;
        case Teaching::kFailed:
            openClassWhenKnown_ = true;
            AskWhetherTeaching();
            break;
        default:
            break;  // not a teacher, no class server, or the answer is on its way
    }
}

void MainWindow::OpenClassWindow() {
    if (!classReader_ || teaching_ != Teaching::kYes) return;
    if (!classWindow_) {
        const auto openStatistics = [this](const RunHistory& history, const std::string& profileKey,
                                           QWidget* parent) {
            QString error;
            QWidget* window = OpenStatisticsWindow({&history,
                                                    profileKey,
                                                    &form_->course(),
                                                    form_->pacer().minSpeed(),
                                                    form_->errors().maxErrorPercent(),
                                                    parent,
                                                    {},
                                                    zoom_->NormalFont(),
                                                    Zoom(),
                                                    {}},
                                                   &error);
            if (window == nullptr) ReportError(this, error.toUtf8().constData());
            return window;
        };
        classWindow_ = std::make_unique<ClassWindow>(
            classReader_, openStatistics, [] { return static_cast<std::int64_t>(::time(nullptr)); },
            this);
        classWindow_->SetNormalFont(zoom_->NormalFont());
        classWindow_->SetZoom(Zoom());
    }
    classWindow_->show();
    classWindow_->raise();
    classWindow_->activateWindow();
}
