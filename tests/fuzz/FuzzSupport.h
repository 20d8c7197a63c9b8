#pragma once

#include "runtime/Trap.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Shared pieces of the fuzz targets. A finding is an abort with a message:
// libFuzzer then keeps the input that caused it.
namespace fuzz {

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);              \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// A text made of the input read as UTF-16 (any code unit, lone surrogates
// included), so every character the program may meet can turn up.
inline QString utf16(const uint8_t* data, size_t size)
{
    return QString(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
}

// Every report is answered with "leave the procedure", as a user who
// cancels would; the number of reports is kept for the checks.
class CancelReporter : public rt::Reporter {
  public:
    CancelReporter() { rt::installReporter(this); }
    ~CancelReporter() override { rt::installReporter(nullptr); }
    int16_t OnError(const QString&, const QString&) override
    {
        ++reports;
        return rt::AnswerCancel;
    }
    int reports = 0;
};

// A folder of our own for the files a target reads, made once per process.
inline QString scratchFolder()
{
    static const QString folder = [] {
        QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/numivo-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        return QString::fromLocal8Bit(pattern);
    }();
    return folder;
}

inline void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
               static_cast<qint64>(size));
}

} // namespace fuzz
