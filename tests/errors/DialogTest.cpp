// The error dialog as designed and as arranged for a report.
#include "DialogDriver.h"
#include "ReporterFixture.h"
#include "runtime/VbError.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace {

using Dialog = ReporterFixture;

// Pixels to twips at the desk's own factor, rounded to the nearest twip: at 15 twips per pixel,
// 481 pixels give 7215.
int twips(const errors::FltDesk& desk, int pixels)
{
    return qRound(pixels * desk.twipsPerPixel());
}

// Runs one report of alwaysFails, calling `inspect` while the dialog shows,
// then answers "ignore".
void report(DialogDriver& driver, const std::function<void(errors::FltDesk&)>& inspect)
{
    // The step is queued before the report starts; the driver's timer runs it while the dialog is
    // modal inside alwaysFails.
    driver.then([inspect](errors::FltDesk& d) {
        inspect(d);
        // Ignore is pressed only if inspect left the dialog open, because the keyboard test closes
        // it itself with Cancel.
        if (d.isVisible())
            DialogDriver::pressContinue(d, rt::AnswerIgnore);
    });
    int16_t target = 0;
    int afterwards = 0;
    // The report happens inside this call, and the queued step answers it so that the call can
    // return.
    alwaysFails(target, afterwards);
}

TEST_F(Dialog, ArrangesFiveFramesWithoutGapsCentredOnTheScreen)
{
    // 1440 twips per inch over 96 pixels per inch gives 15.
    EXPECT_DOUBLE_EQ(desk->twipsPerPixel(), 15.0); // 96 dpi
    DialogDriver driver;
    // A second pass shows that the layout and the centring are applied again after the user has
    // moved the dialog.
    for (int pass = 0; pass < 2; ++pass) {
        report(driver, [](errors::FltDesk& d) {
            EXPECT_EQ(twips(d, d.width()), 7215);
            EXPECT_EQ(twips(d, d.height()), 4995);
            // Each top is where the previous frame ends, so with the call stack frame hidden the
            // continue frame follows the protocol frame directly and ends at the dialog's 4995
            // twips.
            const std::vector<std::pair<const char*, int>> tops{{"framComment", 0},
                                                                {"framFehler", 975},
                                                                {"framProgInfo", 2670},
                                                                {"framProtocol", 3285},
                                                                {"framContinue", 4140}};
            for (const auto& [name, top] : tops) {
                auto* frame = d.findChild<QGroupBox*>(QLatin1String(name));
                ASSERT_NE(frame, nullptr) << name;
                EXPECT_TRUE(frame->isVisible()) << name;
                EXPECT_EQ(twips(d, frame->x()), 0) << name;
                EXPECT_EQ(twips(d, frame->y()), top) << name;
                EXPECT_EQ(twips(d, frame->width()), 7215) << name;
            }
            EXPECT_FALSE(d.findChild<QGroupBox*>(QStringLiteral("framCallStack"))->isVisible());
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            // A tolerance of one pixel allows for halving an odd size.
            EXPECT_LE(std::abs(d.frameGeometry().center().x() - screen.center().x()), 1);
            EXPECT_LE(std::abs(d.frameGeometry().center().y() - screen.center().y()), 1);
            // Moved by the user: the next report centres it again.
            d.move(screen.topLeft());
        });
    }
    // Each of the two reports puts the dialog on screen exactly once.
    EXPECT_EQ(driver.displays, 2);
}

