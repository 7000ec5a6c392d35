// The standard catalogue exports: the registered standard catalogue is opened, its query
// builds the block inside one read snapshot, and the block is delivered.
#include "blobex/blobex.h"
#include "dbm.h"
#include "export_frame.h"
#include "foundation/byte_io.h"
#include "block_delivery.h"
#include "block_fields.h"
#include "catalogue_records.h"
#include "record_buffer.h"
#include "standard_queries.h"

using namespace blobex;

namespace {

constexpr short notRegistered = -31, standardNotOpened = -8, notFound = -33;

// Opens the standard catalogue `code` and selects it; false with the status set.
bool openStandard(CBlbxSession& session, const std::string& code)
{
    uint16_t number = 0;
    std::string name;
    if (!session.GetStandardPath(code, number, name)) {
        session.SetStatus(notRegistered);
        return false;
    }
    if (session.Databases().OpenDatabase(number, name, session.accessMode) != 0 || !session.dbm) {
        session.SetStatus(standardNotOpened);
        return false;
    }
    return true;
}

// Runs `build` on the opened standard catalogue and delivers its block; `build` gives
// false when what was asked for is not in the catalogue.
template <class Build>
void standardQuery(CBlbxSession& session, LPCSTR code, DWORD limit, DWORD* outSize, void* target, Build&& build)
{
    if (outSize) *outSize = 0;
    if (!openStandard(session, textOf(code))) return;
    std::vector<uint8_t> block;
    bool found;
    {
        CDbReadSnapshot snapshot(*session.dbm);
        found = build(*session.dbm, block);
    }
    if (!found) return session.SetStatus(notFound);
    session.SetStatus(deliverSizedBlock(block, limit, outSize, target));
}

// The value texts that the add-on of the selected catalogue or chapter gives for one
// attribute of a standard catalogue: the value list keyed "<standard>@<attribute>", its
// value texts (a 16-bit code and the text) in set order.
constexpr size_t valueTextRoom = 2 + 256;

size_t readAddonValueTexts(CDbm& dbm, const std::string& standard, const std::string& attribute,
                           std::vector<uint8_t>& values, CXtraStringPool& pool)
{
    const std::string listName = standard + "@" + attribute;
    if (dbm.FindKey(qbrca::ValueListKey, textKey(listName, qbrca::ValueListKeySize).data()) != RDM_OKAY ||
        dbm.MakeOwner(qbrca::ValueTextSet) != RDM_OKAY)
        return 0;
    CRecordBuffer buffer;
    size_t count = 0;
    for (int status = dbm.FindFirstMember(qbrca::ValueTextSet); status == RDM_OKAY && count < 0xFFFF;
         status = dbm.FindNextMember(qbrca::ValueTextSet)) {
        const uint8_t* record = buffer.Record(dbm, valueTextRoom);
        if (!record) break;
        putStdValue(values, 0, foundation::loadU16(record), 0, pool.Add(fieldText(record + 2, 256)), true);
        ++count;
    }
    return count;
}

// Selects the catalogue, or its chapter, that the value texts come from; false with the
// status set.
bool selectValueTextOwner(CBlbxSession& session, std::string catalogue, const std::string& chapter)
{
    if (catalogue.empty() && !session.CatalogueOf(chapter, catalogue)) {
        session.SetStatus(-13);
        return false;
    }
    if (!chapter.empty() && !session.SelectChapter(catalogue, chapter, nullptr)) {
        if (chapter != catalogue) {
            session.SetStatus(-7);
            return false;
        }
        if (!session.SelectCatalogue(catalogue, nullptr)) return false;
        session.SetStatus(0);
    } else if (chapter.empty() && !session.SelectCatalogue(catalogue, nullptr)) {
        return false;
    }
    if (session.Databases().OpenDatabase(session.selectedDatabase, session.selectedDatabaseName,
                                         session.accessMode) != 0) {
        session.SetStatus(standardNotOpened);
        return false;
    }
    return true;
}

} // namespace

extern "C" {

BLBX_EXPORT short BLBX_StdGetFam(BLBXSESSION handle, LPCSTR code, DWORD limit, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_StdGetFam", Refresh::Yes, [&](CBlbxSession& session) {
        standardQuery(session, code, limit, outSize, target, [&](CDbm& dbm, std::vector<uint8_t>& block) {
            block = buildStdFamilies(dbm, textOf(code));
            return true;
        });
    });
}

BLBX_EXPORT short BLBX_StdGetFamInfo(BLBXSESSION handle, LPCSTR code, LPCSTR family, DWORD limit, DWORD* outSize,
                                     void* target)
{
    return runExport(handle, "BLBX_StdGetFamInfo", Refresh::Yes, [&](CBlbxSession& session) {
        standardQuery(session, code, limit, outSize, target, [&](CDbm& dbm, std::vector<uint8_t>& block) {
            return buildStdFamilyInfo(dbm, textOf(code), textOf(family), block);
        });
    });
}

BLBX_EXPORT short BLBX_StdGetFamTbl(BLBXSESSION handle)
{
    return runExport(handle, "BLBX_StdGetFamTbl", Refresh::Yes, [](CBlbxSession&) {});
}

BLBX_EXPORT short BLBX_StdGetAttr(BLBXSESSION handle, LPCSTR code, DWORD limit, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_StdGetAttr", Refresh::Yes, [&](CBlbxSession& session) {
        standardQuery(session, code, limit, outSize, target, [&](CDbm& dbm, std::vector<uint8_t>& block) {
            block = buildStdAttributes(dbm, textOf(code));
            return true;
        });
    });
}

BLBX_EXPORT short BLBX_StdGetAttrInfo(BLBXSESSION handle, LPCSTR code, LPCSTR attribute, DWORD limit,
                                      DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_StdGetAttrInfo", Refresh::Yes, [&](CBlbxSession& session) {
        standardQuery(session, code, limit, outSize, target, [&](CDbm& dbm, std::vector<uint8_t>& block) {
            return buildStdAttributeInfo(dbm, textOf(code), textOf(attribute), block);
        });
    });
}

BLBX_EXPORT short BLBX_StdGetAttrTxtVal(BLBXSESSION handle, LPCSTR catalogue, LPCSTR chapter, LPCSTR code,
                                        LPCSTR attribute, DWORD limit, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_StdGetAttrInfo", Refresh::Yes, [&](CBlbxSession& session) {
        if (outSize) *outSize = 0;
        if (!selectValueTextOwner(session, textOf(catalogue), textOf(chapter))) return;
        std::vector<uint8_t> values;
        CXtraStringPool pool;
        size_t count = 0;
        // The add-on is read only when some standard catalogue is registered.
        if (session.selectedAddon != 0 && !session.registry.standards.empty()) {
            if (session.Databases().OpenDatabase(session.selectedAddon, session.selectedAddonName,
                                                 session.accessMode) != 0) {
                return session.SetStatus(standardNotOpened);
            }
            CDbReadSnapshot snapshot(*session.dbm);
            count = readAddonValueTexts(*session.dbm, textOf(code), textOf(attribute), values, pool);
        }
        if (count == 0) return session.SetStatus(notFound);
        session.SetStatus(deliverSizedBlock(buildStdAttributeTexts(textOf(code), textOf(attribute), values, count, pool),
                                            limit, outSize, target));
    });
}

} // extern "C"
