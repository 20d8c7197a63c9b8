#pragma once

#include <array>
#include <cstdint>

namespace money {

// Printed size of one picture, in millimetres on paper.
struct NoteDim {
    float Width = 0;
    float Height = 0;
};

// The main window's page state that geometry and drawing work from. The
// window owns one; tests build their own.
struct PageState {
    std::array<NoteDim, 16> NoteSize{};
    int16_t SelIndex = 0;
    float NotesPerPage = 0;
    float TopFraction = 0;
    float PreviewScale = 0;
    int16_t LeftMargin = 0;
    int16_t RightMargin = 0;
    int16_t TopMargin = 0;
    int16_t BottomMargin = 0;
};

} // namespace money
