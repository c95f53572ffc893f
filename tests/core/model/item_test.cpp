/*
 * Checks Item as a handle to a shared block that holds a key and a list of text parts. Copying an
 * Item or an ItemList shares the block, so an edit through one handle shows in all of them, while
 * Copy and DeepCopy make blocks of their own. SameItem tells identity from equal contents. The
 * tests go from reading through edits that outgrow the block to its lifetime, and end with
 * ValueText and SetValueText, which work on the parts.
 */
#include "core/model/item.h"
#include "core/model/item_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelvar {
namespace {

// Reads part by part, so that Part and PartCount are tested apart from Parts.
std::vector<std::string> PartsOf(const Item& item) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < item.PartCount(); ++i)
        parts.emplace_back(item.Part(i));
    return parts;
}

struct Contents {
    std::string key;
    std::vector<std::string> parts;
};

// Short and long texts, empty ones, bytes of every kind, one part to many.
const std::vector<Contents>& ContentCases() {
    // Texts with a zero byte are given an explicit length, because a std::string made from the
    // bare literal would stop at that byte.
    static const std::vector<Contents> cases = {
        {"UserParam1", {"-1", "FFAABB 3"}},
        {"", {"-1", ""}},
        {"POLYLINES", {"-1", ""}},
        {"0a", {"0", "1 2 3", "4 5 6 ;c", "", "7 8 9"}},
        {"K", {"0"}},
        {"K", {}},
        {std::string("A\0B", 3), {std::string("\xC0\xFF\0", 3), "\r\t"}},
        {std::string(300, 'k'), {"-1", std::string(70000, 'v'), std::string(5, 'w')}},
    };
    return cases;
}

TEST(Item, GivesBackWhatItWasMadeOf) {
    for (const Contents& contents : ContentCases()) {
        // Cut short to keep the 300-character key out of the failure messages.
        SCOPED_TRACE(contents.key.substr(0, 20));
        const Item item(contents.key, contents.parts);
        EXPECT_EQ(item.Key(), contents.key);
        EXPECT_EQ(item.PartCount(), contents.parts.size());
        EXPECT_EQ(item.HasParts(), !contents.parts.empty());
        EXPECT_EQ(PartsOf(item), contents.parts);
        EXPECT_EQ(item.Parts(), contents.parts);
        const Item copy = item.Copy();
        EXPECT_FALSE(copy.SameItem(item));
        EXPECT_EQ(copy.Key(), contents.key);
        EXPECT_EQ(copy.Parts(), contents.parts);
    }
}

TEST(Item, AnItemWithoutBlockHasNeitherKeyNorParts) {
    Item item;
    EXPECT_EQ(item.Key(), "");
    EXPECT_EQ(item.PartCount(), 0u);
    EXPECT_FALSE(item.HasParts());
    EXPECT_FALSE(item.Copy().HasParts());
    // Parts given to it are its alone.
    const Item other;
    item.SetParts({"-1", "x"});
    EXPECT_EQ(item.Parts(), (std::vector<std::string>{"-1", "x"}));
    EXPECT_FALSE(other.HasParts());
    EXPECT_FALSE(item.SameItem(other));
}

// Edits through one copy, each seen through the other: within the block's room, past it (the
// layout moves to a buffer of its own), past 64 KB of text, and back within that buffer.
TEST(Item, CopiesSeeEveryEditOfTheirItem) {
    struct Edit {
        const char* what;
        std::vector<std::string> parts; // parts after the edit
        bool setPartOne;                // through SetPart(1, parts[1]) rather than SetParts
    };
    // The rows run in order on one item, each starting from the layout the last one left, so
    // moving a row changes what it tests. Where setPartOne is true, part 0 is not written and must
    // repeat what the item already holds.
    const std::vector<Edit> edits = {
        {"shorter", {"0", "1"}, true},
        {"as long", {"0", "abcdefgh"}, true},
        {"longer than the room", {"0", std::string(500, 'x')}, true},
        {"more parts", {"0", "a", std::string(900, 'b'), "c"}, false},
        {"offsets past 16 bits", {"0", std::string(70000, 'w')}, false},
        {"within the own buffer", {"0", "tiny", "", "z"}, false},
        {"fewer parts", {"0", "only"}, false},
        {"no parts", {}, false},
        {"parts again", {"-1", "back"}, false},
    };
    Item item("07", {"0", "abcdefgh"});
    // One item is now held in three places; "other" is a bystander that must stay unchanged.
    ItemList lists[2] = {{item}, {Item("other", {"0"}), item}};
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        if (edit.setPartOne)
            lists[0][0].SetPart(1, edit.parts[1]);
        else
            lists[1][1].SetParts(edit.parts);
        for (const Item* copy : {&item, &lists[0][0], &lists[1][1]}) {
            EXPECT_EQ(copy->Key(), "07");
            EXPECT_EQ(copy->Parts(), edit.parts);
        }
        EXPECT_TRUE(lists[0][0].SameItem(lists[1][1]));
        EXPECT_EQ(lists[1][0].Parts(), (std::vector<std::string>{"0"}));
    }
}

