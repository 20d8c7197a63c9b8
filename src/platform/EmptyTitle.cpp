/*
 * Puts an empty title back on windows meant to have none, under X11 builds with XCB.
 * keepEmptyTitleEmpty() marks each window with a dynamic property so it gets one filter only,
 * installs an EmptyTitleKeeper owned by the window, and empties the title at once if the window is
 * already visible. From then on, every show or title change with an empty title overwrites
 * _NET_WM_NAME with an empty string. Without XCB, or on another platform, nothing is written.
 */
#include "platform/EmptyTitle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

#ifdef NUMIVO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

#ifdef NUMIVO_HAVE_XCB
// Passing 0 for only-if-exists creates the atom when the server lacks it. A failed request gives
// XCB_ATOM_NONE, and the reply is released with free() as XCB requires.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    free(reply);
    return result;
}
#endif

// On X11 the platform window writes the application's name into
// _NET_WM_NAME, which window managers prefer, when the title is empty
// (WM_NAME gets the real, empty title). Writing an empty _NET_WM_NAME after
// it puts the empty title back.
void emptyPlatformTitle(QWidget* window)
{
#ifdef NUMIVO_HAVE_XCB
    // Without a native window there is nothing to overwrite, and winId() below would create one.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t name = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    // Zero elements with no data replace the name with an empty UTF-8 string.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), name,
                        utf8, 8, 0, nullptr);
    // The flush sends the request now rather than leaving it in XCB's buffer.
    xcb_flush(connection);
#else
    (void)window;
#endif
}

class EmptyTitleKeeper : public QObject {
  public:
    // Parenting to the window deletes the filter along with it.
    explicit EmptyTitleKeeper(QWidget* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) &&
            window->isWindow() && window->windowTitle().isEmpty())
            emptyPlatformTitle(window);
        // Returning false lets the event reach the window as usual.
        return false;
    }
};

} // namespace

void keepEmptyTitleEmpty(QWidget* window)
{
    static const char* const kKept = "numivoEmptyTitleKept";
    // The property stops a second call from installing a second filter.
    if (!window || window->property(kKept).toBool())
        return;
    window->setProperty(kKept, true);
    window->installEventFilter(new EmptyTitleKeeper(window));
    if (window->isVisible() && window->windowTitle().isEmpty())
        emptyPlatformTitle(window);
}

} // namespace platform
