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
// table holds a text for the current language; the program's own texts
// (lang/ProgramTexts) fill the gaps and give every description.
void applyAccessibleTexts(frmEuro& w, int16_t langNo);

// What the preview shows, as its name: "6 × 5 EUR, front, page 1 of 1",
// or just "Preview" before anything is drawn. A screen reader asks for it
// at the moment it reads the preview, so it follows every redraw; the
// language is the one the window's texts were last applied in.
QString previewName(const frmEuro& w, int16_t langNo);

// Gives the main window the role of a frame (a plain widget as a window
// has none), the preview the role of a picture, and the options an action
// that really chooses. Interfaces are made once per control and kept, so
// this runs before the window's controls are made.
void installAccessibleRoles();

// A language-table caption or tooltip as a name: "&Vorderseite:" gives
// "Vorderseite", "Druckereinstellungen..." gives "Druckereinstellungen".
QString plainName(const QString& caption);

} // namespace app
