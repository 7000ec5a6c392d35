// The favourites tree: its file against bytes written by hand, and its access paths resolved
// against a multi-brand base with a moved and a missing node.
#include "cnavi/data_favoris.h"
#include "cnavi/mm_base.h"

#include "archive_bytes.h"
#include "mm_fixture.h"

#include <busplan/scratch_folder.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string text(const std::string& s) { return std::string(1, char(s.size())) + s; }
std::string record(const std::string& path, const std::string& label, long item, int state, int children)
{
    return text(path) + text(label) + le32(item) + le16(state) + le16(children);
}
const std::string kHeader = le32(0x000F89A3) + le32(1);
const std::string kNewClass = std::string("\xFF\xFF\x00\x00\x0C\x00", 6) + "CDataFavoris";
const std::string kKnownClass = le16(0x8001);
const std::string kLeafA = "101|1|0\xB2" "D\xE9tecteur inductif\xB2";
const std::string kLeafB = "101|1|1\xB2" "Capteur optique\xB2";

// A folder "Sensors" (item 5) holding two leaves; the list's selection is line 3.
const std::string kFolderAndTwoLeaves = kHeader + record("", "", 0, 1, 1) + kNewClass + record("", "Sensors", 5, 1, 2) +
                                        kKnownClass + record(kLeafA, "Inductive", 1, 2, 0) + kKnownClass +
                                        record(kLeafB, "Optical", 2, 0, 0) + le16(3);

class FavouritesTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes)
    {
        const std::string path = (scratch.path() / ("FAV" + std::to_string(++files) + ".BIN")).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string saved(const CDataFavoris& root, WORD selection)
    {
        const std::string path = (scratch.path() / "FAV00.BIN").string();
        EXPECT_TRUE(cnavi::SaveFavourites(path.c_str(), root, selection));
        return fileBytes(path);
    }
    busplan::ScratchFolder scratch{"favourites_"};
    int files = 0;
};

TEST_F(FavouritesTest, AFolderAndTwoLeavesReadAndWriteByteForByte)
{
    CDataFavoris root;
    WORD selection = 0;
    ASSERT_TRUE(cnavi::LoadFavourites(write(kFolderAndTwoLeaves).c_str(), root, selection));
    EXPECT_EQ(selection, 3);
    ASSERT_EQ(root.GetChildCount(), 1);
    const CDataFavoris* folder = root.GetChild(0);
    EXPECT_STREQ(folder->GetLabel(), "Sensors");
    EXPECT_EQ(folder->GetItemValue(), 5u);
    ASSERT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(std::string(folder->GetChild(0)->GetPath()), kLeafA);
    EXPECT_EQ(folder->GetChild(0)->GetState(), 2);
    EXPECT_STREQ(folder->GetChild(1)->GetLabel(), "Optical");
    EXPECT_EQ(saved(root, selection), kFolderAndTwoLeaves);

    CDataFavoris made;
    auto* madeFolder = new CDataFavoris("Sensors");
    madeFolder->SetItemValue(5);
    auto* a = new CDataFavoris("Inductive");
    a->SetPath(kLeafA.c_str());
    a->SetItemValue(1);
    a->SetState(2);
    auto* b = new CDataFavoris("Optical");
    b->SetPath(kLeafB.c_str());
    b->SetItemValue(2);
    b->SetState(0);
    madeFolder->AddChild(a);
    madeFolder->AddChild(b);
    made.AddChild(madeFolder);
    EXPECT_EQ(saved(made, 3), kFolderAndTwoLeaves);
    EXPECT_EQ(cnavi::FavouritesFile("C:\\TMP\\"), "C:\\TMP\\FAV00.BIN");
}

TEST_F(FavouritesTest, AFileThatDoesNotHoldTogetherLeavesTheList)
{
    const std::string body = record("", "", 0, 1, 1) + kNewClass + record("", "F", 5, 1, 0) + le16(0);
    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {le32(0x000F89A4) + le32(1) + body, "another magic"},
        {kHeader + record("", "", 0, 1, 2) + kNewClass + record("", "F", 5, 1, 0) + le16(2) + le16(0),
         "the second child names the first again"},
        {kHeader + record("", "", 0, 1, 1) + kNewClass + record("", "F", 5, 1, 1) + le16(2) + le16(0),
         "a folder holds itself"},
        {kHeader + record("", "", 0, 1, 9) + kNewClass + record("", "F", 5, 1, 0), "a count beyond the file"},
        {kHeader + body.substr(0, body.size() - 1), "the selection cut short"},
        {kHeader + std::string("\x50", 1) + "short", "a path longer than the file"},
    };
    for (const Case& c : cases) {
        CDataFavoris root;
        root.AddChild(new CDataFavoris("kept"));
        WORD selection = 9;
        EXPECT_FALSE(cnavi::LoadFavourites(write(c.bytes).c_str(), root, selection)) << c.why;
        ASSERT_EQ(root.GetChildCount(), 1) << c.why;
        EXPECT_STREQ(root.GetChild(0)->GetLabel(), "kept") << c.why;
        EXPECT_EQ(selection, 9) << c.why;
    }
}

class FavouritesInBase : public FavouritesTest {
protected:
    std::string path(int32_t start, const std::string& levels) const
    {
        return std::to_string(start) + "|" + std::to_string(base.handle) + levels;
    }
    mmtest::SampleBase base;
};

