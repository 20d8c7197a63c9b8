// An empty caption is empty on the screen too: the title a window manager
// shows is read back from the X server. The EmptyTitleOnX11 test runs this
// program in a virtual X server.
#include "platform/EmptyTitle.h"
#include "platform/Desktop.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return a;
}

// The window's _NET_WM_NAME as the X server holds it.
QString netWmName(QWidget* w)
{
    QApplication::processEvents();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, static_cast<xcb_window_t>(w->winId()), atom(c, "_NET_WM_NAME"),
                         atom(c, "UTF8_STRING"), 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return QStringLiteral("<no reply>");
    const QString value = reply->type == XCB_ATOM_NONE
                              ? QStringLiteral("<unset>")
                              : QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                                  xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

TEST(EmptyTitle, StaysEmptyWhenShownAndWhenSetAgain)
{
    if (!onX11())
        FAIL() << "reads the title from an X server; this run uses "
               << qPrintable(QGuiApplication::platformName());
    QWidget w;
    w.setWindowTitle(QString());
    platform::keepEmptyTitleEmpty(&w);
    w.show();
    EXPECT_EQ(netWmName(&w), QString());

    // A real title shows as it is; emptied again, it is empty again.
    w.setWindowTitle(QStringLiteral("Wichtiger Hinweis!"));
    EXPECT_EQ(netWmName(&w), QStringLiteral("Wichtiger Hinweis!"));
    w.setWindowTitle(QString());
    EXPECT_EQ(netWmName(&w), QString());

    // Hidden and shown again.
    w.hide();
    w.show();
    EXPECT_EQ(netWmName(&w), QString());
}

// The message box of the Italian notice, which has no title.
TEST(EmptyTitle, AMessageBoxWithoutTitleHasNone)
{
    if (!onX11())
        FAIL() << "reads the title from an X server; this run uses "
               << qPrintable(QGuiApplication::platformName());
    QString shown = QStringLiteral("<not shown>");
    whenModal([&](QWidget* box) {
        shown = netWmName(box);
        box->close();
    });
    platform::msgBox(QStringLiteral("Stampare al 100 %"), platform::MbOkOnly | platform::MbInformation,
                     QString());
    EXPECT_EQ(shown, QString());
}
