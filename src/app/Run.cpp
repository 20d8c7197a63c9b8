#include "app/Run.h"

#include "app/frmEuro.h"
#include "runtime/Trap.h"

#include <QApplication>
#include <cstdio>

namespace app {

int run()
{
    // The main window is the start-up object: its load handler brings the
    // program up, and closing it ends the program.
    frmEuro mainWindow;
    rt::runHandler([&] { mainWindow.Form_Load(); });
    if (!mainWindow.isVisible()) {
        // Showing the window anyway would offer a half-built program: no
        // language file, no printed sizes, no page geometry.
        std::fputs("Numivo: start-up was cancelled before the main window was shown; the program ends.\n",
                   stderr);
        return 1;
    }
    return QApplication::exec();
}

} // namespace app
