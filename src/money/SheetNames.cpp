#include "money/SheetNames.h"

namespace money {

namespace {
constexpr int kValues[7] = {5, 10, 20, 50, 100, 200, 500};
}

QString sheetName(int16_t selIndex)
{
    if (selIndex >= 0 && selIndex < 7)
        return QStringLiteral("%1 EUR front").arg(kValues[selIndex]);
    if (selIndex >= 7 && selIndex < 14)
        return QStringLiteral("%1 EUR back").arg(kValues[selIndex - 7]);
    if (selIndex == 14)
        return QStringLiteral("common coin sides");
    if (selIndex == 15)
        return QStringLiteral("national coin sides");
    return {};
}

QString documentName(int16_t selIndex)
{
    const QString name = sheetName(selIndex);
    return name.isEmpty() ? QStringLiteral("Numivo") : QStringLiteral("Numivo ") + name;
}

} // namespace money
