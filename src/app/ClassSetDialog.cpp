/*
 * Gathers a class set from spin boxes and option groups: the pupils, each note's count per pupil,
 * the coin-side strips per pupil, which note faces and which layout. Every change replans through
 * money::planSheets into plan_, which sets the sheet count, the printer line and whether Print and
 * Save are enabled. Print draws the plan on the installed printer, and Save draws it into a PDF
 * FilePrinter that takes that printer's page layout; both go through run() and drawPlan(). Each
 * sheet's progress callback pumps events so a cancel can stop the run. The counts come from the
 * settings when the dialog is built, and they are written back on each print, each save and on
 * closing.
 */
#include "app/ClassSetDialog.h"

#include "info/InfoMsg.h"
#include "lang/ProgramTexts.h"
#include "money/PrinterSurface.h"
#include "money/SheetNames.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"
#include "printing/FilePrinter.h"
#include "printing/Printer.h"
#include "printing/SystemPrinter.h"
#include "runtime/App.h"
#include "runtime/ErrorTable.h"
#include "runtime/Trap.h"
#include "runtime/VbError.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace app {

namespace {

using lang::ProgramText;

// Set as the fore colour before each sheet is painted, so every page of a run starts in the same
// grey.
const QColor kLightGrey(192, 192, 192);
// Captions in the order of spnNotes and ClassSetCounts::notesPerPupil; entry i labels the spin box
// whose value goes to notesPerPupil[i].
const char* const kNoteCaptions[money::Selection::kNotes] = {"5 EUR",   "10 EUR",  "20 EUR", "50 EUR",
                                                             "100 EUR", "200 EUR", "500 EUR"};

// One chooser for the whole program, empty until setSaveFileChooser installs one; while it is
// empty chooseSaveFile uses QFileDialog.
SaveFileChooser& chooser()
{
    static SaveFileChooser c;
    return c;
}

// Text that is not a whole number gives the setting's own default, which is not clamped. A number
// is clamped to 0..most, so with most 40, "-3" gives 0 and "99" gives 40.
int settingNumber(const platform::Setting& setting, int most)
{
    bool ok = false;
    const int n = platform::getSetting(setting).trimmed().toInt(&ok);
    if (!ok)
        return QString::fromLatin1(setting.defaultValue).toInt();
    return std::clamp(n, 0, most);
}

} // namespace

// Replaces the chooser for later calls; installing an empty one brings back the file dialog.
void setSaveFileChooser(SaveFileChooser c)
{
    chooser() = std::move(c);
}

// Proposes name.pdf in the documents folder, or in the home folder where there is none. An empty
// result means the choice was abandoned. Any other ending gets ".pdf" appended, so "Klasse"
// becomes "Klasse.pdf" while "Set.PDF" is kept as it is.
QString chooseSaveFile(QWidget* owner, const QString& name, int16_t langNo)
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    const QString proposed = QDir(docs).filePath(name + QStringLiteral(".pdf"));
    const QString title = lang::programText(ProgramText::SaveDialogTitle, langNo);
    const QString filter = lang::programText(ProgramText::PdfFilter, langNo);
    QString file = chooser() ? chooser()(owner, title, proposed, filter)
                             : QFileDialog::getSaveFileName(owner, title, proposed, filter);
    if (!file.isEmpty() && !file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return file;
}

std::unique_ptr<platform::FilePrinter> pdfPrinterLike(platform::Printer& like, const QString& path)
{
    // No printer is made for a file: the print service is not asked.
    auto pdf = std::make_unique<platform::FilePrinter>(path);
    // Where the printer has no page layout to give, the file keeps FilePrinter's own.
    if (const std::optional<QPageLayout> page = platform::pageLayoutOf(like))
        pdf->setPageLayout(*page);
    return pdf;
}

