// The catalogue-information layer and the model data services against the real catalogue
// access library, over the sample maker catalogue ASI and its AS-i rules level (models
// and characteristics 200 to 299), with the catalogue-information file written for it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "catx/catx_exports.h"
#include "catx/catx_maker.h"
#include "catx/catx_records.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/network_host.h"
#include "sample_catalogues.h"

namespace {

// The catalogue queries the network model makes, answered by the catalogue access
// library's exports (the application's binding, as far as the exports exist).
class CatxQueries : public CatalogueQueries {
public:
    LONG OuvrirTache(LPCTSTR task) override {
        const short opened = CATX_CtrlOpenTask(task);
        if (opened != 0) return opened;
        const short active = CATX_CtrlActivDbms(1001);
        if (active != 0) CATX_CtrlCloseTask();
        return active;
    }
    void FermerTache(LPCTSTR) override {
        CATX_CtrlDesactivDbms();
        CATX_CtrlCloseTask();
    }
    BOOL CataloguesConnectes(CStringArray& codes) override {
        codes.RemoveAll();
        WORD count = 0;
        CatxConnectRecord records[32] = {};
        if (CATX_CatInqConnect(32, &count, records) != 0) return FALSE;
        for (WORD i = 0; i < count && i < 32; ++i) codes.Add(CString(records[i].code, int(strnlen(records[i].code, 4))));
        return TRUE;
    }
    LONG ValeursCaract(LPCTSTR catalogue, WORD caract, BYTE* out, LONG room) override {
        WORD count = 0;
        if (room <= 0) {
            const short status = CATX_CstrInqCaractVal(catalogue, caract, 0, &count, nullptr);
            return status == 0 || status == -304 ? LONG(count) : -1;
        }
        std::vector<CatxValueRecord> records(static_cast<size_t>(room));
        if (CATX_CstrInqCaractVal(catalogue, caract, WORD(room), &count, records.data()) != 0) return -1;
        for (WORD i = 0; i < count; ++i) {
            out[34 * i] = BYTE(records[i].id);
            out[34 * i + 1] = BYTE(records[i].id >> 8);
            std::memcpy(out + 34 * i + 2, records[i].text, 32);
        }
        return count;
    }
    BOOL ValeursGraphiques(LPCTSTR catalogue, DWORD packed, CMapStringToString& values) override {
        values.RemoveAll();
        WORD count = 0;
        CatxGraphicValueRecord records[16] = {};
        if (CATX_CstrInqCaractGraVal(catalogue, WORD(packed), 16, &count, records) != 0) return FALSE;
        for (WORD i = 0; i < count; ++i) {
            CString key;
            key.Format("%u", unsigned(records[i].id));
            values.SetAt(key, CString(records[i].graphic, int(strnlen(records[i].graphic, 256))));
        }
        return TRUE;
    }
    short StatutModele(LPCTSTR catalogue, WORD model) override {
        WORD count = 0;
        CatxModCaractRecord records[16] = {};
        return CATX_CstrInqModCaract(catalogue, model, 16, &count, records);
    }
    BOOL DeclarerHeritages(const BYTE* records, int count) override {
        return CATX_CstrSetHeritCaract("", WORD(count), reinterpret_cast<const CatxHeritCharRecord*>(records)) == 0;
    }
};

std::string windowsFolder() {
    char folder[MAX_PATH] = {};
    GetWindowsDirectory(folder, sizeof folder);
    return folder;
}

// The sample catalogues built into a folder of the test's own and connected to the task
// TEST; the catalogue-information file of the rules level beside them.
class SampleCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::current_path().string() + "/netcatx_XXXXXX";
        folder = mkdtemp(pattern.data());
        std::string error;
        ASSERT_TRUE(blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                         folder, error))
            << error;
        std::ofstream(folder + "/catx.res") << "[CATX]\r\n";
        std::ofstream(windowsFolder() + "/CATX.INI") << "[TEST]\r\nPATH=" << folder << "\r\nRESSOURCE=catx.res\r\n";
        ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
        ASSERT_EQ(CATX_CtrlActivDbms(1001), 0);
        ASSERT_EQ(CATX_CatConnectInt(NULL, 1140, "", 102, (folder + "/asi").c_str(), 1120, 0), 0);
        CATX_CtrlDesactivDbms();
        CATX_CtrlCloseTask();
        infoCat = folder + "/infocat.ini";
        std::filesystem::copy_file(std::filesystem::path(NETWORK_TEST_DATA) / "infocat_sample.ini", infoCat);
        network::SetCatalogueQueries(&queries);
        CInfoCat::Init(infoCat.c_str(), nullptr);
    }
    void TearDown() override {
        CInfoCat::Exit();
        network::SetCatalogueQueries(nullptr);
        std::remove((windowsFolder() + "/CATX.INI").c_str());
        std::filesystem::remove_all(folder);
    }

    std::string folder, infoCat;
    CatxQueries queries;
};

