// Builds the test catalogues (see catalogue_fixture.h).
#include "catalogue_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/byte_io.h"
#include "prdx/prdx.h"
#include "rdm/dictionary.h"
#include "rdm/rdm.h"

namespace prdxtest {
namespace {

void putText(uint8_t* at, size_t size, const char* text)
{
    std::memset(at, 0, size);
    std::strncpy(reinterpret_cast<char*>(at), text, size - 1);
}

bool insert(RdmTask* task, int type, const std::vector<uint8_t>& record)
{
    const int status = dt_createrec(type, record.data(), task, 0);
    EXPECT_EQ(status, RDM_OKAY) << "record type " << type;
    return status == RDM_OKAY;
}

} // namespace

const std::vector<DataTypeSpec>& standardDataTypes()
{
    static const std::vector<DataTypeSpec> types = {
        {10, "Courant", "mA", 0, 0, 2, "1.5"},
        {11, "Date", "", 0, 4, 25, "01/02/1998"},
        {12, "Libelle", "", 1, 0, 35, "abc"},
        {200, "Tension", "V", 0, 0, 2, "24"},
        {300, "Pays", "", 0, 0, 30, "FR"},
        {301, "Actif", "", 2, 0, 26, "vrai"},
    };
    return types;
}

const std::vector<ValueTypeSpec>& standardValueTypes()
{
    static const std::vector<ValueTypeSpec> types = {{2, 2}, {25, 4}, {26, 2}, {30, 2}, {35, 12}};
    return types;
}

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::current_path().string() + "/prdx_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
    EXPECT_FALSE(path_.empty());
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

bool createCatalogue(const std::string& folder, const std::vector<DataTypeSpec>& dataTypes,
                     const std::vector<ValueTypeSpec>& valueTypes)
{
    std::ifstream schemaFile(PRDX_ARTICLE_SCHEMA);
    std::stringstream schema;
    schema << schemaFile.rdbuf();
    std::string error;
    if (!rdm::createDatabase(schema.str(), folder + "/QBAC.dbd", error)) {
        ADD_FAILURE() << error;
        return false;
    }
    RdmTask task;
    dt_opentask(&task);
    bool ok = dt_open((folder + "/QBAC").c_str(), "x", &task) == RDM_OKAY;
    for (const ValueTypeSpec& vt : valueTypes) {
        std::vector<uint8_t> record(36, 0);
        foundation::storeU16(&record[0], uint16_t(vt.code));
        foundation::storeU16(&record[2], uint16_t(vt.size));
        ok = ok && insert(&task, 10001, record);
    }
    for (const DataTypeSpec& d : dataTypes) {
        std::vector<uint8_t> record(84, 0);
        foundation::storeU16(&record[0], uint16_t(d.number));
        putText(&record[2], 32, d.name);
        putText(&record[34], 8, d.unit);
        record[42] = uint8_t(d.group);
        record[43] = uint8_t(d.position);
        foundation::storeU16(&record[44], uint16_t(d.valueType));
        putText(&record[46], 32, d.initial);
        foundation::storeU16(&record[78], 7);
        foundation::storeU16(&record[80], 8);
        foundation::storeU16(&record[82], 9);
        ok = ok && insert(&task, 10002, record);
    }
    std::vector<uint8_t> info(34, 0);
    foundation::storeU16(&info[0], 1);
    putText(&info[2], 32, "Catalogue d'essai");
    ok = ok && insert(&task, 10000, info);
    dt_closeall(&task);
    dt_closetask(&task);
    return ok;
}

std::vector<uint8_t> description(const char* code, const char* taskStem, const std::string& folder)
{
    std::vector<uint8_t> d(PRDX_DBDESC_SIZE, 0);
    putText(&d[0], 4, code);
    putText(&d[4], 8, taskStem);
    putText(&d[12], 128, folder.c_str());
    putText(&d[140], 128, (folder + "/").c_str());
    return d;
}

short openAdditional(long number, short mode, const std::vector<std::string>& folders)
{
    std::vector<uint8_t> all;
    for (size_t i = 0; i < folders.size(); ++i) {
        const char code[2] = {char('A' + i), 0};
        const std::vector<uint8_t> d = description(code, "ADD", folders[i]);
        all.insert(all.end(), d.begin(), d.end());
    }
    return PRDXADD_AdmOpenCat(number, mode, uint16_t(folders.size()), all.data());
}

} // namespace prdxtest
