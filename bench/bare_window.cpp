// The yardstick: the smallest Qt Widgets program that maps a window of the main window's client
// size showing one line of text, so that it pays for fonts as any window with text does. Typed
// into, it repaints one character cell at each key press and one key-cap-sized square at each
// release, the least a typing trainer can do: the floor for what a keystroke costs in Qt.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

class BareWindow : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void keyPressEvent(QKeyEvent*) override {
        column_ = (column_ + 1) % 60;
        update(QRect(20 + column_ * 10, 20, 10, 19));
    }
    void keyReleaseEvent(QKeyEvent*) override { update(QRect(96, 304, 49, 49)); }

  private:
    int column_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window("The quick brown fox jumps over the lazy dog");
    window.resize(729, 449);
    window.setWindowTitle("bare");
    window.show();
    return QApplication::exec();
}
