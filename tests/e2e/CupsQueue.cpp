/*
 * Helpers that let end-to-end tests print through a real CUPS queue and read back the PDFs it
 * writes. prepare checks once per process for lpstat, pdfinfo, a running scheduler and the three
 * named queues, runs the setup script as root if something is missing, and caches why it failed. A
 * test takes outputFiles before printing and hands that set to waitForPdf, which polls the
 * per-user spool folder until a new file with the title's prefix is complete. useServer points the
 * CUPS client library at another socket, and LosingRelay starts a python relay on a socket of its
 * own and counts what its log reports.
 */
#include "CupsQueue.h"

#include "printing/PrintService.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <cups/cups.h>
#include <pwd.h>
#include <unistd.h>

namespace cupsqueue {

namespace {
// Runs a program with stdout and stderr merged and returns all its output; after two minutes it is
// killed. exitCode gets -1 when the process did not exit normally, so a crash never looks like
// success.
QString runText(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

// Returns the first reason the queues cannot be used, or nullopt when all checks pass. The main
// queue may be idle ("is") or busy ("now"). The stopped queue only has to be listed, since lpstat
// shows it disabled. The trailing space keeps a longer queue name from matching.
std::optional<QString> missing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty())
        return QStringLiteral("lpstat not found (install cups-client)");
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        return QStringLiteral("pdfinfo not found (install poppler-utils)");
    if (!runText(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("is running")))
        return QStringLiteral("the CUPS scheduler is not running");
    const QString printers = runText(QStringLiteral("lpstat"), {QStringLiteral("-p")});
    if (!printers.contains(QStringLiteral("printer %1 is").arg(queueName())) &&
        !printers.contains(QStringLiteral("printer %1 now").arg(queueName())))
        return QStringLiteral("the queue %1 is missing or disabled").arg(queueName());
    if (!printers.contains(QStringLiteral("printer %1 ").arg(stoppedQueueName())))
        return QStringLiteral("the queue %1 is missing").arg(stoppedQueueName());
    if (!printers.contains(QStringLiteral("printer %1 is").arg(defaultsQueueName())))
        return QStringLiteral("the queue %1 is missing or disabled").arg(defaultsQueueName());
    return std::nullopt;
}
} // namespace

QString queueName()
{
    return QStringLiteral("NumivoPDF");
}
QString stoppedQueueName()
{
    return QStringLiteral("NumivoPDFStopped");
}

QString defaultsQueueName()
{
    return QStringLiteral("NumivoPDFDefaults");
}

