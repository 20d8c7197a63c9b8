/*
 * Talks to the print service over IPP through libcups and hands out one process-wide client
 * through an exported C entry point. Each call opens its own Connection, either to the server it
 * is given or to serverName(), sends one request and turns the answer into the State, Queues,
 * Queue or JobResult types. keepQtAwayFromService() stores the server libcups currently names in
 * keptServer under serverLock. It then points this thread's libcups default at a socket that does
 * not exist, so Qt's requests fail while serverName() still gives the stored server.
 */
#include "printing/CupsClient.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <mutex>
#include <vector>

namespace platform::printservice {

namespace {

// Where our own connections go once Qt has been pointed away from the service.
std::mutex serverLock;
// Empty until keepQtAwayFromService() fills it; it is read and written only under serverLock.
QByteArray& keptServer()
{
    static QByteArray server;
    return server;
}

// The server this thread's requests go to: CUPS_SERVER, the client
// configuration or the local socket, as libcups finds it.
QByteArray serverName()
{
    {
        std::lock_guard<std::mutex> lock(serverLock);
        if (!keptServer().isEmpty())
            return keptServer();
    }
    // Reached only while no server has been kept, so this is still libcups's own choice.
    const char* name = cupsServer();
    return QByteArray(name ? name : "");
}

// Tells a service that is missing apart from one that is there but not answering. It is true when
// CUPS_SERVER is set, when the server is not one of libcups's defaults, when a default socket path
// exists, or when cupsd is found in an sbin folder; "localhost" with no cupsd gives false, and the
// state becomes Absent.
bool serviceSetUp(const QByteArray& server)
{
    if (!qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        return true;
    // The library's own defaults; anything else was named in its configuration
    // (or by the program).
    const bool defaultServer =
        server == "localhost" || server == "/run/cups/cups.sock" || server == "/var/run/cups/cups.sock";
    if (!defaultServer)
        return true;
    if (server.startsWith('/') && QFileInfo::exists(QFile::decodeName(server)))
        return true;
    const QStringList sbin = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                              QStringLiteral("/sbin")};
    return !QStandardPaths::findExecutable(QStringLiteral("cupsd"), sbin).isEmpty();
}

// A waiting libcups call gives up when the time is over.
int stopWaiting(http_t*, void*)
{
    // Returning 0 from the timeout callback ends the wait instead of waiting another period.
    return 0;
}

QString lastFailure()
{
    const ipp_status_t status = cupsLastError();
    const char* text = cupsLastErrorString();
    QString why = QString::fromLocal8Bit(text ? text : "");
    // A connection lost on the way leaves a status without words (the
    // library then reports errno 0 as "Success").
    if (why.isEmpty() || why == QString::fromLocal8Bit(std::strerror(0)))
        why = QStringLiteral("no answer");
    // The IPP status is given in hex with four digits, so a status of 1024 reads "0400".
    return QStringLiteral("%1, status 0x%2").arg(why).arg(static_cast<int>(status), 4, 16, QLatin1Char('0'));
}

// One connection to the service, closed with the object.
class Connection {
  public:
    Connection(const QByteArray& server, int timeoutMs) : server_(server)
    {
        int cancel = 0;
        // errno is cleared so that a failure which sets no error reads as "no connection" rather
        // than as a stale error.
        errno = 0;
        http_ = httpConnect2(server_.constData(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED,
                             1, timeoutMs, &cancel);
        if (!http_) {
            const int err = errno;
            why_ = err ? QString::fromLocal8Bit(std::strerror(err)) : QStringLiteral("no connection");
            refused_ = err == ENOENT || err == ECONNREFUSED;
            return;
        }
        // The timeout goes from milliseconds to seconds (5000 becomes 5.0); stopWaiting then ends
        // any call that waits that long.
        httpSetTimeout(http_, timeoutMs / 1000.0, stopWaiting, nullptr);
    }
    ~Connection()
    {
        if (http_)
            httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return http_; }
    QString why() const { return why_; }
    // Nothing listens there (as opposed to a service that does not answer).
    bool refused() const { return refused_; }
    State failedState() const { return serviceSetUp(server_) ? State::Unreachable : State::Absent; }

  private:
    QByteArray server_;
    http_t* http_ = nullptr;
    QString why_;
    bool refused_ = false;
};

QString noAnswer(const Connection& c, int timeoutMs)
{
    if (!c.http())
        return QStringLiteral("the print service cannot be reached: %1").arg(c.why());
    // The time is reported in seconds: 5000 ms reads as "5 seconds".
    return QStringLiteral("the print service did not answer within %1 seconds").arg(timeoutMs / 1000.0);
}

ipp_t* request(ipp_op_t op)
{
    ipp_t* r = ippNewRequest(op);
    // Every request carries the libcups user name as requesting-user-name.
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return r;
}

QByteArray printerUri(const QString& queue)
{
    char uri[HTTP_MAX_URI];
    // The URI always names localhost, whichever server the connection goes to; the queue name is
    // encoded into the path.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.toUtf8().constData());
    return uri;
}

QByteArray jobUri(int id)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/jobs/%d", id);
    return uri;
}

QString attributeText(ipp_attribute_t* a)
{
    if (!a)
        return {};
    char text[1024];
    // Longer attribute values are cut to the 1024-byte buffer.
    ippAttributeString(a, text, sizeof(text));
    return QString::fromUtf8(text);
}

QString jobStateName(int state)
{
    switch (state) {
    case IPP_JSTATE_PENDING:
        return QStringLiteral("pending");
    case IPP_JSTATE_HELD:
        return QStringLiteral("held");
    case IPP_JSTATE_PROCESSING:
        return QStringLiteral("processing");
    case IPP_JSTATE_STOPPED:
        return QStringLiteral("stopped");
    case IPP_JSTATE_CANCELED:
        return QStringLiteral("canceled");
    case IPP_JSTATE_ABORTED:
        return QStringLiteral("aborted");
    case IPP_JSTATE_COMPLETED:
        return QStringLiteral("completed");
    default:
        return QStringLiteral("unknown");
    }
}

void cancelJob(const QByteArray& server, const QString& queue, int id, int timeoutMs)
{
    // The first connection may be the one that was lost.
    Connection c(server, timeoutMs);
    // When even the new connection fails, the job is left as it is and nothing is reported.
    if (c.http())
        cupsCancelJob2(c.http(), queue.toUtf8().constData(), id, 0);
}

// The print service as libcups sees it; one for the process.
class Client final : public CupsClient {
  public:
    State state(const QByteArray& server, int timeoutMs) override
    {
        const Connection c(server.isEmpty() ? serverName() : server, timeoutMs);
        if (!c.http())
            return c.failedState();
        // The default-printer request serves only as a sign of life; its content is thrown away.
        ipp_t* response = cupsDoRequest(c.http(), request(IPP_OP_CUPS_GET_DEFAULT), "/");
        if (!response)
            return State::Unreachable;
        ippDelete(response);
        return State::Answering;
    }

