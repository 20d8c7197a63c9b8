#pragma once

#include "app/LayoutFigures.h"
#include "money/PageState.h"

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace money {
class PreviewBox;
}

namespace app {

// The main window: the program's start-up object. It owns the page state
// (selection, printed sizes, margins, geometry) for its whole life.
//
// Its procedures live in one source file per concern: frmEuro.cpp builds
// the controls, frmEuroStartup.cpp brings the program up and down and
// applies the texts, frmEuroGeometry.cpp computes the page geometry,
// frmEuroLayout.cpp lays the window out and draws the preview, and
// frmEuroSelection.cpp handles the choice of picture and the copies box.
class frmEuro : public QWidget {
    Q_OBJECT
  public:
    frmEuro();
    ~frmEuro() override;

    // Start-up: settings, language file, caption, texts, the about dialog,
    // printed sizes, geometry, then the window is shown.
    void Form_Load();
    // Runs when the window is closed by any means: ends the program at once.
    void Form_Unload(int16_t& Cancel);
    // Puts the texts of the current language on the window's controls.
    void Sprache();
    // The page geometry of the current selection: the printer's margins,
    // NotesPerPage and TopFraction in `page`.
    void ScaleFactor();

    // Places the background tiles over the whole screen, lays the window out and
    // marks the chosen option again. Does nothing while minimised.
    void Form_Resize();
    // Places the toolbar, the preview with the paper's proportions and its
    // shadow, and the selection panel, and draws the preview.
    void positionieren();
    // The user chose picture Index: new geometry, new preview.
    void optIndex_Click(int16_t Index);
    // Keeps the copies at most 10.
    void txtCopy_Change();
    // Selects the whole copies text, so that typing replaces it.
    void txtCopy_GotFocus();
    // The toolbar's commands, by the index of their button in PicBut: four
    // commands, then (after the design's gap) the languages in LangNo order.
    enum PicButCommand : int16_t { kPrintCommand, kPrinterSetupCommand, kEndCommand, kHelpCommand };
    enum PicButLanguage : int16_t { kGermanCommand = 10, kEnglishCommand, kSpanishCommand, kItalianCommand };
    // The toolbar: print, printer settings, end, help and the languages.
    void PicBut_click(int16_t Index);
    // Beside the original toolbar, in its gap between help and the
    // languages: the current sheet saved as a PDF file (Ctrl+S), and the
    // class set (frmEuroToolbar.cpp).
    void cmdSavePdf_Click();
    void cmdClassSet_Click();
    // Places the two buttons below help; part of the layout.
    void placeExtraButtons();
    // Their tooltips and accessible texts in the current language.
    void extraButtonTexts();

    // Form-level state.
    money::PageState page;
    // The figures of the last layout, before rounding to whole pixels.
    LayoutFigures layout;
    // Tests set the screen size that the background covers; invalid means
    // the window's own screen.
    QSize screenSizeOverride;

    // Controls, named and indexed as designed. PicBut 4..9 do not exist.
    QLabel* lblToolbar = nullptr;
    std::array<QToolButton*, 14> PicBut{};
    money::PreviewBox* Bild = nullptr;
    std::array<QFrame*, 1> shpBlatt{};
    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 16> optIndex{};
    QButtonGroup* optIndexGroup = nullptr;
    QLineEdit* txtCopy = nullptr;
    QToolButton* cmdSavePdf = nullptr;
    QToolButton* cmdClassSet = nullptr;
    QMenu* mnuHilf = nullptr;
    QAction* mnuHomepage = nullptr;
    QAction* mnuEMail = nullptr;
    QAction* mnuBar6 = nullptr;
    QAction* mnuUeber = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void createControls();
    void wireSelection();
    void wireToolbar();
    const QPixmap& backgroundTile(qreal devicePixelRatio);
    // Closes up the panel's rows by `scale` (1: as designed).
    void fitPanel(double scale);
    // Sizes the window for its screen's free area before it is first shown.
    void fitToScreen();
    // Asks for the minimum size back when the window was made smaller.
    void keepMinimumSize(const QSize& now);

    QRect tiledArea_; // the screen's area, which the background tiles cover
    QPixmap tile_;    // the background picture, rendered once per pixel ratio
    bool iconSet_ = false;
    QSize panelDesign_;                               // Frame1 as designed
    QSize refusedSize_;                               // a size below the minimum that was already answered
    std::vector<std::pair<QWidget*, int>> panelRows_; // Frame1's controls and their designed tops
};

} // namespace app
