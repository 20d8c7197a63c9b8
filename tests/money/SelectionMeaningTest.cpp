// What each selection number means, from the one type that answers it.
#include "money/Selection.h"

#include <gtest/gtest.h>

namespace {

using money::Selection;
using Face = Selection::Face;

// Walks all sixteen valid indices. 0 to 6 are the fronts of the seven notes and 7 to 13 their
// backs in the same order of value. 14 is the common coin sides and 15 the national ones. Both
// coin selections have value 0 and the 201 x 30 mm frame size.
TEST(SelectionMeaning, EveryNumberOnce)
{
    const struct {
        int16_t index;
        bool isNote, common, national;
        Face face;
        int value;
        double width, height; // real size, mm
    } cases[] = {
        {0, true, false, false, Face::Front, 5, 120, 62},
        {1, true, false, false, Face::Front, 10, 127, 67},
        {2, true, false, false, Face::Front, 20, 133, 72},
        {3, true, false, false, Face::Front, 50, 140, 77},
        {4, true, false, false, Face::Front, 100, 147, 82},
        {5, true, false, false, Face::Front, 200, 153, 82},
        {6, true, false, false, Face::Front, 500, 160, 82},
        {7, true, false, false, Face::Back, 5, 120, 62},
        {8, true, false, false, Face::Back, 10, 127, 67},
        {9, true, false, false, Face::Back, 20, 133, 72},
        {10, true, false, false, Face::Back, 50, 140, 77},
        {11, true, false, false, Face::Back, 100, 147, 82},
        {12, true, false, false, Face::Back, 200, 153, 82},
        {13, true, false, false, Face::Back, 500, 160, 82},
        {14, false, true, false, Face::Front, 0, 201, 30},
        {15, false, false, true, Face::Back, 0, 201, 30},
    };
    for (const auto& c : cases) {
        const Selection sel(c.index);
        EXPECT_TRUE(sel.isValid()) << c.index;
        EXPECT_EQ(sel.isNote(), c.isNote) << c.index;
        EXPECT_EQ(sel.isCommonCoinSides(), c.common) << c.index;
        EXPECT_EQ(sel.isNationalCoinSides(), c.national) << c.index;
        EXPECT_EQ(sel.face(), c.face) << c.index;
        EXPECT_EQ(sel.value(), c.value) << c.index;
        EXPECT_EQ(sel.realSize().width, c.width) << c.index;
        EXPECT_EQ(sel.realSize().height, c.height) << c.index;
        // Printed at 70 %, the product in double stored as a float.
        EXPECT_EQ(sel.printedSize().Width, static_cast<float>(c.width * 0.7)) << c.index;
        EXPECT_EQ(sel.printedSize().Height, static_cast<float>(c.height * 0.7)) << c.index;
    }
    // The values just below and above the valid range, and the int16_t maximum, must all read as
    // invalid, neither note nor coins, with value 0 and width 0.
    for (int16_t outside : {int16_t{-1}, int16_t{16}, int16_t{32767}}) {
        const Selection sel(outside);
        EXPECT_FALSE(sel.isValid()) << outside;
        EXPECT_FALSE(sel.isNote()) << outside;
        EXPECT_FALSE(sel.isCoins()) << outside;
        EXPECT_EQ(sel.value(), 0) << outside;
        EXPECT_EQ(sel.realSize().width, 0) << outside;
    }
}

TEST(SelectionMeaning, FrontsBacksAndTheirNotesPairUp)
{
    // Front index equals the note number and the back sits seven later; note 3, for example, pairs
    // index 3 with index 10, both worth 50. The arrays, the factory functions and note() must all
    // agree.
    for (int note = 0; note < Selection::kNotes; ++note) {
        const Selection front = Selection::fronts()[static_cast<size_t>(note)];
        const Selection back = Selection::backs()[static_cast<size_t>(note)];
        EXPECT_EQ(front, Selection::front(note));
        EXPECT_EQ(back, Selection::back(note));
        EXPECT_EQ(front.index(), note);
        EXPECT_EQ(back.index(), note + 7);
        EXPECT_EQ(front.note(), note);
        EXPECT_EQ(back.note(), note);
        EXPECT_EQ(front.value(), back.value());
    }
    EXPECT_EQ(Selection::commonCoinSides().index(), 14);
    EXPECT_EQ(Selection::nationalCoinSides().index(), 15);
    // A coin selection belongs to no note, so note() reports -1 rather than an index.
    EXPECT_EQ(Selection::commonCoinSides().note(), -1);
}

TEST(SelectionMeaning, CountriesInCatalogueOrder)
{
    const struct {
        int row;
        const char* country;
    } cases[] = {{1, "Austria"},   {3, "Spain"}, {9, "Ireland"}, {11, "Netherlands"},
                 {12, "Portugal"}, {0, nullptr}, {13, nullptr}};
    for (const auto& c : cases) {
        // Null rows are checked with EXPECT_EQ against nullptr, and the named rows compare their
        // text with EXPECT_STREQ.
        if (c.country)
            EXPECT_STREQ(Selection::country(c.row), c.country) << c.row;
        else
            EXPECT_EQ(Selection::country(c.row), nullptr) << c.row;
    }
}

} // namespace
