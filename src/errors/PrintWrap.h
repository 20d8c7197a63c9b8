#pragma once

#include <QString>
#include <QStringList>

namespace errors {

// Breaks a protocol into printer lines. Every line of the protocol, plus one
// empty line after its last CR LF, becomes one printed line ending in a blank,
// or several when its words (each up to and including the blank after it)
// add up to more than 73 characters; the continuation lines start with 20
// blanks that do not count towards the 73. A word longer than that is never
// cut. Tabs stay inside words.
QStringList wrapForPrinter(const QString& protocol);

} // namespace errors
