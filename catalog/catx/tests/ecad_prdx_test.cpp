// The ECAD writer reading article data through PRDX from the generated sample article base.
#include "catx/ecad.h"

#include "prdx/prdx.h"
#include "sample_installation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

using namespace catx_test;

namespace {

constexpr LONG kNumber = 31;

std::vector<uint8_t> description(const std::string& folder)
{
    std::vector<uint8_t> d(PRDX_DBDESC_SIZE, 0);
    std::memcpy(&d[0], "ART", 3);
    std::memcpy(&d[4], "ECAD", 4);
    std::memcpy(&d[12], folder.c_str(), folder.size());
    std::memcpy(&d[140], (folder + "/").c_str(), folder.size() + 1);
    return d;
}

// The catalogue task of the sample installation: every catalogue is its own section, and
// the base "ART" is the sample article base.
class SampleTask : public CEcadCatalogues {
public:
    explicit SampleTask(std::string folder) : folder_(std::move(folder)) {}
    int EcadSection(LPCSTR code, CString& section) override
    {
        section = code;
        return 1;
    }
    int OpenArticleCatalogue(LPCSTR, LPCSTR base, int, LONG& number) override
    {
        if (std::string(base) != "ART") return -201;
        number = kNumber;
        return PRDXCATX_AdmOpenCat(kNumber, 0, description(folder_).data());
    }

private:
    std::string folder_;
};

TEST(EcadPrdx, ArticleDataOfTheSampleBase)
{
    SampleInstallation install;
    ASSERT_TRUE(install.built());
    SampleTask task(install.folder("asi/art"));

    // One mapping entry per data type of the base.
    LONG number = 0;
    ASSERT_EQ(task.OpenArticleCatalogue("ASI", "ART", 0, number), 0);
    WORD count = 0;
    ASSERT_EQ(PRDXADD_ArtInqStructNb(number, &count), 0);
    ASSERT_GT(count, 0);
    std::vector<BYTE> types(size_t(count) * 80);
    WORD got = 0;
    ASSERT_EQ(PRDXADD_ArtInqStruct(number, count, &got, types.data()), 0);
    std::ostringstream ini;
    ini << "[ENTETE]\nVNS=1\n[ASI]\nM000=ART,0,REF,\n";
    for (WORD i = 0; i < got && i < 9; ++i)
        ini << "M00" << i + 1 << "=ART," << (types[80 * i + 4] | types[80 * i + 5] << 8) << ",DATA,\n";
    ASSERT_EQ(PRDXCATX_AdmCloseCat(number), 0);
    const std::string iniPath = install.folder("ecad.ini");
    std::ofstream(iniPath) << ini.str();

    EcadReference records[2] = {};
    std::memcpy(records[0].catCode, "ASI", 3);
    std::memcpy(records[0].reference, "ZD-4I", 5);
    records[1] = records[0];
    std::memcpy(records[1].reference, "NONE", 5);
    const std::string output = install.folder("out.ecd");
    CEcadWriter writer(output.c_str(), iniPath.c_str(), task);
    ASSERT_EQ(writer.Run(2, records, 0), ECAD_OK);

    std::ifstream in(output, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = text.str();
    // Current 45 mA, address STD, 4 inputs, 0 outputs, 30 V.
    for (const char* value : {",2H45;", ",3HSTD;", ",1H4;", ",2H30;"})
        EXPECT_NE(file.find(value), std::string::npos) << value << " in\n" << file;
    EXPECT_NE(file.find("NO,4HNONE;\r\nTD,5HMM000,4HNONE;\r\n"), std::string::npos) << "no data for NONE";
    EXPECT_EQ(PRDXCATX_AdmCloseCat(kNumber), -2) << "the writer closed the base";
}

} // namespace
