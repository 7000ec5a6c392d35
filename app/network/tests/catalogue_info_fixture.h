// A test's own copy of the authored catalogue-information files, loaded by the layer.
#pragma once

#include <filesystem>
#include <fstream>

#include "network/asi_data.h"
#include "network/catalogue_info.h"
#include "network_fixture.h"

namespace networktest {

class CatalogueInfoTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        folder = std::filesystem::path(testing::TempDir()) /
                 (std::string("infocat_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        for (const char* name : {"infocat.ini", "infocatadd.ini"})
            std::filesystem::copy_file(std::filesystem::path(NETWORK_TEST_DATA) / name, folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
        path = (folder / "infocat.ini").string();
        additional = (folder / "infocatadd.ini").string();
    }
    void TearDown() override {
        CInfoCat::Exit();
        std::filesystem::remove_all(folder);
        NetworkTest::TearDown();
    }
    void init() { CInfoCat::Init(path.c_str(), additional.c_str()); }
    void write(const char* section, const char* key, const char* value) {
        ::WritePrivateProfileString(section, key, value, path.c_str());
    }

    // An element of a type whose maker choice has the given model and characteristics.
    static CAsiData* element(WORD type, WORD model, std::vector<Caract> caracts = {}) {
        auto* e = new CAsiData(type);
        e->SetChoix(makerChoice({{model, 1}}, caracts, {}), TRUE);
        return e;
    }

    std::filesystem::path folder;
    std::string path, additional;
};

}  // namespace networktest