// Width and Height are in twips and are turned into millimetres, then ordered short side first so
// that landscape paper gets the same name. FuzzyMatch picks the nearest standard size: 11906 x
// 16838 twips is 210 x 297 mm, which gives "A4".
QString paperName(const platform::Printer& printer)
{
    const double mmPerTwip = 25.4 / 1440.0;
    const QSizeF mm(printer.Width() * mmPerTwip, printer.Height() * mmPerTwip);
    const QSizeF upright(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height()));
    return QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch).name();
}

// Paints the plan's sheets in order, turning a page before each sheet after the first. It raises a
// printer error for more than one sheet when the printer cannot turn pages. After each sheet it
// calls progress(done, total); a false answer kills the document and returns false. On success the
// document is left open for the caller's endDoc.
bool drawPlan(platform::Printer& printer, const money::SheetPlan& plan,
              const std::function<bool(int, int)>& progress)
{
    platform::FilePrinter* pages = platform::pagedPrinterOf(printer);
    const int total = static_cast<int>(plan.sheets.size());
    if (total > 1 && !pages)
        rt::raise(rt::ErrPrinter, QStringLiteral("Printer error: this printer takes one sheet per document"));
    money::PrinterSurface surface(printer);
    printer.printLine(QString());
    for (int k = 0; k < total; ++k) {
        // Not null here: k > 0 means total > 1, which passed the check above.
        if (k > 0)
            pages->newPage();
        printer.setForeColor(kLightGrey);
        money::paintSheet(surface, plan.sheets[static_cast<size_t>(k)]);
        if (progress && !progress(k + 1, total)) {
            printer.killDoc();
            return false;
        }
    }
    return true;
}

