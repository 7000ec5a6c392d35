// Characteristic information (tag 800: a characteristic's values with the pictures of a
// graphic one) and family equipment (tag 900: the models of a catalogue that its add-on
// ties to a family of a standard catalogue).
#include <algorithm>

#include "blobex/blobex.h"
#include "block_delivery.h"
#include "catalogue_records.h"
#include "export_frame.h"
#include "graphic_characteristics.h"
#include "result_block.h"
#include "string_pool.h"

namespace blobex {
namespace {

using foundation::ByteWriter;
using foundation::storeU16;
using foundation::storeU32;

enum : short { CharacteristicUnknown = -29, StandardUnknown = -31, FamilyCodeTooLong = -33 };

void appendPool(std::vector<uint8_t>& block, const CXtraStringPool& pool)
{
    if (pool.Size()) block.insert(block.end(), pool.Data(), pool.Data() + pool.Size());
}

short characteristicInfo(CBlbxSession& session, const std::string& catalogueCode, const char* chapterCode,
                         uint16_t number, uint16_t count, const WORD* wanted, uint16_t pictureMode, DWORD size,
                         DWORD* outSize, void* target)
{
    std::string catalogue = catalogueCode;
    const std::string chapter = chapterCode ? chapterCode : "";
    if (!session.SelectDatabase(chapter, &catalogue, nullptr)) return session.Status();
    CDbm& dbm = *session.dbm;
    CXtraStringPool pool;
    std::vector<uint8_t> entries, record;
    uint16_t type = 0, entryCount = 0;
    uint32_t name = 0;
    {
        CDbReadSnapshot snapshot(dbm);
        if (dbm.FindKey(qbrc::CharacteristicKey, wordKey(number).data()) != RDM_OKAY ||
            !readRecord(dbm, record, qbrc::CharacteristicSize))
            return CharacteristicUnknown;
        name = pool.Add(fieldText(&record[2], 32));
        type = loadU16(&record[34]);
        const bool pictures = pictureMode == 1 && type == graphicCharacteristicType;
        const std::string folder = pictures ? pictureFolderOf(session.selectedDatabaseName) : std::string();
        if (dbm.MakeOwner(qbrc::ValueSet) == RDM_OKAY)
            forEachMember(dbm, qbrc::ValueSet, [&] {
                if (!readRecord(dbm, record, qbrc::ValueSize)) return false;
                const uint16_t value = loadU16(&record[32]);
                if (count > 0 && (!wanted || std::find(wanted, wanted + count, value) == wanted + count)) return true;
                const uint32_t text = pool.Add(fieldText(&record[0], 32));
                const uint32_t picture = pictures ? pooledPicturePath(pool, folder, number, value) : 0;
                ByteWriter w(entries);
                w.u16(value);
                w.u32(picture ? 1 : 0);
                w.u32(text);
                w.u32(picture);
                ++entryCount;
                return true;
            });
    }
    // The readers take the type at 14 and the characteristic's number at 20.
    std::vector<uint8_t> block(44, 0);
    storeU16(&block[0], 800);
    storeU16(&block[2], BLBX_BLOCK_VERSION);
    std::vector<uint8_t> codes;
    putCode(codes, catalogue);
    putCode(codes, chapter);
    std::copy(codes.begin(), codes.end(), block.begin() + 4);
    storeU16(&block[14], type);
    storeU32(&block[16], name);
    storeU16(&block[20], number);
    storeU16(&block[22], entryCount);
    storeU32(&block[28], pool.Size());
    storeU32(&block[32], 44);
    storeU32(&block[36], uint32_t(44 + entries.size()));
    storeU32(&block[40], uint32_t(44 + entries.size()));
    block.insert(block.end(), entries.begin(), entries.end());
    appendPool(block, pool);
    return deliverSizedBlock(block, size, outSize, target);
}

short familyEquipment(CBlbxSession& session, const std::string& catalogue, const std::string& chapterArgument,
                      const std::string& standard, const std::string& family, DWORD size, DWORD* outSize,
                      void* target)
{
    uint16_t number;
    std::string name;
    if (!session.GetStandardPath(standard, number, name)) return StandardUnknown;
    const std::string chapter = chapterArgument == catalogue ? std::string() : chapterArgument;
    uint16_t database;
    std::string databaseName;
    if (!session.GetDatabasePath(catalogue, chapter, database, databaseName)) return chapter.empty() ? -6 : -7;
    if (family.size() >= 10) return FamilyCodeTooLong;
    CXtraStringPool pool;
    std::vector<std::pair<uint16_t, uint32_t>> models;
    std::vector<uint8_t> record;
    if (session.GetAddonPath(catalogue, chapter, number, name)) {
        if (session.Databases().OpenDatabase(number, name, session.accessMode) != 0) return -8;
        CDbm& dbm = *session.dbm;
        CDbReadSnapshot snapshot(dbm);
        std::vector<char> text(32769, 0);
        for (int st = dbm.FirstOfType(qbrca::FamilyLink); st == RDM_OKAY; st = dbm.NextOfType()) {
            if (!readRecord(dbm, record, qbrca::FamilyLinkSize) || fieldText(&record[0], 4) != standard ||
                fieldText(&record[4], 10) != family)
                continue;
            uint8_t model[2] = {0, 0};
            if (dbm.MakeMember(qbrca::FamilySet) != RDM_OKAY ||
                dbm.ReadOwnerField(qbrca::FamilySet, qbrca::AddonModelKey, model) != RDM_OKAY ||
                dbm.ReadOwnerField(qbrca::FamilySet, qbrca::AddonTextField, text.data()) != RDM_OKAY)
                continue;
            models.emplace_back(loadU16(model), pool.Add(text.data()));
        }
    }
    std::vector<uint8_t> entries;
    if (!models.empty()) {
        if (session.Databases().OpenDatabase(database, databaseName, session.accessMode) != 0) return -8;
        CDbm& dbm = *session.dbm;
        CDbReadSnapshot snapshot(dbm);
        for (const auto& [model, text] : models) {
            uint32_t designation = 0;
            if (dbm.FindKey(qbrc::ModelInfoKey, wordKey(model).data()) == RDM_OKAY &&
                readRecord(dbm, record, qbrc::ModelInfoSize))
                designation = pool.Add(fieldText(&record[2], 32));
            ByteWriter w(entries);
            w.u16(model);
            w.u32(text);
            w.u32(designation);
        }
    }
    std::vector<uint8_t> block;
    ByteWriter w(block);
    w.u16(900);
    w.u16(BLBX_BLOCK_VERSION);
    putCode(block, catalogue);
    putCode(block, chapter);
    putCode(block, standard);
    const std::vector<uint8_t> familyField = textKey(family, 10);
    w.bytes(familyField.data(), familyField.size());
    w.u16(uint16_t(models.size()));
    w.u32(pool.Size());
    w.u32(models.empty() ? 0 : 40);
    w.u32(pool.Size() ? uint32_t(40 + entries.size()) : 0);
    block.insert(block.end(), entries.begin(), entries.end());
    appendPool(block, pool);
    return deliverSizedBlock(block, size, outSize, target);
}

} // namespace
} // namespace blobex

using namespace blobex;

extern "C" {

BLBX_EXPORT short BLBX_CstrGetCarInfo(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD number,
                                      WORD count, const WORD* values, WORD pictureMode, DWORD size, DWORD* outSize,
                                      void* target)
{
    return runExport(session, "BLBX_CstrGetCarInfo", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(characteristicInfo(s, catalogueCode ? catalogueCode : "", chapterCode, number, count, values,
                                       pictureMode, size, outSize, target));
    });
}

BLBX_EXPORT short BLBX_CstrGetFamEpm(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode,
                                     LPCSTR standardCode, LPCSTR familyCode, DWORD size, DWORD* outSize, void* target)
{
    return runExport(session, "BLBX_CstrGetFamEpm", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(familyEquipment(s, catalogueCode ? catalogueCode : "", chapterCode ? chapterCode : "",
                                    standardCode ? standardCode : "", familyCode ? familyCode : "", size, outSize,
                                    target));
    });
}

} // extern "C"
