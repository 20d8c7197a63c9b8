#pragma once

#include <QObject>
#include <functional>

namespace app {

// Calls a function whenever the watched widget gains the keyboard focus,
// once the event that brought the focus has been handled: a mouse press
// that focuses a text box places its cursor, which would otherwise undo
// what the function does to the selection.
class FocusInFilter : public QObject {
  public:
    FocusInFilter(QObject* watched, std::function<void()> onFocusIn);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> onFocusIn_;
};

} // namespace app
