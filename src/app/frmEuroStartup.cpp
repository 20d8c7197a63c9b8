#include "app/frmEuro.h"

#include "app/AccessibleTexts.h"
#include "info/frmInfo.h"
#include "lang/Allgemein.h"
#include "lang/Globals.h"
#include "lang/LanguageTable.h"
#include "lang/ModResFiles.h"
#include "lang/Options.h"
#include "lang/ProgramTexts.h"
#include "lang/QtTranslations.h"
#include "money/Selection.h"
#include "printing/PrintJob.h"
#include "printing/PrintService.h"
#include "printing/Printer.h"
#include "printing/SystemPrinter.h"
#include "runtime/App.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <thread>

namespace app {

namespace {

const QString kModule = QStringLiteral("frmEuro");

// Statement line of an entry's width; its height follows ten lines later.
// The coin entries start after a gap (50540).
int32_t noteSizeLine(money::Selection sel)
{
    const int i = sel.index();
    return sel.isNote() ? 50250 + 20 * i : 50540 + 20 * (i - money::Selection::commonCoinSides().index());
}

// Qt's print support and the print service stay off the way to the first
// paint: the window is laid out and drawn with the page the printer had last
// time (or A4), and the printer is asked once the window has been drawn. The
// preview is laid out and drawn again only when the printer's page differs.
class PrinterAfterFirstPaint : public QObject {
  public:
    PrinterAfterFirstPaint(frmEuro& window, platform::SystemPrinter& printer)
        : QObject(&window), window_(window), printer_(printer)
    {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint && !asked_) {
            asked_ = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, this, [this] { ask(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void ask()
    {
        window_.removeEventFilter(this);
        // The service is asked on a worker thread with a time limit; only an
        // answer lets Qt's print support be loaded.
        QPointer<PrinterAfterFirstPaint> self(this);
        const QByteArray server = platform::printservice::currentServer();
        std::thread([self, server] {
            const auto state = platform::printservice::state(server);
            QMetaObject::invokeMethod(
                qApp,
                [self, state] {
                    if (self)
                        self->answered(state);
                },
                Qt::QueuedConnection);
        }).detach();
    }
    void answered(platform::printservice::State state)
    {
        // A service that does not answer is asked again when a document starts.
        if (state != platform::printservice::State::Unreachable && !printer_.resolved())
            rt::runHandler([this] { printer_.resolve(); });
        deleteLater();
    }

    frmEuro& window_;
    platform::SystemPrinter& printer_;
    bool asked_ = false;
};

void askPrinterWhenDrawn(frmEuro& window)
{
    auto* system = dynamic_cast<platform::SystemPrinter*>(&platform::printer());
    if (!system)
        return;
    // A page that differs from the one laid out with: new geometry now (a
    // print run that asked the printer draws with it), the preview anew.
    system->setPageChanged([&window] {
        window.ScaleFactor();
        QTimer::singleShot(0, &window, [&window] { rt::runHandler([&window] { window.Form_Resize(); }); });
    });
    if (!system->resolved())
        new PrinterAfterFirstPaint(window, *system);
}

} // namespace

void frmEuro::Form_Load()
{
    rt::Trap t(kModule, QStringLiteral("Form_Load"));
    t(50070, [&] { StartValue = lang::readStartVal(); });
    bool readLanguage = false;
    t(50080, [&] { readLanguage = StartValue != 0; });
    if (readLanguage)
        t(50120, [&] { LangNo = lang::readSprache(); });
    t(50150, [&] { LangFile = GetTempDir() + QStringLiteral("~tmp.lng"); });
    t(50160,
      [&] { SaveResItemToDisk(lang::kLanguageTableId, QLatin1String(lang::kLanguageTableType), LangFile); });
    t(50180, [&] { setWindowTitle(rt::app::versionCaption()); });
    t(50200, [&] { Sprache(); });

    // The about dialog is the start-up notice: the user closes it before
    // the main window appears. Its language flags change LangNo but do not
    // relabel this window.
    std::unique_ptr<info::frmInfo> about;
    t(50230, [&] {
        about = std::make_unique<info::frmInfo>();
        about->exec();
    });

    for (int16_t i = 0; i < money::Selection::kCount; ++i) {
        // The sizes are shared with numivo-print.
        const money::Selection sel(i);
        money::NoteDim& size = page.NoteSize[static_cast<size_t>(i)];
        t(noteSizeLine(sel), [&] { size.Width = sel.printedSize().Width; });
        t(noteSizeLine(sel) + 10, [&] { size.Height = sel.printedSize().Height; });
    }
    t(50590, [&] { ScaleFactor(); });
    t(50610, [&] { about.reset(); });
    // Watches for the first paint, which may come with the next line.
    askPrinterWhenDrawn(*this);
    t(50630, [&] {
        fitToScreen();
        show();
    });
    t(50640, [&] { QCoreApplication::processEvents(); });
}

void frmEuro::Form_Unload(int16_t& Cancel)
{
    (void)Cancel; // closing always ends the program
    rt::Trap t(kModule, QStringLiteral("Form_Unload"));
    // Nothing is saved, and the language file stays for the next start.
    t(50090, [&] { rt::endProgram(); });
}

void frmEuro::Sprache()
{
    rt::Trap t(kModule, QStringLiteral("Sprache"));
    const auto text = [](int16_t id) { return GetLang(rt::Add16(LangNo, id)); };
    // Qt's dialogs and message box buttons follow the language too.
    lang::useQtTranslation(LangNo);
    // The print service's notices too.
    platform::printjob::setLanguage(lang::languageOf(LangNo).value_or(lang::Language::English));
    t(50050, [&] { PicBut[0]->setToolTip(text(103)); });
    t(50060, [&] { PicBut[1]->setToolTip(text(104)); });
    t(50070, [&] { PicBut[2]->setToolTip(text(105)); });
    t(50080, [&] { PicBut[3]->setToolTip(text(134)); });
    t(50090, [&] { Label1->setText(text(106)); });
    t(50100, [&] { Label2->setText(text(107)); });
    t(50110, [&] { Label3->setText(text(108)); });
    t(50120, [&] { mnuEMail->setText(text(135)); });
    t(50130, [&] { mnuHomepage->setText(text(136)); });
    t(50140, [&] { mnuUeber->setText(text(137)); });
    t(50150, [&] { optIndex[14]->setText(text(139)); });
    t(50151, [&] { optIndex[15]->setText(text(139)); });
    // Screen readers get the same language, from the texts just set.
    applyAccessibleTexts(*this, LangNo);
    extraButtonTexts();
}

} // namespace app
