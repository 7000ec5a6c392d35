// The session's settings: defaults and types of the keys, the lists, the caches, the grid
// icon size written back, the group map in a list file, and the market bases over the
// sample market.
#include "cnavi/configur.h"
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"
#include "cnavi/result.h"
#include "cnavi/mm_base.h"
#include "cnavi/result_data.h"
#include "cnavi/mm_node.h"
#include "archive_bytes.h"
#include "core_fixture.h"

#include <afxwin.h>

#include <memory>

namespace {

using Settings = CoreTest;

TEST_F(Settings, AFileWithoutKeysGivesEveryDefault)
{
    writeSettings("EMPTY.INI", "[PARAM]\n");
    CConfigur settings;
    settings.SetIniFile("EMPTY.INI");
    EXPECT_STREQ(settings.GetTask(), "CNAVI");
    for (const CString* path : {&settings.GetPathBmp(), &settings.GetPathDxf(), &settings.GetPathWmf(),
                                &settings.GetPathPdf()})
        EXPECT_TRUE(path->IsEmpty());
    EXPECT_EQ(settings.IsAdmin() + settings.IsVisuEan() + settings.IsInternational() + settings.IsQuotation() +
                  settings.IsRefUtl() + settings.IsVisuDelai() + settings.IsVisuPriceSearch() +
                  settings.IsVisuDelaySearch(),
              0);
    EXPECT_EQ(settings.GetGridIconSize(), 140);
    ASSERT_EQ(settings.GetBrandCodes().GetSize(), 2);
    EXPECT_STREQ(settings.GetBrandCodes()[0], "KX");
    EXPECT_STREQ(settings.GetBrandCodes()[1], "KY");
    EXPECT_STREQ(settings.GetDebEan(1), "2071830");
    EXPECT_STREQ(settings.GetDebEan(2), "") << "an index out of range";
    EXPECT_EQ(settings.GetQtyVisMode(), DWORD(VIS_QTY));
    EXPECT_EQ(settings.GetCatInterfaceMode(), DWORD(CATX_STANDARD));
    EXPECT_EQ(settings.GetModeInterface(), 0x8FFFFFFFu);
    EXPECT_EQ(settings.GetFlags(), 1);
    EXPECT_EQ(settings.GetEndCode(), 1);
    EXPECT_EQ(settings.IsConfigureMode(), 0u);
    CConfigur fresh;
    EXPECT_STREQ(fresh.GetIniFile(), "CNAVI.INI");
    EXPECT_NE(fresh.GetListResult(), nullptr);
    EXPECT_NE(fresh.GetResultHelper(), nullptr);
    EXPECT_EQ(fresh.GetResFile().Right(11), "CNAVI00.TMP");
}

TEST_F(Settings, ReadsEachKeyWithItsType)
{
    writeSettings("TYPES.INI",
                  "[PARAM]\nTASK=MYTASK\nADMIN=1\nVISUEAN=2\nINTERNATIONAL=3\nQUOTATION=4\nREFUTL=5\nVISUDELAI=6\n"
                  "VISU_PRICE_SEARCH=7\nVISU_DELAY_SEARCH=8\nLOGO=logo.bmp\n"
                  "[PATH]\nBMP=c:\\bmp\\\nDXF=dxf\nWMF=wmf\nPDF=pdf\n[GRID_ICON]\nSIZE=300\n"
                  "[BRANDS]\nCODES=AB,CD\nAB=Brand AB\nDEBEANCD=123\n");
    CConfigur settings;
    settings.SetIniFile("TYPES.INI");
    EXPECT_STREQ(settings.GetTask(), "MYTASK");
    EXPECT_EQ(settings.IsAdmin(), 1);
    EXPECT_EQ(settings.IsVisuEan(), 2);
    EXPECT_EQ(settings.IsInternational(), 3);
    EXPECT_EQ(settings.IsQuotation(), 4);
    EXPECT_EQ(settings.IsRefUtl(), 5);
    EXPECT_EQ(settings.IsVisuDelai(), 6);
    EXPECT_EQ(settings.IsVisuPriceSearch(), 7);
    EXPECT_EQ(settings.IsVisuDelaySearch(), 8);
    EXPECT_STREQ(settings.GetLogoPath(), "c:\\bmp\\logo.bmp");
    EXPECT_STREQ(settings.GetPathDxf(), "dxf");
    EXPECT_EQ(settings.GetGridIconSize(), 300 & 0xFF) << "only the low byte is kept";
    ASSERT_EQ(settings.GetBrandNames().GetSize(), 2);
    EXPECT_STREQ(settings.GetBrandNames()[0], "Brand AB");
    EXPECT_STREQ(settings.GetBrandNames()[1], "");
    EXPECT_STREQ(settings.GetDebEan(1), "123");
    EXPECT_STREQ(settings.GetDebEan(0), "2071830");
}

TEST_F(Settings, ListsAreCutTrimmedAndMarketsUpperCased)
{
    struct Case {
        const char* text;
        std::vector<const char*> markets;
        std::vector<const char*> brands;
    };
    const Case cases[] = {
        {"de,ci,fra", {"DE", "CI", "FR"}, {"de", "ci", "fr"}},
        {" ABC , X ", {"AB", "X"}, {"AB", "X"}},
        {"a,,b,", {"A", "B"}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        writeSettings("LISTS.INI", std::string("[BASES]\nCODES=") + c.text + "\n[PATH]\nBASES=" + at("none") +
                                       "\n[BRANDS]\nCODES=" + c.text + "\n");
        CConfigur settings;
        settings.SetIniFile("LISTS.INI");
        settings.LoadBases();
        const CStringArray& markets = settings.GetBaseCodes();
        ASSERT_EQ(size_t(markets.GetSize()), c.markets.size()) << c.text;
        for (size_t i = 0; i < c.markets.size(); ++i) EXPECT_STREQ(markets[int(i)], c.markets[i]) << c.text;
        const CStringArray& brands = settings.GetBrandCodes();
        ASSERT_EQ(size_t(brands.GetSize()), c.brands.size()) << c.text;
        for (size_t i = 0; i < c.brands.size(); ++i) EXPECT_STREQ(brands[int(i)], c.brands[i]) << c.text;
    }
}

TEST_F(Settings, CachedIntegersSurviveANewFileButTextsAndBrandsAreReadAgain)
{
    writeSettings("FIRST.INI", "[PARAM]\nTASK=ONE\nADMIN=1\nQUOTATION=1\n[PATH]\nBMP=one\n[BRANDS]\nCODES=AA\n");
    writeSettings("SECOND.INI", "[PARAM]\nTASK=TWO\nADMIN=0\nQUOTATION=0\n[PATH]\nBMP=two\n[BRANDS]\nCODES=BB\n");
    CConfigur settings;
    settings.SetIniFile("FIRST.INI");
    EXPECT_EQ(settings.IsAdmin(), 1);
    EXPECT_EQ(settings.IsQuotation(), 1);
    EXPECT_STREQ(settings.GetTask(), "ONE");
    EXPECT_STREQ(settings.GetPathBmp(), "one");
    EXPECT_STREQ(settings.GetBrandCodes()[0], "AA");
    settings.SetIniFile("SECOND.INI");
    EXPECT_EQ(settings.IsAdmin(), 1) << "cached for the session";
    EXPECT_EQ(settings.IsQuotation(), 1);
    EXPECT_STREQ(settings.GetTask(), "TWO");
    EXPECT_STREQ(settings.GetPathBmp(), "two");
    EXPECT_STREQ(settings.GetBrandCodes()[0], "BB");
}

TEST_F(Settings, CodesOutOfTheirRangesAreRefused)
{
    CConfigur settings;
    EXPECT_EQ(settings.SetQtyVisMode(1377), -1);
    EXPECT_EQ(settings.SetQtyVisMode(1369), -1);
    EXPECT_EQ(settings.GetQtyVisMode(), DWORD(VIS_QTY));
    EXPECT_EQ(settings.SetQtyVisMode(1376), 1);
    EXPECT_FALSE(settings.IsQtyVisible());
    EXPECT_EQ(settings.SetQtyVisMode(1372), 1);
    EXPECT_TRUE(settings.IsQtyVisible());
    EXPECT_EQ(settings.SetCatInterfaceMode(1284), -1);
    EXPECT_EQ(settings.SetCatInterfaceMode(1283), 1);
    EXPECT_EQ(settings.GetCatxModeInterface(), DWORD(CATX_STD_NEWLOG));
    settings.SetViewQty(FALSE);
    EXPECT_EQ(settings.GetQtyVisMode(), DWORD(VIS_QTY_FIXED));
}

// The grid icon size goes back to the file only when the session read or set it: a session
// that never showed a grid once wrote -1 over the user's size.
TEST_F(Settings, TheGridIconSizeIsWrittenBackOnlyWhenReadOrSet)
{
    writeSettings("cnavi.ini", "[PARAM]\n");
    writeSettings("GRID.INI", "[PARAM]\n");
    {
        CConfigur settings;
        settings.SetIniFile("GRID.INI");
    }
    EXPECT_EQ(::GetPrivateProfileInt("GRID_ICON", "SIZE", 777, "GRID.INI"), 777u) << "never read: not written";
    {
        CConfigur settings;
        settings.SetIniFile("GRID.INI");
        settings.SetGridIconSize(90);
    }
    EXPECT_EQ(::GetPrivateProfileInt("GRID_ICON", "SIZE", 777, "GRID.INI"), 90u);
    {
        CConfigur settings;
        settings.SetIniFile("GRID.INI");
        EXPECT_EQ(settings.GetGridIconSize(), 90);
    }
    EXPECT_EQ(::GetPrivateProfileInt("GRID_ICON", "SIZE", 777, "GRID.INI"), 90u);
}

TEST_F(Settings, AResultFileTheCallerNamedIsNeverDeleted)
{
    const std::string file = at("named.tmp");
    write(file, "x");
    {
        CConfigur settings;
        settings.SetFlags(2);
        settings.SetResFile(file.c_str());
        EXPECT_TRUE(settings.IsResFileSet());
    }
    EXPECT_TRUE(std::ifstream(file).good());
}

TEST_F(Settings, GroupMapKeepsTheFirstObjectAndDetachesWithoutDeleting)
{
    CConfigur settings;
    auto* first = new CResultData;
    auto* second = new CResultData;
    EXPECT_EQ(settings.AddGroupData(3, first), 1);
    EXPECT_EQ(settings.AddGroupData(3, second), 0);
    EXPECT_EQ(settings.GetGroupData(3), first);
    delete second;
    CObject* detached = settings.DetachGroupData(3);
    EXPECT_EQ(detached, first);
    EXPECT_EQ(settings.GetGroupData(3), nullptr);
    delete detached;
    settings.AddGroupData(4, new CResultData);
    settings.RemoveGroupData(4);
    EXPECT_EQ(settings.GetGroupData(4), nullptr);
}

// Assistant data of one row.
CResultData* assistantData(LPCSTR characteristic, LPCSTR value)
{
    CStringArray characteristics, values;
    characteristics.Add(characteristic);
    values.Add(value);
    auto* data = new CResultData;
    data->SetArrays(characteristics, values, nullptr);
    return data;
}

// The row of the assistant data of `group`, "missing" when the group has none.
std::string rowOf(const CConfigur& settings, WORD group)
{
    auto* data = dynamic_cast<CResultData*>(settings.GetGroupData(group));
    if (data == nullptr) return "missing";
    CStringArray first, second, third;
    data->GetArrays(first, second, third);
    return first.GetSize() == 1 ? std::string(first[0]) + "=" + std::string(second[0]) : "odd";
}

// The settings in a list file of `version`.
std::string storedAt(WORD version, CConfigur& settings)
{
    ListFileVersion = version;
    const std::string bytes = storedBytes([&](CArchive& ar) { settings.Serialize(ar); });
    ListFileVersion = 0;
    return bytes;
}

TEST_F(Settings, TheGroupMapTravelsInListFilesFromVersionTwo)
{
    CConfigur settings;
    settings.AddGroupData(7, assistantData("Voltage", "24 V"));
    EXPECT_TRUE(storedAt(0, settings).empty());
    EXPECT_TRUE(storedAt(1, settings).empty());
    const std::string bytes = storedAt(2, settings);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 4), le16(1) + le16(7)) << "one group, then its number";

