#pragma once

#include "money/Selection.h"

#include <array>
#include <vector>

namespace money {

// How the pictures of one sheet are arranged: the window's single column,
// or as many columns of the same picture as fit the printable width.
enum class SheetLayout { Column, Fill };

// Which faces of the notes a class set prints. Fronts and backs always go
// on sheets of their own.
enum class NoteFaces { Fronts, Backs, Both };

// The pieces a sheet of `selection` holds with `rows` rows of pictures and
// `columns` columns. A piece is one note, or one coin strip. The national
// coin sides have twelve strips, one country per row: rows beyond the
// twelfth stay empty and hold nothing.
int piecesPerSheet(Selection selection, int rows, int columns);

// The sheets that `pieces` pieces take at `perSheet` pieces a sheet: the
// quotient rounded up; 0 for no pieces; -1 when pieces are asked for that
// no sheet can hold (perSheet of 0 or less).
int sheetsFor(int pieces, int perSheet);

// The rows that sheet `sheet` (counted from 0) of a run of `pieces` pieces
// draws: every sheet but the last is full; the last draws only the rows the
// rest of the pieces need (whole rows: its last row may hold more than
// needed). 0 for a sheet beyond the run.
int rowsOnSheet(Selection selection, int pieces, int rows, int columns, int sheet);

// What a teacher asks for: the pupils, and per pupil the notes of each
// denomination (5 to 500 EUR) and the coin strips.
struct ClassSetCounts {
    int pupils = 25;
    std::array<int, Selection::kNotes> notesPerPupil{5, 5, 4, 2, 1, 1, 1};
    int commonStripsPerPupil = 1;
    int nationalStripsPerPupil = 0;
    NoteFaces faces = NoteFaces::Both;
    SheetLayout layout = SheetLayout::Column;
};

// The largest numbers the class set takes, so that every product stays
// well inside an int.
inline constexpr int kMaxPupils = 999;
inline constexpr int kMaxPerPupil = 99;

// One selection and how many pieces of it to make.
struct PieceOrder {
    Selection selection;
    int pieces;
};

// The orders of a class set, in print order: the fronts 5 to 500 EUR, then
// the backs in the same order, then the common and the national coin sides.
// Selections of which no piece is wanted are left out; counts outside
// 0..kMaxPupils and 0..kMaxPerPupil are held to those ranges.
std::vector<PieceOrder> classSetOrders(const ClassSetCounts& counts);

} // namespace money
