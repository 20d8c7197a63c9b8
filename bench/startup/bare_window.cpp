// The peer of the start-up figures: a bare Qt Widgets window at the main
// window's design size (696x512), nothing in it. With --label it is the
// older, smaller peer instead: a window holding one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        QLabel label(QStringLiteral("Numivo"));
        label.show();
        return QApplication::exec();
    }
    QWidget window;
    window.resize(696, 512);
    window.show();
    return QApplication::exec();
}
