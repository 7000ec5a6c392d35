// The symbol index: built from a folder of symbol libraries, written to its index file
// byte for byte, read back while the folder has not changed, rebuilt when it has or when
// the file is not a good index, and shown in the index window.
#include "symbol_fixture.h"

#include <cstdlib>
#include <functional>
#include <regex>
#include <utime.h>

#include "afxwin.h"

namespace {

using frameworktest::Bytes;
using frameworktest::readBytes;
using frameworktest::writeBytes;

// 2026-02-03 04:05:06 UTC: 2026-02-02 23:05:06 in the tests' time zone (UTC-5).
constexpr time_t kLibraryTime = 1770091506;
constexpr const char kLibraryState[] = "1\t033/2026,23:05:06";

void setModified(const std::string& path, time_t when) {
    utimbuf times{when, when};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

// Runs SerialiserIndex over the bytes; its result.
BOOL readIndex(Bytes bytes, CMapStringToString* info, CMapStringToString& symbols, CMapStringToString& files) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    BOOL read = CBasicData::SerialiserIndex(ar, info, &symbols, &files);
    ar.Close();
    return read;
}

class SymbolIndexTest : public frameworktest::SymbolFolderTest {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        savedZone = zone ? zone : "";
        hadZone = zone != nullptr;
        setenv("TZ", "EST5", 1);
        tzset();
        SymbolFolderTest::SetUp();
        setModified(library("TOPO.BIB"), kLibraryTime);
        setModified(library("TOPO2.BIB"), kLibraryTime);
        index = library("SYMBOLES.IDX");
    }
    void TearDown() override {
        SymbolFolderTest::TearDown();
        if (hadZone)
            setenv("TZ", savedZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

public:
    BOOL open(BOOL verify = TRUE) {
        traces.clear();
        return CBasicData::InitialiserIndex(libraries.c_str(), index.c_str(), verify);
    }
    bool rebuilt() const {
        return std::find(traces.begin(), traces.end(),
                         "   \tConstruction de l'index des symboles dans '" + libraries + "\\'\n") != traces.end();
    }
    // Rewrites the index file with "ASDEF" in the library `name`.
    void nameLibrary(const char* name) {
        CMapStringToString symbols, files;
        ASSERT_TRUE(readIndex(readBytes(index), nullptr, symbols, files));
        symbols["ASDEF"] = name;
        writeBytes(index, frameworktest::archiveBytes([&](CArchive& ar) { CBasicData::SerialiserIndex(ar, nullptr, &symbols, &files); }));
    }
    static CString fileOf(const char* symbol) {
        CString file;
        CBasicData::GetFichierSymbole(symbol, file);
        return file;
    }

    CWinApp application{"Busplan"};
    std::string index, savedZone;
    bool hadZone = false;
};

TEST_F(SymbolIndexTest, BuiltWrittenByteForByteAndReadBack) {
    const time_t before = ::time(nullptr);
    ASSERT_TRUE(open());
    const time_t after = ::time(nullptr);
    EXPECT_TRUE(rebuilt());
    EXPECT_NE(std::find(traces.begin(), traces.end(), "!!!\tCBasicData::ConstruireIndex - symbole dupliqué \"TESCL\"\n"),
              traces.end());
    EXPECT_EQ(std::count(traces.begin(), traces.end(), "!!!\tCBasicData::ConstruireIndex - 'BG_BibFicRes' renvoie NULL\n"),
              3);   // ".", ".." and the note; the index file did not exist yet
    EXPECT_STREQ(CBasicData::GetDossierSymboles(), CString(libraries.c_str()) + "\\");
    for (const char* symbol : {"ASDEF", "TMAITRE", "TESCL", "TALIM", "TREPET"}) EXPECT_STREQ(fileOf(symbol), "TOPO.BIB");
    EXPECT_STREQ(fileOf("TBORNE"), "TOPO2.BIB");
    EXPECT_STREQ(fileOf("MASTER"), "");

    // The file: signature, version, creator, time, spare text, then the two maps in the
    // order the folder listed the libraries and their symbols.
    const Bytes written = readBytes(index);
    CMapStringToString symbols(10), files(10);
    for (const char* symbol : {"ASDEF", "TMAITRE", "TESCL", "TALIM", "TREPET"}) symbols[symbol] = "TOPO.BIB";
    symbols["TBORNE"] = "TOPO2.BIB";
    files["."] = "0";
    files[".."] = "0";
    files["LISEZMOI.TXT"] = "0";
    files["TOPO.BIB"] = kLibraryState;
    files["TOPO2.BIB"] = kLibraryState;
    files["SYMBOLES.IDX"] = "0";
    const CString creator = CString("Busplan\t") + application.m_pszExeName;
    const Bytes head = frameworktest::archiveBytes([&](CArchive& ar) {
        const char signature[16] = "#idx";
        ar.Write(signature, 16);
        ar << WORD(2) << creator;
    });
    const Bytes tail = frameworktest::archiveBytes([&](CArchive& ar) {
        ar << CString();
        symbols.Serialize(ar);
        files.Serialize(ar);
    });
    ASSERT_EQ(written.size(), head.size() + 4 + tail.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), written.begin()));
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), written.begin() + head.size() + 4));
    const time_t stamp = time_t(written[head.size()] | written[head.size() + 1] << 8 | written[head.size() + 2] << 16 |
                                DWORD(written[head.size() + 3]) << 24);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);

    // Read back: the same index without opening a library, the file left as it was.
    CBasicData::LibererIndex();
    EXPECT_STREQ(fileOf("ASDEF"), "");
    ASSERT_TRUE(open());
    EXPECT_FALSE(rebuilt());
    EXPECT_STREQ(fileOf("TESCL"), "TOPO.BIB");
    EXPECT_STREQ(fileOf("TBORNE"), "TOPO2.BIB");
    EXPECT_EQ(readBytes(index), written);

    // The information map: the version, the creator and the time in the library's "%c".
    CMapStringToString info, readSymbols, readFiles;
    ASSERT_TRUE(readIndex(written, &info, readSymbols, readFiles));
    EXPECT_STREQ(info["version"], "2");
    EXPECT_STREQ(info["createur"], creator);
    EXPECT_STREQ(info["date"], CTime(stamp).Format("%c"));
    EXPECT_TRUE(std::regex_match(std::string(LPCTSTR(info["date"])),
                                 std::regex(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)")));
    EXPECT_EQ(readFiles.GetCount(), 6);
    EXPECT_STREQ(readFiles["TOPO2.BIB"], kLibraryState);
}

// Each change makes the next opening rebuild the index and write a good file again.
TEST_F(SymbolIndexTest, RebuiltWhenTheFolderOrTheFileNoLongerFits) {
    struct Case {
        const char* what;
        std::function<void(SymbolIndexTest&)> change;
    };
    const Case cases[] = {
        {"a library's time changed", [](SymbolIndexTest& t) { setModified(t.library("TOPO2.BIB"), kLibraryTime + 60); }},
        {"a new file", [](SymbolIndexTest& t) { writeBytes(t.library("AUTRE.TXT"), Bytes{'x'}); }},
        {"wrong signature",
         [](SymbolIndexTest& t) {
             Bytes bytes = readBytes(t.index);
             bytes[1] = 'j';
             writeBytes(t.index, bytes);
         }},
        {"wrong version",
         [](SymbolIndexTest& t) {
             Bytes bytes = readBytes(t.index);
             bytes[16] = 3;
             writeBytes(t.index, bytes);
         }},
        {"cut short",
         [](SymbolIndexTest& t) {
             Bytes bytes = readBytes(t.index);
             bytes.resize(bytes.size() - 9);
             writeBytes(t.index, bytes);
         }},
        {"empty", [](SymbolIndexTest& t) { writeBytes(t.index, Bytes{}); }},
        {"a library outside the folder", [](SymbolIndexTest& t) { t.nameLibrary("..\\TOPO.BIB"); }},
        {"a library on another drive", [](SymbolIndexTest& t) { t.nameLibrary("C:TOPO.BIB"); }},
        {"the parent folder as library", [](SymbolIndexTest& t) { t.nameLibrary(".."); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(index);
        std::filesystem::remove(library("AUTRE.TXT"));
        setModified(library("TOPO2.BIB"), kLibraryTime);
        ASSERT_TRUE(open());
        ASSERT_TRUE(open());
        ASSERT_FALSE(rebuilt());
        c.change(*this);
        ASSERT_TRUE(open());
        EXPECT_TRUE(rebuilt());
        EXPECT_STREQ(fileOf("ASDEF"), "TOPO.BIB");
        CMapStringToString symbols, files;
        ASSERT_TRUE(readIndex(readBytes(index), nullptr, symbols, files));
        EXPECT_STREQ(symbols["ASDEF"], "TOPO.BIB");
        EXPECT_TRUE(CBasicData::IndexAJour(files, CBasicData::GetDossierSymboles()));
    }
}

// The index file is recorded under the name the folder lists, whatever the spelling of its
// path, so that the next opening finds it and does not rebuild.
TEST_F(SymbolIndexTest, IndexFileRecordedUnderItsListedName) {
    index = library("symboles.idx");
    ASSERT_TRUE(open());
    EXPECT_TRUE(rebuilt());
    ASSERT_TRUE(open());
    EXPECT_FALSE(rebuilt());
    index = library("SYMBOLES.idx");   // the same file, found without regard to case
    ASSERT_TRUE(open());
    EXPECT_FALSE(rebuilt());
    CMapStringToString symbols, files;
    ASSERT_TRUE(readIndex(readBytes(library("symboles.idx")), nullptr, symbols, files));
    CString state;
    EXPECT_TRUE(files.Lookup("symboles.idx", state));
    EXPECT_STREQ(state, "0");
    EXPECT_EQ(files.GetCount(), 6);
}

TEST_F(SymbolIndexTest, UncheckedOpeningKeepsAnOldIndex) {
    ASSERT_TRUE(open());
    writeBytes(library("AUTRE.TXT"), Bytes{'x'});
    ASSERT_TRUE(open(FALSE));
    EXPECT_FALSE(rebuilt());
    ASSERT_TRUE(open(TRUE));
    EXPECT_TRUE(rebuilt());
}

TEST_F(SymbolIndexTest, FolderFileAndCheckLimits) {
    EXPECT_FALSE(CBasicData::InitialiserIndex(nullptr, index.c_str(), TRUE));
    EXPECT_FALSE(std::filesystem::exists(index));

    // Without an index file the maps are built, and the answer is FALSE.
    EXPECT_FALSE(CBasicData::InitialiserIndex(libraries.c_str(), nullptr, TRUE));
    EXPECT_STREQ(fileOf("TALIM"), "TOPO.BIB");

    // An index file that cannot be made leaves the maps in memory and answers FALSE.
    const std::string nowhere = (folder / "missing" / "SYMBOLES.IDX").string();
    EXPECT_FALSE(CBasicData::InitialiserIndex(libraries.c_str(), nowhere.c_str(), TRUE));
    EXPECT_STREQ(fileOf("TBORNE"), "TOPO2.BIB");
    EXPECT_FALSE(std::filesystem::exists(nowhere));

    CMapStringToString files;
    EXPECT_TRUE(CBasicData::IndexAJour(files, nullptr));
    EXPECT_TRUE(CBasicData::IndexAJour(files, (folder / "missing\\").string().c_str()));
    EXPECT_FALSE(CBasicData::IndexAJour(files, CBasicData::GetDossierSymboles()));

    // A library file whose state is not "1..." passes whatever its time.
    CMapStringToString symbols, info;
    CBasicData::ConstruireIndex(CBasicData::GetDossierSymboles(), &info, &symbols, &files);
    EXPECT_TRUE(info.IsEmpty());
    EXPECT_EQ(files.GetCount(), 5);
    EXPECT_TRUE(CBasicData::IndexAJour(files, CBasicData::GetDossierSymboles()));
    files["TOPO.BIB"] = "0";
    setModified(library("TOPO.BIB"), kLibraryTime + 3600);
    EXPECT_TRUE(CBasicData::IndexAJour(files, CBasicData::GetDossierSymboles()));
    CBasicData::ConstruireIndex(nullptr, &info, &symbols, &files);
    EXPECT_TRUE(symbols.IsEmpty());
    EXPECT_TRUE(files.IsEmpty());
}

TEST_F(SymbolIndexTest, IndexWindow) {
    EXPECT_EQ(CBasicData::AfficherInfoIndex(CWnd::GetDesktopWindow(), nullptr), 0);   // no index yet
    ASSERT_TRUE(open());
    EXPECT_EQ(CBasicData::AfficherInfoIndex(nullptr, nullptr), 0);
    EXPECT_EQ(CBasicData::OuvrirFenetreIndex(nullptr, nullptr), 0);
    EXPECT_NE(CBasicData::AfficherInfoIndex(CWnd::GetDesktopWindow(), nullptr), 0);
    HWND window = ::FindWindow(nullptr, "Index : 6 symboles");
    ASSERT_NE(window, nullptr);
    ::DestroyWindow(window);
}

TEST(SymbolIndexArchiveTest, NothingWithoutApplicationOrMaps) {
    CMapStringToString symbols, files;
    EXPECT_TRUE(frameworktest::archiveBytes([&](CArchive& ar) { EXPECT_FALSE(CBasicData::SerialiserIndex(ar, nullptr, &symbols, &files)); })
                    .empty());
}

}  // namespace
