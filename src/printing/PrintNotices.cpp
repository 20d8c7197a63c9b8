/*
 * Holds the print texts shown to the user in four languages and returns one as a QString, picked
 * by notice and language number. Rows follow the order of PrintNotice, and the %1 markers are left
 * for the caller to fill with arg().
 */
#include "printing/PrintNotices.h"

#include <array>

namespace platform {

namespace {

// Rows in the order of PrintNotice; columns German, English, Spanish, Italian.
using Row = std::array<const char*, 4>;
// Indexed by static_cast<int>(notice), so a new PrintNotice enumerator needs its row at the same
// position here; each row holds exactly four columns, in the language numbering of printNotice.
const Row kNotices[] = {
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

} // namespace

QString printNotice(PrintNotice notice, int language)
{
    // A language outside 0 to 3, such as -1 or 4, falls back to column 1, English; notice must be
    // one of the listed enumerators, since it indexes the table directly.
    const int column = language >= 0 && language < 4 ? language : 1;
    return QString::fromUtf8(kNotices[static_cast<int>(notice)][static_cast<size_t>(column)]);
}

} // namespace platform