TEST(Item, SetPartTakesTextOfTheItemItself) {
    Item item("KEY", {"0", "first", std::string(100, 's')});
    // The argument points into the text being edited. Part 1 grows from 5 to 100 characters, so
    // the source has to survive the move of the layout.
    item.SetPart(1, item.Part(2));
    // Part 1 is now the long text, so its first three characters, "sss", replace the "0".
    item.SetPart(0, item.Part(1).substr(0, 3));
    EXPECT_EQ(item.Parts(),
              (std::vector<std::string>{"sss", std::string(100, 's'), std::string(100, 's')}));
    item.SetParts({std::string(item.Key()), std::string(item.Part(0))});
    EXPECT_EQ(item.Parts(), (std::vector<std::string>{"KEY", "sss"}));
    EXPECT_EQ(item.Key(), "KEY");
}

TEST(Item, AnOwnCopyOrANewItemLeavesTheOthersAlone) {
    ItemList working = {Item("a", {"-1", "one"}), Item("b", {"0", "two"})};
    ItemList copy = DeepCopy(working);
    ASSERT_EQ(copy.size(), working.size());
    for (size_t i = 0; i < copy.size(); ++i) {
        EXPECT_FALSE(copy[i].SameItem(working[i]));
        EXPECT_EQ(copy[i].Key(), working[i].Key());
        EXPECT_EQ(copy[i].Parts(), working[i].Parts());
    }
    copy[0].SetPart(1, "changed");
    // Copying the list copies handles only, so both lists still share their items.
    ItemList shared = working;
    // Assigning a new Item swaps the handle in this list alone; SetPart here would have changed
    // working as well.
    shared[1] = Item(shared[1].Key(), {"0", "replaced"});
    EXPECT_EQ(working[0].Parts(), (std::vector<std::string>{"-1", "one"}));
    EXPECT_EQ(working[1].Parts(), (std::vector<std::string>{"0", "two"}));
    EXPECT_TRUE(shared[0].SameItem(working[0]));
    EXPECT_FALSE(shared[1].SameItem(working[1]));
}

// An item lives as long as any copy of it, whichever goes last and however it goes (the
// sanitizer build tells a block freed early or never).
TEST(Item, LivesAsLongAsItsLastCopy) {
    Item kept;
    {
        Item made("K", {"0", std::string(40, 'p')});
        made.SetPart(1, std::string(400, 'q')); // a buffer of its own, freed with the block
        ItemList list(3, made);
        kept = list[2];
        list[1] = std::move(list[0]);
        Item& self = list[1];
        // Assigning an item to itself must not release the block it holds.
        list[1] = self;
        Item moved(std::move(made));
        EXPECT_FALSE(made.HasParts()); // NOLINT: moved from, it holds nothing
        EXPECT_TRUE(moved.SameItem(kept));
    }
    // The other handles are gone with the scope, so kept alone keeps the block and its larger
    // buffer alive.
    EXPECT_EQ(kept.Key(), "K");
    EXPECT_EQ(kept.Part(1), std::string(400, 'q'));
}

TEST(Item, ValueTextIsTheFirstTextAfterTheEndCode) {
    struct Case {
        Item item;
        std::string value;              // ValueText before the edit
        std::vector<std::string> after; // parts after SetValueText(item, "new")
    };
    // SetValueText writes part 1 and keeps the parts behind it. A part 0 that is there stays, as
    // with "0"; where there is none, "-1" is put in first.
    const std::vector<Case> cases = {
        {Item("k", {"-1", "old", "second"}), "old", {"-1", "new", "second"}},
        {Item("k", {"0"}), "", {"0", "new"}},
        {Item("k", std::vector<std::string>{}), "", {"-1", "new"}},
        {Item(), "", {"-1", "new"}},
    };
    for (const Case& c : cases) {
        // A copy shares its block with the table's item, so the edit can reach the table too; each
        // row is therefore good for one pass.
        Item item = c.item;
        SCOPED_TRACE(c.value + " " + std::to_string(item.PartCount()));
        EXPECT_EQ(ValueText(item), c.value);
        EXPECT_EQ(HasValueText(item), !c.value.empty());
        SetValueText(item, "new");
        EXPECT_EQ(item.Parts(), c.after);
        EXPECT_TRUE(HasValueText(item));
    }
}

} // namespace
} // namespace pelvar