    CConfigur loaded;
    loaded.AddGroupData(9, assistantData("Old", "x"));
    ListFileVersion = 2;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException::none);
    ListFileVersion = 0;
    EXPECT_EQ(rowOf(loaded, 9), "missing") << "loading drops what the map held";
    EXPECT_EQ(rowOf(loaded, 7), "Voltage=24 V");
}

TEST_F(Settings, AGroupObjectNamedTwiceIsRefused)
{
    std::unique_ptr<CResultData> shared(assistantData("A", "1"));
    const std::string bytes = storedBytes([&](CArchive& ar) {
        ar.WriteCount(2);
        ar << WORD(1);
        ar.WriteObject(shared.get());
        ar << WORD(2);
        ar.WriteObject(shared.get());
    });
    CConfigur loaded;
    ListFileVersion = 2;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException::badIndex)
        << "the second mention of one object";
    ListFileVersion = 0;
    EXPECT_EQ(rowOf(loaded, 1), "A=1") << "what was read before stays owned by the map";
    EXPECT_EQ(rowOf(loaded, 2), "missing");
}

// A saved list file holds the list, then the settings: the results with their group, then
// the assistant data of each group.
TEST_F(Settings, AListFileCarriesTheResultsAndTheirGroupsData)
{
    CListResult list;
    auto* result = new CResultReference;
    result->SetGroup(4);
    list.Add(result);
    CConfigur settings;
    settings.AddGroupData(4, assistantData("Power", "5.5 kW"));
    ListFileVersion = 2;
    const std::string bytes = storedBytes([&](CArchive& ar) {
        list.Serialize(ar);
        settings.Serialize(ar);
    });
    CListResult loadedList;
    CConfigur loaded;
    EXPECT_EQ(loadBytes(bytes,
                        [&](CArchive& ar) {
                            loadedList.Serialize(ar);
                            loaded.Serialize(ar);
                        }),
              CArchiveException::none);
    ListFileVersion = 0;
    ASSERT_EQ(loadedList.GetCount(), 1);
    EXPECT_EQ(loadedList.GetAt(0)->GetGroup(), 4);
    EXPECT_EQ(rowOf(loaded, 4), "Power=5.5 kW");
}

