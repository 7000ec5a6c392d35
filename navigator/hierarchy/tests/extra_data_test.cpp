// Extra data of multi-brand nodes: the hidden-model and news lists of market AB, their
// caches in the temporary folder (bytes, freshness, damage) and the loader of the settings.
#include "market_fixture.h"

#include "cnavi/extra_data.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>

namespace {

class ExtraDataTest : public MarketTest {
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        openBase(base, "AB");
        h = base.GetHandle();
    }
    int32_t node(const char* label) { return numberOf(h, label); }
    std::string list(const std::string& name, const std::string& text)
    {
        write(at(name), text);
        return at(name);
    }
    // The flags the base keeps for the node of that code (0 when none).
    static WORD flagsOf(const CMMBase& in, const char* code)
    {
        const CExtraData* data = in.FindExtraData(CMMNode(in.GetHandle(), code).GetNodeNumber());
        return data != nullptr ? data->GetFlags() : 0;
    }
    void newsSettings()
    {
        writeSettings("[NEWS]\nTYPES=NEW, OLD\nNEW=new1.bmp,new2.bmp,255,0,0\nOLD=old1.bmp, old2.bmp, 1, 2, 3\n", "",
                      "C:\\BMP\\");
    }

    CMMBase base;
    int32_t h = 0;
};

// The bytes of an archived string of fewer than 255 characters.
std::string archived(const std::string& text) { return std::string(1, char(text.size())) + text; }
std::string le16(unsigned v) { return {char(v & 0xFF), char(v >> 8)}; }
std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
// An object of class CExtraData as the first object of an archive, or with the class's index.
std::string extraData(bool firstOfClass, WORD flags, const std::string& text, const std::string& bitmap1,
                      const std::string& bitmap2, uint32_t node, uint32_t colour)
{
    const std::string tag = firstOfClass ? le16(0xFFFF) + le16(0) + le16(10) + "CExtraData" : le16(0x8001);
    return tag + le16(flags) + archived(text) + archived(bitmap1) + archived(bitmap2) + le32(node) + le32(colour);
}

TEST_F(ExtraDataTest, HiddenModelLines)
{
    const std::string longPiece(255, 'x');
    const std::string path = list("hide.txt", "AB- M3\n// AB-M1\nAB-M2 // not this one\n\tAB-M4\r\nUNKNOWN\n" + longPiece +
                                                   "AB-M5\nAB-M6");
    EXPECT_EQ(base.LoadHiddenModels(settingsFile.c_str(), path.c_str()), 1);
    struct Case {
        const char* code;
        WORD flags;
    };
    const Case cases[] = {{"AB-M3", 1}, {"AB-M1", 0}, {"AB-M2", 0}, {"AB-M4", 1}, {"AB-M5", 1}, {"AB-M6", 1}};
    for (const Case& c : cases) EXPECT_EQ(flagsOf(base, c.code), c.flags) << c.code;
    EXPECT_TRUE(boxes().empty());

    // Nodes the base builds carry their marks.
    base.AddNode(CMMNode(h, "AB-M3").GetNodeNumber());
    base.AddNode(CMMNode(h, "AB-M1").GetNodeNumber());
    ASSERT_EQ(base.GetNodes().GetSize(), 2);
    EXPECT_EQ(base.GetNodeAt(0)->GetFlags(), 1);
    EXPECT_EQ(base.GetNodeAt(1)->GetFlags(), 0);
    CDWordArray numbers;
    numbers.Add(DWORD(node("Motor 4")));
    base.BuildNodeList(numbers, TRUE);
    EXPECT_EQ(base.GetNodeAt(0)->GetFlags(), 1);
    CMMNode loose(h, "AB-M3");
    EXPECT_EQ(base.ApplyExtraData(loose), 1);
    EXPECT_EQ(loose.GetFlags(), 1);
    CMMNode unmarked(h, "AB-M1");
    EXPECT_EQ(base.ApplyExtraData(unmarked), 0);
}

