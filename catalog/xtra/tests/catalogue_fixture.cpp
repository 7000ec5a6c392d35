// Additional catalogues built at test time (see catalogue_fixture.h).
#include "catalogue_fixture.h"

#include <stdlib.h>

#include <cstring>
#include <map>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "article_base_builder.h"
#include "foundation/byte_io.h"
#include "rdm/dictionary.h"
#include "rdm/rdm.h"

namespace xtratest {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "xtra_testXXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    if (!path_.empty()) {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
}

std::string TempFolder::sub(const std::string& name) const
{
    const std::string folder = path_ + "/" + name;
    std::filesystem::create_directories(folder);
    return folder;
}

Texts standardTexts()
{
    return {{0, "USR"}, {1, "User parts"}, {2, "LBL"}, {3, "1.2.3"}, {42, "3"},
            {43, "3"},  {44, "1"},          {45, "2"},   {100, "pce"}, {101, "m"}};
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool createCatalogue(const std::string& folder, const Texts& texts, bool withRoot, const std::string& schemaFile)
{
    std::string error;
    if (!rdm::createDatabase(readFile(schemaFile), folder + "/QBRA.dbd", error)) {
        ADD_FAILURE() << error;
        return false;
    }
    RdmTask task{};
    bool ok = dt_opentask(&task) == RDM_OKAY && dt_open((folder + "/QBRA").c_str(), "x", &task) == RDM_OKAY;
    for (const auto& [id, text] : texts) {
        uint8_t record[34] = {};
        foundation::storeU16(record, uint16_t(id));
        std::memcpy(record + 2, text.data(), std::min<size_t>(text.size(), 31));
        ok = ok && dt_createrec(10000, record, &task, 0) == RDM_OKAY;
    }
    if (withRoot) {
        uint8_t root[48] = {};
        std::memcpy(root + 2, "Root", 4);
        ok = ok && dt_createrec(10001, root, &task, 0) == RDM_OKAY;
    }
    dt_closeall(&task);
    dt_closetask(&task);
    if (!ok) ADD_FAILURE() << "cannot fill " << folder;
    return ok;
}

std::vector<DataType> standardDataTypes()
{
    return {{300, "Country", 30}, {302, "Big", 120}, {200, "Voltage", 2}, {5, "Price", 35},
            {10, "Current", 2},   {85, "Labour", 2}, {150, "Excluded", 100}};
}

std::vector<DataType> exchangeDataTypes(int extraColumns)
{
    std::vector<DataType> types = {{300, "Country", 31}, {200, "Voltage", 10}, {5, "Price", 35}, {85, "Labour", 15}};
    for (int i = 0; i < extraColumns; ++i) types.push_back({20 + i, "D" + std::to_string(20 + i), 32});
    return types;
}

bool createArticleBase(const std::string& folder, const std::vector<DataType>& types)
{
    std::string error;
    if (!xtrascratch::createArticleBase(readFile(XTRA_ARTICLE_SCHEMA), folder, types, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

std::vector<BYTE> articleBlock(const std::string& folder)
{
    std::vector<BYTE> block(420, 0);
    std::memcpy(&block[0], "ART", 3);
    std::memcpy(&block[36], folder.data(), std::min<size_t>(folder.size(), 127));
    const std::string taskFile = folder + "/";
    std::memcpy(&block[164], taskFile.data(), std::min<size_t>(taskFile.size(), 127));
    return block;
}

std::vector<BYTE> openRequest(const std::string& code, const std::string& taskBase, const std::string& directory,
                              const std::string& taskFile, const std::string& secondFile,
                              const std::string& treeDirectory)
{
    std::vector<BYTE> request(524, 0);
    auto put = [&](size_t at, size_t room, const std::string& text) {
        std::memcpy(&request[at], text.data(), std::min(text.size(), room - 1));
    };
    put(0, 4, code);
    put(4, 8, taskBase);
    put(12, 128, directory);
    put(140, 128, taskFile);
    put(268, 128, secondFile);
    put(396, 128, treeDirectory);
    return request;
}

} // namespace xtratest
