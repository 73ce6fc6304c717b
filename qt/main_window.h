#pragma once

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/platform.h"
#include "app/system_clock.h"
#include "keyboard/spoken.h"
#include "profiles/profile_store.h"
#include "qt/key_cap.h"
#include "qt/qt_controls.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_text_area.h"
#include "qt/sign_in_dialog.h"
#include "qt/sound.h"

class QAction;
class Background;
class ClassReader;
class ClassWindow;
class HintOverlay;
class QFrame;
class QLabel;
class QScrollBar;
class ErrorIndicator;
class LayoutReader;
class MenuKeyboard;
class Announcer;
class MenuBarStyle;
class WaitingRunsFile;
class WindowZoom;
enum class KeyCommand;
class WindowPlacement;
class TForm1;
class RunHistory;
class RunSink;
struct OutboxStatus;
class QLabel;

// The main window: the controls at their pixel places, the menu, and the wiring of every key
// event of the window into the logic.
class MainWindow : public QMainWindow, public IMainWindow, public IStatisticsView {
    Q_OBJECT
  public:
    // Builds the window and the logic; throws what the logic's construction throws.
    // The history, when given, records every run that ends, and so does each of `sinks` (the
    // class outbox); the window owns none of them.
    explicit MainWindow(const std::string& settingsPath, RunHistory* history = nullptr,
                        std::vector<RunSink*> sinks = {});
    ~MainWindow() override;

    TForm1& form() { return *form_; }

    // How many runs wait for the class server, shown small at the end of the hint strip while
    // any do; a refusal is shown once as a hint is. From the window's thread.
    void ShowOutbox(const OutboxStatus& status);
    QtTextArea& memo() { return *memo1_; }
    QtKeyPanels& keys() { return *keys_; }
    QtSignInDialog& signIn() { return *signIn_; }

    // IMainWindow
    void SetCaption(std::string_view caption) override;
    int Top() const override;
    int Left() const override;
    void SetTop(int top) override;
    void SetLeft(int left) override;
    void AnimateHide(int milliseconds) override;
    void Terminate() override;

    // IStatisticsView
    void ShowStatistics(const std::string& profileKey, int minSpeed, int maxErrorPercent) override;
    QWidget* statistics() const { return statistics_.get(); }

    // The controls, by their names, for tests.
    QWidget* client() const { return client_; }
    ErrorIndicator* indicator() const { return indicator_; }
    HintOverlay* hints() const { return hints_; }
    Announcer* announcer() const { return announcer_; }

    // The window's size in percent of its size at 100 %, kept in the settings file.
    int Zoom() const;
    // Takes the largest step up to `percent` at which the window fits the screen's free area.
    void SetZoom(int percent);
    // The pictured keyboard's high-contrast colours (F6), kept in the settings file.
    bool HighContrast() const { return highContrast_; }
    void SetHighContrast(bool on);
    // The class server the "Класс" window reads (the ClassServer in ROOT sets one up): asked
    // in the background whether the role teaches a class, and only then "Класс" joins the menu.
    void SetClassReader(std::shared_ptr<ClassReader> reader);
    QAction* classItem() const { return class_; }
    ClassWindow* classWindow() const { return classWindow_.get(); }
    // The screen's free area the window must fit, for tests; by default its screen's.
    void SetScreenArea(std::function<QRect()> area) { screenArea_ = std::move(area); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void BuildForm();
    void ConnectCommands();
    void PlaceIndicator();
    void KeyboardRegained();
    bool HandleKey(QObject* receiver, QKeyEvent* event);
    // Whether the keys sent to `watched` are this window's: its own widgets' and its menus'.
    bool ClaimsKeysOf(QObject* watched) const;
    void RunCommand(KeyCommand command);
    void ApplyZoom(int percent);
    int FittingZoom(int wanted);
    void TypeChars(const std::vector<std::optional<unsigned char>>& typed);
    // What a screen reader is told: at once, or with the message of the key being typed.
    void Say(const QString& text);
    SpeakNext SpeakNextMode() const;
    QString SpokenNextAt(int cursor) const;
    void NewTextShown();
    void AskWhetherTeaching();
    void ShowClassItem();
    void ClassClick();
    void OpenClassWindow();

    QWidget* client_ = nullptr;
    TextView* memo1View_ = nullptr;
    QScrollBar* scrollBar1_ = nullptr;
    QScrollBar* scrollBar2_ = nullptr;
    QAction* openfile_ = nullptr;
    QAction* n3_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* about1_ = nullptr;
    QAction* n2_ = nullptr;
    QAction* n4_ = nullptr;
    QAction* class_ = nullptr;
    ErrorIndicator* indicator_ = nullptr;
    HintOverlay* hints_ = nullptr;
    MenuKeyboard* menuKeys_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::optional<SpeakNext> speakNext_;  // as set; unset, it follows the screen reader
    bool typing_ = false;
    QStringList asides_;  // said with the key being typed: a hint's cause, the error dots
    bool newTextQueued_ = false;
    bool textAfterDialog_ = false;  // a new text came while a modal box was up
    MenuBarStyle* menuStyle_ = nullptr;
    std::unique_ptr<WindowZoom> zoom_;
    QSize normalSize_;
    std::function<QRect()> screenArea_;
    bool toldZoomHeld_ = false;
    bool highContrast_ = false;
    std::string settingsPath_;
    // The window's own settings (zoom, contrast, speech), read through one file: a large
    // settings file is then read once at the start, not once for each of them.
    ProfileStore windowSettings_{settingsPath_};

    std::unique_ptr<QtTextArea> memo1_;
    std::unique_ptr<QtScrollBar> sb1_;
    std::unique_ptr<QtScrollBar> sb2_;
    std::unique_ptr<QtLabel> lspeed_;
    std::unique_ptr<QtLabel> lerrors_;
    std::unique_ptr<QtMenuItem> n3Item_;
    std::unique_ptr<QtMenuItem> stopItem_;
    std::unique_ptr<QtMenuItem> n4Item_;
    std::unique_ptr<QtTimer> timer1_;
    std::unique_ptr<QtKeyPanels> keys_;
    LayoutReader* layout_ = nullptr;
    std::unique_ptr<QtDialogs> dialogs_;
    std::unique_ptr<QtSignInDialog> signIn_;
    QtSound sound_;
    SystemClock clock_;
    // Runs the history cannot take yet, kept beside it; outlives the form, whose end tries them.
    std::unique_ptr<WaitingRunsFile> waitingRuns_;
    std::unique_ptr<TForm1> form_;

    RunHistory* history_ = nullptr;
    std::vector<RunSink*> sinks_;
    QLabel* outbox_ = nullptr;  // the runs waiting for the class server
    // The statistics window, kept while it shows the same profile against the same limits.
    std::unique_ptr<QWidget> statistics_;
    std::string statisticsFor_;
    WindowPlacement* placement_ = nullptr;

    // The teacher's side: whether the class server says the role teaches, and its window.
    enum class Teaching { kUnasked, kAsking, kYes, kNo, kFailed };
    std::shared_ptr<ClassReader> classReader_;
    Teaching teaching_ = Teaching::kUnasked;
    int classAsked_ = 0;
    bool openClassWhenKnown_ = false;
    std::unique_ptr<ClassWindow> classWindow_;  // uses the form: gone before it
    // Last: gone first, so no answer comes back to a window being taken apart.
    std::unique_ptr<Background> background_;
};