TEST_F(ExtraDataTest, NewsLinesTypesAndBothLists)
{
    newsSettings();
    const std::string news = list("news.lst", "AB-M2\tNEW\r\nAB-M3\tOLD\tBack again\nAB-M4\tNONE\tUnknown type\n");
    const std::string hide = list("hide.txt", "AB-M3\n");
    EXPECT_EQ(base.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 1);
    EXPECT_EQ(base.LoadNews(settingsFile.c_str(), news.c_str()), 1);

    struct Case {
        const char* code;
        WORD flags;
        const char *text, *bitmap1, *bitmap2;
        COLORREF colour;
    };
    const Case cases[] = {
        {"AB-M2", 2, "", "c:\\bmp\\new1.bmp", "c:\\bmp\\new2.bmp", 0x0000FF},
        {"AB-M3", 3, "Back again", "c:\\bmp\\old1.bmp", "c:\\bmp\\old2.bmp", 0x030201},
        {"AB-M4", 2, "Unknown type", "", "", 0},
    };
    for (const Case& c : cases) {
        CMMNode made(h, c.code);
        EXPECT_EQ(base.ApplyExtraData(made), 1) << c.code;
        CString text, first, second, key;
        made.GetNewsText(text);
        made.GetNewsBitmaps(first, second);
        made.GetNewsKey(key);
        EXPECT_EQ(made.GetFlags(), c.flags) << c.code;
        EXPECT_EQ(text, c.text) << c.code;
        EXPECT_EQ(first, c.bitmap1) << c.code;
        EXPECT_EQ(second, c.bitmap2) << c.code;
        EXPECT_EQ(key, c.bitmap2) << c.code;
        EXPECT_EQ(made.GetNewsColour(), c.colour) << c.code;
    }
}

TEST_F(ExtraDataTest, NewsCacheBytes)
{
    newsSettings();
    const std::string news = list("news.txt", "AB-M2\tNEW\tFresh\n");
    const uint32_t motor2 = uint32_t(node("Motor 2"));
    const std::string golden =
        le16(1) + extraData(true, 2, "Fresh", "c:\\bmp\\new1.bmp", "c:\\bmp\\new2.bmp", motor2, 0x0000FF);
    ASSERT_EQ(base.LoadNews(settingsFile.c_str(), news.c_str()), 1);
    // Named after the market, so that two markets' lists of one name keep their own caches.
    EXPECT_EQ(read(at("tmp/ab_news.bin")), golden);

    // Read back in a later run: the cache is newer than the list.
    write(at("tmp/ab_news.bin"), le16(1) + extraData(true, 0, "From the cache", "a.bmp", "b.bmp", motor2, 0x123456));
    CMMBase later;
    openBase(later, "AB");
    EXPECT_EQ(later.LoadNews(settingsFile.c_str(), news.c_str()), 1);
    const CExtraData* data = later.FindExtraData(int32_t(motor2));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetFlags(), 2) << "the list's bit is set on every object read";
    EXPECT_EQ(data->GetNewsText(), "From the cache");
    EXPECT_EQ(data->GetColour(), 0x123456u);
}

TEST_F(ExtraDataTest, ANodeNamedTwiceIsWrittenTwiceAndReadAsOneObject)
{
    const std::string hide = list("hide.txt", "AB-M3\nAB-M3\n");
    ASSERT_EQ(base.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 1);
    const uint32_t motor3 = uint32_t(node("Motor 3"));
    EXPECT_EQ(read(at("tmp/ab_hide.bin")), le16(2) + extraData(true, 1, "", "", "", motor3, 0) + le16(2));

    struct Case {
        const char* what;
        std::string bytes;
        WORD flags;
    };
    const uint32_t motor4 = uint32_t(node("Motor 4"));
    const Case cases[] = {
        {"one object named twice", le16(2) + extraData(true, 4, "", "", "", motor3, 0) + le16(2), 5},
        {"two objects of one node, then the first again",
         le16(3) + extraData(true, 4, "first", "", "", motor3, 0) + extraData(false, 8, "second", "", "", motor3, 0) + le16(2), 9},
        {"a null entry", le16(2) + le16(0) + extraData(true, 0, "", "", "", motor3, 0), 1},
    };
    for (const Case& c : cases) {
        write(at("tmp/ab_hide.bin"), c.bytes);
        CMMBase later;
        openBase(later, "AB");
        // The hidden-model marks of an earlier load of another list stay for other nodes.
        EXPECT_EQ(later.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 1) << c.what;
        EXPECT_EQ(flagsOf(later, "AB-M3"), c.flags) << c.what;
        EXPECT_EQ(later.FindExtraData(int32_t(motor4)), nullptr) << c.what;
    }
}

