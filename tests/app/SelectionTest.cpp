/*
 * Drives the main window's option buttons and copies box and checks both the page state behind
 * them and the preview image they draw. Printing goes to a recording printer, and errors go to a
 * recording reporter. The fixture fixes the note sizes, paper height and screen size before the
 * first layout, so notes per page and preview scale come out the same on any machine. Message
 * boxes go to a handler that records each request and answers OK, so the copies limit is checked
 * without a visible dialog. Most tests end by asserting that no error was reported.
 */
#include "app/frmEuro.h"
#include "money/PreviewBox.h"
#include "platform/Desktop.h"
#include "support/FakePrinter.h"
#include "support/FakeReporter.h"
#include "support/PreviewCheck.h"
#include "support/PrintedSizes.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using app::frmEuro;

namespace {

// The reporter and printer are declared before the window, so they are constructed before it and
// destroyed after it.
class SelectionTest : public testing::Test {
  protected:
    FakeReporter reporter;
    FakePrinter printer;
    frmEuro w;
    std::vector<platform::MsgBoxRequest> messages;

    void SetUp() override
    {
        // Copied before Form_Resize runs, so the layout that follows uses these sizes.
        w.page.NoteSize = withPrintedSizes().NoteSize;
        printer.paperHeightTwips = 16755; // 5 mm margins at the top and bottom
        // Set before the resize and the explicit Form_Resize call, so the layout computed there
        // sees this screen size.
        w.screenSizeOverride = QSize(640, 480);
        w.resize(696, 512);
        w.Form_Resize();
        // Every request is appended to messages and answered OK without showing anything; the
        // vector keeps growing until a test clears it.
        platform::setMsgBoxHandler([this](const platform::MsgBoxRequest& r) {
            messages.push_back(r);
            return int(platform::MbResultOk);
        });
    }
    // The handler captures this fixture, so it is removed before the fixture goes away.
    void TearDown() override { platform::setMsgBoxHandler(nullptr); }

    // Sends only KeyPress events with key code 0 and the character as text; QLineEdit inserts that
    // text and replaces any selection, one character per event.
    void type(const QString& keys)
    {
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w.txtCopy, &press);
        }
    }
};

// The default layout fits 6 notes on a page; option 13 drops this to 4 and option 15 raises it to
// 12.
TEST_F(SelectionTest, ClickingAnOptionRedrawsForTheNewPicture)
{
    ASSERT_EQ(w.page.NotesPerPage, 6);
    w.optIndex[13]->click();
    EXPECT_EQ(w.page.SelIndex, 13);
    EXPECT_EQ(w.page.NotesPerPage, 4);
    w.optIndex[15]->click();
    EXPECT_EQ(w.page.SelIndex, 15);
    EXPECT_EQ(w.page.NotesPerPage, 12);
    // The scale of the preview stays the one the layout computed.
    EXPECT_FLOAT_EQ(w.page.PreviewScale, static_cast<float>(w.Bild->height()) / 287.0f);
    EXPECT_TRUE(reporter.reports.empty());
}

// What the click shows, not only the state behind it: each option's own
// pictures and cut lines, never the previous choice or a blank sheet.
TEST_F(SelectionTest, ClickingAnOptionShowsItsPicturesAndCutLines)
{
    // Mixes first, last and middle options; each image is compared with the one before it, so a
    // click that leaves the old picture in place fails.
    for (const int index : {13, 15, 0, 7, 14, 6}) {
        const QImage before = w.Bild->image();
        w.optIndex[static_cast<size_t>(index)]->click();
        ASSERT_EQ(w.page.SelIndex, index);
        const std::string when = "after clicking option " + std::to_string(index);
        expectPreviewShowsSelection(*w.Bild, w.page, when.c_str());
        EXPECT_FALSE(w.Bild->image() == before) << when;
    }
    EXPECT_TRUE(reporter.reports.empty());
}

