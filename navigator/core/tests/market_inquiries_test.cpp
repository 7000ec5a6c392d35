// Markets, brands, multi-brand nodes and document lists of a session on the sample
// installation (its market base is the general hierarchy of the catalogue ASI, market GH).
#include "inquiry_fixture.h"

#include <mm_text_base.h>

#include <filesystem>

namespace {

class MarketInquiries : public InquiryTest {
protected:
    // A second market MK beside the sample's GH: one node that stands for no catalogue model,
    // with documents of four kinds of file name.
    void addLooseMarket()
    {
        const std::string text = at("mk.txt");
        write(text, "text|0|MKT\nfolder|3|draw\nentry|102|PRODUCT\ngroup|G|102|0|Parts|1|\n"
                    "document|D_ABC|3|3|40|Drawing|abc.dxf|\ndocument|D_NOTE|3|3|41|Note|note.txt|\n"
                    "document|D_PIC|3|3|42|Picture|pic.Bmp|\ndocument|D_BARE|3|3|43|Bare|readme|\n"
                    "model|LOOSE|5|G|Loose part||0|1|No model|D_ABC,D_NOTE,D_PIC,D_BARE\n");
        std::string error;
        ASSERT_TRUE(MMBuildBaseFromText(text, at("install") + "/asi/MK", error)) << error;
        const std::string settings = windowsFolder() + "/CNAVI.INI";
        ASSERT_TRUE(WritePrivateProfileString("BASES", "CODES", "GH,MK", settings.c_str()));
    }
};

TEST_F(MarketInquiries, MarketsAndBrandsComeFromTheSettingsFileAsWritten)
{
    writeSettings("LISTS.INI", "[BASES]\nCODES=DE, CI,CHX\nCH=Switzerland\nDE=Germany\n[BRANDS]\nCODES=ab,Cd\nab=Brand A\n");
    ASSERT_EQ(CNAVIM_SetTask(session, "LISTS"), 1);
    struct Case { bool brand; LONG index; LONG answer; const char* code; const char* name; };
    const Case cases[] = {
        {false, -1, 3, "-", "-"},   {false, 0, 1, "DE", "Germany"}, {false, 2, 1, "CH", "Switzerland"},
        {false, 1, 1, "CI", ""},    {false, 3, -1, "-", "-"},        {false, -2, -1, "-", "-"},
        {true, -1, 2, "-", "-"},    {true, 0, 1, "ab", "Brand A"},   {true, 1, 1, "Cd", ""},
        {true, 5, -1, "-", "-"},
    };
    for (const Case& c : cases) {
        char code[8] = "-", name[64] = "-";
        const LONG answer = c.brand ? CNAVIM_InqBrand(session, c.index, code, name) : CNAVIM_InqMarket(session, c.index, code, name);
        EXPECT_EQ(answer, c.answer) << c.brand << " " << c.index;
        EXPECT_STREQ(code, c.code) << c.brand << " " << c.index;
        EXPECT_STREQ(name, c.name) << c.brand << " " << c.index;
    }
    writeSettings("EMPTY.INI", "[PARAM]\nTASK=CNAVI\n");
    ASSERT_EQ(CNAVIM_SetTask(session, "EMPTY"), 1);
    EXPECT_EQ(CNAVIM_InqMarket(session, -1, nullptr, nullptr), 0) << "no default list";
}

TEST_F(MarketInquiries, ModelCodesAndLabelsOfNodes)
{
    addLooseMarket();
    struct Case { const char* code; const char* market; WORD size; bool number; LONG answer; const char* modelCode; LONG model; };
    const Case cases[] = {
        {"P-ZD4I", nullptr, 10, true, 1, "ASI", 5},
        {"P-ZD4I", "gh", 3, true, 1, "ASI", 5},      // the market upper-cased; exactly the size
        {"P-ZD4I", "GH", 2, true, -3, "-", -9},      // the model code is longer than the size
        {"P-ZD4I", "XX", 10, true, -6, "-", -9},     // a market the settings do not list
        {"P-NONE", nullptr, 10, true, -1, "-", -9},
        {"", nullptr, 10, true, -1, "-", -9},
        {"P-ZD4I", nullptr, 10, false, 1, "ASI", -9},
        {"LOOSE", "MK", 10, true, -7, "", 0},        // a node of no catalogue model
        {"LOOSE", nullptr, 10, false, 1, "", -9},
    };
    for (const Case& c : cases) {
        char modelCode[16] = "-";
        LONG model = -9;
        EXPECT_EQ(CNAVIM_GetModelCodeFromBDMM(session, c.code, c.market, c.number ? &model : nullptr, modelCode, c.size), c.answer)
            << c.code << " " << (c.market ? c.market : "-") << " " << c.size;
        EXPECT_STREQ(modelCode, c.modelCode) << c.code << " " << c.size;
        EXPECT_EQ(model, c.model) << c.code << " " << c.size;
    }
    EXPECT_EQ(CNAVIM_GetModelCodeFromBDMM(session, nullptr, nullptr, nullptr, nullptr, 10), -1);

    char label[64] = "-";
    EXPECT_EQ(CNAVIM_GetEnterPointName(session, "P-ZD4I", nullptr, label, 63), 1);
    EXPECT_STREQ(label, "Esclaves num\xE9riques");
    EXPECT_EQ(CNAVIM_GetEnterPointName(session, "P-ZD4I", "GH", label, 3), -3);
    EXPECT_EQ(CNAVIM_GetEnterPointName(session, "P-ZD4I", "DE", label, 63), -1) << "no base for that market";
    EXPECT_EQ(CNAVIM_GetEnterPointName(session, "P-NONE", nullptr, label, 63), -1);
    EXPECT_EQ(CNAVIM_CloseBDMM(session), 1);
    EXPECT_EQ(CNAVIM_CloseBDMM(session), -1) << "no base is open any more";
}

} // namespace

