// Qt's own dialogs speak the interface language, and follow every change
// of it: the buttons of a message box and the printer dialog's title.
#include "lang/QtTranslations.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString cancelText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

QString printDialogTitle()
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    return dialog.windowTitle();
}

} // namespace

TEST(QtTranslation, FollowsEveryLanguageChange)
{
    struct Case {
        int16_t langNo;
        const char* translation;
        const char* cancel;
        const char* printTitle;
    };
    // Back and forth: a language left behind must not show through.
    const Case cases[] = {
        {0, "qtbase_de", "Abbrechen", "Drucken"},    {1000, "qtbase_en", "Cancel", "Print"},
        {2000, "qtbase_es", "Cancelar", "Imprimir"}, {3000, "qtbase_it", "Annulla", "Stampa"},
        {0, "qtbase_de", "Abbrechen", "Drucken"},    {4000, "", "Cancel", "Print"},
        {0, "qtbase_de", "Abbrechen", "Drucken"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lang::useQtTranslation(c.langNo).toStdString(), c.translation) << c.langNo;
        EXPECT_EQ(cancelText().toStdString(), c.cancel) << c.langNo;
        EXPECT_EQ(printDialogTitle().toStdString(), c.printTitle) << c.langNo;
    }
    // The same language twice keeps the one translation.
    EXPECT_EQ(lang::useQtTranslation(0).toStdString(), "qtbase_de");
    EXPECT_EQ(cancelText().toStdString(), "Abbrechen");
    lang::useQtTranslation(1000);
}
