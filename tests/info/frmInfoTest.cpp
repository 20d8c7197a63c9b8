/*
 * Checks the about dialog frmInfo: its geometry, fonts, focus policy and pictures, and the texts
 * it takes from a language table saved from resource 1000 to a temporary file. Clicking a flag
 * sets LangNo, stores the language under kSprache and relabels the dialog and Qt's own dialogs,
 * while a failed store is reported without stopping the switch. Further tests cover the
 * accessibility roles, the Tab order, Space on a flag, Enter pressing OK, and ending a modal exec.
 * Every test starts in AboutTest::SetUp from cleared settings and German.
 */
#include "info/frmInfo.h"
#include "info/ImageBox.h"
#include "lang/Allgemein.h"
#include "lang/Globals.h"
#include "lang/ModResFiles.h"
#include "platform/Settings.h"
#include "support/BlockedSettings.h"
#include "support/FakeReporter.h"
#include "support/WhenModal.h"

#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

using info::frmInfo;

namespace {

// Default handed to getSetting, so an absent setting stays distinct from any stored value, an
// empty one included.
const QString kUnset = QStringLiteral("<unset>");

// A key pressed and let go on `w`, as from the keyboard.
void keyClick(QWidget* w, int key)
{
    // Press and release are both sent synchronously; a button reacts to Space only once the key is
    // let go.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

QString storedSprache()
{
    return platform::getSetting(platform::kSprache, kUnset);
}

class AboutTest : public testing::Test {
  protected:
    // The table is written before any dialog is built, because each test checks the labels right
    // after construction.
    void SetUp() override
    {
        platform::clearSettings();
        LangNo = 0;
        LangFile = GetTempDir() + QStringLiteral("~tmp.lng");
        SaveResItemToDisk(1000, QStringLiteral("CUSTOM"), LangFile);
    }
    FakeReporter reporter;
};

TEST_F(AboutTest, IsLaidOutAsDesigned)
{
    frmInfo about;
    EXPECT_EQ(about.size(), QSize(356, 329)); // 5340 x 4935 twips
    EXPECT_TRUE(about.windowTitle().isEmpty());

    // Expected geometry of each control in pixels; Image2 is 360 wide, more than the 356 of the
    // dialog.
    const struct {
        QWidget* control;
        QRect pixels;
    } places[] = {
        {about.Image2, QRect(0, 0, 360, 329)},       {about.Label[0], QRect(57, 80, 252, 17)},
        {about.Label[2], QRect(57, 123, 252, 33)},   {about.Label[3], QRect(49, 160, 227, 17)},
        {about.Label[4], QRect(57, 177, 211, 17)},   {about.Image1, QRect(272, 162, 32, 32)},
        {about.ok, QRect(200, 256, 65, 30)},         {about.imgLang[0], QRect(304, 224, 32, 20)},
        {about.imgLang[1], QRect(304, 248, 32, 20)}, {about.imgLang[2], QRect(304, 272, 32, 20)},
        {about.imgLang[3], QRect(304, 296, 32, 20)},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.control->geometry(), p.pixels) << p.control->metaObject()->className();
    // Index 1 of the Label array stays empty.
    EXPECT_EQ(about.Label[1], nullptr);

    EXPECT_EQ(about.Label[2]->text(), QStringLiteral("Freeware"));
    EXPECT_EQ(about.Label[2]->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_TRUE(about.Label[0]->font().bold());
    EXPECT_TRUE(about.Label[2]->font().bold());
    EXPECT_FALSE(about.Label[3]->font().bold());
    EXPECT_GT(about.Label[2]->font().pixelSize(), about.Label[0]->font().pixelSize());
    EXPECT_GT(about.Label[0]->font().pixelSize(), about.Label[3]->font().pixelSize());
    // Checks only the labels that exist.
    for (int i : {0, 2, 3, 4})
        EXPECT_TRUE(about.Label[i]->alignment() & Qt::AlignHCenter);

    EXPECT_EQ(about.ok->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(about.ok->isDefault());
    EXPECT_TRUE(about.ok->font().bold());
    // Every child widget is checked, so a newly added control that takes focus fails here.
    for (QWidget* w : about.findChildren<QWidget*>()) {
        // OK and the flags take the focus from the keyboard; nothing else does.
        const bool takesFocus =
            w == about.ok || std::find(about.imgLang.begin(), about.imgLang.end(), w) != about.imgLang.end();
        EXPECT_EQ(w->focusPolicy() == Qt::NoFocus, !takesFocus) << w->metaObject()->className();
    }

    const char* tips[] = {"Deutsch", "English", "Espa\u00F1ol", "Italiano"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(about.imgLang[i]->toolTip(), QString::fromUtf8(tips[i]));
    // Visibility can only be checked after show; index 3, the Italian flag, stays hidden.
    about.show();
    EXPECT_TRUE(about.imgLang[0]->isVisible());
    EXPECT_TRUE(about.imgLang[2]->isVisible());
    EXPECT_FALSE(about.imgLang[3]->isVisible());
    for (info::ImageBox* picture : {about.Image2, about.Image1})
        EXPECT_TRUE(picture->hasPicture());
    for (info::FlagButton* flag : about.imgLang)
        EXPECT_TRUE(flag->hasPicture());
    // A missing picture draws nothing rather than failing.
    info::ImageBox missing(QStringLiteral(":/art/no_such_picture.svg"), &about);
    // A resource path with no file gives an ImageBox without a picture instead of an error.
    EXPECT_FALSE(missing.hasPicture());
    EXPECT_FALSE(about.grab().isNull());
}

// Language 4000 has no entry in the table and gives empty texts, while the version label is the
// same in every language.
TEST_F(AboutTest, ShowsTheTextsOfTheCurrentLanguageWhenLoaded)
{
    const struct {
        int16_t langNo;
        const char* readMe;
        const char* number;
    } cases[] = {
        {0, "Weitere Informationen siehe README.HTM!", "SIRA-Programm-Nummer OVS_122"},
        {1000, "For more information see README.HTM!", "SIRA program number OVS_122"},
        {2000, "Para m\u00E1s informaci\u00F3n vea: README.HTM!", "SIRA program number OVS_122"},
        {3000, "Altre Informazioni vedi in README.HTM!", "SIRA-Programma-Nummero OVS_122"},
        {4000, "", ""},
    };
    for (const auto& c : cases) {
        LangNo = c.langNo;
        frmInfo about;
        EXPECT_EQ(about.Label[0]->text(), QStringLiteral("Numivo  1.10.0112"));
        EXPECT_EQ(about.Label[3]->text(), QString::fromUtf8(c.readMe)) << c.langNo;
        EXPECT_EQ(about.Label[4]->text(), QString::fromUtf8(c.number)) << c.langNo;
        for (int i : {0, 3, 4}) {
            const QLabel* l = about.Label[i];
            // Each text must fit the width of its label in the label's own font.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << c.langNo << " " << i;
        }
    }
    // With the table file gone, the texts come out empty and nothing is reported.
    QFile::remove(LangFile);
    frmInfo withoutFile;
    EXPECT_TRUE(withoutFile.Label[3]->text().isEmpty());
    EXPECT_TRUE(withoutFile.Label[4]->text().isEmpty());
    EXPECT_TRUE(reporter.reports.empty());
}

// A click on the flag of the current language changes nothing: the setting stays unset.
TEST_F(AboutTest, TheCurrentLanguagesFlagDoesNothing)
{
    LangNo = 1000;
    frmInfo about;
    emit about.imgLang[1]->clicked();
    EXPECT_EQ(LangNo, 1000);
    EXPECT_EQ(storedSprache(), kUnset);
    EXPECT_EQ(about.Label[3]->text(), QStringLiteral("For more information see README.HTM!"));
}

TEST_F(AboutTest, AFlagSwitchesLanguageSavesItAndRelabelsTheDialog)
{
    frmInfo about;
    emit about.imgLang[1]->clicked();
    EXPECT_EQ(LangNo, 1000);
    // The language is stored with a leading blank: 1000 becomes " 1000" and 0 becomes " 0".
    EXPECT_EQ(storedSprache(), QStringLiteral(" 1000"));
    EXPECT_EQ(about.Label[3]->text(), QStringLiteral("For more information see README.HTM!"));
    EXPECT_EQ(about.Label[4]->text(), QStringLiteral("SIRA program number OVS_122"));
    EXPECT_EQ(about.Label[0]->text(), QStringLiteral("Numivo  1.10.0112"));

    // From Italian, which has no flag here, every flag switches.
    LangNo = 3000;
    // imgLang_Click is called with the flag index, as a click on the flag would.
    about.imgLang_Click(0);
    EXPECT_EQ(LangNo, 0);
    EXPECT_EQ(storedSprache(), QStringLiteral(" 0"));
    EXPECT_EQ(about.Label[4]->text(), QStringLiteral("SIRA-Programm-Nummer OVS_122"));
    EXPECT_TRUE(reporter.reports.empty());
}

// Qt's dialogs shown after a flag was picked speak the new language at once.
TEST_F(AboutTest, AFlagSwitchesTheLanguageOfQtsDialogs)
{
    // A new box is made on each call, so the button text comes from whatever translation is
    // installed at that moment.
    const auto cancelText = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    frmInfo about;
    EXPECT_EQ(cancelText(), QStringLiteral("Abbrechen"));
    struct Case {
        int16_t flag;
        const char* cancel;
    };
    // The order Spanish, English, German makes each click a real switch away from the previous
    // language.
    for (const Case& c : {Case{2, "Cancelar"}, Case{1, "Cancel"}, Case{0, "Abbrechen"}}) {
        about.imgLang_Click(c.flag);
        EXPECT_EQ(cancelText(), QString::fromUtf8(c.cancel)) << c.flag;
    }
}

TEST_F(AboutTest, AFlagWhoseLanguageCannotBeStoredIsReportedWithTheSettingsFile)
{
    BlockedSettings blocked;
    frmInfo about;
    emit about.imgLang[2]->clicked();
    EXPECT_EQ(LangNo, 2000);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].procedure, QStringLiteral("imgLang_Click"));
    EXPECT_EQ(reporter.reports[0].error.line, 50070);
    EXPECT_TRUE(reporter.reports[0].error.description.contains(blocked.settingsFile()))
        << reporter.reports[0].error.description.toStdString();
    // The dialog still switches.
    EXPECT_EQ(about.Label[4]->text(), QStringLiteral("SIRA program number OVS_122"));
}

// A screen reader finds a named dialog and the flags as buttons named after
// their languages, told in the current language what they do; Tab reaches
// the flags from OK and Space presses one, while Enter still presses OK.
TEST_F(AboutTest, TheFlagsAreButtonsForTheKeyboardAndScreenReaders)
{
    frmInfo about;
    about.show();
    // Shown and made active so that focus and key events behave as they would for a user.
    QApplication::setActiveWindow(&about);
    auto* dialog = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("\u00DCber Numivo"));
    const char* names[] = {"Deutsch", "English", "Espa\u00F1ol"};
    const char* german[] = {"Zeigt das Programm auf Deutsch", "Zeigt das Programm auf Englisch",
                            "Zeigt das Programm auf Spanisch"};
    for (size_t i = 0; i < 3; ++i) {
        auto* flag = QAccessible::queryAccessibleInterface(about.imgLang[i]);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->role(), QAccessible::Button) << i;
        EXPECT_EQ(flag->text(QAccessible::Name), QString::fromUtf8(names[i]));
        EXPECT_EQ(flag->text(QAccessible::Description), QString::fromUtf8(german[i]));
        ASSERT_NE(flag->actionInterface(), nullptr);
        EXPECT_TRUE(
            flag->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // OK first, then the flags in order.
    about.ok->setFocus();
    // OK must lead straight to the first flag in the focus chain.
    EXPECT_EQ(about.ok->nextInFocusChain(), about.imgLang[0]);
    QWidget* next = about.ok;
    for (size_t i = 0; i < 3; ++i) {
        next = next->nextInFocusChain();
        // Widgets that take no focus are skipped, as Tab skips them.
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, about.imgLang[i]) << i;
    }
    // Space on the English flag switches; the dialog speaks English now.
    about.imgLang[1]->setFocus();
    keyClick(about.imgLang[1], Qt::Key_Space);
    EXPECT_EQ(LangNo, 1000);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("About Numivo"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(about.imgLang[2])->text(QAccessible::Description),
              QStringLiteral("Shows the program in Spanish"));
    // Enter on a flag presses OK, not the flag.
    keyClick(about.imgLang[0], Qt::Key_Return);
    // Return does not press the focused flag; OK is the default button, so it accepts the dialog.
    EXPECT_EQ(LangNo, 1000);
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutTest, EnterPressesOkAndEndsTheModalDisplay)
{
    frmInfo about;
    // Registered before exec, because exec blocks until the dialog closes.
    whenModal([](QWidget* modal) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(modal, &enter);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    // Accepting through exec also hides the dialog.
    EXPECT_FALSE(about.isVisible());

    frmInfo again;
    whenModal([&](QWidget* modal) {
        EXPECT_EQ(modal, &again);
        // The widget handed over must be this dialog, and a click on OK ends its exec with
        // Accepted.
        again.ok->click();
    });
    EXPECT_EQ(again.exec(), QDialog::Accepted);
}

} // namespace
