// The help menu's commands: home page and e-mail through the shell, and the
// about dialog shown modally.
#include "info/HelpMenu.h"
#include "errors/Contact.h"
#include "info/frmInfo.h"
#include "lang/Globals.h"
#include "platform/Desktop.h"
#include "support/FakeReporter.h"
#include "support/QStringPrinting.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

TEST(HelpMenu, HomePageAndEMailGoThroughTheShellUnchecked)
{
    FakeReporter reporter;
    std::vector<QString> opened;
    // A desktop without a browser or mail program refuses: nothing is reported.
    platform::setShellHandler([&](const QString& target) {
        opened.push_back(target);
        return false;
    });
    info::mnuHomepage_Click();
    info::mnuEMail_Click();
    platform::setShellHandler(nullptr);

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], errors::makerHomePage());
    EXPECT_EQ(opened[1], QStringLiteral("mailto:") + errors::makerSupportAddress());
    EXPECT_TRUE(reporter.reports.empty());
}

TEST(HelpMenu, AboutShowsTheAboutDialogModally)
{
    FakeReporter reporter;
    QString shown;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* about = qobject_cast<info::frmInfo*>(modal)) {
            shown = QString::fromLatin1(about->metaObject()->className());
            about->OK_Click();
        } else if (modal) {
            modal->close();
        }
    });
    info::mnuUeber_Click(nullptr);
    EXPECT_EQ(shown, QStringLiteral("info::frmInfo"));
    EXPECT_TRUE(reporter.reports.empty());
}
