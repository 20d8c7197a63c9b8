#pragma once

#include "money/PageState.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace app {

// The main window: the program's start-up object. It owns the page state
// (selection, printed sizes, margins, geometry) for its whole life.
//
// Its procedures live in one source file per concern: frmEuro.cpp builds
// the controls, frmEuroStartup.cpp brings the program up and down and
// applies the texts, frmEuroGeometry.cpp computes the page geometry.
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

    // Form-level state.
    money::PageState page;

    // Controls, named and indexed as designed. PicBut 4..9 do not exist.
    QLabel* lblToolbar = nullptr;
    std::array<QToolButton*, 14> PicBut{};
    QWidget* Bild = nullptr;
    std::array<QFrame*, 1> shpBlatt{};
    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 16> optIndex{};
    QButtonGroup* optIndexGroup = nullptr;
    QLineEdit* txtCopy = nullptr;
    QMenu* mnuHilf = nullptr;
    QAction* mnuHomepage = nullptr;
    QAction* mnuEMail = nullptr;
    QAction* mnuBar6 = nullptr;
    QAction* mnuUeber = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
};

} // namespace app
