#include "app/frmEuro.h"
#include "errors/FltDesk.h"
#include "runtime/Trap.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numivo"));
    // The main window is the start-up object: its load handler brings the
    // program up, and closing it ends the program.
    errors::installFltDesk();
    app::frmEuro mainWindow;
    rt::runHandler([&] { mainWindow.Form_Load(); });
    return QApplication::exec();
}
