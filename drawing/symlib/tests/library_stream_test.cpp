// Flattened libraries through files and memory devices: round trips, the file written
// aside, and streams cut short or damaged refused without a half-built library.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "memguard/memguard.h"
#include "symlib_fixture.h"

using namespace symlib;
using foundation::loadU16;

namespace {

std::vector<BYTE> flatten(WORD library) {
    WORD device = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    EXPECT_NE(device, 0);
    EXPECT_EQ(BG_BibToFlat(library, device), 0u);
    HGLOBAL block = DM_DevHandle(device);
    DM_DevRemove(FALSE, &device);
    std::vector<BYTE> bytes(_MEM_Size(block, MEM_HERE));
    std::memcpy(bytes.data(), _MEM_Lock(block, MEM_HERE), bytes.size());
    _MEM_Unlock(block, MEM_HERE);
    _MEM_Free(block, MEM_HERE);
    return bytes;
}

WORD unflatten(const std::vector<BYTE>& bytes, BYTE* updated) {
    HGLOBAL block = _MEM_Alloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1, MEM_HERE);
    BYTE* into = static_cast<BYTE*>(_MEM_Lock(block, MEM_HERE));
    if (!bytes.empty()) std::memcpy(into, bytes.data(), bytes.size());
    _MEM_Unlock(block, MEM_HERE);
    WORD device = DM_DevCreMem(DM_DEV_READ, block);
    WORD library = BG_BibUnflat(device, updated);
    DM_DevRemove(TRUE, &device);
    return library;
}

} // namespace

// Named files go aside under a name of their own: a file the user keeps at "<name>.tmp" is
// neither followed nor overwritten, and nothing but the file written stays in the folder.
TEST_F(LibraryTest, NamedFilesLeaveTheUsersOtherFilesAlone) {
    addSymbol("Esclave", true);
    const auto filesHere = [] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(".")) names.insert(entry.path().filename());
        return names;
    };
    const std::pair<const char*, std::function<DWORD(const char*)>> writers[] = {
        {"saved.bib", [&](const char* name) { return BG_BibFicSav(library, name, 0); }},
        {"dump.txt", [&](const char* name) { return BG_BibToAsci(library, name, 0); }},
    };
    for (const auto& [name, write] : writers) {
        const std::string usersFile = std::string(name) + ".tmp";
        std::ofstream(usersFile) << "the user's";
        std::set<std::string> expected = filesHere();
        expected.insert(name);
        ASSERT_EQ(write(name), 0u) << name;
        EXPECT_EQ(filesHere(), expected) << name;
        EXPECT_EQ(foundation_testing::readFile(usersFile), "the user's") << name;
        std::remove(usersFile.c_str());
        std::remove(name);
    }
}

TEST_F(LibraryTest, FileRoundTripKeepsLabelsAndGivesNewGraphics) {
    DWORD master = addSymbol("Ma\xeetre AS-i", true);
    DWORD plain = addSymbol("", false);
    DWORD tap = addSymbol("D\xe9rivation", true);
    const std::string name = "round_trip.bib";
    ASSERT_EQ(BG_BibFicSav(library, name.c_str(), 0), 0u);
    EXPECT_FALSE(std::ifstream(name + ".tmp").good());
    BYTE updated = 7;
    WORD restored = BG_BibFicRst(name.c_str(), 0, &updated);
    ASSERT_NE(restored, 0);
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(labelOf(restored, master), "Ma\xeetre AS-i");
    EXPECT_EQ(labelOf(restored, plain), "");
    EXPECT_EQ(labelOf(restored, tap), "D\xe9rivation");
    EXPECT_EQ(graphicOf(restored, plain), 0);
    for (DWORD id : {master, tap}) {
        EXPECT_NE(graphicOf(restored, id), 0);
        EXPECT_NE(graphicOf(restored, id), graphicOf(library, id));
    }
    // The restored library's handles are its own; it flattens to the same bytes.
    EXPECT_EQ(flatten(restored), flatten(library));
    EXPECT_EQ(BG_BibDelete(&restored), 0u);
    std::remove(name.c_str());
}

