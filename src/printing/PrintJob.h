#pragma once

#include "lang/ProgramTexts.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

namespace platform {

// A print job handed over by the program itself: the recorded page as a
// PDF document, sent through libcups with the options that keep every page
// at its size, so that neither the queue's defaults nor the user's
// (lpoptions) can print it two-sided, several to a sheet or scaled.
namespace printjob {

// The options every job carries, then those of the printer set-up that do
// not touch size or sides, then the copies and the paper.
QList<QPair<QByteArray, QByteArray>> jobOptions(QPrinter& printer);

// What the printer set-up asked for that the job does not do, in the
// user's words; empty when nothing.
QStringList overriddenChoices(QPrinter& printer, lang::Language language);

// Checks the queue before a document starts; raises error 482 when the
// service does not answer, does not know the queue, or the queue is stopped.
void checkQueue(const QString& queue);

// Sends `pdf` to the printer's queue: tells the user first what the job
// will not do of the set-up's choices, then hands it over while the window
// stays responsive. Raises error 482 when the job was not taken whole.
void send(QPrinter& printer, const QByteArray& pdf, const QString& title);

// Runs `work` on a worker thread. With a window on screen, the window
// shows that it is working, keeps drawing, and takes no input meanwhile.
void runResponsive(const std::function<void()>& work);

// Qt's print support asks the print service without a time limit. A
// program without a window arms this around such calls: when they have not
// returned within `seconds`, it writes `message` to the error output and
// ends the process with `exitCode`.
class Deadline {
  public:
    Deadline(int seconds, QString message, int exitCode);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

  private:
    struct State;
    State* state_;
};

// The language of the notices.
void setLanguage(lang::Language language);
lang::Language language();
// Where the notice goes; by default a message box. nullptr restores it.
void setNoticeSink(std::function<void(const QString&)> sink);

} // namespace printjob
} // namespace platform
