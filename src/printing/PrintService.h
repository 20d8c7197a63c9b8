#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {

// The print service (CUPS), asked through libcups on connections of our
// own. Every connection and every answer waits at most timeoutMs(): a
// service that accepts connections and never answers costs a few seconds,
// never the program. Qt's print support asks the same service without any
// time limit, so the program asks here first, before Qt's print stack is
// touched.
namespace printservice {

enum class State {
    Absent,      // no print service on this machine: a PDF file is the only way out
    Unreachable, // a service is set up but does not answer (in time)
    Answering,
};

// How long one connection or one answer may take, in milliseconds.
int timeoutMs();
// Tests shorten the wait; 0 goes back to the default.
void setTimeoutMs(int ms);

// Asks the service (at `server`, by default this thread's) whether it
// answers. The service counts as set up when a
// server is named (CUPS_SERVER or the client configuration), when its local
// socket exists, or when the scheduler is installed.
State state(const QByteArray& server = {});
// Tests stand in for the machine: state() then answers `fixed`; nullopt
// asks the service again.
void overrideState(std::optional<State> fixed);

// The service's print queues, as far as it answered.
struct Queues {
    State state = State::Absent;
    QStringList names;
    QString defaultName; // empty when the service names no default
    QString failure;     // why the service gave no list, for messages
};
Queues queues();

// One queue, asked by name.
struct Queue {
    bool answered = false; // false: the service did not answer; see failure
    bool known = false;
    bool stopped = false;
    bool accepting = false;
    QString failure;
};
// `server` is where to ask (currentServer() of the thread that calls);
// empty asks this thread's server.
Queue queue(const QString& name, const QByteArray& server = {});

// The server this thread's requests go to: CUPS_SERVER, the client
// configuration or the local socket, as libcups finds it for the thread.
QByteArray currentServer();

// A PDF document for one queue, with the job's options (name, value), in
// the order given; the service applies its own defaults only to options not
// named here.
struct JobRequest {
    QByteArray server; // empty: this thread's
    QString queue;
    QString title;
    QByteArray pdf;
    QList<QPair<QByteArray, QByteArray>> options;
};
struct JobResult {
    int id = 0;      // the job the service created; 0 when none
    QString failure; // empty when the service took the whole document
    QString state;   // the job's state as the service told it afterwards
};
// Creates the job, sends the document and asks the service what became of
// the job. A job that was created and then refused or stopped is cancelled
// where it still can be and is a failure. Safe to call from a worker thread.
JobResult submit(const JobRequest& request);

// The named attributes of a job, as text ("" for one the job lacks); empty
// when the service does not answer.
QMap<QString, QString> jobAttributes(int jobId, const QStringList& names, const QByteArray& server = {});

// The last job submit() created in this process, for tests and messages.
int lastJobId();

// When the service did not answer, points Qt's print support in this
// thread at no service at all, so that it sees no printers at once instead
// of waiting for ever. Our own connections keep the real server.
void keepQtAwayFromService();

// libcups is asked from a module of ours (libnumivo_cups.so), loaded from the
// program's own library folders on the first question. Without it every
// question fails as an unreachable service; this tells why ("" when loaded).
QString moduleFailure();
// Tests look for the module in `folders` instead (nullopt: the program's own
// again); the next question loads it afresh from there.
void useModuleFolders(std::optional<std::vector<QByteArray>> folders);

} // namespace printservice
} // namespace platform