// The widgets are built and given the stored counts before any change signal is connected, so
// loading them does not replan once per value. updateCount at the end makes the first plan.
ClassSetDialog::ClassSetDialog(int16_t langNo, QWidget* parent) : QDialog(parent), langNo_(langNo)
{
    setWindowTitle(text(static_cast<int>(ProgramText::DialogTitle)));
    auto* top = new QVBoxLayout(this);

    auto* pupils = new QHBoxLayout;
    auto* lblPupils = new QLabel(text(static_cast<int>(ProgramText::Pupils)));
    spnPupils = new QSpinBox;
    spnPupils->setRange(1, money::kMaxPupils);
    lblPupils->setBuddy(spnPupils);
    pupils->addWidget(lblPupils);
    pupils->addWidget(spnPupils);
    pupils->addStretch();
    top->addLayout(pupils);

    auto perPupil = [] {
        auto* s = new QSpinBox;
        s->setRange(0, money::kMaxPerPupil);
        return s;
    };
    auto* notes = new QGroupBox(text(static_cast<int>(ProgramText::NotesPerPupil)));
    auto* notesGrid = new QGridLayout(notes);
    for (int i = 0; i < money::Selection::kNotes; ++i) {
        spnNotes[static_cast<size_t>(i)] = perPupil();
        auto* label = new QLabel(QString::fromLatin1(kNoteCaptions[i]));
        label->setBuddy(spnNotes[static_cast<size_t>(i)]);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Two rows: 5 to 50 EUR, then 100 to 500 EUR.
        const int row = i < 4 ? 0 : 1;
        const int column = 2 * (i < 4 ? i : i - 4);
        // Read out as "20 EUR, " followed by the group's caption, since the spin box alone shows
        // only a number.
        spnNotes[static_cast<size_t>(i)]->setAccessibleName(
            QStringLiteral("%1, %2").arg(label->text(), text(static_cast<int>(ProgramText::NotesPerPupil))));
        notesGrid->addWidget(label, row, column);
        notesGrid->addWidget(spnNotes[static_cast<size_t>(i)], row, column + 1);
    }
    top->addWidget(notes);

    auto* strips = new QGroupBox(text(static_cast<int>(ProgramText::StripsPerPupil)));
    auto* stripsRow = new QHBoxLayout(strips);
    spnCommon = perPupil();
    spnNational = perPupil();
    for (auto [caption, box] : {std::pair{ProgramText::CommonSides, spnCommon},
                                std::pair{ProgramText::NationalSides, spnNational}}) {
        auto* label = new QLabel(text(static_cast<int>(caption)));
        label->setBuddy(box);
        // The caption's colon is dropped from the spoken name.
        box->setAccessibleName(
            QStringLiteral("%1, %2").arg(text(static_cast<int>(caption)).remove(QLatin1Char(':')),
                                         text(static_cast<int>(ProgramText::StripsPerPupil))));
        stripsRow->addWidget(label);
        stripsRow->addWidget(box);
    }
    stripsRow->addStretch();
    top->addWidget(strips);

    // Radio buttons get ids 0, 1, … in list order; counts() and setCounts() cast those ids
    // straight to NoteFaces and SheetLayout, so the list order must follow the enum values.
    auto choice = [&](ProgramText title, std::initializer_list<ProgramText> options, QButtonGroup*& group) {
        auto* box = new QGroupBox(text(static_cast<int>(title)));
        auto* column = new QVBoxLayout(box);
        group = new QButtonGroup(this);
        int id = 0;
        for (ProgramText option : options) {
            auto* button = new QRadioButton(text(static_cast<int>(option)));
            group->addButton(button, id++);
            column->addWidget(button);
        }
        return box;
    };
    auto* choices = new QHBoxLayout;
    choices->addWidget(
        choice(ProgramText::Faces, {ProgramText::Fronts, ProgramText::Backs, ProgramText::Both}, grpFaces));
    choices->addWidget(
        choice(ProgramText::Layout, {ProgramText::LayoutColumn, ProgramText::LayoutFill}, grpLayout));
    top->addLayout(choices);

    lblSheets = new QLabel;
    QFont bold = lblSheets->font();
    bold.setBold(true);
    lblSheets->setFont(bold);
    lblSheets->setWordWrap(true);
    lblPrinter = new QLabel;
    lblPrinter->setWordWrap(true);
    top->addWidget(lblSheets);
    top->addWidget(lblPrinter);

    auto* progressRow = new QHBoxLayout;
    lblProgress = new QLabel;
    barProgress = new QProgressBar;
    cmdCancel = new QPushButton(text(static_cast<int>(ProgramText::CancelButton)));
    progressRow->addWidget(lblProgress);
    progressRow->addWidget(barProgress, 1);
    progressRow->addWidget(cmdCancel);
    top->addLayout(progressRow);

    auto* buttons = new QHBoxLayout;
    cmdPrint = new QPushButton(text(static_cast<int>(ProgramText::PrintButton)));
    cmdSave = new QPushButton(text(static_cast<int>(ProgramText::SaveButton)));
    cmdClose = new QPushButton(text(static_cast<int>(ProgramText::CloseButton)));
    cmdPrint->setDefault(true);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdSave);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    top->addLayout(buttons);

    // setRunning(false) hides the progress row and Cancel until a run starts.
    setCounts(loadCounts());
    setRunning(false);

    // Every edit replans inside runHandler, so an error raised while planning is handled there.
    auto changed = [this] { rt::runHandler([this] { updateCount(); }); };
    connect(spnPupils, &QSpinBox::valueChanged, this, changed);
    for (QSpinBox* box : spnNotes)
        connect(box, &QSpinBox::valueChanged, this, changed);
    connect(spnCommon, &QSpinBox::valueChanged, this, changed);
    connect(spnNational, &QSpinBox::valueChanged, this, changed);
    connect(grpFaces, &QButtonGroup::idClicked, this, changed);
    connect(grpLayout, &QButtonGroup::idClicked, this, changed);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { rt::runHandler([this] { cmdPrint_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { rt::runHandler([this] { cmdSave_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    updateCount();
}

ClassSetDialog::~ClassSetDialog() = default;

QString ClassSetDialog::text(int which) const
{
    return lang::programText(static_cast<ProgramText>(which), langNo_);
}

money::ClassSetCounts ClassSetDialog::counts() const
{
    money::ClassSetCounts c;
    c.pupils = spnPupils->value();
    for (size_t i = 0; i < spnNotes.size(); ++i)
        c.notesPerPupil[i] = spnNotes[i]->value();
    c.commonStripsPerPupil = spnCommon->value();
    c.nationalStripsPerPupil = spnNational->value();
    // checkedId() is -1 when no button is checked; the max turns that into the first option.
    c.faces = static_cast<money::NoteFaces>(std::max(0, grpFaces->checkedId()));
    c.layout = static_cast<money::SheetLayout>(std::max(0, grpLayout->checkedId()));
    return c;
}

void ClassSetDialog::setCounts(const money::ClassSetCounts& c)
{
    const QSignalBlocker quiet(this);
    spnPupils->setValue(c.pupils);
    for (size_t i = 0; i < spnNotes.size(); ++i)
        spnNotes[i]->setValue(c.notesPerPupil[i]);
    spnCommon->setValue(c.commonStripsPerPupil);
    spnNational->setValue(c.nationalStripsPerPupil);
    // Needs faces and layout to be values that have a button: 0 to 2 and 0 to 1, as the choice
    // lists are built.
    grpFaces->button(static_cast<int>(c.faces))->setChecked(true);
    grpLayout->button(static_cast<int>(c.layout))->setChecked(true);
}

money::ClassSetCounts ClassSetDialog::loadCounts()
{
    money::ClassSetCounts c;
    // A stored 0 pupils still yields one pupil, matching the spin box's lower bound.
    c.pupils = std::max(1, settingNumber(platform::kClassSetPupils, money::kMaxPupils));
    for (size_t i = 0; i < c.notesPerPupil.size(); ++i)
        c.notesPerPupil[i] = settingNumber(platform::kClassSetNotes[i], money::kMaxPerPupil);
    c.commonStripsPerPupil = settingNumber(platform::kClassSetCommonStrips, money::kMaxPerPupil);
    c.nationalStripsPerPupil = settingNumber(platform::kClassSetNationalStrips, money::kMaxPerPupil);
    const QString sides = platform::getSetting(platform::kClassSetSides).trimmed().toLower();
    // Any word other than "fronts" or "backs", an empty setting included, means both faces. For
    // the layout, anything but "fill" means a column.
    c.faces = sides == QLatin1String("fronts")  ? money::NoteFaces::Fronts
              : sides == QLatin1String("backs") ? money::NoteFaces::Backs
                                                : money::NoteFaces::Both;
    c.layout = platform::getSetting(platform::kClassSetLayout).trimmed().toLower() == QLatin1String("fill")
                   ? money::SheetLayout::Fill
                   : money::SheetLayout::Column;
    return c;
}

void ClassSetDialog::saveCounts(const money::ClassSetCounts& c)
{
    platform::saveSetting(platform::kClassSetPupils, QString::number(c.pupils));
    for (size_t i = 0; i < c.notesPerPupil.size(); ++i)
        platform::saveSetting(platform::kClassSetNotes[i], QString::number(c.notesPerPupil[i]));
    platform::saveSetting(platform::kClassSetCommonStrips, QString::number(c.commonStripsPerPupil));
    platform::saveSetting(platform::kClassSetNationalStrips, QString::number(c.nationalStripsPerPupil));
    // Indexed by the enum value, so Fronts, Backs and Both must be 0, 1 and 2. These are the same
    // words loadCounts reads back.
    const char* sides[] = {"fronts", "backs", "both"};
    platform::saveSetting(platform::kClassSetSides, QLatin1String(sides[static_cast<int>(c.faces)]));
    platform::saveSetting(platform::kClassSetLayout, c.layout == money::SheetLayout::Fill
                                                         ? QStringLiteral("fill")
                                                         : QStringLiteral("column"));
}

void ClassSetDialog::updateCount()
{
    // The step numbers passed to the trap name each stage for its error reports.
    rt::Trap t(QStringLiteral("ClassSetDialog"), QStringLiteral("updateCount"));
    platform::Printer& printer = platform::printer();
    const money::ClassSetCounts c = counts();
    // plan_ is kept, as it decides whether Print and Save are enabled, here and in setRunning.
    t(50020, [&] { plan_ = money::planSheets(printer, money::classSetOrders(c), c.layout); });
    t(50030, [&] {
        const int sheets = static_cast<int>(plan_.sheets.size());
        QString line = sheets == 0
                           ? text(static_cast<int>(ProgramText::NothingChosen))
                           : text(static_cast<int>(ProgramText::Sheets)).arg(sheets).arg(paperName(printer));
        if (sheets > 0)
            line += QStringLiteral(" (%1)").arg(text(static_cast<int>(ProgramText::SheetsSplit))
                                                    .arg(plan_.frontSheets)
                                                    .arg(plan_.backSheets)
                                                    .arg(plan_.coinSheets));
        // Each order that fits on no sheet adds its own line naming that sheet.
        for (const money::PieceOrder& o : plan_.unfit)
            line +=
                QLatin1Char('\n') +
                text(static_cast<int>(ProgramText::DoesNotFit)).arg(money::sheetName(o.selection.index()));
        lblSheets->setText(line);
    });
    t(50040, [&] {
        // A printer name that is known but empty gives the "no printer" text. Where no name can be
        // had at all, the printer text is shown with an empty name.
        const std::optional<QString> name = platform::printerNameOf(printer);
        lblPrinter->setText(
            name && name->isEmpty()
                ? text(static_cast<int>(ProgramText::NoPrinter))
                : text(static_cast<int>(ProgramText::PrinterIs)).arg(name.value_or(QString())));
    });
    const bool any = !plan_.sheets.empty();
    cmdPrint->setEnabled(any && !running_);
    cmdSave->setEnabled(any && !running_);
}

void ClassSetDialog::setRunning(bool running)
{
    running_ = running;
    // While a run is under way only Cancel answers; the counts stay as the
    // run took them.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QSpinBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QPushButton*>(w))
            w->setEnabled(!running);
    cmdCancel->setEnabled(running);
    cmdCancel->setVisible(running);
    barProgress->setVisible(running);
    lblProgress->setVisible(running);
    const bool any = !plan_.sheets.empty();
    cmdPrint->setEnabled(any && !running);
    cmdSave->setEnabled(any && !running);
}

bool ClassSetDialog::run(platform::Printer& printer, const money::SheetPlan& plan)
{
    cancelled_ = false;
    setRunning(true);
    const int total = static_cast<int>(plan.sheets.size());
    // Sized from the plan given, which for Save is planned against the file printer rather than
    // plan_.
    barProgress->setRange(0, total);
    barProgress->setValue(0);
    const bool drawn = drawPlan(printer, plan, [this](int done, int all) {
        barProgress->setValue(done);
        lblProgress->setText(text(static_cast<int>(ProgramText::Progress)).arg(done).arg(all));
        emit sheetDrawn(done, all);
        // Lets clicks reach the dialog between sheets; the run stops at the next sheet once
        // cancelled_ is set.
        QApplication::processEvents();
        return !cancelled_;
    });
    if (drawn) {
        // Sending or writing the document is one step that cannot be
        // stopped half-way.
        lblProgress->setText(text(static_cast<int>(ProgramText::Writing)));
        // With range 0..0 the bar only shows that work goes on, and Cancel is disabled because
        // endDoc cannot be interrupted.
        barProgress->setRange(0, 0); // busy, without a count
        cmdCancel->setEnabled(false);
        QApplication::processEvents();
    }
    return drawn;
}

void ClassSetDialog::cmdPrint_Click()
{
    // Order matters: counts are saved, the plan is made, and the printer's copies are kept before
    // being forced to 1. The document is named and drawn, then ended. When the plan is empty,
    // nothing is touched and the dialog was never set running.
    rt::Trap t(QStringLiteral("ClassSetDialog"), QStringLiteral("cmdPrint_Click"));
    platform::Printer& printer = platform::printer();
    const money::ClassSetCounts c = counts();
    money::SheetPlan plan;
    int16_t copies = 1;
    bool copiesKept = false;
    bool drawn = false;
    t(50020, [&] { saveCounts(c); });
    t(50030, [&] { plan = money::planSheets(printer, money::classSetOrders(c), c.layout); });
    if (plan.sheets.empty())
        return;
    t(50040, [&] { info::infoMsg(); });
    t(50050, [&] {
        copies = printer.copies();
        copiesKept = true;
    });
    // The counts are the copies: every sheet once.
    t.unarmed(50060, [&] { printer.setCopies(1); });
    t(50070, [&] { printer.setDocName(text(static_cast<int>(ProgramText::ClassSetFileName))); });
    t(50080, [&] { drawn = run(printer, plan); });
    if (drawn) {
        t(50090, [&] { printer.endDoc(); });
        const QString file = printer.documentFile();
        // The message appears only when the printer reports a written file and no step has failed.
        if (t.running() && !file.isEmpty())
            platform::msgBox(text(static_cast<int>(ProgramText::SavedAt)).arg(file),
                             platform::MbOkOnly | platform::MbInformation, rt::app::title(), this);
    }
    // A document still open did not go out; it must not go out with the next
    // print run.
    try {
        if (printer.documentOpen())
            printer.killDoc();
        // Copies are put back only when they were read, so a failure before that step leaves the
        // printer's value alone.
        if (copiesKept)
            printer.setCopies(copies);
    } catch (...) {
    }
    setRunning(false);
}

void ClassSetDialog::cmdSave_Click()
{
    rt::Trap t(QStringLiteral("ClassSetDialog"), QStringLiteral("cmdSave_Click"));
    const money::ClassSetCounts c = counts();
    QString file;
    std::unique_ptr<platform::FilePrinter> pdf;
    money::SheetPlan plan;
    bool drawn = false;
    t(50020, [&] { saveCounts(c); });
    t(50030,
      [&] { file = chooseSaveFile(this, text(static_cast<int>(ProgramText::ClassSetFileName)), langNo_); });
    if (file.isEmpty())
        return;
    // The file printer takes the installed printer's page layout, and the plan below is made
    // against it, so the saved pages match what would be printed.
    t(50040, [&] { pdf = pdfPrinterLike(platform::printer(), file); });
    if (!pdf)
        return;
    t(50050, [&] { plan = money::planSheets(*pdf, money::classSetOrders(c), c.layout); });
    t(50060, [&] { pdf->setDocName(text(static_cast<int>(ProgramText::ClassSetFileName))); });
    t(50070, [&] { drawn = run(*pdf, plan); });
    if (drawn) {
        t(50080, [&] { pdf->endDoc(); });
        if (t.running() && !pdf->documentFile().isEmpty())
            platform::msgBox(text(static_cast<int>(ProgramText::SavedAt)).arg(pdf->documentFile()),
                             platform::MbOkOnly | platform::MbInformation, rt::app::title(), this);
    }
    // A document left open by a failed or cancelled run is discarded here.
    if (pdf && pdf->documentOpen())
        pdf->killDoc();
    setRunning(false);
}

// Every close, reject included, comes through here. During a run it only cancels and keeps the
// dialog open; otherwise the counts are saved first.
void ClassSetDialog::done(int result)
{
    // Closing while a run is under way stops it first.
    if (running_) {
        cancel();
        return;
    }
    rt::runHandler([this] {
        rt::Trap t(QStringLiteral("ClassSetDialog"), QStringLiteral("Form_Unload"));
        t(50020, [&] { saveCounts(counts()); });
    });
    QDialog::done(result);
}

} // namespace app
