// Folios through files, open files and the clipboard: the prefix and its 16-bit form, the
// drawing's block or its marker, byte-for-byte round trips, older versions carried over,
// files written aside, the information block, deletion of modified folios, duplication.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <unistd.h>

#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

std::vector<BYTE> fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& name, const std::vector<BYTE>& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The offset of the prefix: the file device's stream header comes first.
size_t prefixOffset(const std::vector<BYTE>& bytes) {
    for (size_t i = 0; i + 4 <= bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xFF && bytes[i + 2] == 0xFF && bytes[i + 3] == 0xFF) return i;
    return bytes.size();
}

// Every record of two folios, byte for byte, the header's handles (values of one process)
// left out.
void expectSameRecords(WORD a, WORD b) {
    for (WORD type = kAtt; type <= kSig; ++type) {
        std::vector<DWORD> ra, rb;
        ASSERT_TRUE(recordsOf(a, type, ra));
        ASSERT_TRUE(recordsOf(b, type, rb));
        ASSERT_EQ(ra, rb) << type;
        for (DWORD id : ra) {
            BYTE x[256] = {}, y[256] = {};
            DM_RECSwp(a, id, 0, x);
            DM_RECSwp(b, id, 0, y);
            if (type == kFol)
                for (int at : {fol::kSketch, fol::kStrTab, fol::kSymlib}) put16(x + at, 0), put16(y + at, 0);
            EXPECT_EQ(std::memcmp(x, y, sizeof x), 0) << std::hex << id;
        }
    }
    DM_Unlock(a), DM_Unlock(b);
}

std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

} // namespace

