// A small additional catalogue for the fuzz targets and benchmarks, in a scratch
// folder of its own removed at exit (three levels, manufacturers on 1, groups on 2).
#pragma once

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rdm/dictionary.h"
#include "rdm/rdm.h"
#include "xtra/add_catalogue.h"
#include "xtra/xtra.h"

namespace xtrascratch {

inline std::string scratchFolder()
{
    static std::string folder;
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "xtra_scratchXXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        if (mkdtemp(buffer.data()) != nullptr) folder = buffer.data();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
    }
    return folder;
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// Creates a catalogue database in `folder`; false when it cannot.
inline bool createCatalogue(const std::string& folder)
{
    std::ifstream schemaFile(XTRA_SCHEMA);
    std::stringstream schema;
    schema << schemaFile.rdbuf();
    std::string error;
    std::filesystem::create_directories(folder);
    if (!rdm::createDatabase(schema.str(), folder + "/QBRA.dbd", error)) return false;
    RdmTask task{};
    bool ok = dt_opentask(&task) == RDM_OKAY && dt_open((folder + "/QBRA").c_str(), "x", &task) == RDM_OKAY;
    const std::pair<int, const char*> texts[] = {{0, "USR"}, {1, "Fuzz"}, {3, "1.0.0"}, {42, "3"},
                                                 {43, "3"},  {44, "1"},    {45, "2"},     {100, "pce"}};
    for (const auto& [id, text] : texts) {
        uint8_t record[34] = {uint8_t(id), uint8_t(id >> 8)};
        std::memcpy(record + 2, text, std::strlen(text));
        ok = ok && dt_createrec(10000, record, &task, 0) == RDM_OKAY;
    }
    uint8_t root[48] = {};
    ok = ok && dt_createrec(10001, root, &task, 0) == RDM_OKAY;
    dt_closeall(&task);
    dt_closetask(&task);
    return ok;
}

// Opens the catalogue of `folder` into `catalogue`.
inline bool open(CAddCatalogue& catalogue, const std::string& folder)
{
    std::vector<BYTE> request(524, 0);
    auto put = [&](size_t at, const std::string& text) { std::memcpy(&request[at], text.data(), std::min<size_t>(text.size(), 127)); };
    put(0, "USR");
    put(4, "FUZ");
    put(12, folder);
    put(140, folder + "/");
    put(396, folder);
    return catalogue.Open(request.data(), 0, nullptr, "x", 0) == 0;
}

} // namespace xtrascratch

namespace xtrascratch {

// Opens the catalogue of `folder` through the export under `key` (tree folder: `folder`).
inline bool openThroughExport(LONG key, const std::string& folder)
{
    XtraOpenRecord record{};
    std::memcpy(record.code, "USR", 3);
    std::memcpy(record.taskName, "FUZ", 3);
    std::memcpy(record.databaseFolder, folder.data(), std::min<size_t>(folder.size(), 127));
    const std::string taskFile = folder + "/";
    std::memcpy(record.taskFile, taskFile.data(), std::min<size_t>(taskFile.size(), 127));
    std::memcpy(record.treeFolder, folder.data(), std::min<size_t>(folder.size(), 127));
    return XTRA_OpenActivCat(key, &record, 0, nullptr, XTRA_MODE_WRITE, "Fuzz") == 0;
}

} // namespace xtrascratch