class SettingsBases : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        install = buildSamples();
    }
    std::string install;
};

TEST_F(SettingsBases, OpensTheSampleMarketWithAndWithoutAFilter)
{
    write(at("codes.txt"), "P-ZM2100\n");
    writeSettings("MARKET.INI", "[PATH]\nBASES=" + install + "/asi\n[BASES]\nCODES=gh\nGH=General hierarchy\n");
    CConfigur settings;
    settings.SetIniFile("MARKET.INI");
    ASSERT_EQ(settings.LoadBases(), 1);
    ASSERT_EQ(settings.GetBaseCount(), 1);
    EXPECT_STREQ(settings.GetBaseCodes()[0], "GH");
    EXPECT_STREQ(settings.GetBaseNames()[0], "General hierarchy");
    EXPECT_NE(settings.GetBaseHandle("GH"), 0);
    EXPECT_EQ(settings.GetBaseHandle("gh"), 0) << "exact comparison";
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(settings.CloseBases(), 1);
    EXPECT_EQ(settings.GetBaseCount(), 0);
    EXPECT_EQ(settings.GetBaseCodes().GetSize(), 0);

    for (const char* kind : {"VISIBLE", "invisible"}) {
        writeSettings("FILTER.INI", "[PATH]\nBASES=" + install + "/asi/\n[BASES]\nCODES=GH\nFILTRE_GH=" +
                                        at("codes.txt") + "\nTYPEFILTRE_GH=" + kind + "\n");
        CConfigur filtered;
        filtered.SetIniFile("FILTER.INI");
        ASSERT_EQ(filtered.LoadBases(), 1) << kind;
        EXPECT_TRUE(boxes().empty()) << kind << ": " << (boxes().empty() ? "" : boxes()[0].text);
        // Node 3 carries the listed product; node 6 does not.
        const bool showListed = std::string(kind) == "VISIBLE";
        EXPECT_EQ(CMMNode(filtered.GetBaseHandle("GH"), 3).IsValid(), showListed ? 1 : 0) << kind;
        EXPECT_EQ(CMMNode(filtered.GetBaseHandle("GH"), 6).IsValid(), showListed ? 0 : 1) << kind;
    }
}

TEST_F(SettingsBases, AMissingBaseEndsTheLoadAndTellsTheUser)
{
    writeSettings("MISSING.INI", "[PATH]\nBASES=" + install + "/asi\n[BASES]\nCODES=GH,XX,GH\n");
    CConfigur settings;
    settings.SetIniFile("MISSING.INI");
    EXPECT_EQ(settings.LoadBases(), -1);
    EXPECT_EQ(settings.GetBaseCount(), 2) << "the bases tried so far stay";
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find("XX"), std::string::npos) << boxes()[0].text;

    CConfigur one;
    one.SetIniFile("MISSING.INI");
    EXPECT_EQ(one.LoadBase("gh"), 1);
    EXPECT_EQ(one.GetBaseCount(), 2) << "each listed code equal to it";
}

} // namespace