TEST_F(FolioTest, SavedFolioReadsBackRecordForRecordWithItsOrigin) {
    const DWORD master = place("MASTER", {5000, 6000});
    const DWORD s = wire({4000, 4000}, {9000, 4000});
    const POINT origin{100, -200};
    ASSERT_EQ(FL_FolFicSav("one.fol", 0, folio, TRUE, &origin, nullptr), 0);
    EXPECT_FALSE(std::ifstream("one.fol.tmp").good());
    const std::vector<BYTE> first = fileBytes("one.fol");
    const size_t at = prefixOffset(first);
    ASSERT_LT(at + 12, first.size());
    EXPECT_EQ(loadPoint(first.data() + at + 4).x, 100);
    EXPECT_EQ(loadPoint(first.data() + at + 4).y, -200);
    POINT back{};
    BYTE updated = 9;
    WORD restored = FL_FolFicRst("one.fol", 0, TRUE, &back, &updated);
    ASSERT_NE(restored, 0);
    EXPECT_EQ(back.y, -200);
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(FL_FolGetUID(restored, master), FL_FolGetUID(folio, master));
    POINT a{}, b{};
    ASSERT_EQ(FL_FolGetSegExt(restored, s, &a, &b), 0);
    EXPECT_EQ(b.x, 9000);
    char name[8] = "";
    ASSERT_EQ(FL_FolSymGetBib(restored, master, name, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "MASTER");
    expectSameRecords(folio, restored);
    // Saving is repeatable: the same folio gives the same bytes, and the folio read back
    // (its drawing, library and string table under handles of its own, the first folio
    // still alive) gives the bytes it was read from.
    ASSERT_EQ(FL_FolFicSav("two.fol", 0, restored, TRUE, &origin, nullptr), 0);
    ASSERT_EQ(FL_FolFicSav("three.fol", 0, restored, TRUE, &origin, nullptr), 0);
    EXPECT_EQ(fileBytes("two.fol"), fileBytes("three.fol"));
    EXPECT_TRUE(fileBytes("two.fol") == first) << "a restored folio saved again differs from its file";
    EXPECT_EQ(FL_FolDelete(restored, TRUE), 0);
}

TEST_F(FolioTest, OldPrefixIsASixteenBitPointAndTheFileStopsAfterTheFolio) {
    ASSERT_EQ(FL_FolFicSav("old.fol", 0, folio, FALSE, nullptr, nullptr), 0);
    std::vector<BYTE> bytes = fileBytes("old.fol");
    const size_t at = prefixOffset(bytes);
    ASSERT_LT(at, bytes.size());
    bytes.erase(bytes.begin() + long(at), bytes.begin() + long(at) + 12);
    const BYTE old[4] = {5, 0, 7, 0};
    bytes.insert(bytes.begin() + long(at), old, old + 4);
    bytes.push_back(0x5A);
    writeBytes("old.fol", bytes);
    HFILE file = _lopen("old.fol", OF_READ);
    POINT origin{};
    WORD restored = FL_FolFicRst(nullptr, file, FALSE, &origin, nullptr);
    ASSERT_NE(restored, 0);
    EXPECT_EQ(origin.x, 5);
    EXPECT_EQ(origin.y, 7);
    BYTE next = 0;
    EXPECT_EQ(_lread(file, &next, 1), 1u);
    EXPECT_EQ(next, 0x5A);
    _lclose(file);
    EXPECT_EQ(FL_FolDelete(restored, TRUE), 0);
}

TEST(FolioStreamTest, FolioWithoutDrawingOrWithAnEmptyOneEndsWithTheMarker) {
    for (BOOL withDrawing : {FALSE, TRUE}) {
        WORD folio = FL_FolCreate(0, withDrawing);
        ASSERT_EQ(FL_FolFicSav("nodraw.fol", 0, folio, FALSE, nullptr, nullptr), 0);
        WORD restored = 0;
        const std::string lines = tracesOf([&] { restored = FL_FolFicRst("nodraw.fol", 0, FALSE, nullptr, nullptr); });
        ASSERT_NE(restored, 0);
        EXPECT_EQ(FL_FolGetSketch(restored) != 0, bool(withDrawing));
        EXPECT_EQ(lines.find("Pas de lecture de segment Sketch") != std::string::npos, bool(withDrawing));
        EXPECT_EQ(FL_FolDelete(restored, TRUE), 0);
        EXPECT_EQ(FL_FolDelete(folio, TRUE), 0);
    }
}

TEST_F(FolioTest, OlderMinorVersionIsCarriedOverAndFlagged) {
    BYTE info[DM_INFO_SIZE];
    DM_DatInf(folio, 0, DM_INFO_SIZE, info);
    put16(info + 2, 50);
    DM_DatInf(folio, 1, DM_INFO_SIZE, info);
    const DWORD s = wire({0, 0}, {100, 0});
    // A stray selection flag and an attribute without owner are repaired on the way in.
    rec(s)[ent::kFlags] |= ent::kSelected;
    DWORD orphan = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kAtt, 0, &orphan), 0);
    ASSERT_EQ(FL_FolFicSav("v50.fol", 0, folio, FALSE, nullptr, nullptr), 0);
    BYTE updated = 0;
    WORD restored = FL_FolFicRst("v50.fol", 0, FALSE, nullptr, &updated);
    ASSERT_NE(restored, 0);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(FL_FolRecGetNbr(restored, kAtt), 0);
    EXPECT_EQ(record(restored, s)[ent::kFlags] & ent::kSelected, 0);
    POINT a{}, b{};
    EXPECT_EQ(FL_FolGetSegExt(restored, s, &a, &b), 0);
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(FL_FolDelete(restored, TRUE), 0);
}

