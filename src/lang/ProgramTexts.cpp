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
};
static_assert(std::size(kTexts) == static_cast<size_t>(ProgramText::SavedAsPdf) + 1,
              "one row of texts per ProgramText");

constexpr Row kCodes = {"de", "en", "es", "it"};
constexpr Row kOwnNames = {"Deutsch", "English", "Espa\u00F1ol", "Italiano"};

} // namespace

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
    return QString::fromLatin1(kCodes[static_cast<size_t>(language)]);
}

QString ownName(Language language)
{
    return QString::fromUtf8(kOwnNames[static_cast<size_t>(language)]);
}

QString programText(ProgramText which, Language language)
{
    return QString::fromUtf8(kTexts[static_cast<size_t>(which)][static_cast<size_t>(language)]);
}

QString programText(ProgramText which, int16_t langNo)
{
    return programText(which, languageOf(langNo).value_or(Language::English));
}

ProgramText showIn(Language language)
{
    constexpr ProgramText kShowIn[] = {ProgramText::ShowInGerman, ProgramText::ShowInEnglish,
                                       ProgramText::ShowInSpanish, ProgramText::ShowInItalian};
    return kShowIn[static_cast<size_t>(language)];
}

} // namespace lang