TEST_F(ExtraDataTest, ADamagedCacheIsReadFromTheListAgain)
{
    const std::string hide = list("hide.txt", "AB-M3\n");
    ASSERT_EQ(base.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 1);
    const std::string good = read(at("tmp/ab_hide.bin"));
    const uint32_t motor4 = uint32_t(node("Motor 4"));
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() - 3),
        le16(40000) + good.substr(2),
        le16(1) + le16(0xFFFF) + le16(0) + le16(9) + "CTreeHier" + le32(0) + le32(0) + le16(0) + le16(0),
        le16(1) + le16(0xFFFF) + le16(0) + le16(10) + "CNoSuchCls",
        le16(1) + le16(5),
        le16(2) + extraData(true, 0, "", "", "", motor4, 0) + le16(3),
    };
    for (const std::string& bytes : damaged) {
        write(at("tmp/ab_hide.bin"), bytes);
        CMMBase later;
        openBase(later, "AB");
        EXPECT_EQ(later.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 1) << bytes.size();
        EXPECT_EQ(flagsOf(later, "AB-M3"), 1) << bytes.size();
        EXPECT_EQ(later.FindExtraData(int32_t(motor4)), nullptr) << bytes.size();
        EXPECT_EQ(read(at("tmp/ab_hide.bin")), good) << "rewritten from the list";
    }
}

