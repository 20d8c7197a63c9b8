// Memory after use, against the program's own peak at its first show.
//
//   xvfb-run -a bench_memory
//
// Starts the window program as main() does, answers the about dialog as
// soon as it is up, and once the main window is drawn takes the process's
// peak memory (ru_maxrss). Then it chooses each of the 16 pictures in turn,
// as a click on its option button does, and makes the window larger step by
// step up to 1200x900, letting every step be drawn. Prints one markdown row:
// figure | after use | at first show | ratio (target <= 1.2).
#include "app/frmEuro.h"
#include "platform/Settings.h"
#include "runtime/Trap.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Resident memory now.
long currentKb()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Lets queued work run, paints included, for a while.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (timer.elapsed() < ms);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::applicationName());
    // The about dialog is answered as soon as it is shown.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    answer.start(10);

    app::frmEuro window;
    rt::runHandler([&] { window.Form_Load(); });
    if (!window.isVisible()) {
        std::fputs("bench_memory: the main window did not come up\n", stderr);
        return 1;
    }
    answer.stop();
    settle(300);
    const long first = peakKb();

    const bool steps = qEnvironmentVariableIsSet("BENCH_MEMORY_STEPS");
    for (size_t i = 0; i < window.optIndex.size(); ++i) {
        window.optIndex[i]->click();
        settle(60);
        if (steps)
            std::fprintf(stderr, "selection %zu: peak %ld KB, now %ld KB\n", i, peakKb(), currentKb());
    }
    if (steps)
        std::fprintf(stderr, "after the selections: %ld KB\n", peakKb());
    for (QSize size = window.size(); size.width() < 1200 || size.height() < 900;) {
        size = QSize(std::min(1200, size.width() + 50), std::min(900, size.height() + 38));
        window.resize(size);
        settle(60);
    }
    if (steps)
        std::fprintf(stderr, "after the resizes: peak %ld KB, now %ld KB\n", peakKb(), currentKb());
    for (QRadioButton* option : window.optIndex) {
        option->click();
        settle(60);
    }
    settle(300);
    const long after = peakKb();
    std::printf(
        "| Peak memory after showing all 16 selections and resizing up to 1200x900 (peer: the program's "
        "own peak at first show); target <= 1.2 | %.1f MB | %.1f MB | %.2f |\n",
        static_cast<double>(after) / 1024.0, static_cast<double>(first) / 1024.0,
        static_cast<double>(after) / static_cast<double>(first));
    return 0;
}
