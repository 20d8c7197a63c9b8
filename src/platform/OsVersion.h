#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {

// Platform ids of the version record. The first three are the classic
// Windows families; Linux has an id of its own.
enum OsPlatformId : uint32_t {
    PlatformWin32s = 0,
    PlatformWin32Windows = 1,
    PlatformWin32NT = 2,
    PlatformLinux = 4,
    PlatformUnknown = 0xFFFFFFFFu,
};

// The operating system's version in the shape of the classic version record:
// numbers plus an additional text of 128 8-bit characters (Windows-1252),
// NUL-terminated when it is shorter than the field.
struct OsVersionInfo {
    uint32_t size = 148;
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    uint32_t platformId = PlatformUnknown;
    char additional[128] = {};
};

// Fills the record from what QSysInfo says of the running system: the
// kernel release's first three numbers and the system's pretty name (on
// Linux the distribution's PRETTY_NAME). False when the kernel release has
// no number; the record then keeps its unknown platform id.
bool osVersion(OsVersionInfo& info);
// Tests answer the query themselves; nullptr restores the real one.
void setOsVersionQuery(std::function<bool(OsVersionInfo&)> query);

// "Win32s", "Windows 95", "Windows NT", "Linux"; empty for other ids.
QString platformName(uint32_t platformId);

// Reads up to three dot-separated numbers from the start of a kernel release
// such as "6.1.0-18-amd64"; missing ones stay 0. False without a first number.
bool parseKernelRelease(const QByteArray& release, uint32_t& major, uint32_t& minor, uint32_t& build);
// The PRETTY_NAME value of an os-release file, unquoted; empty when absent
// (the value QSysInfo::prettyProductName() gives on Linux).
QString prettyNameFromOsRelease(const QByteArray& contents);
// Stores a text into the additional field: Windows-1252, at most 127
// characters, NUL-terminated.
void setAdditionalText(OsVersionInfo& info, const QString& text);

} // namespace platform
