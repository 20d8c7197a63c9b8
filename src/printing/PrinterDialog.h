#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform {

// The printer dialog in the form the program uses it: flags, a preset copy
// count, and a modal showing. Printer, paper and orientation chosen there
// belong to the program's printer (platform::printer()) and stay for later
// print runs; the copy count confirmed there is handed back to the caller,
// whose copies box the print runs take their count from.
class PrinterDialog {
  public:
    // The classic print-dialog flags this dialog understands.
    static constexpr int32_t kPrintSetup = 0x40;          // set-up role: no page range or selection
    static constexpr int32_t kHidePrintToFile = 0x100000; // no "print to file" choice

    explicit PrinterDialog(QWidget* parent = nullptr) : parent_(parent) {}

    int32_t Flags() const { return flags_; }
    void setFlags(int32_t flags) { flags_ = flags; }
    int16_t Copies() const { return copies_; }
    // Raises error 380 for a count below 1, which the dialog cannot show.
    void setCopies(int16_t copies);
    // Shows the dialog modally.
    void ShowPrinter();
    // After ShowPrinter: whether the user confirmed the dialog, and the copy
    // count it held then (the preset when it was cancelled).
    bool Confirmed() const { return confirmed_; }
    int32_t ConfirmedCopies() const { return confirmed_ ? confirmedCopies_ : copies_; }
    // How the dialog was answered; ShowPrinter and tests' handlers call it.
    void answer(bool confirmed, int32_t copies);

    // Tests answer the dialog here instead of on the screen; nullptr restores.
    using Handler = std::function<void(PrinterDialog&)>;
    static void setHandler(Handler handler);

  private:
    QWidget* parent_;
    int32_t flags_ = 0;
    int16_t copies_ = 1;
    bool confirmed_ = false;
    int32_t confirmedCopies_ = 1;
};

} // namespace platform
