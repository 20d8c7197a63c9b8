// The peer of the start-up figures: a bare Qt Widgets window with one
// label, nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Numivo"));
    label.show();
    return QApplication::exec();
}
