/*
 * Answers the print-service questions by forwarding each one to a CupsClient, which a module
 * loaded with dlopen creates on the first question that needs it. The Loader record, guarded by
 * its mutex, remembers whether loading was tried, the client and the reason it failed; client()
 * loads at most once until useModuleFolders resets it. Without a client, every call gives an empty
 * or unreachable answer, with the reason wherever the result has room for one. The timeout and the
 * last job id are atomics.
 */
#include "printing/PrintService.h"

#include "printing/CupsClient.h"
#include "printing/ModuleFolders.h"

#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>

namespace platform::printservice {

namespace {

constexpr int kDefaultTimeoutMs = 5000;
// 0 means unset; timeoutMs gives the default for any value of 0 or less, so setTimeoutMs(-1) also
// yields 5000 ms.
std::atomic<int> timeoutSetting{0};
std::atomic<int> lastJob{0};

std::optional<State>& overridden()
{
    static std::optional<State> fixed;
    return fixed;
}

// libcups lives in a module of its own, loaded by the first question to the
// print service: libcups and the libraries it needs (GnuTLS, Kerberos,
// Avahi) stay off the program's start-up. The program's library search path
// names the module's folder.
struct Loader {
    std::mutex lock;
    bool tried = false;
    CupsClient* client = nullptr;
    QString why;
    std::optional<std::vector<QByteArray>> folders; // tests: instead of the search path
};

Loader& loader()
{
    static Loader l;
    return l;
}

// The module's client, or nullptr with the reason in *why.
CupsClient* client(QString* why = nullptr)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> hold(l.lock);
    // tried is set before the attempt, so a failed load is not repeated, and its reason stays
    // cached in why for later callers.
    if (!l.tried) {
        l.tried = true;
        QString error;
        void* module = nullptr;
        // Folders are tried in order: a missing file is skipped, the first dlopen error is kept,
        // and the first module that opens ends the search. RTLD_LOCAL keeps the module's symbols
        // out of the global scope used to resolve later loads.
        for (const QByteArray& folder : l.folders ? *l.folders : moduleSearchFolders()) {
            const QByteArray path = folder + '/' + kCupsModule;
            if (::access(path.constData(), F_OK) != 0)
                continue;
            module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
            if (module)
                break;
            if (error.isEmpty())
                error = QString::fromLocal8Bit(dlerror());
        }
        if (module) {
            if (auto entry = reinterpret_cast<CupsClientEntry>(dlsym(module, kCupsClientEntry)))
                l.client = entry();
            else
                error = QString::fromLocal8Bit(dlerror());
        }
        if (!l.client) {
            // An empty error here means no folder held the module at all, as opposed to one that
            // failed to open.
            if (error.isEmpty())
                error = QStringLiteral("%1 is missing beside the program (modules/)").arg(kCupsModule);
            l.why = QStringLiteral("the print service cannot be reached: %1").arg(error);
            qWarning("%s", qPrintable(l.why));
        }
    }
    // Every caller that passes why gets the cached reason, not just the first one.
    if (!l.client && why)
        *why = l.why;
    return l.client;
}

} // namespace

void useModuleFolders(std::optional<std::vector<QByteArray>> folders)
{
    Loader& l = loader();
    std::lock_guard<std::mutex> hold(l.lock);
    // A module once opened stays open; only the choice is made again.
    l.folders = std::move(folders);
    l.tried = false;
    l.client = nullptr;
    l.why.clear();
}

QString moduleFailure()
{
    QString why;
    client(&why);
    return why;
}

int timeoutMs()
{
    const int ms = timeoutSetting.load();
    return ms > 0 ? ms : kDefaultTimeoutMs;
}

void setTimeoutMs(int ms)
{
    timeoutSetting = ms;
}

void overrideState(std::optional<State> fixed)
{
    overridden() = fixed;
}

State state(const QByteArray& server)
{
    if (overridden())
        return *overridden();
    CupsClient* c = client();
    return c ? c->state(server, timeoutMs()) : State::Unreachable;
}

Queues queues()
{
    Queues q;
    if (CupsClient* c = client(&q.failure))
        return c->queues(timeoutMs());
    q.state = State::Unreachable;
    return q;
}

QByteArray currentServer()
{
    CupsClient* c = client();
    return c ? c->currentServer() : QByteArray();
}

Queue queue(const QString& name, const QByteArray& server)
{
    Queue q;
    if (CupsClient* c = client(&q.failure))
        return c->queue(name, server, timeoutMs());
    return q;
}

JobResult submit(const JobRequest& request)
{
    JobResult result;
    CupsClient* c = client(&result.failure);
    if (!c)
        return result;
    result = c->submit(request, timeoutMs());
    // Only a created job replaces the remembered id, so a failed submit keeps the previous one.
    if (result.id > 0)
        lastJob = result.id;
    return result;
}

QMap<QString, QString> jobAttributes(int jobId, const QStringList& names, const QByteArray& server)
{
    CupsClient* c = client();
    return c ? c->jobAttributes(jobId, names, server, timeoutMs()) : QMap<QString, QString>();
}

int lastJobId()
{
    return lastJob.load();
}

void keepQtAwayFromService()
{
    if (CupsClient* c = client())
        c->keepQtAwayFromService();
}

} // namespace platform::printservice