// For example "Numivo_Klassensatz-job_42.pdf" gives 42; a name not ending in that pattern gives 0.
int jobOf(const QString& pdf)
{
    static const QRegularExpression job(QStringLiteral("-job_(\\d+)\\.pdf$"));
    const QRegularExpressionMatch m = job.match(pdf);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

JobSettings jobSettings(int jobId)
{
    // Asks the print service for just these three attributes of the job and returns them as sides,
    // number-up, print-scaling.
    const auto a = platform::printservice::jobAttributes(
        jobId, {QStringLiteral("sides"), QStringLiteral("number-up"), QStringLiteral("print-scaling")});
    return {a.value(QStringLiteral("sides")), a.value(QStringLiteral("number-up")),
            a.value(QStringLiteral("print-scaling"))};
}

bool onCi()
{
    // True only when CI is exactly "true".
    return qgetenv("CI") == "true";
}

// The queue's folder holds only the tests' pages; runs of other build
// folders may print at the same time, so only pages of an hour ago go.
void removeOldPages()
{
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    QDir dir(outputFolder());
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        if (f.lastModified() < hourAgo)
            QFile::remove(f.filePath());
}

std::optional<QString> prepare()
{
    // The lambda runs once per process, so old pages are removed and the script is run at most
    // once; later calls return the same answer. Without root the reason only gains the command to
    // run. After the script, missing() is checked again, so a script that exits 0 but leaves a
    // queue absent still yields a reason.
    static std::optional<QString> result = [] {
        removeOldPages();
        auto why = missing();
        if (!why)
            return why;
        const QString script = QStringLiteral(NUMIVO_SOURCE_DIR "/scripts/cups-setup.sh");
        if (geteuid() != 0)
            return std::optional<QString>(*why + QStringLiteral("; run sudo ") + script +
                                          QStringLiteral(" first"));
        int code = 0;
        const QString out = runText(QStringLiteral("/bin/sh"), {script}, &code);
        if (code != 0)
            return std::optional<QString>(*why + QStringLiteral("; ") + script + QStringLiteral(" failed: ") +
                                          out.trimmed());
        return missing();
    }();
    return result;
}

QString outputFolder()
{
    const passwd* pw = getpwuid(geteuid());
    // Falls back to "root" when the user id has no passwd entry.
    return QStringLiteral("/var/spool/numivo-pdf/") + QString::fromLocal8Bit(pw ? pw->pw_name : "root");
}

QSet<QString> outputFiles()
{
    const QStringList names = QDir(outputFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

QString waitForPdf(const QString& title, const QSet<QString>& before, int timeoutMs)
{
    QString prefix = title;
    // File names carry underscores where the title has spaces.
    prefix.replace(QLatin1Char(' '), QLatin1Char('_'));
    QElapsedTimer clock;
    clock.start();
    QString found;
    qint64 lastSize = -1;
    while (clock.elapsed() < timeoutMs) {
        if (found.isEmpty()) {
            // When several new files match, the last one listed wins.
            for (const QString& name : outputFiles())
                if (!before.contains(name) && name.startsWith(prefix))
                    found = QDir(outputFolder()).filePath(name);
        }
        if (!found.isEmpty()) {
            // cups-pdf writes the file, then hands it over: wait until it
            // stops growing and poppler can read it.
            const qint64 size = QFileInfo(found).size();
            // Returned only after two polls 200 ms apart see the same nonzero size and pdfinfo
            // finds the page count; a file still growing waits another round.
            if (size > 0 && size == lastSize &&
                runText(QStringLiteral("pdfinfo"), {found}).contains(QStringLiteral("Pages:")))
                return found;
            lastSize = size;
        }
        QThread::msleep(200);
    }
    return {};
}

bool simulateStoppedService()
{
    // A socket path that does not exist makes client calls fail as if the scheduler were down.
    return useServer(QStringLiteral("/nonexistent/numivo-test/cups.sock"));
}

bool useServer(const QString& server)
{
    const QByteArray name = QFile::encodeName(server);
    // An empty string hands nullptr to cupsSetServer, which restores the default server.
    cupsSetServer(server.isEmpty() ? nullptr : name.constData());
    return true;
}

LosingRelay::LosingRelay(Mode mode)
{
    QString cupsd;
    // When both sockets exist, the second path wins.
    for (const char* candidate : {"/run/cups/cups.sock", "/var/run/cups/cups.sock"})
        if (QFileInfo::exists(QLatin1String(candidate)))
            cupsd = QLatin1String(candidate);
    // Silent mode answers by itself, so it needs no cupsd.
    if (cupsd.isEmpty() && mode != Mode::Silent) {
        why_ = QStringLiteral("cupsd has no local socket");
        return;
    }
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty() || !dir_.isValid()) {
        why_ = QStringLiteral("python3 is not installed");
        return;
    }
    relay_ = std::make_unique<QProcess>();
    relay_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Indexed by the Mode value, so this order must follow the enum.
    static const char* const modes[] = {"lose-jobs", "lose-documents", "silent", "count"};
    QStringList args{QStringLiteral(NUMIVO_SOURCE_DIR "/tests/e2e/cups_relay.py"), QStringLiteral("--mode"),
                     QLatin1String(modes[static_cast<int>(mode)]), socket()};
    if (mode != Mode::Silent)
        args << cupsd;
    relay_->start(python, args);
    QElapsedTimer clock;
    clock.start();
    // Waits up to 30 s for "ready", stopping early if the relay exits; otherwise why_ keeps the
    // reason.
    while (!log_.contains(QStringLiteral("ready\n")) && clock.elapsed() < 30000 &&
           relay_->state() != QProcess::NotRunning) {
        relay_->waitForReadyRead(1000);
        log_ += QString::fromUtf8(relay_->readAllStandardOutput());
    }
    if (!log_.contains(QStringLiteral("ready\n")))
        why_ = QStringLiteral("the relay did not start");
}

LosingRelay::~LosingRelay()
{
    if (relay_ && relay_->state() != QProcess::NotRunning) {
        relay_->terminate();
        // terminate gives the relay 10 s to stop before it is killed.
        if (!relay_->waitForFinished(10000)) {
            relay_->kill();
            relay_->waitForFinished();
        }
    }
}

QString LosingRelay::socket() const
{
    return dir_.filePath(QStringLiteral("cups.sock"));
}

void LosingRelay::readLog()
{
    if (relay_) {
        // Output accumulates in log_, so lostJobs and connections count everything since the relay
        // started, not since the last call.
        relay_->waitForReadyRead(200);
        log_ += QString::fromUtf8(relay_->readAllStandardOutput());
    }
}

int LosingRelay::lostJobs()
{
    readLog();
    return static_cast<int>(log_.count(QStringLiteral("dropped ")));
}

int LosingRelay::connections()
{
    readLog();
    return static_cast<int>(log_.count(QStringLiteral("connection ")));
}

} // namespace cupsqueue
