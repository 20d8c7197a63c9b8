#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit text of the program's files: Windows-1252 ("ANSI"), the same
// bytes on every platform. Characters outside it become "?".
namespace rt {

QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

} // namespace rt
