#pragma once

#include <QString>

namespace platform {

// The print service's words to the user, in the interface's four languages.
enum class PrintNotice {
    // Told before a job when the printer set-up asked for something Numivo
    // does not print with; %1 lists those choices.
    OneSideAtFullSize,
    // The choices named in that list; %1 is the number of pages per sheet.
    TwoSided,
    PagesPerSheet,
    Scaling,
    // Shown while a job is handed over to the print service.
    Sending,
};

// `language` is 0 German, 1 English, 2 Spanish, 3 Italian; anything else
// gets English.
QString printNotice(PrintNotice notice, int language);

} // namespace platform
