#pragma once

#include <QString>
#include <cstdint>

namespace app {

class frmEuro;

// Names and descriptions that screen readers announce for the main
// window's controls. The toolbar buttons show icons only, and the options
// repeat the same captions under "front" and "back", so what a control is
// has to be told in words of its own.
//
// A name comes from the language table (the tooltip or caption the window
// shows, without its access-key "&" and trailing "..." or ":") where the
// table holds a text for the current language; the texts of our own below
// fill the gaps and give every description.
void applyAccessibleTexts(frmEuro& w, int16_t langNo);

// Our own texts, in German, English, Spanish and Italian. Unknown
// languages get the English ones: a control without a name is unusable
// with a screen reader.
enum class AccessibleText {
    PrintName,
    PrintSettingsName,
    EndName,
    HelpName,
    FrontName,
    BackName,
    CopiesName,
    CoinsName,
    PreviewName,
    PrintDescription,
    PrintSettingsDescription,
    EndDescription,
    HelpDescription,
    LanguageDescription, // %1: the language's own name
    FrontDescription,    // %1: the note's value, "5 EUR"
    BackDescription,     // %1: the note's value
    CommonCoinsDescription,
    NationalCoinsDescription,
    CopiesDescription,
    PreviewDescription,
    OptionName, // %1: the caption, %2: the side
};
QString accessibleText(AccessibleText which, int16_t langNo);

// A language-table caption or tooltip as a name: "&Vorderseite:" gives
// "Vorderseite", "Druckereinstellungen..." gives "Druckereinstellungen".
QString plainName(const QString& caption);

} // namespace app
