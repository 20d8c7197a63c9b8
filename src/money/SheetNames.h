#pragma once

#include <QString>
#include <cstdint>

namespace money {

// What a selection prints, in words: "5 EUR front", "200 EUR back",
// "common coin sides", "national coin sides". Empty outside 0..15.
QString sheetName(int16_t selIndex);

// The name of a printed document of a selection, "Numivo 5 EUR front": the
// print job's title, and the file's name when the page goes to a PDF file.
QString documentName(int16_t selIndex);

} // namespace money
