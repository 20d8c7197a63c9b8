#include "info/HelpMenu.h"

#include "errors/Contact.h"
#include "info/frmInfo.h"
#include "platform/Desktop.h"
#include "runtime/Trap.h"

namespace info {

// The shell's answer is not examined: with no browser or mail program the
// command does nothing visible.
void mnuHomepage_Click()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("mnuHomepage_Click"));
    t(50030, [&] { platform::shellOpen(errors::makerHomePage()); });
}

void mnuEMail_Click()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("mnuEMail_Click"));
    t(50030, [&] { platform::shellOpen(QStringLiteral("mailto:") + errors::makerSupportAddress()); });
}

void mnuUeber_Click(QWidget* owner)
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("mnuUeber_Click"));
    t(50010, [&] {
        frmInfo about(owner);
        about.exec();
    });
}

} // namespace info
