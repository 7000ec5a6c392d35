// Blocks written by the catalogue database layer and read back by the holders: the
// holder owns what a query allocated for it and gives it back to the layer.
#include "catx/res_bloc_cat.h"

#include "blobex/blobex.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace catx_test;
using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

namespace {

// A registry folder of its own with a BLBX.INI, and a session on it.
class RegistrySession {
public:
    explicit RegistrySession(const std::string& registry)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "catx-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        std::ofstream(folder_ + "/BLBX.INI") << registry;
        EXPECT_EQ(BLBX_Begin(folder_.c_str(), "CATXTEST", &session_), 0);
    }
    ~RegistrySession()
    {
        BLBX_End(&session_);
        std::filesystem::remove_all(folder_);
    }
    BLBXSESSION session() const { return session_; }

private:
    std::string folder_;
    BLBXSESSION session_ = 0;
};

const char* const registry =
    "[GEN]\nTYPE=PC\nCSTRNB=1\nCSTR_1=ASI\nADDNB=1\nADD_1=MES\nSTDNB=1\nSTD_1=NRM\n"
    "[CSTR_ASI]\nPATH=c:\\cat\\asi\nDB=QBRC\nNAME=Catalogue ASI\nVERS=1.2.3\n"
    "CHAPNB=1\nCHAP_1=C1\nARTNB=1\nART_1=ART\nARTP_1=c:\\cat\\art\nARTDB_1=QBRA\nARTN_1=Articles\n"
    "SYMNB=1\nSYM_1=SYM\nSYMP_1=c:\\cat\\sym\nSYMDB_1=QBRS\nSYMN_1=Symboles\n"
    "[CHAP_ASI_C1]\nPATH=c:\\cat\\asi\\c1\nDB=QBRC\nNAME=Chapitre un\nVERS=4.5.6\n"
    "[ADD_MES]\nPATH=c:\\add\nDB=QBAC\nNAME=Mes pieces\nVERS=1.0\n"
    "[STD_NRM]\nPATH=c:\\norm\nDB=QBRN\nNAME=Norme\nVERS=2.0\n";

} // namespace

TEST(RoundTrip, CatalogueListFromTheLayer)
{
    RegistrySession registrySession(registry);
    CResBlocCat list;
    ASSERT_EQ(BLBX_GetCat(registrySession.session(), BLBX_ALLOCATE, list.GetResultSizePtr(), list.GetResultPtr()), 0);
    EXPECT_EQ(list.GetResultPtr(), nullptr) << "the holder keeps the block it was given";
    EXPECT_EQ(BLBX_GetCat(registrySession.session(), BLBX_ALLOCATE, nullptr, list.GetResultPtr()), -28)
        << "a holder with a block gives the layer no slot";
    ASSERT_TRUE(list.IsValid());

    CStringArray codes, names;
    ASSERT_EQ(list.GetCatList(codes, names), 1);
    EXPECT_EQ(strings(codes), (Strings{"ASI"}));
    EXPECT_EQ(strings(names), (Strings{"Catalogue ASI"}));
    CString name, path, addOnPath, addOnName;
    BOOL visible, hasAddOn, flag;
    WORD d3, d2, d1;
    ASSERT_TRUE(list.GetCatInfo("ASI", name, path, visible, d3, d2, d1, hasAddOn, flag));
    EXPECT_EQ((Numbers{d1, d2, d3}), (Numbers{1, 2, 3}));
    EXPECT_TRUE(visible);
    ASSERT_TRUE(list.GetCatAddOn("ASI", addOnPath, addOnName));

    ASSERT_EQ(list.GetChapList("ASI", codes, names), 1);
    EXPECT_EQ(strings(names), (Strings{"Chapitre un"}));
    ASSERT_TRUE(list.GetAddInfo("MES", name, path, visible, d3, d2, d1));
    EXPECT_STREQ(name, "Mes pieces");
    ASSERT_TRUE(list.GetStdInfo("NRM", name, path, d3, d2, d1));
    EXPECT_EQ(d1, 2);
    ASSERT_EQ(list.GetArtList(codes, names, "ASI", RESBLOC_BASE_OF_CATALOGUE, nullptr), 1);
    EXPECT_EQ(strings(names), (Strings{"Articles"}));
    ASSERT_EQ(list.GetSymbList(codes, names, "ASI", RESBLOC_BASE_OF_CATALOGUE, nullptr), 1);
    EXPECT_EQ(strings(codes), (Strings{"SYM"}));
    CWordArray kinds;
    EXPECT_EQ(list.FindKinds("C1", kinds), 1);
    EXPECT_TRUE(list.SetCatVis("ASI", FALSE));
    ASSERT_TRUE(list.GetCatInfo("ASI", name, path, visible, d3, d2, d1, hasAddOn, flag));
    EXPECT_FALSE(visible);
}

// A viewing holder leaves the block to its owner: the sanitizers see a double release or
// a block never given back.
TEST(RoundTrip, ViewingHolderLeavesTheBlockToItsOwner)
{
    RegistrySession registrySession(registry);
    void* block = nullptr;
    DWORD size = 0;
    ASSERT_EQ(BLBX_GetCat(registrySession.session(), BLBX_ALLOCATE, &size, &block), 0);
    {
        CResBlocCat viewing(block, size);
        EXPECT_EQ(viewing.GetResultPtr(), nullptr);
        CStringArray codes, names;
        EXPECT_EQ(viewing.GetCatList(codes, names), 1);
    }
    {
        // The viewed block stays alive meanwhile, so the owning holder's block cannot reuse
        // its address.
        CResBlocCat owning;
        ASSERT_EQ(BLBX_GetCat(registrySession.session(), BLBX_ALLOCATE, owning.GetResultSizePtr(),
                              owning.GetResultPtr()),
                  0);
        owning.Attach(block, size);
        EXPECT_NE(owning.GetBlock(), block) << "an owning holder keeps its own block";
    }
    BLBX_MemDelResPtr(block);
}
