#include "app/Run.h"
#include "errors/FltDesk.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QtGlobal>
#include <thread>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#endif

namespace {

// The first text a window measures makes fontconfig read its configuration
// and font caches, a few milliseconds on the way to the first paint. Qt's
// font database reads the same default configuration, so it is read here, on
// a helper thread, while QApplication connects to the display; fontconfig
// keeps whichever copy is made first. Qt links fontconfig itself: without it
// (another platform) there is nothing to do.
std::thread readFontConfigurationEarly()
{
#if defined(Q_OS_LINUX)
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::thread([init] { init(); });
#endif
    return std::thread();
}

} // namespace

int main(int argc, char* argv[])
{
    std::thread fonts = readFontConfigurationEarly();
    QApplication app(argc, argv);
    if (fonts.joinable())
        fonts.join();
    QApplication::setApplicationName(platform::applicationName());
    errors::installFltDesk();
    return app::run();
}
