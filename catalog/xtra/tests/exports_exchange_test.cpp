// Exchange files through the exports, against files written by hand: a fixed-width file
// with a filter, money in francs and centimes and time in hours with a comma, the same as
// records without line ends, read back through the inquiries and the standard export;
// export, import into an empty catalogue, export again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "xtra/xtra.h"

using namespace xtratest;

namespace {

// A field line of a format file: the name in 32 columns, location, length, third value.
std::string fieldLine(const std::string& name, const char* location, const char* length, const std::string& third)
{
    std::string line = name;
    line.resize(32, ' ');
    return line + "@" + location + "@" + length + "@" + third + "@\r\n";
}

// The fixed record: filter X (1), Maker (2-6), M1 (7), MK (9), FR (11), Group (13-17),
// G1 (18), GP (20), 24 (22), Dir (24-26), DI (27), P-1 (29-31), "Part one" (32-39), 2 (40),
// 10 (41-42), 1 (43), 5 (44), unit 1 (45), price 12.34 (46-50), labour 2,30 (51-54).
const std::string recordOne = "XMakerM1MKFRGroupG1GP24DirDIP-1Part one210151" "12.34" "2,30";
const std::string recordTwo = "YMakerM1MKFRGroupG1GP24DirDIP-2Part two210151" "99.99" "9,99";

std::string fixedFormat(int type, int recordLength)
{
    std::string text = "VERSION=200\r\nTYPE=" + std::to_string(type) + "  \r\nSEP=@         \r\nSTRUCT=" +
                       std::to_string(recordLength) + (recordLength < 10 ? "  " : " ") + "\r\n";
    text += fieldLine("Filter", "001", "001", "X");
    text += fieldLine("Manufacturer name", "002", "005", "000");
    text += fieldLine("Manufacturer code", "007", "002", "000");
    text += fieldLine("Manufacturer prefix", "009", "002", "000");
    text += fieldLine("Country", "011", "002", "000");
    text += fieldLine("Group name", "013", "005", "000");
    text += fieldLine("Group code", "018", "002", "000");
    text += fieldLine("Group prefix", "020", "002", "000");
    text += fieldLine("Voltage", "022", "002", "000");
    text += fieldLine("Directory name", "024", "003", "000");
    text += fieldLine("Directory prefix", "027", "002", "000");
    text += fieldLine("Part No.", "029", "003", "000");
    text += fieldLine("Description", "032", "008", "000");
    text += fieldLine("Minimum quantity", "040", "001", "000");
    text += fieldLine("Maximum quantity", "041", "002", "000");
    text += fieldLine("No incrementation", "043", "001", "000");
    text += fieldLine("Batch quantity", "044", "001", "000");
    text += fieldLine("Quantity unit", "045", "001", "000");
    text += fieldLine("Price", "046", "005", "001");
    text += fieldLine("Labour", "051", "004", "002");
    return text;
}

const std::string standardFormat = "VERSION=200\r\nTYPE=0  \r\nSEP=@         \r\nSTRUCT=0  \r\n";
// The standard export of the record: price in hundredths, labour in hundredths of an hour.
const std::string exportedOne = "Maker@M1@MK@FR@Group@G1@GP@24@Dir@DI@P-1@Part one@2@10@1@5@1@1234@230@\r\n";

class ExportsExchange : public ::testing::Test {
protected:
    LONG open(const std::string& name)
    {
        const LONG key = LONG(7400 + keys.size());
        const std::string database = folder.sub(name + "/db");
        const std::string articles = folder.sub(name + "/art");
        EXPECT_TRUE(createCatalogue(database));
        EXPECT_TRUE(createArticleBase(articles, exchangeDataTypes()));
        const std::vector<BYTE> request = openRequest("USR", name, database, folder.path() + "/");
        const std::vector<BYTE> base = articleBlock(articles);
        EXPECT_EQ(XTRA_OpenActivCat(key, reinterpret_cast<const XtraOpenRecord*>(request.data()), 1,
                                    reinterpret_cast<const XtraArticleBaseRecord*>(base.data()), XTRA_MODE_WRITE, ""),
                  0);
        keys.push_back(key);
        return key;
    }
    void TearDown() override
    {
        for (LONG key : keys) XTRA_CloseActivCat(key);
        if (window != NULL) DestroyWindow(window);
    }
    std::string write(const std::string& name, const std::string& content)
    {
        const std::string path = folder.path() + "/" + name;
        writeFile(path, content);
        return path;
    }
    std::string exported(LONG key, const std::string& name)
    {
        const std::string path = folder.path() + "/" + name;
        EXPECT_EQ(XTRA_ExportRef(key, window, path.c_str(), write("standard.fma", standardFormat).c_str()), 0);
        return readFile(path);
    }
    void SetUp() override
    {
        window = CreateWindowEx(0, "STATIC", "Client", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        ASSERT_NE(window, nullptr);
    }

    TempFolder folder;
    std::vector<LONG> keys;
    HWND window = NULL;
};

TEST_F(ExportsExchange, GoldenFixedFilesReadBackThroughTheInquiries)
{
    struct Case {
        const char* name;
        std::string format;
        std::string file;
    };
    const Case cases[] = {
        {"fixed width", fixedFormat(1, 0), recordOne + "\r\n" + recordTwo + "\n"},
        {"records without line ends", fixedFormat(2, 54), recordOne + recordTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG key = open(std::string("G") + std::to_string(keys.size()));
        ASSERT_EQ(recordOne.size(), 54u);
        EXPECT_EQ(XTRA_ImportRef(key, window, write("in.txt", c.file).c_str(), write("in.fma", c.format).c_str()), 0);
        WORD count = 0;
        XtraQuantityRules quantity{};
        XtraPartRecord part{};
        EXPECT_EQ(XTRA_InqRefExist(key, "M1", "P-1", 1, &count, &quantity, &part), 0);
        ASSERT_EQ(count, 1);
        EXPECT_STREQ(part.description, "Part one");
        EXPECT_EQ(part.batch, 5);
        EXPECT_EQ(quantity.minimum, 2);
        EXPECT_EQ(quantity.maximum, 10);
        EXPECT_EQ(XTRA_InqRefExistNb(key, "M1", "P-2", &count), 0);
        EXPECT_EQ(count, 0) << "the filter keeps X lines only";
        XtraLevelName names[3] = {};
        std::strcpy(names[0].name, "Maker");
        std::strcpy(names[1].name, "Group");
        std::strcpy(names[2].name, "Dir");
        EXPECT_EQ(XTRA_InqRefHierNb(key, 3, names, &count), 0);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(exported(key, "out.qma"), exportedOne) << "money and time converted to hundredths";
    }
    EXPECT_EQ(XTRA_ImportRef(keys[0], window, write("in.txt", "x").c_str(), write("bad.fma", "VERSION=300\r\n").c_str()),
              -803);
    EXPECT_EQ(XTRA_ImportRef(keys[0], window, (folder.path() + "/none.txt").c_str(),
                             write("std.fma", standardFormat).c_str()),
              -802);
}

TEST_F(ExportsExchange, ExportImportExportGivesTheSameBytes)
{
    const LONG first = open("A");
    const std::string two = "Maker@M1@MK@FR@Group@G1@GP@24@Other@OT@A-0@Part two@1@9999@1@1@0@-705@-15@\r\n";
    ASSERT_EQ(XTRA_ImportRef(first, window, write("in.qma", exportedOne + two).c_str(),
                             write("std.fma", standardFormat).c_str()),
              0);
    const std::string once = exported(first, "once.qma");
    EXPECT_EQ(once, two + exportedOne) << "part-number key order";
    const LONG second = open("B");
    ASSERT_EQ(XTRA_ImportRef(second, window, (folder.path() + "/once.qma").c_str(),
                             write("std.fma", standardFormat).c_str()),
              0);
    EXPECT_EQ(exported(second, "twice.qma"), once);
}

} // namespace
