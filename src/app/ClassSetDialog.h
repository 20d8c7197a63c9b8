#pragma once

#include "money/ClassSet.h"
#include "money/SheetRun.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace platform {
class Printer;
class FilePrinter;
} // namespace platform

namespace app {

// The file a PDF goes to, asked in the platform's save dialog; empty when
// the user cancels. Tests put in their own answer; nullptr goes back to the
// dialog.
using SaveFileChooser = std::function<QString(QWidget* owner, const QString& title, const QString& proposed,
                                              const QString& filter)>;
void setSaveFileChooser(SaveFileChooser chooser);
// Asks for a PDF file, proposing `name`.pdf in the documents folder; the
// answer ends in ".pdf".
QString chooseSaveFile(QWidget* owner, const QString& name, int16_t langNo);

// A PDF file printer for `path` with the paper, orientation and margins of
// `like` (the program's printer, or any printer of ours; A4 for a stand-in),
// so that a saved sheet is the sheet the printer would print.
std::unique_ptr<platform::FilePrinter> pdfPrinterLike(platform::Printer& like, const QString& path);

// The paper `printer` prints on, by name ("A4", "Letter").
QString paperName(const platform::Printer& printer);

// Draws `plan` on `printer` as one document, one page per sheet, the cut
// lines light grey. After each sheet `progress(done, total)` is asked
// whether to go on; when it says no, the document is abandoned: nothing is
// sent or written, and false is returned. The caller ends the document.
bool drawPlan(platform::Printer& printer, const money::SheetPlan& plan,
              const std::function<bool(int, int)>& progress = {});

// The class set: a teacher's whole order of play money for a class, printed
// as one job or saved as one PDF. The counts are kept in the settings.
class ClassSetDialog : public QDialog {
    Q_OBJECT
  public:
    ClassSetDialog(int16_t langNo, QWidget* parent = nullptr);
    ~ClassSetDialog() override;

    // The counts as the controls show them.
    money::ClassSetCounts counts() const;
    void setCounts(const money::ClassSetCounts& counts);
    // The sheets the counts take on the program's printer, as shown.
    const money::SheetPlan& plan() const { return plan_; }

    // Print: one job on the program's printer, after the notice.
    void cmdPrint_Click();
    // Save: one PDF file the user picks.
    void cmdSave_Click();
    // Stops the run under way after the sheet being drawn.
    void cancel() { cancelled_ = true; }

    // The counts in the settings, and back.
    static money::ClassSetCounts loadCounts();
    static void saveCounts(const money::ClassSetCounts& counts);

    QSpinBox* spnPupils = nullptr;
    std::array<QSpinBox*, money::Selection::kNotes> spnNotes{};
    QSpinBox* spnCommon = nullptr;
    QSpinBox* spnNational = nullptr;
    QButtonGroup* grpFaces = nullptr;
    QButtonGroup* grpLayout = nullptr;
    QLabel* lblSheets = nullptr;
    QLabel* lblPrinter = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* barProgress = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCancel = nullptr;

  signals:
    // After each sheet drawn in a run.
    void sheetDrawn(int done, int total);

  protected:
    void done(int result) override;

  private:
    QString text(int which) const;
    void updateCount();
    // Runs `plan` on `printer` with the progress shown; false when cancelled.
    bool run(platform::Printer& printer, const money::SheetPlan& plan);
    void setRunning(bool running);

    int16_t langNo_;
    money::SheetPlan plan_;
    bool cancelled_ = false;
    bool running_ = false;
};

} // namespace app
