#pragma once

#include "money/PageState.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace money {

// Real size of a picture in millimetres.
struct RealSize {
    double width, height;
};

// Everything is printed at 70 % of the real size.
inline constexpr double kPrintScale = 0.7;

// What a selection number 0..15 means, answered in one place:
//   0..6   the fronts of the 5 to 500 EUR notes,
//   7..13  their backs in the same order,
//   14     the common coin sides, 15 the national coin sides.
// The number itself (index()) is the option button's index and SelIndex.
class Selection {
  public:
    static constexpr int16_t kCount = 16;
    static constexpr int kNotes = 7;      // denominations
    static constexpr int kCountries = 12; // strips of national coin sides

    enum class Face { Front, Back };

    constexpr explicit Selection(int16_t index) : index_(index) {}

    // The front or back of the note `note` (0 = 5 EUR ... 6 = 500 EUR).
    static constexpr Selection front(int note) { return Selection(static_cast<int16_t>(note)); }
    static constexpr Selection back(int note) { return Selection(static_cast<int16_t>(kNotes + note)); }
    static constexpr Selection commonCoinSides() { return Selection(2 * kNotes); }
    static constexpr Selection nationalCoinSides() { return Selection(2 * kNotes + 1); }
    static constexpr std::array<Selection, kNotes> fronts() { return range(0); }
    static constexpr std::array<Selection, kNotes> backs() { return range(kNotes); }

    constexpr int16_t index() const { return index_; }
    constexpr bool isValid() const { return index_ >= 0 && index_ < kCount; }
    constexpr bool isNote() const { return index_ >= 0 && index_ < 2 * kNotes; }
    constexpr bool isCommonCoinSides() const { return index_ == 2 * kNotes; }
    constexpr bool isNationalCoinSides() const { return index_ == 2 * kNotes + 1; }
    constexpr bool isCoins() const { return isCommonCoinSides() || isNationalCoinSides(); }

    // Fronts and the common coin sides are fronts; backs and the national
    // coin sides are backs (the coins' options sit in the two columns).
    constexpr Face face() const { return index_ < kNotes || isCommonCoinSides() ? Face::Front : Face::Back; }
    // The note's place among the denominations, 0..6; -1 for coins.
    constexpr int note() const { return isNote() ? index_ % kNotes : -1; }
    // The note's value in euros; 0 for coins.
    constexpr int value() const
    {
        constexpr int kValues[kNotes] = {5, 10, 20, 50, 100, 200, 500};
        return isNote() ? kValues[note()] : 0;
    }
    // The real size of the picture: a note, or the 201 x 30 mm frame of a
    // coin strip. Outside 0..15 there is none: {0, 0}.
    constexpr RealSize realSize() const
    {
        constexpr RealSize kNoteSizes[kNotes] = {{120, 62}, {127, 67}, {133, 72}, {140, 77},
                                                 {147, 82}, {153, 82}, {160, 82}};
        if (isNote())
            return kNoteSizes[note()];
        return isCoins() ? RealSize{201, 30} : RealSize{0, 0};
    }
    // The printed size: the product with kPrintScale formed in double and
    // stored as a float, as NoteSize holds it.
    NoteDim printedSize() const
    {
        const RealSize real = realSize();
        return {static_cast<float>(real.width * kPrintScale), static_cast<float>(real.height * kPrintScale)};
    }

    // The country of row `row` (1..12) of the national coin sides, in
    // catalogue order; nullptr outside.
    static constexpr const char* country(int row)
    {
        constexpr const char* kNames[kCountries] = {"Austria", "Belgium",    "Spain",       "Finland",
                                                    "France",  "Germany",    "Greece",      "Italy",
                                                    "Ireland", "Luxembourg", "Netherlands", "Portugal"};
        return row >= 1 && row <= kCountries ? kNames[row - 1] : nullptr;
    }

    friend constexpr bool operator==(Selection a, Selection b) { return a.index_ == b.index_; }

  private:
    static constexpr std::array<Selection, kNotes> range(int first)
    {
        return {Selection(static_cast<int16_t>(first)),     Selection(static_cast<int16_t>(first + 1)),
                Selection(static_cast<int16_t>(first + 2)), Selection(static_cast<int16_t>(first + 3)),
                Selection(static_cast<int16_t>(first + 4)), Selection(static_cast<int16_t>(first + 5)),
                Selection(static_cast<int16_t>(first + 6))};
    }

    int16_t index_;
};

// Fills NoteSize with every selection's printed size, the way start-up does.
inline void fillPrintedSizes(PageState& state)
{
    for (int16_t i = 0; i < Selection::kCount; ++i)
        state.NoteSize[static_cast<std::size_t>(i)] = Selection(i).printedSize();
}

} // namespace money
