#pragma once

#include <QSet>
#include <QString>
#include <optional>

// The PDF print queue the end-to-end tests print to (made by
// scripts/cups-setup.sh): "NumivoPDF" writes each job as a PDF file with one
// page per copy, "NumivoPDFStopped" is its disabled twin.
namespace cupsqueue {

QString queueName();
QString stoppedQueueName();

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
