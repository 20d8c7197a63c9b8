/*
 * Holds the class-set and Save-as-PDF texts as a fixed table with one row per ClassSetText and one
 * column per language, and returns one cell as a QString. classSetText turns LangNo into a column
 * index, so callers pass the thousands offset rather than a column number, and any LangNo that is
 * not one of the four offsets gets the English column. The rows are UTF-8 literals with non-ASCII
 * letters written as universal character names. Each call decodes its literal anew with
 * QString::fromUtf8, and nothing is cached.
 */
#include "lang/ClassSetTexts.h"

#include <array>

namespace lang {

namespace {

using Texts = std::array<const char*, 4>; // German, English, Spanish, Italian

// One row per text, in the order of ClassSetText.
constexpr Texts kTexts[] = {
    {"Als PDF speichern", "Save as PDF", "Guardar como PDF", "Salva come PDF"},
    {"Speichert das Blatt der gew\u00E4hlten Seite, in der Zahl der Kopien, als PDF-Datei",
     "Saves the sheet of the chosen side, in the number of copies set, as a PDF file",
     "Guarda la hoja de la cara elegida, con el n\u00FAmero de copias indicado, como archivo PDF",
     "Salva il foglio del lato scelto, nel numero di copie indicato, come file PDF"},
    {"Klassensatz", "Class set", "Juego para la clase", "Set per la classe"},
    {"Druckt oder speichert das Spielgeld f\u00FCr eine ganze Klasse in einem Durchgang",
     "Prints or saves the play money for a whole class in one run",
     "Imprime o guarda el dinero de juego para toda una clase de una vez",
     "Stampa o salva il denaro finto per tutta una classe in una volta"},
    {"Als PDF speichern", "Save as PDF", "Guardar como PDF", "Salva come PDF"},
    {"PDF-Dateien (*.pdf)", "PDF files (*.pdf)", "Archivos PDF (*.pdf)", "File PDF (*.pdf)"},
    {"Gespeichert als:\n%1", "Saved as:\n%1", "Guardado como:\n%1", "Salvato come:\n%1"},
    {"Klassensatz", "Class set", "Juego para la clase", "Set per la classe"},
    {"Sch\u00FCler:", "Pupils:", "Alumnos:", "Alunni:"},
    {"Scheine je Sch\u00FCler", "Notes per pupil", "Billetes por alumno", "Banconote per alunno"},
    {"M\u00FCnzstreifen je Sch\u00FCler", "Coin strips per pupil", "Tiras de monedas por alumno",
     "Strisce di monete per alunno"},
    {"Gemeinsame Seiten:", "Common sides:", "Caras comunes:", "Facce comuni:"},
    {"Nationale Seiten:", "National sides:", "Caras nacionales:", "Facce nazionali:"},
    {"Seiten der Scheine", "Sides of the notes", "Caras de los billetes", "Lati delle banconote"},
    {"Vorderseiten", "Fronts", "Anversos", "Fronti"},
    {"R\u00FCckseiten", "Backs", "Reversos", "Retri"},
    {"Beide, auf getrennten Bl\u00E4ttern", "Both, on separate sheets", "Ambas, en hojas separadas",
     "Entrambi, su fogli separati"},
    {"Anordnung", "Layout", "Disposici\u00F3n", "Disposizione"},
    {"Eine Spalte, wie im Fenster", "One column, as in the window", "Una columna, como en la ventana",
     "Una colonna, come nella finestra"},
    {"Blatt f\u00FCllen (spart Papier)", "Fill the sheet (saves paper)", "Llenar la hoja (ahorra papel)",
     "Riempire il foglio (risparmia carta)"},
    {"%1 Bl\u00E4tter %2", "%1 sheets of %2", "%1 hojas %2", "%1 fogli %2"},
    {"%1 mit Vorderseiten, %2 mit R\u00FCckseiten, %3 mit M\u00FCnzen",
     "%1 of fronts, %2 of backs, %3 of coins", "%1 de anversos, %2 de reversos, %3 de monedas",
     "%1 di fronti, %2 di retri, %3 di monete"},
    {"Passt nicht auf das Papier: %1", "Does not fit on the paper: %1", "No cabe en el papel: %1",
     "Non entra nel foglio: %1"},
    {"Nichts gew\u00E4hlt", "Nothing chosen", "Nada elegido", "Niente scelto"},
    {"Drucken", "Print", "Imprimir", "Stampa"},
    {"Als PDF speichern...", "Save as PDF...", "Guardar como PDF...", "Salva come PDF..."},
    {"Schlie\u00DFen", "Close", "Cerrar", "Chiudi"},
    {"Drucker: %1", "Printer: %1", "Impresora: %1", "Stampante: %1"},
    {"Kein Drucker eingerichtet: Drucken speichert eine PDF-Datei",
     "No printer installed: printing saves a PDF file",
     "No hay impresora instalada: imprimir guarda un archivo PDF",
     "Nessuna stampante installata: la stampa salva un file PDF"},
    {"Blatt %1 von %2", "Sheet %1 of %2", "Hoja %1 de %2", "Foglio %1 di %2"},
    {"Wird gedruckt oder geschrieben...", "Sending or writing...", "Enviando o escribiendo...",
     "Invio o scrittura..."},
    {"Abbrechen", "Cancel", "Cancelar", "Annulla"},
    {"Numivo Klassensatz", "Numivo class set", "Numivo juego para la clase", "Numivo set per la classe"},
};

// The row count is checked against the last enumerator plus one. ClassSetFileName must therefore
// stay the last ClassSetText, and each new enumerator needs its row at the same position. A row
// added without its enumerator fails this check. A row put in the wrong place does not fail it,
// but it shifts every later text onto the wrong name.
static_assert(std::size(kTexts) == static_cast<size_t>(ClassSetText::ClassSetFileName) + 1,
              "one row per ClassSetText");

} // namespace

// Builds a new QString from the static literal on each call. `which` indexes the table directly,
// so it must be one of the enumerators.
QString classSetText(ClassSetText which, int16_t langNo)
{
    // Only 0, 1000, 2000 and 3000 pick their own column: LangNo / 1000 gives 0 to 3. Any other
    // value picks column 1, English. For example, 2000 gives column 2, Spanish. 1500 fails the
    // modulo test and -1000 fails the range test, so both give English. The range test comes
    // first, so a negative remainder never decides the column.
    const int language = langNo >= 0 && langNo <= 3000 && langNo % 1000 == 0 ? langNo / 1000 : 1;
    return QString::fromUtf8(kTexts[static_cast<size_t>(which)][static_cast<size_t>(language)]);
}

} // namespace lang
