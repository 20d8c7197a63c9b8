#include "printing/PrintService.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace platform::printservice {

namespace {

// The few entry points of libcups that we need. The library comes with Qt's
// print support; without it there is no print service to ask.
struct Cups {
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    using Server = const char* (*)();
    using GetDests2 = int (*)(void* http, void** dests);
    using FreeDests = void (*)(int count, void* dests);

    LastError lastError = nullptr;
    LastErrorString lastErrorString = nullptr;
    Server server = nullptr;
    GetDests2 getDests2 = nullptr;
    FreeDests freeDests = nullptr;

    bool loaded() const { return lastError && lastErrorString && server && getDests2 && freeDests; }
};

// Status codes of the printing protocol: below 0x0100 the request was
// taken, 0x0400 and up are the client's errors (the service answered),
// 0x0500 and up the server's.
constexpr int kSuccessfulUpTo = 0x00ff;
constexpr int kServerErrors = 0x0500;

const Cups& cups()
{
    static const Cups c = [] {
        Cups f;
#ifdef Q_OS_UNIX
        // The same copy of the library that Qt uses, so that its per-thread
        // last answer is the one Qt's job submission left.
        void* lib = dlopen("libcups.so.2", RTLD_NOW);
        if (!lib)
            return f;
        f.lastError = reinterpret_cast<Cups::LastError>(dlsym(lib, "cupsLastError"));
        f.lastErrorString = reinterpret_cast<Cups::LastErrorString>(dlsym(lib, "cupsLastErrorString"));
        f.server = reinterpret_cast<Cups::Server>(dlsym(lib, "cupsServer"));
        f.getDests2 = reinterpret_cast<Cups::GetDests2>(dlsym(lib, "cupsGetDests2"));
        f.freeDests = reinterpret_cast<Cups::FreeDests>(dlsym(lib, "cupsFreeDests"));
#endif
        return f;
    }();
    return c;
}

bool serviceSetUp(const Cups& c)
{
    if (!qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        return true;
    const QString server = QString::fromLocal8Bit(c.server());
    // The library's own defaults; anything else was named in its configuration.
    const bool defaultServer = server == QLatin1String("localhost") ||
                               server == QLatin1String("/run/cups/cups.sock") ||
                               server == QLatin1String("/var/run/cups/cups.sock");
    if (!defaultServer)
        return true;
    if (server.startsWith(QLatin1Char('/')) && QFileInfo::exists(server))
        return true;
    const QStringList sbin = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                              QStringLiteral("/sbin")};
    return !QStandardPaths::findExecutable(QStringLiteral("cupsd"), sbin).isEmpty();
}

std::optional<State>& overridden()
{
    static std::optional<State> fixed;
    return fixed;
}

} // namespace

void overrideState(std::optional<State> fixed)
{
    overridden() = fixed;
}

State state()
{
    if (overridden())
        return *overridden();
    const Cups& c = cups();
    if (!c.loaded())
        return State::Absent;
    void* dests = nullptr;
    const int count = c.getDests2(nullptr, &dests);
    c.freeDests(count, dests);
    if (count > 0 || c.lastError() < kServerErrors)
        return State::Answering;
    return serviceSetUp(c) ? State::Unreachable : State::Absent;
}

QString lastRequestFailure()
{
    const Cups& c = cups();
    if (!c.loaded())
        return {};
    const int status = c.lastError();
    if (status <= kSuccessfulUpTo)
        return {};
    // A connection lost on the way leaves a status without words (the
    // library then reports errno 0 as "Success").
    const char* text = c.lastErrorString();
    QString why = QString::fromLocal8Bit(text ? text : "");
    if (why.isEmpty() || why == QString::fromLocal8Bit(std::strerror(0)))
        why = QStringLiteral("no answer");
    return QStringLiteral("%1, status 0x%2").arg(why).arg(status, 4, 16, QLatin1Char('0'));
}

} // namespace platform::printservice
