/*
 * Checks how a scale entry keeps the comments of its rows while rows are filled and emptied. The
 * comment of the highest defined row lives in the entry's Comment, those of the lower rows in
 * RowComments, so a change of the highest row has to move text between the two. EntryWith lays out
 * an entry in that form, SetScaleRow changes one row, and WrittenComments reads the result back
 * through ScaleRowComment, so the expectations are in terms of rows and not of storage.
 */
#include "core/model/scale_rows.h"

#include <gtest/gtest.h>

#include <map>

namespace pelvar {
namespace {

using Rows = std::map<int, std::string>; // row -> its comment; the highest row's is Comment

// For {{3, "a"}, {30, "c"}} RowComments[3] is "a", Comment is "c" and RowComments[30] ends empty.
TRecItem EntryWith(const Rows& rows) {
    TRecItem entry;
    for (const auto& [row, comment] : rows) {
        entry.Values[static_cast<size_t>(row)] = "def " + std::to_string(row);
        entry.RowComments[static_cast<size_t>(row)] = comment;
    }
    // The map is sorted by row, so rbegin() is the highest row; an empty map has none to take it
    // from.
    if (!rows.empty()) {
        const size_t last = static_cast<size_t>(rows.rbegin()->first);
        entry.Comment = entry.RowComments[last];
        entry.RowComments[last].clear();
    }
    return entry;
}

// What each row's line is written with.
Rows WrittenComments(const TRecItem& entry) {
    Rows rows;
    for (int row = 1; row <= kValueCount; ++row)
        if (!entry.Values[static_cast<size_t>(row)].empty())
            rows[row] = ScaleRowComment(entry, row);
    return rows;
}

struct SetRowCase {
    const char* name;
    Rows before;
    int row;
    bool fill; // gives the row a definition, else empties it
    Rows after;
    std::string comment; // the entry's Comment afterwards
};

TEST(SetScaleRow, EveryRowKeepsItsOwnComment) {
    // Emptying row 30 of {3, 5, 30} makes 5 the highest, so "b" moves to Comment and "c" is lost.
    // When the only row is emptied nothing takes its place, and Comment keeps "c".
    const std::vector<SetRowCase> cases = {
        {"emptying a lower row takes its comment",
         {{3, "a"}, {5, "b"}, {30, "c"}},
         3,
         false,
         {{5, "b"}, {30, "c"}},
         "c"},
        {"emptying the highest row brings the next one's up",
         {{3, "a"}, {5, "b"}, {30, "c"}},
         30,
         false,
         {{3, "a"}, {5, "b"}},
         "b"},
        {"emptying the only row keeps the entry's comment", {{30, "c"}}, 30, false, {}, "c"},
        {"emptying an empty row changes nothing",
         {{3, "a"}, {30, "c"}},
         5,
         false,
         {{3, "a"}, {30, "c"}},
         "c"},
        {"a new lower row has no comment",
         {{3, "a"}, {30, "c"}},
         5,
         true,
         {{3, "a"}, {5, ""}, {30, "c"}},
         "c"},
        {"a new highest row has none, the former keeps its own",
         {{3, "a"}, {5, "b"}},
         30,
         true,
         {{3, "a"}, {5, "b"}, {30, ""}},
         ""},
        {"a changed definition keeps its comment",
         {{3, "a"}, {30, "c"}},
         3,
         true,
         {{3, "a"}, {30, "c"}},
         "c"},
    };
    for (const SetRowCase& c : cases) {
        TRecItem entry = EntryWith(c.before);
        SetScaleRow(entry, c.row, c.fill ? "new" : "");
        EXPECT_EQ(WrittenComments(entry), c.after) << c.name;
        EXPECT_EQ(entry.Comment, c.comment) << c.name;
        EXPECT_EQ(entry.Values[static_cast<size_t>(c.row)], c.fill ? "new" : "") << c.name;
    }
}

TEST(SetScaleRow, TheFirstRowOfAllCarriesAnExistingComment) {
    // No row is defined yet, so the comment belongs to none; row 30 then takes it over instead of
    // starting with an empty one.
    TRecItem entry;
    entry.Comment = "absent";
    SetScaleRow(entry, 30, "def");
    EXPECT_EQ(ScaleRowComment(entry, 30), "absent");
}

TEST(LastScaleRow, TheHighestRowWithADefinition) {
    // Rows count from 1, which leaves 0 free to mean that no row is defined.
    EXPECT_EQ(LastScaleRow(EntryWith({})), 0);
    EXPECT_EQ(LastScaleRow(EntryWith({{1, ""}})), 1);
    EXPECT_EQ(LastScaleRow(EntryWith({{4, ""}, {29, ""}})), 29);
    EXPECT_EQ(LastScaleRow(EntryWith({{4, ""}, {30, ""}})), 30);
}

} // namespace
} // namespace pelvar
