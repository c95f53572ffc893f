/*
 * Checks how LoadCatalogue turns the .ini file of the current version into entries. A test writes
 * files named after versions into a temporary DataDir, picks one through SkinVersion, loads, and
 * reads the slots of ItemsForEditing, which count from 1. A successful load or a missing file
 * replaces the whole catalogue, while a file that is refused leaves the earlier one in place.
 */
#include "core/model/catalogue.h"

#include "core/model/errors.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelvar {
namespace {

class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() {
        state.DataDir = dir.Dir();
        // Makes 12.ini the file that is read unless a test sets another version.
        state.SkinVersion = 12;
    }
    testing::TempDir dir;
    EditorState state;
};

// NAMECFG comes from the section heading and NAME from the key, so the two may differ, as p6c and
// 6c do. Blanks around a value are dropped, an unknown key does no harm, and a flag is true for an
// integer other than 0, hence 2 and -1.
TEST_F(CatalogueTest, FillsEntriesInFileOrderFromTheNamedFile) {
    dir.Write("12.ini", "[Zeta]\r\nNAME=ZetaName\r\nTYPEITEM=3\r\nDefaultValueVGA= FF0000 3 \r\n"
                        "DefaultValueQVGA=FF0000 2\r\nSpecFor11=1\r\nOther=7\r\n"
                        "[p6c]\r\nNAME=6c\r\nTYPEITEM=7\r\nSpecialLoad=1\r\nItsPolygon=1\r\n"
                        "[alpha]\r\nNAME=alpha\r\nItsPolyline=2\r\nItsPoint=-1\r\n");
    dir.Write("13.ini", "[Other]\nNAME=Other\n");
    LoadCatalogue(state);
    ASSERT_EQ(CatalogueCount(state), 3);
    const TRecItem& zeta = state.ItemsForEditing[1];
    EXPECT_EQ(zeta.NAMECFG, "Zeta");
    EXPECT_EQ(zeta.NAME, "ZetaName");
    EXPECT_EQ(zeta.TYPEITEM, 3);
    EXPECT_EQ(zeta.DefaultValueVGA, "FF0000 3");
    EXPECT_EQ(zeta.DefaultValueQVGA, "FF0000 2");
    EXPECT_TRUE(zeta.SpecFor11);
    EXPECT_FALSE(zeta.SpecialLoad);
    EXPECT_EQ(zeta.LineIndex, -1);
    const TRecItem& polygon = state.ItemsForEditing[2];
    EXPECT_EQ(polygon.NAMECFG, "p6c");
    EXPECT_TRUE(polygon.SpecialLoad);
    EXPECT_TRUE(polygon.ItsPolygon);
    EXPECT_FALSE(polygon.ItsPolyline);
    const TRecItem& alpha = state.ItemsForEditing[3];
    EXPECT_EQ(alpha.TYPEITEM, 0);
    EXPECT_EQ(alpha.DefaultValueVGA, "");
    EXPECT_TRUE(alpha.ItsPolyline);
    EXPECT_TRUE(alpha.ItsPoint);
    EXPECT_FALSE(alpha.ItsPolygon);
}

// Text that is no integer reads as 0, so yes and true give false, and the kind two gives 0.
TEST_F(CatalogueTest, BooleansAreIntegersSoYesIsFalse) {
    dir.Write("12.ini", "[a]\nNAME=a\nSpecialLoad=yes\nItsPolygon=1\nSpecFor11=true\n"
                        "TYPEITEM=two\n");
    LoadCatalogue(state);
    const TRecItem& entry = state.ItemsForEditing[1];
    EXPECT_FALSE(entry.SpecialLoad);
    EXPECT_TRUE(entry.ItsPolygon);
    EXPECT_FALSE(entry.SpecFor11);
    EXPECT_EQ(entry.TYPEITEM, 0);
}

// The count ends before the first slot with no NAME. That slot still has its heading b, but the
// section after it can no longer be found and its lookup gives 0.
TEST_F(CatalogueTest, ASectionWithoutNameEndsTheCatalogue) {
    dir.Write("12.ini", "[a]\nNAME=a\n[b]\nTYPEITEM=2\n[c]\nNAME=c\n");
    LoadCatalogue(state);
    EXPECT_EQ(CatalogueCount(state), 1);
    EXPECT_EQ(FindEntryByKey(state, "c"), 0);
    EXPECT_EQ(state.ItemsForEditing[2].NAMECFG, "b");
}

