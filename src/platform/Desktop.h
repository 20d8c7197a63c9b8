#pragma once

#include <QString>
#include <functional>

class QWidget;

// Small desktop services: the shell's "open", the clipboard and message
// boxes. Each can be replaced by tests.
namespace platform {

// Opens a web address or a "mailto:" address with the user's program for it.
// Returns whether the desktop accepted the request.
bool shellOpen(const QString& target);
void setShellHandler(std::function<bool(const QString&)> handler);

void clipboardClear();
void clipboardSetText(const QString& text);

// Message box buttons and icons, with the classic values.
enum MsgBoxStyle : int {
    MbOkOnly = 0,
    MbYesNo = 4,
    MbCritical = 16,
    MbQuestion = 32,
    MbExclamation = 48,
    MbInformation = 64,
};
enum MsgBoxResult : int { MbResultOk = 1, MbResultYes = 6, MbResultNo = 7 };

struct MsgBoxRequest {
    QString prompt;
    int style = MbOkOnly;
    QString title;
    QWidget* owner = nullptr;
};

// Shows a modal message box and returns the button pressed. It opens over
// the modal window in front, else over `owner`, else over the active window,
// else over the program's visible window.
int msgBox(const QString& prompt, int style, const QString& title, QWidget* owner = nullptr);
// Tests answer message boxes here instead of on the screen; nullptr restores.
void setMsgBoxHandler(std::function<int(const MsgBoxRequest&)> handler);

// A short beep.
void beep();

} // namespace platform
