#pragma once

#include <QString>

// Where protocols are kept: the error log "<program>.EPT", only ever appended
// to, and a saved protocol "<program>.ERR". Both go to the program's folder
// when it is the user's own (a build beside its sources); to the per-user
// data folder when the program's folder belongs to the system (an installed
// program, under /usr or not owned by the user, even when run as root) or
// takes no files.
namespace errors {

// Appends the protocol and a blank line to the error log, in Windows-1252.
// False when neither folder takes it.
bool appendToLog(const QString& protocol);

// Where a saved protocol goes; empty when no folder can be written.
QString savedProtocolPath();

// Replaces the file at `path` with the protocol, whole or not at all; on
// failure returns false and says why in `error`.
bool writeProtocol(const QString& path, const QString& protocol, QString& error);

} // namespace errors