TEST_F(Dialog, CaptionsAreExactlyAsDesigned)
{
    EXPECT_EQ(desk->windowTitle(), QStringLiteral("Fehler / Error! "));
    const std::vector<std::pair<const char*, QString>> captions{
        {"framComment", QString()},
        {"framFehler", QStringLiteral("Fehlerbeschreibung / error description:")},
        {"lblErrTitel(0)", QStringLiteral("Fehler-Nr / error :")},
        {"lblErrTitel(1)", QStringLiteral("Modul:")},
        {"lblErrTitel(2)", QStringLiteral("Prozedur / procedure:")},
        {"lblErrTitel(3)", QStringLiteral("Zeile / Line:")},
        {"framProgInfo", QStringLiteral("Programm-Info:")},
        {"lblProgInfo", QString()},
        {"framProtocol", QStringLiteral("Fehlerprotokoll ... / error protocoll...")},
        {"cmdProtocol(0)", QStringLiteral("&Drucken/Print")},
        {"cmdProtocol(1)", QStringLiteral("&Speichern/Save")},
        {"cmdProtocol(2)", QStringLiteral("&EMail")},
        {"cmdProtocol(3)", QStringLiteral("&WWW")},
        {"framCallStack", QStringLiteral("CallStack:")},
        {"framContinue", QStringLiteral("Weiterer Programmablauf... / Continue...")},
        {"cmdContinue(0)", QStringLiteral("Wieder&holen Retry")},
        {"cmdContinue(1)", QStringLiteral("&Ignorieren   Ignore")},
        {"cmdContinue(2)", QStringLiteral("&Abbrechen Cancel")},
        {"cmdContinue(3)", QStringLiteral("&Beenden       End")},
    };
    // The captions are read on the desk before any report, so they must be the designed ones from
    // the start.
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(DialogDriver::text(*desk, QLatin1String(name)), caption) << name;

    DialogDriver driver;
    // The notice and the program info are filled in for a report, so they are read while the
    // dialog shows.
    report(driver, [](errors::FltDesk& d) {
        EXPECT_EQ(
            DialogDriver::text(d, QStringLiteral("lblComment")),
            QStringLiteral("There is a problem. Please contact the author if this problem appears again.\r\n"
                           "Es liegt ein Problem vor, mit dem Sie sich an den technischen Support wenden "
                           "sollten, falls es wiederholt auftritt."));
        EXPECT_EQ(DialogDriver::text(d, QStringLiteral("lblProgInfo")), QStringLiteral("Numivo  V1.10.112"));
        EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("lblProgInfo"))->alignment() & Qt::AlignHCenter);
    });
}