TEST_F(FolioTest, SavingDropsUnusedLibrarySymbolsAndRenumbersTheUsedOnes) {
    library = symlib_samples::buildAsiLibrary();
    const WORD own = WORD(FL_FolGetSymlib(folio));
    for (const char* name : {"MASTER", "ALIM", "SLAVE", "DERIV", "BORNIER"})
        BG_SymCopy(library, BG_SymLocate(library, name, nullptr, nullptr, nullptr), own, nullptr, 1);
    const DWORD slave = place("SLAVE", {0, 0});
    const DWORD tap = place("DERIV", {10000, 0});
    // Connection types far apart keep their codes through the packing.
    BYTE colour = 99;
    ASSERT_EQ(FL_FolConnType(folio, 9, 22, &colour, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr),
              0);
    ASSERT_EQ(FL_FolCompact(folio), 0);
    DWORD highest = 0;
    EXPECT_EQ(BG_SymOCCnbr(own, &highest), 2u);
    EXPECT_EQ(u16(rec(slave) + sym::kBib), 1);
    EXPECT_EQ(u16(rec(tap) + sym::kBib), 2);
    char name[8] = "";
    ASSERT_EQ(FL_FolSymGetBib(folio, tap, name, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "DERIV");
    BYTE read = 0;
    ASSERT_EQ(FL_FolConnType(folio, 9, 21, &read, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr),
              0);
    EXPECT_EQ(read, 99);
}

TEST_F(FolioTest, InformationBlockIsReadWhereTheSaveWritesIt) {
    BYTE client[DM_INFO_SIZE] = {};
    put16(client, 0xBEEF);
    std::strcpy(reinterpret_cast<char*>(client + 24), "Plan AS-i");
    ASSERT_EQ(FL_FolInfos(folio, 2, nullptr, client), 0);
    BYTE back[DM_INFO_SIZE] = {};
    char date[20] = "";
    ASSERT_EQ(FL_FolInfos(folio, 1, date, back), 0);
    EXPECT_EQ(std::memcmp(back, client, DM_INFO_SIZE), 0);
    EXPECT_EQ(std::strlen(date), 8u);
    EXPECT_EQ(FL_FolInfos(folio, 3, nullptr, back), 1596);
    ASSERT_EQ(FL_FolFicSav("info.fol", 0, folio, FALSE, nullptr, nullptr), 0);
    BYTE fromFile[DM_INFO_SIZE] = {};
    ASSERT_EQ(FL_FolFicGetInf("info.fol", fromFile), 0);
    EXPECT_EQ(u16(fromFile), 0xBEEF);
    EXPECT_STREQ(reinterpret_cast<char*>(fromFile + 24), "Plan AS-i");
}

// The save goes aside under a name of its own: a file the user keeps at "<name>.tmp" is
// neither followed nor overwritten, and a failed save leaves the folder as it was.
TEST_F(FolioTest, FailedSaveLeavesTheOldFileWhole) {
    // A folder of this process alone: the suite's other tests save beside it at the same time.
    const std::filesystem::path here = "keep_" + std::to_string(::getpid());
    std::filesystem::create_directory(here);
    const std::string keep = (here / "keep.fol").string(), kept = (here / "keep.fol.tmp").string();
    ASSERT_EQ(FL_FolFicSav(keep.c_str(), 0, folio, FALSE, nullptr, nullptr), 0);
    const std::vector<BYTE> before = fileBytes(keep);
    std::ofstream(kept) << "the user's";
    const std::set<std::string> folder = filesIn(here);
    // A header naming a library that does not exist makes the save fail part way.
    const WORD library = u16(rec(kHeaderId) + fol::kSymlib);
    put16(rec(kHeaderId) + fol::kSymlib, 0x7FFF);
    EXPECT_NE(FL_FolFicSav(keep.c_str(), 0, folio, FALSE, nullptr, nullptr), 0);
    put16(rec(kHeaderId) + fol::kSymlib, library);
    EXPECT_EQ(fileBytes(keep), before);
    EXPECT_EQ(filesIn(here), folder);
    ASSERT_EQ(FL_FolFicSav(keep.c_str(), 0, folio, FALSE, nullptr, nullptr), 0);
    EXPECT_EQ(filesIn(here), folder);
    EXPECT_EQ(foundation_testing::readFile(kept), "the user's");
    std::filesystem::remove_all(here);
}

TEST_F(FolioTest, ModifiedFolioIsDeletedOnlyWhenForced) {
    ASSERT_EQ(FL_FolSetModify(folio, TRUE), 0);
    DWORD flag = 0;
    ASSERT_EQ(FL_FolGetModify(folio, &flag), 0);
    EXPECT_EQ(flag, 1u);
    EXPECT_EQ(FL_FolDelete(folio, FALSE), -1);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSig), 2);
    // Read back, a folio is not modified.
    ASSERT_EQ(FL_FolFicSav("mod.fol", 0, folio, FALSE, nullptr, nullptr), 0);
    WORD restored = FL_FolFicRst("mod.fol", 0, FALSE, nullptr, nullptr);
    ASSERT_EQ(FL_FolGetModify(restored, &flag), 0);
    EXPECT_EQ(flag, 0u);
    EXPECT_EQ(FL_FolDelete(restored, FALSE), 0);
}

