#include "app/Run.h"
#include "errors/FltDesk.h"
#include "platform/Settings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::applicationName());
    errors::installFltDesk();
    return app::run();
}
