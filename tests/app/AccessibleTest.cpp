// What a screen reader announces for the main window's controls, read the
// way assistive technology reads it: through QAccessible.
#include "app/frmEuro.h"
#include "lang/Globals.h"
#include "lang/ModResFiles.h"
#include "money/PreviewBox.h"
#include "support/FakeReporter.h"
#include "support/LanguageFile.h"
#include "support/QStringPrinting.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using app::frmEuro;

namespace {

QString accessible(QWidget* w, QAccessible::Text which)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(which) : QStringLiteral("<no interface>");
}
QString nameOf(QWidget* w)
{
    return accessible(w, QAccessible::Name);
}
QString descriptionOf(QWidget* w)
{
    return accessible(w, QAccessible::Description);
}

// Every control a user operates, with a label for messages.
std::vector<std::pair<QString, QWidget*>> controls(frmEuro& w)
{
    std::vector<std::pair<QString, QWidget*>> all;
    for (int i : {0, 1, 2, 3, 10, 11, 12, 13})
        all.emplace_back(QStringLiteral("PicBut(%1)").arg(i), w.PicBut[i]);
    for (int i = 0; i < 16; ++i)
        all.emplace_back(QStringLiteral("optIndex(%1)").arg(i), w.optIndex[i]);
    all.emplace_back(QStringLiteral("txtCopy"), w.txtCopy);
    all.emplace_back(QStringLiteral("Bild"), w.Bild);
    return all;
}

class AccessibleTexts : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        useLanguageFileIn(dir);
    }
    void TearDown() override
    {
        LangNo = 0;
        LangFile.clear();
    }
    void speak(frmEuro& w, int16_t langNo)
    {
        LangNo = langNo;
        w.Sprache();
    }

    QTemporaryDir dir;
    FakeReporter reporter;
};

// German and English, word for word: names from the window's own tooltips
// and captions, without access keys and dots; the options say which side.
TEST_F(AccessibleTexts, GermanAndEnglishNamesAndDescriptions)
{
    frmEuro w;
    struct Expect {
        QWidget* control;
        const char* de;
        const char* en;
    };
    const Expect names[] = {
        {w.PicBut[0], "Drucken", "Print"},
        {w.PicBut[1], "Druckereinstellungen", "Printer settings"},
        {w.PicBut[2], "Programm beenden", "Program end"},
        {w.PicBut[3], "Hilfe", "Help"},
        {w.PicBut[12], "Espa\u00F1ol", "Espa\u00F1ol"},
        {w.optIndex[0], "5 EUR, Vorderseite", "5 EUR, Front"},
        {w.optIndex[8], "10 EUR, R\u00FCckseite", "10 EUR, Back"},
        {w.optIndex[14], "M\u00FCnzen, Vorderseite", "Coins, Front"},
        {w.optIndex[15], "M\u00FCnzen, R\u00FCckseite", "Coins, Back"},
        {w.txtCopy, "Kopien", "Copies"},
        {w.Bild, "Vorschau", "Preview"}, // nothing drawn yet
    };
    const Expect descriptions[] = {
        {w.PicBut[0], "Druckt ein Blatt der gew\u00E4hlten Seite, in der Zahl der Kopien",
         "Prints one sheet of the chosen side, in the number of copies set"},
        {w.PicBut[11], "Zeigt das Programm auf Englisch", "Shows the program in English"},
        {w.PicBut[12], "Zeigt das Programm auf Spanisch", "Shows the program in Spanish"},
        {w.optIndex[8], "Die R\u00FCckseite des Scheins zu 10 EUR", "The back of the 10 EUR note"},
        {w.optIndex[15], "Die nationalen Seiten der M\u00FCnzen aus zw\u00F6lf L\u00E4ndern",
         "The national sides of the coins of twelve countries"},
        {w.txtCopy, "Wie viele Kopien gedruckt werden, 1 bis 10", "How many copies are printed, 1 to 10"},
        {w.Bild, "Die Seite, wie sie gedruckt wird", "The page as it will be printed"},
    };
    // German, English, and German again: every language change relabels.
    for (int16_t langNo : {int16_t{0}, int16_t{1000}, int16_t{0}}) {
        speak(w, langNo);
        for (const Expect& e : names)
            EXPECT_EQ(nameOf(e.control), QString::fromUtf8(langNo ? e.en : e.de)) << langNo;
        for (const Expect& e : descriptions)
            EXPECT_EQ(descriptionOf(e.control), QString::fromUtf8(langNo ? e.en : e.de)) << langNo;
    }
    EXPECT_TRUE(reporter.reports.empty());
}