// Calls the handler directly with option 0 and then option 7 and compares the two rendered sheets.
TEST_F(SelectionTest, BackOfANoteKeepsTheFrontsGrid)
{
    w.optIndex_Click(0);
    const QImage front = w.Bild->image();
    w.optIndex_Click(7);
    const QImage back = w.Bild->image();
    // Two blank sheets would agree as well: both must show their grid and
    // their own pictures.
    const PreviewInk frontInk = inkOf(front);
    const PreviewInk backInk = inkOf(back);
    // The thresholds are a count of cut-line ink above a quarter of the height and picture ink
    // above a tenth of the area, which rules out blank sheets.
    ASSERT_GT(frontInk.cutLines, front.height() / 4) << "no grid on the front's preview";
    ASSERT_GT(backInk.cutLines, back.height() / 4) << "no grid on the back's preview";
    ASSERT_GT(frontInk.pictures, front.width() * front.height() / 10) << "no pictures on the front's preview";
    ASSERT_GT(backInk.pictures, back.width() * back.height() / 10) << "no pictures on the back's preview";
    ASSERT_FALSE(front == back) << "the back shows the front's pictures";
    // Cut lines are the only light grey: compare where they fall.
    const QColor grey(192, 192, 192);
    // Counts pixels that are grey in exactly one image: grey in front but not in back gives true
    // != false, which adds 1. Zero means the grids coincide pixel for pixel.
    int differences = 0;
    for (int y = 0; y < front.height(); ++y)
        for (int x = 0; x < front.width(); ++x)
            differences += (front.pixelColor(x, y) == grey) != (back.pixelColor(x, y) == grey);
    EXPECT_EQ(differences, 0);
}

// Each case starts from "1" with no messages and must end with the given text after the given
// number of "Max" messages.
TEST_F(SelectionTest, CopiesAboveTenAreCutBackWithOneMessage)
{
    struct Case {
        const char* name;
        std::function<void()> enter;
        size_t messages;
        QString text;
    };
    const Case cases[] = {
        {"typed 1 then 5",
         [&] {
             // Selecting first makes the typed "15" replace the "1", so the box goes through "1"
             // and then "15".
             w.txtCopy->selectAll();
             type(QStringLiteral("15"));
         },
         1, QStringLiteral("10")},
        {"pasted 100",
         [&] {
             // Pasting over the selection inserts all of "100" in one edit.
             QApplication::clipboard()->setText(QStringLiteral("100"));
             w.txtCopy->selectAll();
             w.txtCopy->paste();
         },
         1, QStringLiteral("10")},
        {"1 5 counts as 15", [&] { w.txtCopy->setText(QStringLiteral("1 5")); }, 1, QStringLiteral("10")},
        {"10 is allowed", [&] { w.txtCopy->setText(QStringLiteral("10")); }, 0, QStringLiteral("10")},
        {"10.5 typed",
         [&] {
             w.txtCopy->selectAll();
             type(QStringLiteral("10.5"));
         },
         1, QStringLiteral("10")},
        {"others pass", [&] { w.txtCopy->setText(QStringLiteral("-3x")); }, 0, QStringLiteral("-3x")},
    };
    for (const Case& c : cases) {
        w.txtCopy->setText(QStringLiteral("1"));
        messages.clear();
        c.enter();
        EXPECT_EQ(messages.size(), c.messages) << c.name;
        EXPECT_EQ(w.txtCopy->text(), c.text) << c.name;
        // Every message must have this prompt, the OK-only style and the program's title.
        for (const auto& m : messages) {
            EXPECT_EQ(m.prompt, "Max 10 Kopien!");
            EXPECT_EQ(m.style, platform::MbOkOnly);
            EXPECT_EQ(m.title, "Numivo");
        }
    }
    EXPECT_TRUE(reporter.reports.empty());
}

// The first half calls the focus handler directly: typing "3" replaces all of "7" only if the
// whole text was selected.
TEST_F(SelectionTest, FocusSelectsTheWholeText)
{
    w.txtCopy->setText(QStringLiteral("7"));
    w.txtCopy->setCursorPosition(1);
    w.txtCopy_GotFocus();
    EXPECT_EQ(w.txtCopy->selectedText(), "7");
    type(QStringLiteral("3"));
    EXPECT_EQ(w.txtCopy->text(), "3");

    // Through the focus itself, whatever gave it.
    w.show();
    // Focus events reach a widget only in the active window, so the window is shown and activated
    // first; processEvents then delivers the focus change.
    QApplication::setActiveWindow(&w);
    w.optIndex[0]->setFocus();
    w.txtCopy->setText(QStringLiteral("9"));
    w.txtCopy->deselect();
    w.txtCopy->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w.txtCopy->selectedText(), "9");
    // Hidden rather than closed, because closing would end the test process.
    w.hide(); // closing would end the program
}

} // namespace
