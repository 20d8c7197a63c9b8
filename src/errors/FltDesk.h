#pragma once

#include "errors/ProtocolActions.h"
#include "runtime/Trap.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace errors {

// The error reporter: one dialog for the whole program that shows a failed
// statement's error, module, procedure and line, appends a protocol of it to
// the error log, offers the protocol for printing, saving, e-mail and the
// web, and returns the user's answer to the trap (see rt::Answer).
//
// Between reports the dialog is only hidden and keeps its texts. Closed any
// other way (the window's close button, Alt+F4) it drops its controls: the
// report still returns the stored answer, and the next use builds the
// controls afresh from their design.
class FltDesk : public QDialog, public rt::Reporter, private ActionNotices {
  public:
    FltDesk();
    ~FltDesk() override;

    // Reads the pending error, fills and arranges the dialog, logs the
    // protocol, beeps, shows the dialog modally and returns the answer 0..3.
    int16_t OnError(const QString& AktModul, const QString& AktProc) override;
    // Prefixes `a` with the time of day ("hh:mm:ss ") and puts it at the top
    // of the call-stack list, which keeps the 20 newest entries.
    void CallStack(QString& a);
    // The program-info line shown and logged instead of name and version.
    void SetProgInfo(const QString& Text);
    // The text of `s` before its first NUL; empty when it has none.
    static QString LPSTRToVBString(const QString& s);

    // The click handlers of the two button arrays.
    void cmdContinue_Click(int16_t Index);
    void cmdProtocol_Click(int16_t Index);

    int16_t answer() const { return Answer; }
    // Twips per screen pixel, from the screen's logical resolution.
    double twipsPerPixel() const { return twipsPerPixel_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    // Four buttons in `frame`, named name(0)..name(3), each answering a
    // click with `click(index)`.
    std::array<QPushButton*, 4> buttonRow(QGroupBox* frame, const char* name,
                                          const std::array<const char*, 4>& captions,
                                          const std::array<QRect, 4>& design,
                                          void (FltDesk::*click)(int16_t));
    void ensureLoaded();
    void ArrangeDialog();
    void centreOnScreen();
    // The protocol of the error on display, from what the dialog was given
    // (never read back from its controls).
    void GetProtocol(QString& text) const;
    // The protocol of an error given as the four texts of the error frame.
    QString protocol(const std::array<QString, 4>& errorValues) const;
    void LogProtocol();
    void LogProtocol(const QString& protocol);
    // The notice frame tells how a protocol action went.
    void showNote(const QString& line) override;
    void showFailure(const QString& line) override;

    int px(int twips) const;
    QRect px(const QRect& twips) const;

    int16_t Answer = 0;
    double twipsPerPixel_ = 15.0;
    bool unloaded_ = false;
    // What the dialog shows, kept as data for the protocol.
    QString progInfo_;
    std::array<QString, 4> errorValues_;
    QStringList callStack_; // newest first
    ProtocolActions actions_{*this};

    QWidget* controls_ = nullptr; // owns every control below
    QGroupBox* framComment = nullptr;
    QLabel* lblComment = nullptr;
    QGroupBox* framFehler = nullptr;
    std::array<QLabel*, 4> lblErrTitel{};
    std::array<QLabel*, 4> lblError{};
    QGroupBox* framProgInfo = nullptr;
    QLabel* lblProgInfo = nullptr;
    QGroupBox* framProtocol = nullptr;
    std::array<QPushButton*, 4> cmdProtocol{};
    QGroupBox* framCallStack = nullptr;
    QListWidget* lstCallStack = nullptr;
    QGroupBox* framContinue = nullptr;
    std::array<QPushButton*, 4> cmdContinue{};
};

// Lets the first trap that fires create the program's one FltDesk.
void installFltDesk();
// The program's FltDesk; created on first use.
FltDesk& fltDesk();

} // namespace errors