TEST_F(LibraryTest, SavingOverAFileReplacesItWhole) {
    const std::string name = "replaced.bib";
    { std::ofstream(name) << std::string(100000, 'x'); }
    addSymbol("Borne", true);
    ASSERT_EQ(BG_BibFicSav(library, name.c_str(), 0), 0u);
    std::ifstream in(name, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_LT(bytes.size(), 100000u);
    WORD restored = BG_BibFicRst(name.c_str(), 0, nullptr);
    EXPECT_NE(restored, 0);
    if (restored) BG_BibDelete(&restored);
    std::remove(name.c_str());
    EXPECT_EQ(BG_BibFicSav(library, "no/such/folder/lib.bib", 0), 1u);
    EXPECT_EQ(BG_BibFicRst("no/such/folder/lib.bib", 0, nullptr), 0);
}

TEST_F(LibraryTest, SymbolWithoutGraphicTakesNoBlock) {
    std::vector<BYTE> empty = flatten(library);
    addSymbol("", false);
    std::vector<BYTE> one = flatten(library);
    addSymbol("", true);
    std::vector<BYTE> two = flatten(library);
    // A graphic block costs far more than one more record does.
    EXPECT_LT(one.size() - empty.size(), two.size() - one.size());
}

TEST_F(LibraryTest, DamagedStreamsAreRefusedWhole) {
    addSymbol("Alimentation", true);
    addSymbol("Esclave", true);
    const std::vector<BYTE> bytes = flatten(library);
    // Every cut, and a flipped byte at spread positions: refused or read, never a crash.
    for (size_t cut = 0; cut < bytes.size(); cut += 1 + cut / 16) {
        std::vector<BYTE> part(bytes.begin(), bytes.begin() + long(cut));
        WORD restored = unflatten(part, nullptr);
        EXPECT_EQ(restored, 0) << "cut at " << cut;
        if (restored) BG_BibDelete(&restored);
    }
    for (size_t at = 0; at < bytes.size(); at += 1 + at / 8) {
        std::vector<BYTE> damaged = bytes;
        damaged[at] ^= 0xFF;
        WORD restored = unflatten(damaged, nullptr);
        if (restored) {
            EXPECT_EQ(BG_BibDelete(&restored), 0u);
        }
    }
}

TEST_F(LibraryTest, OtherStructureVersionIsCarriedIntoTheCurrentOne) {
    DWORD id = addSymbol("Terminal", true);
    BYTE info[DM_INFO_SIZE] = {};
    ASSERT_EQ(DM_DatInf(library, 0, DM_INFO_SIZE, info), 0);
    symlib::putWord(info + 2, 2);
    ASSERT_EQ(DM_DatInf(library, 1, DM_INFO_SIZE, info), 0);
    BYTE updated = 0;
    WORD restored = unflatten(flatten(library), &updated);
    ASSERT_NE(restored, 0);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(labelOf(restored, id), "Terminal");
    ASSERT_EQ(DM_DatInf(restored, 0, DM_INFO_SIZE, info), 0);
    EXPECT_EQ(loadU16(info + 2), 3);
    BG_BibDelete(&restored);
}

namespace {

// The bytes of a file the library is saved to after the process freed memory full of
// `marker`.
std::string savedAfter(WORD library, const std::string& marker) {
    foundation_testing::fillFreedMemory(marker);
    const std::string name = "leftovers.bib";
    EXPECT_EQ(BG_BibFicSav(library, name.c_str(), 0), 0u);
    std::string bytes = foundation_testing::readFile(name);
    std::remove(name.c_str());
    return bytes;
}

} // namespace

TEST_F(LibraryTest, SavedFileHoldsOnlyWhatTheLibraryHolds) {
    for (const char* label : {"Ma\xeetre", "Esclave", "D\xe9rivation"}) addSymbol(label, true);
    const std::vector<WORD> deadBefore = foundation_testing::guardedHandlesOfFreedBlocks(_MEM_Handle16to32);
    const std::string first = "<<first freed string>>", second = "{{second freed string}}";
    const std::string saved = savedAfter(library, first);
    EXPECT_EQ(savedAfter(library, second), saved) << "the same library from another history";
    EXPECT_FALSE(foundation_testing::holdsMarker(saved, first));
    EXPECT_EQ(foundation_testing::guardedHandlesOfFreedBlocks(_MEM_Handle16to32), deadBefore)
        << "every block written is freed where it was allocated";
}
