#include "app/frmEuro.h"

#include "money/PageGeometry.h"
#include "money/PreviewBox.h"
#include "printing/Printer.h"

namespace app {

// Brings the printer to millimetres and computes its margins, NotesPerPage
// and TopFraction for page.SelIndex; clears the preview.
void frmEuro::ScaleFactor()
{
    money::ScaleFactor(platform::printer(), page, *Bild);
}

} // namespace app