TEST_F(SampleCatalogueTest, TheRulesLevelIsConnectedUnderTheAsiTask) {
    EXPECT_EQ(CInfoCat::GetCatalogue("ASI"), "ASI");
    EXPECT_EQ(CInfoCat::GetTache("ASI"), "TEST");
    EXPECT_TRUE(CInfoCat::EstCatalogueAsiConnecte());
    EXPECT_EQ(CTacheCatalogue::GetNombreGardes(), 0);
}

TEST_F(SampleCatalogueTest, ConnectionValuesComeFromTheCatalogue) {
    BYTE* values = nullptr;
    WORD count = 0;
    ASSERT_EQ(CInfoCat::GetValeursRaccord(values, count), 0);
    ASSERT_EQ(count, 4);
    const char* texts[] = {"M12", "M8", "Percage", "Bornier"};
    for (WORD i = 0; i < count; ++i) {
        EXPECT_EQ(values[34 * i] | values[34 * i + 1] << 8, i + 1);
        EXPECT_STREQ(reinterpret_cast<const char*>(values + 34 * i + 2), texts[i]);
    }
    delete[] values;
    // The catalogue's value ids are the file's: M12 and M8 carry their connection rules.
    EXPECT_EQ(CInfoCat::GetIdValeur("M12"), 1);
    EXPECT_EQ(CInfoCat::GetModeConnecteur(CInfoCat::GetIdValeur("M8")), CInfoRaccord::SANS);
    EXPECT_EQ(CInfoCat::GetModeConnecteur(CInfoCat::GetIdValeur("M12")), CInfoRaccord::AVEC);
}

TEST_F(SampleCatalogueTest, UnknownCharacteristicHasNoValues) {
    CInfoCat::Exit();
    ::WritePrivateProfileString("CARACTS", "RACCORD", "299", infoCat.c_str());
    CInfoCat::Init(infoCat.c_str(), nullptr);
    BYTE* values = nullptr;
    WORD count = 0;
    EXPECT_EQ(CInfoCat::GetValeursRaccord(values, count), 1);
    EXPECT_EQ(values, nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(SampleCatalogueTest, OldPartNumbersAndExtensionLengthsAreCatalogueValues) {
    for (const char* key : {"ANCIENNE_REFERENCE", "LONG_CABLE"}) {
        const WORD caract = CInfoCat::GetIdCaract(key);
        CTacheCatalogue::SetNomTache("TEST");
        CTacheCatalogue guard;
        EXPECT_GT(network::Catalogue().ValeursCaract("ASI", caract, nullptr, 0), 0) << key;
    }
    // The first length of the extension cable is the NULL value of the file.
    CTacheCatalogue::SetNomTache("TEST");
    CTacheCatalogue guard;
    BYTE record[3 * 34] = {};
    ASSERT_EQ(network::Catalogue().ValeursCaract("ASI", CInfoCat::GetIdCaract("LONG_CABLE"), record, 3), 3);
    EXPECT_EQ(record[0] | record[1] << 8, CInfoCat::GetIdValeur("NULL"));
    EXPECT_STREQ(reinterpret_cast<const char*>(record + 2), "NULL");
}

TEST_F(SampleCatalogueTest, OldPartNumbersOfTheInterfaceAndItsModel) {
    const CInfoCat::ParametresVerification settings = CInfoCat::LireParametresVerification();
    EXPECT_EQ(settings.modeleInterface, 290);
    EXPECT_EQ(settings.modeleConnecteur, 270);
    CTacheCatalogue::SetNomTache(settings.tache);
    CTacheCatalogue guard;
    CArray<CInfoCat::ValeurAncienne, const CInfoCat::ValeurAncienne&> values;
    ASSERT_TRUE(CInfoCat::GetValeursAncienneReference(settings, values));
    ASSERT_EQ(values.GetSize(), 3);
    const char* old[] = {"Z2-OLD-4I", "Z2-OLD-8", "Z2-OLD-2O"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(values[i].id, i + 1);
        EXPECT_EQ(CInfoCat::ExtraireAncienneReference(values[i].texte), old[i]);
    }
    // The interface model and the products' models are described; a model the catalogue
    // does not hold is not.
    EXPECT_EQ(CInfoCat::VerifierModele(settings.catalogue, settings.modeleInterface), 0);
    EXPECT_EQ(CInfoCat::VerifierModele(settings.catalogue, 210), 0);
    EXPECT_NE(CInfoCat::VerifierModele(settings.catalogue, 299), 0);
}

TEST_F(SampleCatalogueTest, DrawingValueNamesTheCatalogueGraphic) {
    CString text;
    const DWORD packed = DWORD(2) << 16 | CInfoCat::GetIdCaract("PLAN");
    EXPECT_EQ(CInfoCat::GetNomValeurGraphique(packed, text), 0);
    EXPECT_EQ(CInfoCat::GetNomValeurGraphique(DWORD(9) << 16 | CInfoCat::GetIdCaract("PLAN"), text), 1);
    EXPECT_EQ(CTacheCatalogue::GetNombreGardes(), 0);
}

}  // namespace
