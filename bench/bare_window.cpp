// The yardstick for start-up figures: the smallest Qt Widgets program that maps a window of
// the main window's client size showing one line of text, so that it pays for fonts as any
// window with text does.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window("The quick brown fox jumps over the lazy dog");
    window.resize(729, 449);
    window.setWindowTitle("bare");
    window.show();
    return QApplication::exec();
}
