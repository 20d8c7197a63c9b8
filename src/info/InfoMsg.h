#pragma once

namespace info {

// The notice shown before every print run: the text of the current
// language's notice file ("deu.txt", "eng.txt", "spa.txt" or "ita.txt") in
// a message box with the information icon. The file is looked for in the
// current folder, then in the program's own folder, where it ships. A
// missing or empty file is reported; the caller goes on either way.
void infoMsg();

} // namespace info
