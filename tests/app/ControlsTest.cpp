/*
 * Tests that build a frmEuro window without showing it and read its public member widgets directly
 * to check the toolbar buttons, the sixteen option buttons on their panel, and the help menu. Each
 * test constructs its own window, so no state carries over between tests.
 */
#include "app/frmEuro.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

using app::frmEuro;

namespace {

TEST(MainWindowControls, ToolbarButtonsAreIconOnlyAndExistForTheirIndexesOnly)
{
    frmEuro w;
    // Indexed like PicBut; entries 4 to 9 stay empty because the loop skips those indexes before
    // reading a tooltip.
    const QString tips[14] = {QStringLiteral("Drucken"),
                              QStringLiteral("Druckereinstellungen..."),
                              QStringLiteral("Programm beenden"),
                              QStringLiteral("Hilfe..."),
                              {},
                              {},
                              {},
                              {},
                              {},
                              {},
                              QStringLiteral("Deutsch"),
                              QStringLiteral("English"),
                              QStringLiteral("Espa\u00F1ol"),
                              QStringLiteral("Italiano")};
    for (int i = 0; i < 14; ++i) {
        // Indexes 4 to 9 must have no button at all; continue keeps the loop from dereferencing
        // those null entries.
        if (i >= 4 && i <= 9) {
            EXPECT_EQ(w.PicBut[i], nullptr) << i;
            continue;
        }
        QToolButton* b = w.PicBut[i];
        // ASSERT ends the test here, so size() below is never called on a null button.
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->size(), QSize(38, 38)) << i;
        EXPECT_FALSE(b->icon().isNull()) << i;
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly) << i;
        EXPECT_EQ(b->toolTip(), tips[i]) << i;
        // No layout has run yet, so every existing button is still hidden.
        EXPECT_TRUE(b->isHidden()) << i;
    }
}

TEST(MainWindowControls, TheSixteenOptionsFormOneGroupOnTheDarkRedPanel)
{
    frmEuro w;
    EXPECT_EQ(w.Frame1->palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(w.optIndexGroup->buttons().size(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(w.optIndex[i]->parentWidget(), w.Frame1) << i;
        // Each option's group id equals its array index, so checkedId() yields the index directly.
        EXPECT_EQ(w.optIndexGroup->id(w.optIndex[i]), i);
    }
    EXPECT_EQ(w.optIndexGroup->checkedId(), 0); // chosen before the first layout
    w.optIndex[3]->setChecked(true);
    // The group is exclusive: checking option 15 unchecks 3, and checkedId() reports 15.
    w.optIndex[15]->setChecked(true);
    EXPECT_EQ(w.optIndexGroup->checkedId(), 15);
    EXPECT_FALSE(w.optIndex[3]->isChecked());
    // Options keep their designed places; a caption wider than the design
    // widens its option instead of being cut off.
    EXPECT_EQ(w.optIndex[7]->pos(), QPoint(48, 264));
    EXPECT_EQ(w.optIndex[14]->pos(), QPoint(32, 208));
    for (QRadioButton* option : w.optIndex) {
        EXPECT_EQ(option->height(), 17);
        // Options 14 and 15 are held to a design width of 80, all others to 65.
        EXPECT_GE(option->width(), option == w.optIndex[14] || option == w.optIndex[15] ? 80 : 65);
        EXPECT_GE(option->width(), option->sizeHint().width());
        EXPECT_LE(option->geometry().right(), w.Frame1->width());
    }
    EXPECT_EQ(w.txtCopy->text(), QStringLiteral("1"));
}

TEST(MainWindowControls, TheHelpMenuHoldsItsItemsInOrder)
{
    frmEuro w;
    EXPECT_EQ(w.mnuHilf->title(), QStringLiteral("Hilfe"));
    const QList<QAction*> items = w.mnuHilf->actions();
    // ASSERT guards the fixed indexes 0 to 3 read below.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], w.mnuHomepage);
    EXPECT_EQ(items[1], w.mnuEMail);
    EXPECT_EQ(items[2], w.mnuBar6);
    // The separator is an action in its own right and takes slot 2.
    EXPECT_TRUE(w.mnuBar6->isSeparator());
    EXPECT_EQ(items[3], w.mnuUeber);
    EXPECT_EQ(w.mnuHomepage->text(), QStringLiteral("&Ovestra's Homepage..."));
    EXPECT_EQ(w.mnuUeber->text(), QStringLiteral("&\u00DCber..."));
}

} // namespace
