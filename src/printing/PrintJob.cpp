/*
 * Turns the printer set-up into a job's options and hands a PDF to the print service, raising
 * ErrPrinter when the queue or the hand-over fails. checkQueue and send both put their service
 * call through runResponsive, which runs the call on a worker thread while the GUI thread keeps an
 * event loop going with input blocked. Notices go to the sink set by setNoticeSink, or else to a
 * message box, in the process-wide language. Deadline is a separate watchdog that ends the process
 * when a guarded call runs too long.
 */
#include "printing/PrintJob.h"

#include "lang/ProgramTexts.h"
#include "platform/Desktop.h"
#include "printing/PrintService.h"
#include "runtime/App.h"
#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace platform::printjob {

namespace {

// Qt's CUPS print engine keeps the options chosen in its print dialog
// (pages per sheet, the printer's own choices) as name/value pairs under
// this property.
constexpr auto kCupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// Options whose every value other than ours changes the page's size or
// puts something on its back.
const char* const kGuarded[] = {"sides",   "number-up", "number-up-layout", "print-scaling", "fit-to-page",
                                "fitplot", "scaling",   "natural-scaling",  "Duplex",        "copies",
                                "media",   "landscape"};

// Matched without case, so "duplex" or "MEDIA" from the dialog counts as guarded too and never
// overrides the values jobOptions sets itself.
bool guarded(const QString& name)
{
    for (const char* g : kGuarded)
        if (name.compare(QLatin1String(g), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The property is a flat list of name, value, name, value; a trailing name without a value is
// dropped, so [sides, two-sided-long-edge, number-up] gives one pair.
QList<QPair<QString, QString>> dialogOptions(QPrinter& printer)
{
    QList<QPair<QString, QString>> pairs;
    if (!printer.printEngine())
        return pairs;
    const QStringList flat = printer.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
        pairs.append({flat[i], flat[i + 1]});
    return pairs;
}

bool isFalse(const QString& v)
{
    return v.isEmpty() || v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
           v.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0 ||
           v.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0;
}

lang::Language& languageSetting()
{
    static lang::Language l = lang::Language::German;
    return l;
}

std::function<void(const QString&)>& noticeSink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}

void tell(const QString& text)
{
    if (noticeSink()) {
        noticeSink()(text);
        return;
    }
    msgBox(text, MbOkOnly | MbExclamation, rt::app::title(), QApplication::activeWindow());
}

// Swallows the user's input to the program while a job is handed over, so
// that a second click cannot start a second run inside the first.
class InputBlocker : public QObject {
  protected:
    // Returning true drops the event, and the filter sits on the application, so this covers every
    // window; Close is swallowed so that no window goes away mid-wait. Paint, timer and posted
    // events pass, so the window keeps drawing and the queued quit arrives.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Close:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// Null without a QApplication; otherwise the active window, or else the first visible top-level
// one.
QWidget* shownWindow()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            return w;
    return nullptr;
}

} // namespace

void setLanguage(lang::Language l)
{
    languageSetting() = l;
}

lang::Language language()
{
    return languageSetting();
}

void setNoticeSink(std::function<void(const QString&)> sink)
{
    noticeSink() = std::move(sink);
}

// The fixed pairs come first and guarded dialog options are dropped, so the dialog cannot bring
// back two sides, several pages a sheet or scaling. A copy count of 0 is sent as 1, and a custom
// page size sends no media, which leaves the paper to the service.
QList<QPair<QByteArray, QByteArray>> jobOptions(QPrinter& printer)
{
    QList<QPair<QByteArray, QByteArray>> o = {
        {"sides", "one-sided"},   {"number-up", "1"},   {"print-scaling", "none"},
        {"fit-to-page", "false"}, {"fitplot", "false"}, {"Duplex", "None"},
    };
    for (const auto& [name, value] : dialogOptions(printer))
        if (!guarded(name))
            o.append({name.toUtf8(), value.toUtf8()});
    o.append({"copies", QByteArray::number(std::max(1, printer.copyCount()))});
    const QPageSize size = printer.pageLayout().pageSize();
    if (size.isValid() && size.id() != QPageSize::Custom)
        o.append({"media", size.key().toUtf8()});
    return o;
}

QStringList overriddenChoices(QPrinter& printer, lang::Language l)
{
    bool twoSided = printer.duplex() != QPrinter::DuplexNone;
    QString perSheet;
    bool scaled = false;
    for (const auto& [name, value] : dialogOptions(printer)) {
        const QString n = name.toLower();
        // Each match can only turn a choice on. number-up keeps the last value other than 1 as
        // text, so number-up 4 later reads "4 pages per sheet"; scaling counts for any value other
        // than exactly 100.
        if (n == QLatin1String("sides"))
            twoSided |= value != QLatin1String("one-sided");
        else if (n == QLatin1String("duplex"))
            twoSided |= value.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0 && !isFalse(value);
        else if (n == QLatin1String("number-up") && value != QLatin1String("1"))
            perSheet = value;
        else if (n == QLatin1String("print-scaling"))
            scaled |= value.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0;
        else if (n == QLatin1String("fit-to-page") || n == QLatin1String("fitplot"))
            scaled |= !isFalse(value);
        else if (n == QLatin1String("scaling") || n == QLatin1String("natural-scaling"))
            scaled |= value != QLatin1String("100");
    }
    QStringList choices;
    if (twoSided)
        choices << lang::programText(lang::ProgramText::TwoSided, l);
    if (!perSheet.isEmpty())
        choices << lang::programText(lang::ProgramText::PagesPerSheet, l).arg(perSheet);
    if (scaled)
        choices << lang::programText(lang::ProgramText::Scaling, l);
    return choices;
}

// Without a shown window, or off the GUI thread, work runs directly on the caller, because the
// event loop, cursor and label below belong to the GUI thread.
void runResponsive(const std::function<void()>& work)
{
    QWidget* window = shownWindow();
    if (!window || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        work();
        return;
    }
    QEventLoop loop;
    // Capturing by reference works because this function does not return before join. The quit is
    // queued, so it runs from inside loop.exec() on the GUI thread and not on the worker.
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    InputBlocker blocker;
    qApp->installEventFilter(&blocker);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // A hand-over that takes a moment says so in the window.
    std::unique_ptr<QLabel> working;
    // Single-shot after 300 ms, so a quick hand-over shows no label; with window as context, the
    // slot does not run once the window is gone.
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, window, [&] {
        working = std::make_unique<QLabel>(lang::programText(lang::ProgramText::Sending, language()), window,
                                           Qt::Tool | Qt::FramelessWindowHint);
        working->setObjectName(QStringLiteral("printWorking"));
        working->setMargin(16);
        working->setFrameStyle(QFrame::Panel | QFrame::Raised);
        working->adjustSize();
        working->move(window->geometry().center() - working->rect().center());
        working->show();
    });
    later.start(300);
    // Returns once the worker has posted its quit. The blocker is a stack object, so it is taken
    // off the application's filters before the function returns.
    loop.exec();
    worker.join();
    later.stop();
    working.reset();
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(&blocker);
}

void checkQueue(const QString& name)
{
    // A printer's instance ("queue/instance") is the queue's.
    const QString queueName = name.section(QLatin1Char('/'), 0, 0);
    printservice::Queue q;
    // The server is read here on the calling thread and passed on, because currentServer() answers
    // for the thread that calls it while the question runs on a worker; "office/draft" asks about
    // queue "office".
    const QByteArray server = printservice::currentServer();
    runResponsive([&] { q = printservice::queue(queueName, server); });
    // Stopped is checked only for a queue that answered and is known. A timeout then gets its own
    // message, and anything else that is unanswered or unknown gets the general one.
    if (q.answered && q.known && q.stopped)
        rt::raise(rt::ErrPrinter, QStringLiteral("Printer error: the printer \"%1\" is stopped. Enable it in "
                                                 "the printer settings of the system, then try again.")
                                      .arg(name));
    if (!q.answered && q.failure.contains(QLatin1String("did not answer")))
        rt::raise(rt::ErrPrinter,
                  QStringLiteral("Printer error: %1; nothing was sent to \"%2\". Check the print service, "
                                 "then try again.")
                      .arg(q.failure, name));
    if (!q.answered || !q.known)
        rt::raise(rt::ErrPrinter,
                  QStringLiteral("Printer error: the printer \"%1\" is not available. Check that the print "
                                 "service is running and the printer is installed, then try again.")
                      .arg(name));
}

// The notice is shown before anything is sent. Any failure text from submit means the document was
// not taken whole.
void send(QPrinter& printer, const QByteArray& pdf, const QString& title)
{
    const QString queue = printer.printerName().section(QLatin1Char('/'), 0, 0);
    const QStringList choices = overriddenChoices(printer, language());
    if (!choices.isEmpty())
        tell(lang::programText(lang::ProgramText::OneSideAtFullSize, language())
                 .arg(choices.join(QStringLiteral(", "))));
    printservice::JobRequest request{printservice::currentServer(), queue, title, pdf, jobOptions(printer)};
    printservice::JobResult result;
    runResponsive([&] { result = printservice::submit(request); });
    if (!result.failure.isEmpty())
        rt::raise(rt::ErrPrinter,
                  QStringLiteral("Printer error: the print service did not take the document for \"%1\" "
                                 "(%2); nothing was printed")
                      .arg(printer.printerName(), result.failure));
}

// Shared with the watcher thread, which holds its own copy of the pointer; the destructor deletes
// it only after join.
struct Deadline::State {
    std::mutex lock;
    std::condition_variable done;
    bool disarmed = false;
    std::thread watcher;
};

Deadline::Deadline(int seconds, QString message, int exitCode) : state_(new State)
{
    const QByteArray text = message.toLocal8Bit() + '\n';
    state_->watcher = std::thread([s = state_, seconds, text, exitCode] {
        std::unique_lock<std::mutex> lock(s->lock);
        // False only when the time ran out with disarmed still false. _exit skips atexit handlers
        // and stdio flushing, which is why stderr is flushed explicitly first.
        if (!s->done.wait_for(lock, std::chrono::seconds(seconds), [s] { return s->disarmed; })) {
            std::fputs(text.constData(), stderr);
            std::fflush(stderr);
            _exit(exitCode);
        }
    });
}

// disarmed is set under the lock so the waiting predicate cannot miss it. The notify wakes the
// watcher at once, and join waits for it before State is deleted.
Deadline::~Deadline()
{
    {
        std::lock_guard<std::mutex> lock(state_->lock);
        state_->disarmed = true;
    }
    state_->done.notify_all();
    state_->watcher.join();
    delete state_;
}

} // namespace platform::printjob