TEST_F(FavouritesInBase, PathsResolveOnlyWhenEveryLevelMatches)
{
    struct Case {
        std::string levels;
        bool resolves;
        const char* why;
    };
    const Case cases[] = {
        {"|1\xB2" "Capteur optique\xB2", true, "position and label match"},
        {"|0\xB2" "D\xE9tecteur inductif", true, "the last closing mark may be missing"},
        {"|1\xB2" "CAPTEUR OPTIQUE\xB2", false, "labels compare in their exact case"},
        {"|2\xB2" "Capteur optique\xB2", false, "a position beyond the children"},
        {"|0\xB2" "Capteur optique\xB2", false, "another node stands at the position (moved)"},
        {"", false, "no level after the base handle"},
        {"|0\xB2" "D\xE9tecteur inductif\xB2|0\xB2x\xB2", false, "a node without children while levels remain"},
        {"|x\xB2" "Capteur optique\xB2", false, "a position that is no number"},
    };
    for (const Case& c : cases) {
        CDataFavoris leaf("leaf");
        const std::string text = path(base.sensors, c.levels);
        leaf.SetPath(text.c_str());
        const DWORD node = leaf.ResolvePath();
        EXPECT_EQ(node != 0, c.resolves) << c.why;
        EXPECT_EQ(leaf.GetBaseHandle(), c.resolves ? DWORD(base.handle) : 0u) << c.why;
        EXPECT_EQ(std::string(leaf.GetPath()), text) << c.why << ": the path is kept";
        EXPECT_EQ(leaf.IsUnresolved(), !c.resolves) << c.why;
    }
    CDataFavoris leaf("leaf");
    leaf.SetPath(path(base.sensors, "|1\xB2" "Capteur optique\xB2").c_str());
    EXPECT_EQ(leaf.ResolvePath(), DWORD(base.m2));
    for (const char* bad : {"abc", "|", "12", "12|x|0\xB2" "a\xB2"}) {
        CDataFavoris odd("odd");
        odd.SetPath(bad);
        EXPECT_EQ(odd.ResolvePath(), 0u) << bad;
        EXPECT_STREQ(odd.GetPath(), bad);
    }
}

// Deliberate: a favourite whose node is missing for one run keeps its path in the file, so
// it resolves again once the hierarchy has its node back.
TEST_F(FavouritesInBase, AMovedAndAMissingNodeKeepTheirFavourites)
{
    CDataFavoris root;
    auto* folder = new CDataFavoris("Sensors");
    const std::string found = path(base.sensors, "|0\xB2" "D\xE9tecteur inductif\xB2");
    const std::string moved = path(base.sensors, "|0\xB2" "Capteur optique\xB2");
    const std::string missing = path(base.sensors, "|5\xB2" "Gone\xB2");
    for (const std::string* p : {&found, &moved, &missing}) {
        auto* leaf = new CDataFavoris("leaf");
        leaf->SetPath(p->c_str());
        folder->AddChild(leaf);
    }
    root.AddChild(folder);
    for (int i = 0; i < folder->GetChildCount(); ++i) folder->GetChild(i)->ResolvePath();
    EXPECT_EQ(folder->GetChild(0)->GetResolvedNode(), DWORD(base.m1));
    EXPECT_EQ(root.CountFavourites(), 1) << "one resolved leaf of three";

    const std::string file = (scratch.path() / "FAV00.BIN").string();
    ASSERT_TRUE(cnavi::SaveFavourites(file.c_str(), root, 0));
    CDataFavoris next;
    WORD selection = 0;
    ASSERT_TRUE(cnavi::LoadFavourites(file.c_str(), next, selection));
    ASSERT_EQ(next.GetChildCount(), 1);
    ASSERT_EQ(next.GetChild(0)->GetChildCount(), 3);
    EXPECT_EQ(std::string(next.GetChild(0)->GetChild(1)->GetPath()), moved);
    EXPECT_EQ(std::string(next.GetChild(0)->GetChild(2)->GetPath()), missing);
    EXPECT_EQ(next.CountFavourites(), 0) << "a loaded tree is not resolved yet";
}

} // namespace

namespace {

// Keys name their base by its number in BASES/CODES; the reader resolves them in the live
// base of that market, whatever handle the session gave it.
TEST_F(FavouritesInBase, AKeyResolvesInTheLiveBaseItsNumberMapsTo)
{
    CDataFavoris leaf("leaf");
    const std::string key = std::to_string(base.sensors) + "|7|1\xB2" "Capteur optique\xB2";
    leaf.SetPath(key.c_str());
    EXPECT_EQ(leaf.ResolvePathIn(base.handle), DWORD(base.m2));
    EXPECT_EQ(leaf.GetBaseHandle(), DWORD(base.handle));
    EXPECT_EQ(std::string(leaf.GetPath()), key) << "the key keeps its base number";

    struct Case {
        const char* key;
        bool found;
        long number;
    };
    const Case cases[] = {
        {"101|2|0\xB2x\xB2", true, 2}, {"101|12", true, 12}, {"101", false, 0},
        {"101||0", false, 0},          {"101|x|0", false, 0}, {"", false, 0},
    };
    for (const Case& c : cases) {
        long number = -1;
        EXPECT_EQ(cnavi::AccessKeyBaseField(c.key, number), c.found) << c.key;
        if (c.found) {
            EXPECT_EQ(number, c.number) << c.key;
        }
    }
}

TEST(FavouriteBases, AKeysNumberNamesTheOpenBaseThatCarriesIt)
{
    CObArray none;
    EXPECT_EQ(cnavi::BaseIndexOfNumber(none, 1), -1);
    CMMBase closed;
    closed.SetKeyNumber(1);
    CObArray bases;
    bases.Add(&closed);
    EXPECT_EQ(cnavi::BaseIndexOfNumber(bases, 1), -1) << "a base that is not open names nothing";
}

} // namespace
