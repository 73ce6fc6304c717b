// The yardstick for start-up figures: the smallest Qt Widgets program that maps a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(729, 449);
    window.setWindowTitle("bare");
    window.show();
    return QApplication::exec();
}