TEST_F(FolioTest, ClipboardCarriesAFolioAndRefusesBadModes) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_EQ(FL_ClipToFol(1, FALSE, nullptr), 0u);
    POINT origin{};
    EXPECT_EQ(FL_ClipToFol(2, FALSE, &origin), 0u);
    EXPECT_EQ(FL_ClipToFol(3, FALSE, &origin), 0u);
    const DWORD s = wire({10, 10}, {10, 90});
    const POINT at{-7, 8};
    ASSERT_EQ(FL_FolToClip(folio, &at, FALSE, nullptr), 0);
    EXPECT_EQ(FL_ClipToFol(1, FALSE, nullptr), 1u);
    const WORD pasted = WORD(FL_ClipToFol(2, TRUE, &origin));
    CloseClipboard();
    ASSERT_NE(pasted, 0);
    EXPECT_EQ(origin.x, -7);
    POINT a{}, b{};
    ASSERT_EQ(FL_FolGetSegExt(pasted, s, &a, &b), 0);
    EXPECT_EQ(b.y, 90);
    EXPECT_EQ(FL_FolDelete(pasted, TRUE), 0);
}

TEST_F(FolioTest, DuplicateOwnsItsDrawingLibraryAndGroupGraphics) {
    DWORD group = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kGrp, 0, &group), 0);
    put16(rec(group) + grp::kCompact, boxGraphic(5, 5));
    const DWORD slave = place("SLAVE", {50, 50});
    const WORD copy = FL_FolDuplicate(folio);
    ASSERT_NE(copy, 0);
    EXPECT_NE(FL_FolGetSketch(copy), FL_FolGetSketch(folio));
    EXPECT_NE(FL_FolGetSymlib(copy), FL_FolGetSymlib(folio));
    const WORD graphic = u16(sheetset::record(copy, group) + grp::kCompact);
    EXPECT_NE(graphic, u16(rec(group) + grp::kCompact));
    EXPECT_EQ(FL_FolDelete(folio, TRUE), 0);
    folio = 0;
    RECT r{};
    EXPECT_TRUE(EG_VCompactGetRect(graphic, TRUE, &r));
    char name[8] = "";
    EXPECT_EQ(FL_FolSymGetBib(copy, slave, name, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "SLAVE");
    folio = copy;
}

TEST(FolioStreamTest, DamagedFilesAreRefusedWithoutLeftovers) {
    WORD folio = FL_FolCreate(0, TRUE);
    ASSERT_EQ(FL_FolFicSav("whole.fol", 0, folio, FALSE, nullptr, nullptr), 0);
    FL_FolDelete(folio, TRUE);
    const std::vector<BYTE> whole = fileBytes("whole.fol");
    for (size_t cut : {size_t(0), size_t(10), whole.size() / 3, whole.size() / 2, whole.size() - 1}) {
        writeBytes("cut.fol", std::vector<BYTE>(whole.begin(), whole.begin() + long(cut)));
        EXPECT_EQ(FL_FolFicRst("cut.fol", 0, FALSE, nullptr, nullptr), 0) << cut;
    }
    std::vector<BYTE> flipped = whole;
    for (size_t i = prefixOffset(whole) + 12; i < flipped.size(); i += 7) flipped[i] ^= 0x5A;
    writeBytes("flip.fol", flipped);
    WORD damaged = FL_FolFicRst("flip.fol", 0, FALSE, nullptr, nullptr);
    if (damaged) FL_FolDelete(damaged, TRUE);
}

TEST_F(FolioTest, SavedFileHoldsOnlyWhatTheFolioHolds) {
    place("MASTER", {5000, 6000});
    place("MASTER", {15000, 6000});
    wire({4000, 4000}, {9000, 4000});
    POINT at{100, 100};
    ASSERT_NE(EG_CreateText(WORD(FL_FolGetSketch(folio)), nullptr, "note", &at, FALSE), 0u);
    auto savedAfter = [&](const std::string& marker) {
        foundation_testing::fillFreedMemory(marker);
        EXPECT_EQ(FL_FolFicSav("leftovers.fol", 0, folio, FALSE, nullptr, nullptr), 0);
        std::string bytes = foundation_testing::readFile("leftovers.fol");
        std::remove("leftovers.fol");
        return bytes;
    };
    const std::string first = "<<first freed string>>", second = "{{second freed string}}";
    const std::string saved = savedAfter(first);
    EXPECT_EQ(savedAfter(second), saved) << "the same folio from another history";
    EXPECT_FALSE(foundation_testing::holdsMarker(saved, first));
}
