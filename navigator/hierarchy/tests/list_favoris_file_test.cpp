// The favourites tree over FAV00.BIN: a file with both special folders written by hand, read
// into the tree and written back byte for byte; the entries' kinds and markets kept across
// sessions.
#include "favourites_tree.h"

#include <filesystem>

namespace {

using namespace favtest;

// Both special folders, expanded, each with one entry; line 1 selected.
const std::string kBothFolders = kHeader + record("", "", 0, 1, 2) + kNewClass + record("", "Favourites", 1, 1, 1) +
                                 kKnownClass + record(kKeySensorOne, "My sensor", 0, 1, 0) + kKnownClass +
                                 record("", "Last choices", 1, 1, 1) + kKnownClass +
                                 record(kKeyToolOne, "Tool one", 0, 2, 0) + le16(1);

class FavouritesFile : public FavouritesTest {
protected:
    void writeFile(const std::string& bytes)
    {
        std::filesystem::create_directories(at("tmp"));
        write(favouritesFile(), bytes);
    }
};

TEST_F(FavouritesFile, BothSpecialFoldersAreReadAndWrittenBackByteForByte)
{
    writeFile(kBothFolders);
    open();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Favourites", "  My sensor", "Last choices", "  Tool one"}));
    EXPECT_EQ(tree.GetCurSel(), 1);
    EXPECT_EQ(tree.GetFavouritesFolder(), tree.GetItemId(0));
    EXPECT_EQ(tree.GetLastChoicesFolder(), tree.GetItemId(2));
    EXPECT_EQ(tree.GetItemInfo(LHQ_IMAGE, tree.GetItemId(3)), 116) << "a type-1 node";
    // Each entry keeps its kind: a last choice is no favourite after a restart.
    EXPECT_TRUE(tree.IsFavouriteLine(1));
    EXPECT_TRUE(tree.IsLastChoiceLine(3));
    EXPECT_TRUE(tree.IsFolderLine(2));
    EXPECT_EQ(tree.IsAlreadyPresent(kKeyToolOne.c_str(), FALSE), 1);
    EXPECT_EQ(tree.IsAlreadyPresent(kKeyToolOne.c_str(), TRUE), 0);
    EXPECT_EQ(closeAndRead(), kBothFolders);
}

TEST_F(FavouritesFile, OlderLabelsOfTheSpecialFoldersAreTranslated)
{
    writeFile(kHeader + record("", "", 0, 1, 2) + kNewClass + record("", "My favorites", 0, 1, 0) + kKnownClass +
              record("", "Derniers choix", 0, 1, 0) + le16(0xFFFF));
    open();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Favourites", "Last choices"}));
    EXPECT_EQ(tree.GetCurSel(), -1);
    EXPECT_EQ(tree.GetLastChoicesFolder(), tree.GetItemId(1));
    EXPECT_EQ(closeAndRead(), kHeader + record("", "", 0, 1, 2) + kNewClass + record("", "Favourites", 0, 1, 0) +
                                  kKnownClass + record("", "Last choices", 0, 1, 0) + le16(0xFFFF));
}

TEST_F(FavouritesFile, AnEmptyTreeIsStillWritten)
{
    open();
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(closeAndRead(), kHeader + record("", "", 0, 1, 0) + le16(0xFFFF));
}

TEST_F(FavouritesFile, AFileThatDoesNotHoldTogetherGivesAnEmptyTree)
{
    for (const std::string& bytes : {le32(0x000F89A4) + kBothFolders.substr(4), kBothFolders.substr(0, 40)}) {
        writeFile(bytes);
        CListFavoris other;
        if (settings.GetBaseCount() == 0) openMarkets({{"AB", "Market AB", kMarketAB}, {"CD", "Market CD", kMarketCD}});
        ASSERT_TRUE(other.Create(&settings, CRect(0, 0, 100, 100), &panes, 1102));
        EXPECT_EQ(other.GetCount(), 0);
        other.DestroyWindow();
    }
}

// Deliberate: keys name their base by its number in BASES/CODES, so a second session of the
// process (whose bases get new handles) finds every favourite again.
TEST_F(FavouritesFile, ASecondSessionOfTheProcessFindsTheSameEntries)
{
    writeFile(kBothFolders);
    open();
    tree.DestroyWindow();
    CConfigur second;
    second.SetIniFile(iniFile.c_str());
    ASSERT_EQ(second.LoadBases(), 1);
    ASSERT_NE(static_cast<CMMBase*>(second.GetBases()->GetAt(0))->GetHandle(), base(0)->GetHandle());
    CListFavoris again;
    ASSERT_TRUE(again.Create(&second, CRect(0, 0, 300, 400), &panes, 1103));
    EXPECT_EQ(again.GetCount(), 4);
    again.DestroyWindow();
    EXPECT_EQ(read(favouritesFile()), kBothFolders);
    second.CloseBases();
}

// Deliberate: a configure call that opens one market keeps the other markets' entries in
// the file, unshown, in their folders.
TEST_F(FavouritesFile, EntriesOfAMarketNotOpenStayInTheFileUnshown)
{
    writeFile(kBothFolders);
    openMarkets({{"AB", "Market AB", kMarketAB}, {"CD", "Market CD", kMarketCD}});
    settings.CloseBases();
    ASSERT_EQ(settings.LoadBase("CD"), 1);
    ASSERT_EQ(settings.GetBaseCount(), 1);
    ASSERT_TRUE(tree.Create(&settings, CRect(0, 0, 300, 400), &panes, 1101));
    EXPECT_EQ(lines(), (std::vector<std::string>{"Favourites", "Last choices", "  Tool one"}));
    EXPECT_EQ(closeAndRead(), kBothFolders);
}

TEST_F(FavouritesFile, AnEntryOfAnOpenBaseThatNoLongerResolvesIsDropped)
{
    const std::string moved = "2|1|0\xB2Sensors\xB2|0\xB2Sensor gone\xB2";
    writeFile(kHeader + record("", "", 0, 1, 2) + kNewClass + record(moved, "Gone", 0, 1, 0) + kKnownClass +
              record(kKeySensorTwo, "Two", 0, 1, 0) + le16(0xFFFF));
    open();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Two"}));
    EXPECT_EQ(closeAndRead(), kHeader + record("", "", 0, 1, 1) + kNewClass + record(kKeySensorTwo, "Two", 0, 1, 0) +
                                  le16(0xFFFF));
}

TEST_F(FavouritesFile, AFileWithMoreNodesThanAListHoldsFillsWhatFits)
{
    const int folders = 0x10000 + 10;
    std::string bytes = kHeader + record("", "", 0, 1, 0xFFFF) + le32(folders) + kNewClass + record("", "F", 0, 1, 0);
    for (int i = 1; i < folders; ++i) bytes += kKnownClass + record("", "F", 0, 1, 0);
    writeFile(bytes + le16(0xFFFF));
    open();
    EXPECT_EQ(tree.GetCount(), 0x10000);
}

} // namespace