// The language buttons of the toolbar relabel what the screen reader says.
TEST_F(AccessibleTexts, TheLanguageButtonsRelabel)
{
    frmEuro w;
    speak(w, 0);
    w.PicBut_click(11);
    EXPECT_EQ(nameOf(w.PicBut[3]), QStringLiteral("Help"));
    EXPECT_EQ(descriptionOf(w.PicBut[2]), QStringLiteral("Ends the program"));
    w.PicBut_click(10);
    EXPECT_EQ(nameOf(w.PicBut[3]), QStringLiteral("Hilfe"));
    EXPECT_EQ(descriptionOf(w.PicBut[2]), QStringLiteral("Beendet das Programm"));
}

// In every language every control has a name and a description, and no
// two options share a name. Italian leaves some tooltips and captions of
// the language table empty; the names fill in.
TEST_F(AccessibleTexts, EveryControlInEveryLanguage)
{
    frmEuro w;
    for (int16_t langNo : {int16_t{0}, int16_t{1000}, int16_t{2000}, int16_t{3000}}) {
        speak(w, langNo);
        QSet<QString> optionNames;
        for (const auto& [label, control] : controls(w)) {
            EXPECT_FALSE(nameOf(control).isEmpty()) << label.toStdString() << " " << langNo;
            EXPECT_FALSE(descriptionOf(control).isEmpty()) << label.toStdString() << " " << langNo;
            EXPECT_FALSE(nameOf(control).contains(QLatin1Char('&'))) << label.toStdString();
            if (label.startsWith(QLatin1String("optIndex")))
                optionNames.insert(nameOf(control));
        }
        EXPECT_EQ(optionNames.size(), 16) << langNo;
    }
    speak(w, 3000);
    EXPECT_EQ(nameOf(w.PicBut[0]), QStringLiteral("Stampa"));
    EXPECT_EQ(nameOf(w.PicBut[2]), QStringLiteral("Finire il gioco")); // from the language table
    EXPECT_EQ(nameOf(w.optIndex[7]), QStringLiteral("5 EUR, Retro"));
    EXPECT_EQ(nameOf(w.txtCopy), QStringLiteral("Copie"));
}

// The window is a frame named by its title, and the frames inside it say
// what they are; the preview names what it shows, in the window's language.
TEST_F(AccessibleTexts, TheWindowAndItsFramesAreNamedAndThePreviewSaysWhatItShows)
{
    frmEuro w;
    w.setWindowTitle(QStringLiteral("Numivo  1.10.0112"));
    speak(w, 0);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Numivo  1.10.0112"));
    for (QWidget* frame : {static_cast<QWidget*>(w.Frame1), static_cast<QWidget*>(w.shpBlatt[0])})
        EXPECT_FALSE(nameOf(frame).isEmpty()) << frame->objectName().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Bild)->role(), QAccessible::Graphic);

    struct Case {
        int16_t langNo;
        int16_t selection;
        float pictures;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, 6, "6 \u00D7 5 EUR, Vorderseite, Seite 1 von 1"},
        {1000, 0, 6, "6 \u00D7 5 EUR, front, page 1 of 1"},
        {1000, 8, 6, "6 \u00D7 10 EUR, back, page 1 of 1"},
        {2000, 13, 4, "4 \u00D7 500 EUR, reverso, p\u00E1gina 1 de 1"},
        {3000, 14, 9, "9 \u00D7 Monete, fronte, pagina 1 di 1"},
        // Rows beyond the twelve countries stay empty.
        {1000, 15, 17, "12 \u00D7 Coins, back, page 1 of 1"},
        {0, 0, 0, "Vorschau"}, // nothing drawn yet
        {1000, 0, 0, "Preview"},
    };
    for (const Case& c : cases) {
        w.page.SelIndex = c.selection;
        w.page.NotesPerPage = c.pictures;
        speak(w, c.langNo);
        EXPECT_EQ(nameOf(w.Bild), QString::fromUtf8(c.name)) << c.langNo << " " << c.selection;
    }
    // The name follows the page without the texts being applied again.
    w.page.SelIndex = 7;
    w.page.NotesPerPage = 5;
    EXPECT_EQ(nameOf(w.Bild), QString::fromUtf8("5 \u00D7 5 EUR, back, page 1 of 1"));
}

// A screen reader's "Toggle" or "Press" on an option chooses it, as a click
// does: the page follows, not only the mark.
TEST_F(AccessibleTexts, AnOptionsActionsChooseIt)
{
    frmEuro w;
    speak(w, 0);
    for (const auto& [action, index] : {std::pair{QAccessibleActionInterface::toggleAction(), 8},
                                        std::pair{QAccessibleActionInterface::pressAction(), 15}}) {
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(w.optIndex[index]);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->role(), QAccessible::RadioButton);
        ASSERT_NE(option->actionInterface(), nullptr);
        option->actionInterface()->doAction(action);
        EXPECT_EQ(w.page.SelIndex, index) << action.toStdString();
        EXPECT_TRUE(option->state().checked);
    }
}

} // namespace
