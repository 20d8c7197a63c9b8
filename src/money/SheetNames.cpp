/*
 * Turns a selection number into the words for its sheet by asking Selection what it is, then
 * builds the document title from those words.
 */
#include "money/SheetNames.h"

#include "money/Selection.h"

namespace money {

QString sheetName(int16_t selIndex)
{
    const Selection sel(selIndex);
    if (sel.isNote())
        return QStringLiteral("%1 EUR %2")
            .arg(sel.value())
            .arg(sel.face() == Selection::Face::Front ? QStringLiteral("front") : QStringLiteral("back"));
    if (sel.isCommonCoinSides())
        return QStringLiteral("common coin sides");
    if (sel.isNationalCoinSides())
        return QStringLiteral("national coin sides");
    return {};
}

QString documentName(int16_t selIndex)
{
    const QString name = sheetName(selIndex);
    // An unknown selection has an empty name, so the title is the bare prefix.
    return name.isEmpty() ? QStringLiteral("Numivo") : QStringLiteral("Numivo ") + name;
}

} // namespace money
