/*
 * Handles the choice of picture and the copies box. wireSelection routes the option group's
 * clicks, the copies text's changes and its focus through rt::runHandler to the handlers here. A
 * click stores the index in page.SelIndex, recomputes the geometry and repaints the preview; the
 * copies text is held to at most 10.
 */
#include "app/frmEuro.h"

#include "app/FocusInFilter.h"
#include "money/Drawing.h"
#include "money/PreviewBox.h"
#include "platform/Desktop.h"
#include "runtime/App.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"

#include <QButtonGroup>
#include <QLineEdit>

namespace app {

namespace {
constexpr double kMaxCopies = 10;
} // namespace

void frmEuro::wireSelection()
{
    // The group's button id is taken as the picture index.
    connect(optIndexGroup, &QButtonGroup::idClicked, this,
            [this](int id) { rt::runHandler([&] { optIndex_Click(static_cast<int16_t>(id)); }); });
    connect(txtCopy, &QLineEdit::textChanged, this, [this] { rt::runHandler([this] { txtCopy_Change(); }); });
    new FocusInFilter(txtCopy, [this] { rt::runHandler([this] { txtCopy_GotFocus(); }); });
}

void frmEuro::optIndex_Click(int16_t Index)
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("optIndex_Click"));
    t(50020, [&] { page.SelIndex = Index; });
    // ScaleFactor clears the preview and sets the selection's geometry, so it must run before the
    // selection is painted.
    t(50030, [&] { ScaleFactor(); });
    money::PaintSelection(t, {50040, 50050, 50070}, *Bild, page, page.SelIndex, page.PreviewScale);
}

void frmEuro::txtCopy_Change()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("txtCopy_Change"));
    bool tooMany = false;
    // A value of exactly 10 passes; only a larger one is replaced.
    t(50020, [&] { tooMany = rt::Val(txtCopy->text()) > kMaxCopies; });
    if (!tooMany)
        return;
    // German in every interface language.
    t(50030,
      [&] { platform::msgBox(QStringLiteral("Max 10 Kopien!"), platform::MbOkOnly, rt::app::title()); });
    // Raises this handler once more, which finds 10 within the limit.
    t(50040, [&] { txtCopy->setText(QStringLiteral("10")); });
}

void frmEuro::txtCopy_GotFocus()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("txtCopy_GotFocus"));
    // What the user types next replaces the whole text.
    t(50020, [&] { txtCopy->setCursorPosition(0); });
    t(50030, [&] { txtCopy->setSelection(0, static_cast<int>(txtCopy->text().length())); });
}

} // namespace app