// The sample's document folders: PATH/PDF of the installation, and DXF and BMP set here.
TEST_F(MarketInquiries, DocumentListsOfResultsAndPartNumbers)
{
    addLooseMarket();
    const std::string settings = windowsFolder() + "/CNAVI.INI";
    ASSERT_TRUE(WritePrivateProfileString("PATH", "DXF", "C:\\DXF\\", settings.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("PATH", "BMP", "C:\\BMP\\", settings.c_str()));
    const std::string pdf = at("install") + "\\asi\\doc\\pdf\\";
    const std::string output = at("documents.txt");

    EXPECT_EQ(CNAVIM_GetData(session, nullptr, output.c_str()), -2) << "no result yet";
    EXPECT_EQ(CNAVIM_GetData(session, at("missing.res").c_str(), output.c_str()), -1);
    // The model of the first result (ASI 5) and the reference of the second's order line (a
    // node named by it): the documents of every result, in one file.
    RequestShape slave, master;
    slave.model("H", 5, "Slave").part("H", "ZZ-UNKNOWN", "", 1, 1);
    master.model("M", 1, "Master").part("M", "LOOSE", "", 1, 1).part("M", "NOTE-LINE", "", 1, 1, 1311);
    choose({slave, master});
    EXPECT_EQ(CNAVIM_GetData(session, nullptr, output.c_str()), 0);
    EXPECT_EQ(read(output), pdf + "DOC\\COMMON\\DIGITAL.PDF\t\r\n" + pdf + "DOC\\ASI\\MASTER.PDF\t\r\n" +
                                "C:\\DXF\\DRAW\\ABC.DXF\tDrawing\r\n" + "DRAW\\NOTE.TXT\tNote\r\n" +
                                "C:\\BMP\\DRAW\\PIC.BMP\tPicture\r\n");
    EXPECT_EQ(CNAVIM_GetData(session, nullptr, at("no/such/folder/list.txt").c_str()), -3);
    // The same from the result file the session writes.
    ASSERT_EQ(CNAVIM_GetResFile(session, at("chosen.res").c_str()), 1);
    ASSERT_EQ(CNAVIM_EraseCurrentConsultationList(session), -1);
    EXPECT_EQ(CNAVIM_GetData(session, at("chosen.res").c_str(), at("again.txt").c_str()), 0);
    EXPECT_EQ(read(at("again.txt")), read(output));

    struct Case { const char* catalogue; const char* part; LONG answer; std::string text; };
    const Case cases[] = {
        {"ASI", "ZM-2100-PB", 0, pdf + "DOC\\ASI\\MASTER.PDF\t\r\n"},  // the model node of its catalogue
        {"AS", "LOOSE", 0, "C:\\DXF\\DRAW\\ABC.DXF\tDrawing\r\nDRAW\\NOTE.TXT\tNote\r\nC:\\BMP\\DRAW\\PIC.BMP\tPicture\r\n"},
        {"ASI", "P-ZA2AI", -2, ""},   // a node whose one document has no file
    };
    for (const Case& c : cases) {
        const std::string file = at(std::string(c.part) + ".txt");
        EXPECT_EQ(CNAVIM_GetPnbData(session, c.catalogue, c.part, file.c_str()), c.answer) << c.part;
        EXPECT_EQ(read(file), c.text) << c.part;
    }
    EXPECT_EQ(CNAVIM_GetPnbData(session, "ASI", "ZZ-UNKNOWN", at("none.txt").c_str()), 2);
    EXPECT_FALSE(std::filesystem::exists(at("none.txt"))) << "no file is made when no node is found";
}
