#include "app/Run.h"
#include "errors/FltDesk.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numivo"));
    errors::installFltDesk();
    return app::run();
}
