/*
 * Fills an OsVersionInfo from the running kernel's release string and the product name, or from a
 * query that tests install instead. The fields are reset first, so anything not found stays zero
 * or empty. parseKernelRelease() and prettyNameFromOsRelease() are the parsers, exposed for
 * callers with their own text. setAdditionalText() writes text into the fixed additional array as
 * NUL-terminated bytes.
 */
#include "platform/OsVersion.h"

#include "runtime/Ansi.h"

#include <QList>
#include <QSysInfo>
#include <cstring>

namespace platform {

namespace {
std::function<bool(OsVersionInfo&)>& queryOverride()
{
    static std::function<bool(OsVersionInfo&)> q;
    return q;
}

// Reads decimal digits, clamping at 0xFFFFFFFF, so "4294967296" gives 4294967295. With no digit at
// pos it returns false and leaves pos and value unchanged.
bool readNumber(const QByteArray& text, qsizetype& pos, uint32_t& value)
{
    const qsizetype start = pos;
    uint64_t v = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + static_cast<uint64_t>(text[pos] - '0');
        // Clamping at each step keeps v below 0xFFFFFFFF * 10 + 9, which fits in 64 bits.
        if (v > 0xFFFFFFFFu)
            v = 0xFFFFFFFFu;
        ++pos;
    }
    if (pos == start)
        return false;
    value = static_cast<uint32_t>(v);
    return true;
}

// Strips one pair of matching quotes. Inside double quotes a backslash keeps the byte after it, so
// "A \"B\"" becomes A "B"; single quotes keep every byte as it is. A backslash at the very end is
// kept.
QString unquote(const QByteArray& raw)
{
    const QByteArray v = raw.trimmed();
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        QByteArray out;
        const QByteArray inner = v.mid(1, v.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            if (inner[i] == '\\' && i + 1 < inner.size() && v.front() == '"')
                ++i;
            out += inner[i];
        }
        return QString::fromUtf8(out);
    }
    return QString::fromUtf8(v);
}

} // namespace

bool osVersion(OsVersionInfo& info)
{
    info = OsVersionInfo{};
    if (queryOverride())
        return queryOverride()(info);
    uint32_t major = 0, minor = 0, build = 0;
    // A release such as "3.2.1-abc" gives 3, 2 and 1. Only a release that does not start with a
    // digit fails.
    if (!parseKernelRelease(QSysInfo::kernelVersion().toLatin1(), major, minor, build))
        return false;
    info.major = major;
    info.minor = minor;
    info.build = build;
    // On other kernels platformId keeps its reset value.
    if (QSysInfo::kernelType() == QLatin1String("linux"))
        info.platformId = PlatformLinux;
    // On Linux the os-release file's PRETTY_NAME.
    setAdditionalText(info, QSysInfo::prettyProductName());
    return true;
}

void setOsVersionQuery(std::function<bool(OsVersionInfo&)> query)
{
    queryOverride() = std::move(query);
}

QString platformName(uint32_t platformId)
{
    switch (platformId) {
    case PlatformWin32s:
        return QStringLiteral("Win32s");
    case PlatformWin32Windows:
        return QStringLiteral("Windows 95");
    case PlatformWin32NT:
        return QStringLiteral("Windows NT");
    case PlatformLinux:
        return QStringLiteral("Linux");
    default:
        return {};
    }
}

bool parseKernelRelease(const QByteArray& release, uint32_t& major, uint32_t& minor, uint32_t& build)
{
    major = minor = build = 0;
    qsizetype pos = 0;
    if (!readNumber(release, pos, major))
        return false;
    // Missing parts stay 0, so "7" and "7.x" both give 7, 0, 0 and succeed.
    if (pos < release.size() && release[pos] == '.') {
        ++pos;
        if (readNumber(release, pos, minor) && pos < release.size() && release[pos] == '.') {
            ++pos;
            readNumber(release, pos, build);
        }
    }
    return true;
}

QString prettyNameFromOsRelease(const QByteArray& contents)
{
    QString found;
    // When several lines set PRETTY_NAME, the last one wins. mid(12) skips the twelve characters
    // of "PRETTY_NAME=".
    for (const QByteArray& rawLine : contents.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith("PRETTY_NAME="))
            found = unquote(line.mid(12));
    }
    return found;
}

void setAdditionalText(OsVersionInfo& info, const QString& text)
{
    // The text is cut to one byte less than the array, and the memset clears the rest, so a NUL
    // follows the copied bytes.
    const QByteArray bytes = rt::toAnsi(text).left(sizeof(info.additional) - 1);
    std::memset(info.additional, 0, sizeof(info.additional));
    std::memcpy(info.additional, bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace platform