// Scans row by row and stops at the first strongly red pixel, meaning red above 200 with green and
// blue both below 80.
bool hasRed(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

TEST_F(Dialog, FrameCaptionsAreRedAndTitlesItalic)
{
    DialogDriver driver;
    report(driver, [](errors::FltDesk& d) {
        for (const char* name : {"framFehler", "framProgInfo", "framProtocol", "framContinue"}) {
            auto* frame = d.findChild<QGroupBox*>(QLatin1String(name));
            // Only the top 16 pixels of each frame are grabbed, where the caption is drawn, so red
            // elsewhere in the frame does not count.
            EXPECT_TRUE(hasRed(frame->grab(QRect(0, 0, frame->width(), 16)).toImage())) << name;
        }
        for (const char* name : {"lblError(0)", "lblErrTitel(1)", "cmdContinue(0)"}) {
            auto* control = d.findChild<QWidget*>(QLatin1String(name));
            // A value label, a title label and a button, each grabbed whole, must show no red at
            // all.
            EXPECT_FALSE(hasRed(control->grab().toImage())) << name;
        }
        for (int i = 0; i < 4; ++i) {
            const QFont title = d.findChild<QLabel*>(QStringLiteral("lblErrTitel(%1)").arg(i))->font();
            EXPECT_TRUE(title.italic());
            // Titles and values share 8.25 points; only the italic differs.
            EXPECT_DOUBLE_EQ(title.pointSizeF(), 8.25);
            const QFont value = d.findChild<QLabel*>(QStringLiteral("lblError(%1)").arg(i))->font();
            EXPECT_FALSE(value.italic());
            EXPECT_DOUBLE_EQ(value.pointSizeF(), 8.25);
        }
    });
}

TEST_F(Dialog, KeyboardAccessKeysOrderAndNoDefaultOrCancelButton)
{
    // The first row holds the keys of the protocol buttons and the second those of the continue
    // buttons, in index order.
    const char* keys[2][4] = {{"Alt+D", "Alt+S", "Alt+E", "Alt+W"}, {"Alt+H", "Alt+I", "Alt+A", "Alt+B"}};
    std::vector<QWidget*> expectedOrder;
    for (int array = 0; array < 2; ++array) {
        for (int i = 0; i < 4; ++i) {
            QPushButton* b = DialogDriver::button(*desk, array == 0 ? "cmdProtocol" : "cmdContinue", i);
            EXPECT_EQ(b->shortcut(), QKeySequence(QLatin1String(keys[array][i])));
            // With neither default nor auto-default set, Enter can press only a button that has
            // focus.
            EXPECT_FALSE(b->isDefault());
            EXPECT_FALSE(b->autoDefault());
            expectedOrder.push_back(b);
        }
        // The call stack list sits between the two rows of buttons in the tab order.
        if (array == 0)
            expectedOrder.push_back(desk->findChild<QListWidget*>(QStringLiteral("lstCallStack")));
    }
    // The focus chain is walked from the first protocol button, keeping widgets that take Tab
    // focus; the walk stops at nine, which is four buttons, the list and four more, or when it
    // comes round again, so extra widgets fail the compare instead of looping.
    std::vector<QWidget*> order{expectedOrder.front()};
    for (QWidget* w = order.front()->nextInFocusChain(); w != order.front() && order.size() < 9;
         w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(w);
    EXPECT_EQ(order, expectedOrder);

    DialogDriver driver;
    report(driver, [](errors::FltDesk& d) {
        // Focus starts on the print button.
        EXPECT_EQ(d.focusWidget(), DialogDriver::button(d, "cmdProtocol", 0));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &esc);
        EXPECT_TRUE(d.isVisible()); // Esc answers nothing
        // Enter presses only the focused button.
        QPushButton* cancel = DialogDriver::button(d, "cmdContinue", 2);
        cancel->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(cancel, &enter);
        // Enter on the focused Cancel button answers the report, and the desk keeps that answer
        // after it closes.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(desk->answer(), rt::AnswerCancel);
}

TEST_F(Dialog, ValueLabelsGrowToTheirText)
{
    const QString longName = QStringLiteral("EinModulMitEinemWirklichSehrLangenNamen");
    DialogDriver driver;
    // The step refers to longName, which lives until the report below has been answered.
    driver.then([&](errors::FltDesk& d) {
        auto* module = d.findChild<QLabel*>(QStringLiteral("lblError(1)"));
        EXPECT_EQ(module->text(), longName);
        // The module label must grow past 660 twips and fit the whole name in its own font, while
        // its left edge stays at 1920 twips.
        EXPECT_GT(twips(d, module->width()), 660);
        EXPECT_GE(module->width(), QFontMetrics(module->font()).horizontalAdvance(longName));
        EXPECT_EQ(twips(d, module->x()), 1920);
        DialogDriver::pressContinue(d, rt::AnswerCancel);
    });
    // The Trap carries the long module name that must show in lblError(1); raising error 5 inside
    // it brings up the report that the step cancels.
    rt::Trap t(longName, QStringLiteral("Form_Load"));
    t(50010, [] { rt::raise(5); });
}

TEST_F(Dialog, CallStackKeepsTheTwentyNewestEntriesNewestFirst)
{
    // A fixed clock gives every entry the same time prefix.
    setClock(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    QString last;
    for (int i = 1; i <= 21; ++i) {
        QString a = QStringLiteral("caller %1").arg(i);
        // CallStack changes its argument in place, putting the time in front of the text.
        desk->CallStack(a);
        EXPECT_EQ(a, QStringLiteral("09:05:07 caller %1").arg(i));
    }
    auto* list = desk->findChild<QListWidget*>(QStringLiteral("lstCallStack"));
    // Of the 21 entries, only the newest 20 stay, newest first, so the entry for caller 1 is gone.
    ASSERT_EQ(list->count(), 20);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("09:05:07 caller 21"));
    EXPECT_EQ(list->item(19)->text(), QStringLiteral("09:05:07 caller 2"));

    DialogDriver driver;
    report(driver, [](errors::FltDesk& d) {
        // The call stack frame stays hidden even when it holds entries.
        EXPECT_FALSE(d.findChild<QGroupBox*>(QStringLiteral("framCallStack"))->isVisible());
    });
    const QByteArray log = readFile(QStringLiteral("Numivo.EPT"));
    // The twenty entries are part of the protocol's line count, so any change to the protocol's
    // layout changes this number.
    EXPECT_EQ(log.count("\r\n"), 40 + 1);
    // Below the heading each entry is indented by ten blanks, and the oldest entry kept stands
    // directly before the dashes of the separator.
    EXPECT_TRUE(
        log.contains("CALLSTACK:\r\n          09:05:07 caller 21\r\n          09:05:07 caller 20\r\n"));
    EXPECT_TRUE(log.contains("          09:05:07 caller 2\r\n------"));
}

TEST_F(Dialog, LPSTRToVBStringKeepsTheTextBeforeTheFirstNul)
{
    using errors::FltDesk;
    // Only the text before the first NUL is kept; without a NUL, or with a NUL at the start, the
    // result is empty.
    EXPECT_EQ(FltDesk::LPSTRToVBString(QStringLiteral("abc") + QChar(u'\0') + QStringLiteral("def")),
              QStringLiteral("abc"));
    EXPECT_EQ(FltDesk::LPSTRToVBString(QStringLiteral("no terminator")), QString());
    EXPECT_EQ(FltDesk::LPSTRToVBString(QString(QChar(u'\0')) + QStringLiteral("x")), QString());
}

} // namespace
