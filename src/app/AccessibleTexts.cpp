#include "app/AccessibleTexts.h"

#include "app/frmEuro.h"
#include "lang/Allgemein.h"
#include "money/PreviewBox.h"
#include "money/Selection.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <limits>

namespace app {

namespace {

using Texts = std::array<const char*, 4>; // German, English, Spanish, Italian

// One row per text, in the order of AccessibleText.
constexpr Texts kTexts[] = {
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
    {"Zeigt das Programm auf %1", "Shows the program in %1", "Muestra el programa en %1",
     "Mostra il programma in %1"},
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
};
static_assert(std::size(kTexts) == static_cast<size_t>(AccessibleText::OptionName) + 1);

size_t languageOf(int16_t langNo)
{
    switch (langNo) {
    case 0:
        return 0;
    case 2000:
        return 2;
    case 3000:
        return 3;
    default:
        return 1;
    }
}

// The language table's text for `id` as a name, or `ours` where the table
// holds none for this language.
QString tableOr(int16_t langNo, int16_t id, AccessibleText ours)
{
    // A key beyond the 16-bit range is already reported once by Sprache
    // for the visible text; the name then falls back to our own text.
    if (langNo >= 0 && langNo <= std::numeric_limits<int16_t>::max() - id) {
        const QString text = plainName(lang::GetLang(static_cast<int16_t>(langNo + id)));
        if (!text.isEmpty())
            return text;
    }
    return accessibleText(ours, langNo);
}

void name(QWidget* w, const QString& name, const QString& description)
{
    w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

} // namespace

QString accessibleText(AccessibleText which, int16_t langNo)
{
    return QString::fromUtf8(kTexts[static_cast<size_t>(which)][languageOf(langNo)]);
}

QString plainName(const QString& caption)
{
    QString s = caption.trimmed();
    // "&&" is a literal ampersand; a single "&" marks the access key.
    s.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    while (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(':')) || s.endsWith(QChar(0x2026)))
        s.chop(1);
    return s.trimmed();
}

void applyAccessibleTexts(frmEuro& w, int16_t langNo)
{
    using T = AccessibleText;
    auto ours = [&](T which) { return accessibleText(which, langNo); };

    name(w.PicBut[frmEuro::kPrintCommand], tableOr(langNo, 103, T::PrintName), ours(T::PrintDescription));
    name(w.PicBut[frmEuro::kPrinterSetupCommand], tableOr(langNo, 104, T::PrintSettingsName),
         ours(T::PrintSettingsDescription));
    name(w.PicBut[frmEuro::kEndCommand], tableOr(langNo, 105, T::EndName), ours(T::EndDescription));
    name(w.PicBut[frmEuro::kHelpCommand], tableOr(langNo, 134, T::HelpName), ours(T::HelpDescription));
    for (int i = frmEuro::kGermanCommand; i <= frmEuro::kItalianCommand; ++i) {
        // The language buttons' tooltips are each language's own name.
        const QString language = w.PicBut[i]->toolTip();
        name(w.PicBut[i], language, ours(T::LanguageDescription).arg(language));
    }

    const QString front = tableOr(langNo, 106, T::FrontName);
    const QString back = tableOr(langNo, 107, T::BackName);
    const QString coins = tableOr(langNo, 139, T::CoinsName);
    for (int16_t i = 0; i < money::Selection::kCount; ++i) {
        const money::Selection sel(i);
        if (!sel.isNote())
            continue;
        const QString value = w.optIndex[static_cast<size_t>(i)]->text().trimmed();
        const bool isFront = sel.face() == money::Selection::Face::Front;
        name(w.optIndex[static_cast<size_t>(i)], ours(T::OptionName).arg(value, isFront ? front : back),
             ours(isFront ? T::FrontDescription : T::BackDescription).arg(value));
    }
    using money::Selection;
    name(w.optIndex[static_cast<size_t>(Selection::commonCoinSides().index())],
         ours(T::OptionName).arg(coins, front), ours(T::CommonCoinsDescription));
    name(w.optIndex[static_cast<size_t>(Selection::nationalCoinSides().index())],
         ours(T::OptionName).arg(coins, back), ours(T::NationalCoinsDescription));

    name(w.txtCopy, tableOr(langNo, 108, T::CopiesName), ours(T::CopiesDescription));
    name(w.Bild, ours(T::PreviewName), ours(T::PreviewDescription));
}

} // namespace app
