/*
 * Holds the texts of the main window and its dialogs in four languages, as one table with a row
 * per ProgramText and a column per Language, plus each language's code and its name in itself.
 * languageOf turns a LangNo into a Language. programText with a LangNo falls back to English for
 * any value it does not know, while the Language overloads take the column directly. Each lookup
 * decodes a UTF-8 literal into a fresh QString, so a change of LangNo shows in the next call with
 * no cache to clear. The column index is the Language value itself, so the enum's order must match
 * the columns: German, English, Spanish, Italian.
 */
#include "lang/ProgramTexts.h"

#include <array>
#include <iterator>

namespace lang {

namespace {

using Row = std::array<const char*, 4>; // German, English, Spanish, Italian

// One row per text, in the order of ProgramText.
constexpr Row kTexts[] = {
    {"Drucken", "Print", "Imprimir", "Stampa"},
    {"Druckereinstellungen", "Printer settings", "Configurar impresora", "Impostazioni stampante"},
    {"Programm beenden", "End program", "Fin del programa", "Finire il gioco"},
    {"Hilfe", "Help", "Ayuda", "Aiuto"},
    {"Vorderseite", "Front", "Anverso", "Fronte"},
    {"R\u00FCckseite", "Back", "Reverso", "Retro"},
    {"Kopien", "Copies", "Copias", "Copie"},
    {"M\u00FCnzen", "Coins", "Monedas", "Monete"},
    {"Vorschau", "Preview", "Vista previa", "Anteprima"},

    {"Druckt ein Blatt der gew\u00E4hlten Seite, in der Zahl der Kopien",
     "Prints one sheet of the chosen side, in the number of copies set",
     "Imprime una hoja de la cara elegida, con el n\u00FAmero de copias indicado",
     "Stampa un foglio del lato scelto, nel numero di copie indicato"},
    {"W\u00E4hlt den Drucker und das Papier", "Chooses the printer and the paper",
     "Elige la impresora y el papel", "Sceglie la stampante e la carta"},
    {"Beendet das Programm", "Ends the program", "Cierra el programa", "Chiude il programma"},
    {"\u00D6ffnet das Hilfemen\u00FC: Homepage, E-Mail und \u00DCber",
     "Opens the help menu: home page, email and about",
     "Abre el men\u00FA de ayuda: p\u00E1gina web, correo y acerca de",
     "Apre il menu di aiuto: sito web, posta elettronica e informazioni"},
    {"Zeigt das Programm auf Deutsch", "Shows the program in German", "Muestra el programa en alem\u00E1n",
     "Mostra il programma in tedesco"},
    {"Zeigt das Programm auf Englisch", "Shows the program in English", "Muestra el programa en ingl\u00E9s",
     "Mostra il programma in inglese"},
    {"Zeigt das Programm auf Spanisch", "Shows the program in Spanish", "Muestra el programa en espa\u00F1ol",
     "Mostra il programma in spagnolo"},
    {"Zeigt das Programm auf Italienisch", "Shows the program in Italian", "Muestra el programa en italiano",
     "Mostra il programma in italiano"},
    {"Die Vorderseite des Scheins zu %1", "The front of the %1 note", "El anverso del billete de %1",
     "Il fronte della banconota da %1"},
    {"Die R\u00FCckseite des Scheins zu %1", "The back of the %1 note", "El reverso del billete de %1",
     "Il retro della banconota da %1"},
    {"Die gemeinsamen Seiten der acht Euro-M\u00FCnzen", "The common sides of the eight euro coins",
     "Las caras comunes de las ocho monedas de euro", "Le facce comuni delle otto monete in euro"},
    {"Die nationalen Seiten der M\u00FCnzen aus zw\u00F6lf L\u00E4ndern",
     "The national sides of the coins of twelve countries",
     "Las caras nacionales de las monedas de doce pa\u00EDses",
     "Le facce nazionali delle monete di dodici paesi"},
    {"Wie viele Kopien gedruckt werden, 1 bis 10", "How many copies are printed, 1 to 10",
     "Cu\u00E1ntas copias se imprimen, de 1 a 10", "Quante copie vengono stampate, da 1 a 10"},
    {"Die Seite, wie sie gedruckt wird", "The page as it will be printed",
     "La p\u00E1gina tal como se imprimir\u00E1", "La pagina come verr\u00E0 stampata"},
    {"%1, %2", "%1, %2", "%1, %2", "%1, %2"},

    {"%1 \u00D7 %2, %3, Seite 1 von 1", "%1 \u00D7 %2, %3, page 1 of 1",
     "%1 \u00D7 %2, %3, p\u00E1gina 1 de 1", "%1 \u00D7 %2, %3, pagina 1 di 1"},
    {"Vorderseite", "front", "anverso", "fronte"},
    {"R\u00FCckseite", "back", "reverso", "retro"},

    {"Werkzeugleiste", "Toolbar", "Barra de herramientas", "Barra degli strumenti"},
    {"Schatten der Seite", "Shadow of the page", "Sombra de la p\u00E1gina", "Ombra della pagina"},
    {"Auswahl und Kopien", "Choice and copies", "Selecci\u00F3n y copias", "Scelta e copie"},
    {"\u00DCber Numivo", "About Numivo", "Acerca de Numivo", "Informazioni su Numivo"},

    {"Es ist kein Drucker eingerichtet. Die Seite wurde als PDF-Datei gespeichert:\n%1",
     "No printer is installed. The page was saved as a PDF file:\n%1",
     "No hay ninguna impresora instalada. La p\u00E1gina se ha guardado como archivo PDF:\n%1",
     "Nessuna stampante installata. La pagina \u00E8 stata salvata come file PDF:\n%1"},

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

    {"Numivo druckt nur einseitig, eine Seite pro Blatt und mit 100 %, damit die Scheine genau 70 % "
     "ihrer echten Gr\u00F6\u00DFe haben. Ihre Wahl in der Druckereinrichtung (%1) wird nicht verwendet: "
     "Beidseitig gedruckte Banknotenbilder in dieser Gr\u00F6\u00DFe sind als Nachbildung nicht erlaubt, "
     "und eine verkleinerte oder mehrfach auf ein Blatt gedruckte Seite hat nicht mehr die richtigen "
     "Gr\u00F6\u00DFen und Schnittlinien.",
     "Numivo prints one side only, one page per sheet, at 100 %, so that the notes come out at exactly "
     "70 % of their real size. Your choice in the printer set-up (%1) is not used: banknote pictures "
     "printed on both sides at this size are not allowed as reproductions, and a page that is scaled or "
     "printed several to a sheet no longer has the right sizes and cut lines.",
     "Numivo imprime solo por una cara, una p\u00E1gina por hoja y al 100 %, para que los billetes salgan "
     "exactamente al 70 % de su tama\u00F1o real. No se usa su elecci\u00F3n en la configuraci\u00F3n de la "
     "impresora (%1): las im\u00E1genes de billetes impresas por las dos caras a este tama\u00F1o no "
     "est\u00E1n "
     "permitidas como reproducciones, y una p\u00E1gina escalada o impresa varias por hoja ya no tiene los "
     "tama\u00F1os ni las l\u00EDneas de corte correctos.",
     "Numivo stampa solo su un lato, una pagina per foglio e al 100 %, perch\u00E9 le banconote risultino "
     "esattamente al 70 % della loro grandezza reale. La scelta fatta nelle impostazioni della stampante "
     "(%1) non viene usata: le immagini di banconote stampate su entrambi i lati a questa grandezza non "
     "sono ammesse come riproduzioni, e una pagina ridimensionata o stampata pi\u00F9 volte su un foglio "
     "non ha pi\u00F9 le misure e le linee di taglio giuste."},
    {"beidseitig", "two-sided", "a doble cara", "fronte-retro"},
    {"%1 Seiten pro Blatt", "%1 pages per sheet", "%1 p\u00E1ginas por hoja", "%1 pagine per foglio"},
    {"Skalierung", "scaling", "escalado", "ridimensionamento"},
    {"Die Seite wird an den Drucker \u00FCbergeben \u2026", "Handing the page over to the printer \u2026",
     "Enviando la p\u00E1gina a la impresora \u2026", "Invio della pagina alla stampante \u2026"},
};
// The count is tied to Sending, the last row, so Sending must stay the last enumerator. A row
// added without its enumerator, or an enumerator without its row, fails this check. A row put in
// the wrong place passes it, but shifts every later text onto the wrong name.
static_assert(std::size(kTexts) == static_cast<size_t>(ProgramText::Sending) + 1,
              "one row of texts per ProgramText");

// Two-letter codes in column order. ownName's counterpart languageCode reads them with fromLatin1,
// which is enough for these plain ASCII letters.
constexpr Row kCodes = {"de", "en", "es", "it"};
// Each language's name in that language. The Spanish name holds a non-ASCII letter written as a
// universal character name, hence the UTF-8 decoding in ownName.
constexpr Row kOwnNames = {"Deutsch", "English", "Espa\u00F1ol", "Italiano"};

} // namespace

// Maps only the four exact thousands offsets to a Language. Every other value, such as 500, 1001
// or -1000, gives no language and leaves the fallback to the caller.
std::optional<Language> languageOf(int16_t langNo)
{
    switch (langNo) {
    case 0:
        return Language::German;
    case 1000:
        return Language::English;
    case 2000:
        return Language::Spanish;
    case 3000:
        return Language::Italian;
    default:
        return std::nullopt;
    }
}

QString languageCode(Language language)
{
    // Indexes the codes by the Language value, so the third enumerator, Spanish, gives "es"; this
    // holds only while the enum keeps the column order.
    return QString::fromLatin1(kCodes[static_cast<size_t>(language)]);
}

QString ownName(Language language)
{
    // Decoded with fromUtf8 so that the Spanish name keeps its n with tilde instead of two Latin-1
    // characters.
    return QString::fromUtf8(kOwnNames[static_cast<size_t>(language)]);
}

QString programText(ProgramText which, Language language)
{
    // The text picks the row and the language picks the column. Both index the arrays directly, so
    // each must be a real enumerator. Texts with %1, %2 or %3 come back with those places
    // unfilled, for the caller to fill with arg in the order the row's comment-free literal shows.
    return QString::fromUtf8(kTexts[static_cast<size_t>(which)][static_cast<size_t>(language)]);
}

QString programText(ProgramText which, int16_t langNo)
{
    // An unknown LangNo falls back to English. For example, 1500 makes languageOf return nothing,
    // value_or gives Language::English, and the English column is read. 3000 gives Italian and
    // reads the fourth column.
    return programText(which, languageOf(langNo).value_or(Language::English));
}

// Returns which ProgramText offers to show the program in the given language, so a caller can
// fetch that offer in the current language. For example, showIn(Language::German) gives
// ShowInGerman, and programText of that with LangNo 1000 reads "Shows the program in German".
ProgramText showIn(Language language)
{
    // Listed in the Language column order, German first, because the Language value indexes this
    // array. With any other order, each language would be paired with another language's text.
    constexpr ProgramText kShowIn[] = {ProgramText::ShowInGerman, ProgramText::ShowInEnglish,
                                       ProgramText::ShowInSpanish, ProgramText::ShowInItalian};
    return kShowIn[static_cast<size_t>(language)];
}

} // namespace lang
