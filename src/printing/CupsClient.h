#pragma once

#include "printing/PrintService.h"

namespace platform::printservice {

// The module that talks to the print service through libcups, kept apart
// so that libcups (and GnuTLS, Kerberos and Avahi behind it) is loaded only
// when the print service is first asked. Its one entry point, named
// kCupsClientEntry, has the type CupsClientEntry and returns the module's
// one client, which lives as long as the process.
inline constexpr const char* kCupsModule = "libnumivo_cups.so";
inline constexpr const char* kCupsClientEntry = "numivoCupsClient";

// What PrintService.h offers, less what the program keeps itself (the
// timeout setting, the fixed state for tests, the last job). Every call is
// given the time one connection or one answer may take.
class CupsClient {
  public:
    virtual ~CupsClient() = default;
    virtual State state(const QByteArray& server, int timeoutMs) = 0;
    virtual Queues queues(int timeoutMs) = 0;
    virtual Queue queue(const QString& name, const QByteArray& server, int timeoutMs) = 0;
    virtual QByteArray currentServer() = 0;
    virtual JobResult submit(const JobRequest& request, int timeoutMs) = 0;
    virtual QMap<QString, QString> jobAttributes(int jobId, const QStringList& names,
                                                 const QByteArray& server, int timeoutMs) = 0;
    virtual void keepQtAwayFromService() = 0;
};

using CupsClientEntry = CupsClient* (*)();

} // namespace platform::printservice