    Queues queues(int timeoutMs) override
    {
        Queues q;
        const Connection c(serverName(), timeoutMs);
        if (!c.http()) {
            q.state = c.failedState();
            q.failure = noAnswer(c, timeoutMs);
            return q;
        }
        ipp_t* r = request(IPP_OP_CUPS_GET_PRINTERS);
        ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
        ipp_t* response = cupsDoRequest(c.http(), r, "/");
        if (!response) {
            q.state = State::Unreachable;
            q.failure = noAnswer(c, timeoutMs);
            return q;
        }
        q.state = State::Answering;
        // Every printer-name attribute in the answer adds one queue name, in the order the service
        // gives them.
        for (ipp_attribute_t* a = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); a;
             a = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
            q.names << QString::fromUtf8(ippGetString(a, 0, nullptr));
        ippDelete(response);

        // The user's choice first, as lp does; then the service's default.
        for (const char* variable : {"LPDEST", "PRINTER"}) {
            const QString named = qEnvironmentVariable(variable);
            // A name from LPDEST or PRINTER counts only when the service has a queue of that name;
            // LPDEST is looked at before PRINTER.
            if (!named.isEmpty() && q.names.contains(named)) {
                q.defaultName = named;
                return q;
            }
        }
        // The second request goes over the same connection; when it fails, the names already
        // gathered are still returned, with the state Unreachable.
        response = cupsDoRequest(c.http(), request(IPP_OP_CUPS_GET_DEFAULT), "/");
        if (!response) {
            q.state = State::Unreachable;
            q.failure = noAnswer(c, timeoutMs);
            return q;
        }
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-name", IPP_TAG_NAME))
            q.defaultName = QString::fromUtf8(ippGetString(a, 0, nullptr));
        ippDelete(response);
        return q;
    }

    QByteArray currentServer() override { return serverName(); }

