#pragma once

#include <QProcess>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// The PDF print queue the end-to-end tests print to (made by
// scripts/cups-setup.sh): "NumivoPDF" writes each job as a PDF file with one
// page per copy, "NumivoPDFStopped" is its disabled twin, "NumivoPDFDefaults"
// a twin whose defaults would shrink the page two to a sheet, two-sided.
namespace cupsqueue {

QString queueName();
QString stoppedQueueName();
// The twin whose defaults are two-sided, two pages per sheet and fit to page.
QString defaultsQueueName();

// The job a PDF of the queue came from (cups-pdf names it "..-job_<id>.pdf"), 0 if none.
int jobOf(const QString& pdf);
// What the print service recorded for a job: its sides, pages per sheet and
// scaling, as the filters see them.
struct JobSettings {
    QString sides, numberUp, printScaling;
};
JobSettings jobSettings(int jobId);

// Makes sure the print service runs and both queues exist, running the
// set-up script when the tests run as root. Returns why it is not possible.
std::optional<QString> prepare();

// True on a CI machine (CI=true), where a printing test must never skip.
bool onCi();

// Where the queue writes the PDF files of this user's jobs.
QString outputFolder();
// The PDF files there now.
QSet<QString> outputFiles();
// Waits for a new PDF (not in `before`) whose name starts with the job's
// title as cups-pdf writes it (blanks become "_"), fully written.
// Empty after the timeout.
QString waitForPdf(const QString& title, const QSet<QString>& before, int timeoutMs = 60000);

// Points this process's print-service client at a socket where no service
// answers, as if the print service had stopped.
bool simulateStoppedService();
// Points this process's print-service client at `server` (a socket path);
// an empty one goes back to the default.
bool useServer(const QString& server);

// A relay between the print-service client and cupsd, on a local socket
// (tests/e2e/cups_relay.py). By default it loses every job: it closes the
// connection when it sees the request that creates the job. Started by the
// test and stopped with it.
class LosingRelay {
  public:
    enum class Mode {
        LoseJobs,      // the request that creates a job is lost
        LoseDocuments, // the job is created, its document is lost
        Silent,        // connections are accepted and never answered
        Count,         // everything passes; connections are counted
    };
    explicit LosingRelay(Mode mode = Mode::LoseJobs);
    ~LosingRelay();
    LosingRelay(const LosingRelay&) = delete;
    LosingRelay& operator=(const LosingRelay&) = delete;

    std::optional<QString> unavailable() const { return why_; }
    // The socket to name in CUPS_SERVER.
    QString socket() const;
    // How many job requests it has lost so far.
    int lostJobs();
    // How many connections it has accepted so far.
    int connections();

  private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> relay_;
    std::optional<QString> why_;
    QString log_;
    void readLog();
};

} // namespace cupsqueue

// Skips a test that cannot print, saying why; fails it instead on CI.
#define NUMIVO_REQUIRE_CUPS()                                                                                \
    do {                                                                                                     \
        if (auto why = cupsqueue::prepare()) {                                                               \
            if (cupsqueue::onCi())                                                                           \
                FAIL() << "no print service on CI: " << why->toStdString();                                  \
            GTEST_SKIP() << "no print service: " << why->toStdString();                                      \
        }                                                                                                    \
    } while (false)
