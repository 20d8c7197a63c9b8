// Message boxes open over the program's window, not in the middle of the
// screen, even when no window is active at the moment they are asked for.
#include "platform/Desktop.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

TEST(MessageOwner, MessagesOpenOverTheProgramsWindow)
{
    QWidget main;
    main.resize(300, 200);
    main.show();
    QWidget child(&main);
    QWidget* owner = reinterpret_cast<QWidget*>(1);
    platform::setMsgBoxHandler([&](const platform::MsgBoxRequest& r) {
        owner = r.owner;
        return platform::MbResultOk;
    });

    // Right after another box has closed no window is active yet.
    QApplication::setActiveWindow(nullptr);
    platform::msgBox(QStringLiteral("a"), platform::MbOkOnly, QStringLiteral("t"));
    EXPECT_EQ(owner, &main);

    // A control names its window.
    platform::msgBox(QStringLiteral("b"), platform::MbOkOnly, QStringLiteral("t"), &child);
    EXPECT_EQ(owner, &main);

    platform::setMsgBoxHandler(nullptr);
    main.hide();
}
