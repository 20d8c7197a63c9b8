#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace platform {
struct OsVersionInfo;
}

// The error protocol as a text built from data alone: what the error report
// shows, logs, prints, saves and mails. No widget is involved, so the text is
// the same whichever way the data reached the reporter.
namespace errors {

// The protocol's line end, in every copy of it (log, file, print, mail).
inline const QString kCrLf = QStringLiteral("\r\n");

// The captions of the dialog's frames and error labels; the protocol repeats
// them as its headings.
inline constexpr const char* kProgInfoCaption = "Programm-Info:";
inline constexpr const char* kErrorCaption = "Fehlerbeschreibung / error description:";
inline constexpr const char* kCallStackCaption = "CallStack:";
inline constexpr std::array<const char*, 4> kErrorTitles{
    "Fehler-Nr / error :", "Modul:", "Prozedur / procedure:", "Zeile / Line:"};

// The three system lines' values.
struct SystemLines {
    QString platform; // "Linux"; empty for an unknown platform
    QString version;  // "major.minor"
    QString build;    // the build number, three blanks and the additional text
};

// Everything a protocol tells.
struct ProtocolData {
    QString progInfo;             // the program-info line
    std::array<QString, 4> error; // error, module, procedure and line, as shown
    QDateTime when;               // the moment the protocol is taken
    QStringList callStack;        // newest entry first
    SystemLines system;
};

// The system lines of an operating-system version record.
SystemLines systemLines(const platform::OsVersionInfo& os);

// The text of `s` before its first NUL; empty when it has none.
QString textBeforeNul(const QString& s);

// The protocol: lines separated and ended by CR LF.
QString protocolText(const ProtocolData& data);

} // namespace errors