    Queue queue(const QString& name, const QByteArray& server, int timeoutMs) override
    {
        Queue q;
        const Connection c(server.isEmpty() ? serverName() : server, timeoutMs);
        if (!c.http()) {
            q.failure = noAnswer(c, timeoutMs);
            return q;
        }
        ipp_t* r = request(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(name).constData());
        static const char* const wanted[] = {"printer-state", "printer-is-accepting-jobs"};
        ippAddStrings(r, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
        ipp_t* response = cupsDoRequest(c.http(), r, "/");
        if (!response) {
            q.failure = noAnswer(c, timeoutMs);
            return q;
        }
        q.answered = true;
        // Any IPP status up to the last successful one means the queue exists; a higher one means
        // it is unknown, and the library's last error explains why.
        q.known = ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
        if (q.known) {
            ipp_attribute_t* s = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
            q.stopped = s && ippGetInteger(s, 0) == IPP_PSTATE_STOPPED;
            ipp_attribute_t* a = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
            // A queue that does not report printer-is-accepting-jobs is taken to accept jobs.
            q.accepting = !a || ippGetBoolean(a, 0);
        } else {
            q.failure = lastFailure();
        }
        ippDelete(response);
        return q;
    }

    JobResult submit(const JobRequest& job, int timeoutMs) override
    {
        JobResult result;
        const QByteArray server = job.server.isEmpty() ? serverName() : job.server;
        const Connection c(server, timeoutMs);
        if (!c.http()) {
            result.failure = noAnswer(c, timeoutMs);
            return result;
        }
        const QByteArray queueName = job.queue.toUtf8();
        const QByteArray title = job.title.toUtf8();
        cups_option_t* options = nullptr;
        int count = 0;
        for (const auto& [name, value] : job.options)
            count = cupsAddOption(name.constData(), value.constData(), count, &options);

        const int id = cupsCreateJob(c.http(), queueName.constData(), title.constData(), count, options);
        cupsFreeOptions(count, options);
        // An id of zero or less means no job was created, so there is nothing to cancel.
        if (id <= 0) {
            result.failure = lastFailure();
            return result;
        }
        result.id = id;

        // From here on the job exists: whatever goes wrong cancels it, so that
        // nothing half-sent prints later.
        auto fail = [&](const QString& why) {
            result.failure = why;
            cancelJob(server, job.queue, id, timeoutMs);
            return result;
        };
        if (cupsStartDocument(c.http(), queueName.constData(), id, title.constData(), CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE)
            return fail(lastFailure());
        // The PDF goes out in 64 KiB pieces: 150000 bytes go as 65536, 65536 and 18928.
        constexpr qsizetype kChunk = 64 * 1024;
        for (qsizetype at = 0; at < job.pdf.size(); at += kChunk) {
            const auto size = static_cast<size_t>(std::min(kChunk, job.pdf.size() - at));
            if (cupsWriteRequestData(c.http(), job.pdf.constData() + at, size) != HTTP_STATUS_CONTINUE)
                return fail(lastFailure());
        }
        if (cupsFinishDocument(c.http(), queueName.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
            return fail(lastFailure());

        // What became of it: a job the service stopped or threw away at once
        // was not printed.
        const QMap<QString, QString> told =
            jobAttributes(id, {QStringLiteral("job-state")}, server, timeoutMs);
        result.state = told.value(QStringLiteral("job-state"));
        if (result.state == QLatin1String("aborted") || result.state == QLatin1String("canceled") ||
            result.state == QLatin1String("stopped"))
            return fail(QStringLiteral("the print service %1 job %2").arg(result.state).arg(id));
        return result;
    }

    QMap<QString, QString> jobAttributes(int jobId, const QStringList& names, const QByteArray& server,
                                         int timeoutMs) override
    {
        QMap<QString, QString> found;
        const Connection c(server.isEmpty() ? serverName() : server, timeoutMs);
        if (!c.http())
            return found;
        ipp_t* r = request(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, jobUri(jobId).constData());
        // keep owns the UTF-8 bytes, and pointers into it are taken only once it is complete, so
        // they stay valid while the request is built.
        std::vector<QByteArray> keep;
        std::vector<const char*> wanted;
        for (const QString& n : names)
            keep.push_back(n.toUtf8());
        for (const QByteArray& n : keep)
            wanted.push_back(n.constData());
        // With no names given, no requested-attributes is sent and the answer holds what the
        // service sends by default.
        if (!wanted.empty())
            ippAddStrings(r, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                          static_cast<int>(wanted.size()), nullptr, wanted.data());
        ipp_t* response = cupsDoRequest(c.http(), r, "/");
        if (!response)
            return found;
        for (const QString& n : names) {
            ipp_attribute_t* a = ippFindAttribute(response, n.toUtf8().constData(), IPP_TAG_ZERO);
            // job-state becomes its word, such as "completed"; any other attribute becomes its
            // text, and one that is missing gives an empty text.
            if (a && n == QLatin1String("job-state"))
                found.insert(n, jobStateName(ippGetInteger(a, 0)));
            else
                found.insert(n, attributeText(a));
        }
        ippDelete(response);
        return found;
    }

    void keepQtAwayFromService() override
    {
        {
            std::lock_guard<std::mutex> lock(serverLock);
            // Only the first call stores a server, so a later call never stores the unreachable
            // socket set below.
            if (keptServer().isEmpty()) {
                const char* name = cupsServer();
                keptServer() = QByteArray(name ? name : "");
            }
        }
        // Qt's print support uses this thread's server: a socket that is not
        // there makes every one of its requests fail at once.
        cupsSetServer("/nonexistent/numivo/no-print-service.sock");
    }
};

} // namespace

} // namespace platform::printservice

// The module's entry point, with C linkage so that it can be found by its unmangled name.
extern "C" Q_DECL_EXPORT platform::printservice::CupsClient* numivoCupsClient()
{
    // A function-local static: it is created on the first call and every call returns the same
    // client.
    static platform::printservice::Client client;
    return &client;
}
