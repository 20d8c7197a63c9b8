#pragma once

#include <QPushButton>

namespace errors {

// A push button whose caption wraps onto several lines at its blanks, as the
// bilingual captions of the error dialog need in their narrow buttons. The
// "&" access key works as on any button. Enter presses the button while it
// has the focus, as on the desktop of the dialog's origin; it never presses
// any other button.
class CaptionButton : public QPushButton {
  public:
    CaptionButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace errors
