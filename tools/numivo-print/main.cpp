#include "PrintCommand.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Printing and SVG drawing need a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numivo"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QApplication::arguments();
    args.removeFirst();
    return cli::run(args, out, err);
}
