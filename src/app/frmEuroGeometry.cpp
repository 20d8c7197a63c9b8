#include "app/frmEuro.h"

#include "runtime/Trap.h"

namespace app {

// Brings the printer to millimetres and computes its margins, NotesPerPage
// and TopFraction for page.SelIndex. Until the printer's geometry is wired
// in, the page state keeps the values it holds.
void frmEuro::ScaleFactor()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("ScaleFactor"));
    (void)t;
}

} // namespace app
