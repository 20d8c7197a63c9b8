#include "platform/Desktop.h"

#include "platform/EmptyTitle.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

namespace platform {

namespace {
std::function<bool(const QString&)>& shellHandler()
{
    static std::function<bool(const QString&)> h;
    return h;
}
std::function<int(const MsgBoxRequest&)>& msgBoxHandler()
{
    static std::function<int(const MsgBoxRequest&)> h;
    return h;
}
} // namespace

bool shellOpen(const QString& target)
{
    if (shellHandler())
        return shellHandler()(target);
    return QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
}

void setShellHandler(std::function<bool(const QString&)> handler)
{
    shellHandler() = std::move(handler);
}

void clipboardClear()
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->clear();
}

void clipboardSetText(const QString& text)
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(text);
}

namespace {
QWidget* messageOwner(QWidget* given)
{
    // A message box belongs to the window the user is working in, so it opens
    // over it and stays in front of it. Right after another box closes, no
    // window may be active yet; the program's visible window is then the one.
    // Without a widget application (a command-line tool) there are no windows
    // to ask about.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return given ? given->window() : nullptr;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (given)
        return given->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return w;
    }
    return nullptr;
}
} // namespace

int msgBox(const QString& prompt, int style, const QString& title, QWidget* owner)
{
    const MsgBoxRequest request{prompt, style, title, messageOwner(owner)};
    if (msgBoxHandler())
        return msgBoxHandler()(request);

    QMessageBox box(request.owner);
    box.setWindowTitle(title);
    keepEmptyTitleEmpty(&box); // the Italian notice has no title
    box.setText(prompt);
    switch (style & 0x70) {
    case MbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case MbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
    }
    if ((style & 0x7) == MbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MbResultYes : MbResultNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MbResultOk;
}

void setMsgBoxHandler(std::function<int(const MsgBoxRequest&)> handler)
{
    msgBoxHandler() = std::move(handler);
}

void beep()
{
    QApplication::beep();
}

} // namespace platform