TEST_F(CatalogueTest, AMissingFileLeavesAnEmptyCatalogue) {
    testing::SetCatalogue(state, {testing::General("Old")});
    LoadCatalogue(state);
    EXPECT_EQ(CatalogueCount(state), 0);
    EXPECT_EQ(state.ItemsForEditing[1].NAMECFG, "");
}

// A catalogue that is there but cannot be read is no empty catalogue: the load ends naming it, and
// the catalogue of the file before stays.
TEST_F(CatalogueTest, ACatalogueThatCannotBeReadEndsTheLoadNamingIt) {
    testing::SetCatalogue(state, {testing::General("Old")});
    // A folder of that name exists but cannot be read as a file, which sets this case apart from a
    // missing one.
    std::filesystem::create_directory(dir.Dir() + "12.ini");
    try {
        LoadCatalogue(state);
        // ADD_FAILURE lets the check after the try block run too, where FAIL would return.
        ADD_FAILURE() << "not refused";
    } catch (const PelvarError& error) {
        EXPECT_EQ(std::string(error.what()), "Не удалось прочитать файл каталога параметров \"" +
                                                 dir.Dir() + "12.ini\": это папка.");
    }
    EXPECT_EQ(state.ItemsForEditing[1].NAMECFG, "Old");
}

// The larger catalogue goes first so that slots 2 and 3 hold leftovers. b moves from slot 2 to
// slot 1 and must not bring its old default 1 along, nor may the edited value stay in slot 2.
TEST_F(CatalogueTest, AnotherVersionReplacesTheWholeCatalogue) {
    dir.Write("13.ini", "[a]\nNAME=a\n[b]\nNAME=b\nDefaultValueVGA=1\n[c]\nNAME=c\n");
    dir.Write("12.ini", "[b]\nNAME=b\n");
    state.SkinVersion = 13;
    LoadCatalogue(state);
    state.ItemsForEditing[2].Values[1] = "edited";
    state.SkinVersion = 12;
    LoadCatalogue(state);
    EXPECT_EQ(CatalogueCount(state), 1);
    EXPECT_EQ(state.ItemsForEditing[1].NAMECFG, "b");
    EXPECT_EQ(state.ItemsForEditing[1].DefaultValueVGA, "");
    EXPECT_EQ(state.ItemsForEditing[2].NAMECFG, "");
    EXPECT_EQ(state.ItemsForEditing[2].Values[1], "");
}

std::string Sections(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "[k" + std::to_string(i) + "]\nNAME=n" + std::to_string(i) + "\n";
    return text;
}

TEST_F(CatalogueTest, AThousandSectionsFit) {
    dir.Write("12.ini", Sections(kCatalogueSize));
    LoadCatalogue(state);
    EXPECT_EQ(CatalogueCount(state), kCatalogueSize);
    // With entries counted from 1, the last one sits at index kCatalogueSize itself, so the array
    // needs one slot more than the limit.
    EXPECT_EQ(state.ItemsForEditing[kCatalogueSize].NAMECFG, "k1000");
}

TEST_F(CatalogueTest, MoreSectionsThanTheCatalogueHoldsAreRefusedNamingTheFile) {
    // One section over the limit is enough. The old entries must outlive the refusal, so the count
    // has to be checked before they are replaced.
    dir.Write("12.ini", Sections(kCatalogueSize + 1));
    testing::SetCatalogue(state, {testing::General("Old")});
    try {
        LoadCatalogue(state);
        FAIL() << "no error";
    } catch (const PelvarError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(dir.Dir() + "12.ini"), std::string::npos) << message;
        EXPECT_NE(message.find("1001"), std::string::npos) << message;
        EXPECT_EQ(message, "Файл каталога параметров \"" + dir.Dir() + "12.ini\" содержит " +
                               std::to_string(kCatalogueSize + 1) +
                               " разделов, а программа допускает не более " +
                               std::to_string(kCatalogueSize) + ".");
    }
    EXPECT_EQ(state.ItemsForEditing[1].NAMECFG, "Old");
}

} // namespace
} // namespace pelvar