// Sets a file's last write time, in the file system's 100-nanosecond steps since 1601.
void setLastWrite(const std::string& path, uint64_t steps)
{
    const uint64_t unixSteps = steps - 116444736000000000ull;
    const timespec times[2] = {{time_t(unixSteps / 10000000), long(unixSteps % 10000000) * 100},
                               {time_t(unixSteps / 10000000), long(unixSteps % 10000000) * 100}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
uint64_t stepsOf(const FILETIME& t) { return uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime; }

TEST_F(ExtraDataTest, ACacheServesWhileItIsNewerThanItsList)
{
    const std::string hide = list("hide.txt", "AB-M3\n");
    ASSERT_EQ(base.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 1);
    const std::string cache = at("tmp/ab_hide.bin");
    WIN32_FIND_DATA found;
    HANDLE search = ::FindFirstFile(cache.c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    ::FindClose(search);
    const uint64_t cacheTime = std::max(stepsOf(found.ftCreationTime), stepsOf(found.ftLastWriteTime));

    struct Case {
        const char* what;
        int64_t listAfterCache;  // in 100-nanosecond steps
        bool fromCache;
    };
    const Case cases[] = {
        {"list older", -20000000, true},
        {"list written at the cache's time", 0, true},
        {"list edited a millisecond after the cache", 10000, false},
        {"list touched later", 20000000, false},
    };
    for (const Case& c : cases) {
        // The list now names Motor 4; a cache still in use keeps Motor 3.
        write(hide, "AB-M4\n");
        write(cache, le16(1) + extraData(true, 0, "", "", "", uint32_t(node("Motor 3")), 0));
        setLastWrite(cache, cacheTime);
        setLastWrite(hide, uint64_t(int64_t(cacheTime) + c.listAfterCache));
        CMMBase later;
        openBase(later, "AB");
        EXPECT_EQ(later.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 1) << c.what;
        EXPECT_EQ(flagsOf(later, "AB-M3"), c.fromCache ? 1 : 0) << c.what;
        EXPECT_EQ(flagsOf(later, "AB-M4"), c.fromCache ? 0 : 1) << c.what;
    }
    // Without its list a cache is stale.
    ::DeleteFile(hide.c_str());
    CMMBase without;
    openBase(without, "AB");
    EXPECT_EQ(without.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 0);
    EXPECT_EQ(without.FindExtraData(node("Motor 3")), nullptr);
}

TEST_F(ExtraDataTest, WhatTheUserIsToldAndWhenNothingLoads)
{
    struct Case {
        const char* what;
        std::string listFile;
        bool news;
        const char* message;  // a text the message holds; null for none
    };
    const std::string nothing = list("nothing.txt", "// only a comment\nUNKNOWN\n");
    const Case cases[] = {
        {"a list that cannot be read", at("absent.txt"), false, "absent.txt"},
        {"no list named", "", false, nullptr},
        {"hidden models naming no node", nothing, false, "nothing.txt"},
        {"news naming no node", nothing, true, "nothing.txt"},
    };
    for (const Case& c : cases) {
        boxes().clear();
        EXPECT_EQ(c.news ? base.LoadNews(settingsFile.c_str(), c.listFile.c_str())
                         : base.LoadHiddenModels(settingsFile.c_str(), c.listFile.c_str()),
                  0)
            << c.what;
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(boxes().size(), 1u) << c.what;
        EXPECT_NE(boxes()[0].text.find(c.message), std::string::npos) << c.what << ": " << boxes()[0].text;
    }
    // No cache is written for a list that names nothing.
    EXPECT_FALSE(std::filesystem::exists(at("tmp/ab_nothing.bin")));

    // A message is cut at 255 characters.
    boxes().clear();
    const std::string longName = at(std::string(230, 'n') + ".txt");
    EXPECT_EQ(base.LoadHiddenModels(settingsFile.c_str(), longName.c_str()), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text.size(), 255u);

    // A closed base loads nothing and says nothing.
    boxes().clear();
    CMMBase closed;
    EXPECT_EQ(closed.LoadHiddenModels(settingsFile.c_str(), nothing.c_str()), 0);
    EXPECT_TRUE(boxes().empty());

    // A cache that cannot be written keeps the marks for the run.
    writeSettings("", "no_such_folder");
    const std::string hide = list("hide.txt", "AB-M3\n");
    EXPECT_EQ(base.LoadHiddenModels(settingsFile.c_str(), hide.c_str()), 0);
    EXPECT_EQ(flagsOf(base, "AB-M3"), 1);
}

TEST_F(ExtraDataTest, TheMarketLoaderHandsEachListedMarketItsLists)
{
    newsSettings();
    const std::string hideAb = list("ab/hide.txt", "");
    std::filesystem::create_directories(at("ab"));
    std::filesystem::create_directories(at("cd"));
    write(at("ab/hide.txt"), "AB-M3\n");
    write(at("cd/hide.txt"), "CD-M1\n");
    write(at("news.txt"), "AB-M2\tNEW\tFresh\n");
    writeSettings("[HIDEMODEL]\nCODES=AB,CD,ZZ\nAB=" + at("ab/hide.txt") + "\nCD=" + at("cd/hide.txt") +
                  "\n[NEWS]\nCODES=AB\nAB=" + at("news.txt") + "\nTYPES=NEW\nNEW=n1.bmp,n2.bmp,0,255,0\n");
    CConfigur settings;
    settings.SetIniFile(settingsFile.c_str());
    ASSERT_EQ(settings.LoadBases(), 1);
    auto* ab = static_cast<CMMBase*>(settings.GetBases()->GetAt(0));
    auto* cd = static_cast<CMMBase*>(settings.GetBases()->GetAt(1));
    EXPECT_EQ(flagsOf(*ab, "AB-M3"), 1);
    EXPECT_EQ(flagsOf(*ab, "AB-M2"), 2);
    EXPECT_EQ(flagsOf(*cd, "CD-M1"), 1);
    // Two markets' lists of one name keep caches of their own.
    EXPECT_TRUE(std::filesystem::exists(at("tmp/ab_hide.bin")));
    EXPECT_TRUE(std::filesystem::exists(at("tmp/cd_hide.bin")));

    // Next run: each market reads its own cache.
    CConfigur next;
    next.SetIniFile(settingsFile.c_str());
    ASSERT_EQ(next.LoadBases(), 1);
    EXPECT_EQ(flagsOf(*static_cast<CMMBase*>(next.GetBases()->GetAt(0)), "AB-M3"), 1);
    EXPECT_EQ(flagsOf(*static_cast<CMMBase*>(next.GetBases()->GetAt(1)), "CD-M1"), 1);
    EXPECT_EQ(static_cast<CMMBase*>(next.GetBases()->GetAt(1))->FindExtraData(numberOf(ab->GetHandle(), "Motor 3")),
              nullptr);
}

} // namespace
