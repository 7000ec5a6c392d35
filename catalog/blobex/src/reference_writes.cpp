// The writes of a maker catalogue: the step-by-step choices saved for a model (or an
// accessory inside a model) and references with their designations. Each write runs in
// one transaction that commits all of it or, after any failure, nothing; a session must
// be in write mode. A step-by-step write drops the session's cached descriptions of the
// model, which show the saved choices.
#include <cstring>

#include "blobex/blobex.h"
#include "catalogue_records.h"
#include "export_frame.h"
#include "model_cache.h"
#include "model_description_builder.h"

namespace blobex {
namespace {

using foundation::storeU16;
using foundation::storeU32;

// Writes outside write mode, and writes the database refused (transaction, lock, record):
// nothing was written.
enum : short { NotInWriteMode = -26, WriteFailed = -32 };

// A caller's text, read up to `limit` characters.
std::string callerText(const char* text, size_t limit)
{
    return text ? std::string(text, strnlen(text, limit)) : std::string();
}

// One transaction that commits only when every step succeeded, and aborts otherwise.
class WriteTransaction {
public:
    explicit WriteTransaction(CDbm& dbm) : dbm_(dbm), ok_(dbm.BeginTransaction() == RDM_OKAY), begun_(ok_) {}
    ~WriteTransaction()
    {
        if (begun_) dbm_.AbortTransaction();
    }
    bool ok() const { return ok_; }
    bool check(bool done) { return ok_ = ok_ && done; }
    short commit()
    {
        if (!ok_) return WriteFailed;
        begun_ = false;
        return dbm_.EndTransaction() == RDM_OKAY ? 0 : WriteFailed;
    }

private:
    CDbm& dbm_;
    bool ok_;
    bool begun_;
};

// Deletes the members of `set` of the current owner one by one.
bool deleteMembers(CDbm& dbm, int set)
{
    int status;
    while ((status = dbm.FindFirstMember(set)) == RDM_OKAY)
        if (dbm.DeleteRecord() != RDM_OKAY) return false;
    return status > 0;
}

std::vector<uint8_t> choiceKey(uint16_t parent, uint16_t model)
{
    return {0, 0, uint8_t(parent), uint8_t(parent >> 8), uint8_t(model), uint8_t(model >> 8)};
}

// Removes the saved choices of (parent, model), or of every model of the parent for model 0.
bool removeChoices(CDbm& dbm, uint16_t parent, uint16_t model)
{
    const std::vector<uint8_t> key = choiceKey(parent, model);
    const size_t compared = model == 0 ? 4 : 6;
    std::vector<uint8_t> record;
    for (;;) {
        int status = dbm.FindKey(qbrc::ChoiceHeaderKey, key.data());
        if (model == 0 && status > 0) status = dbm.NextKey(qbrc::ChoiceHeaderKey);
        if (status != RDM_OKAY) return status > 0;
        if (!readRecord(dbm, record, qbrc::ChoiceHeaderSize)) return false;
        if (std::memcmp(record.data(), key.data(), compared) != 0) return true;
        RdmAddr header = 0;
        if (dbm.GetCurrentAddress(&header) != RDM_OKAY || dbm.MakeOwner(qbrc::CharacteristicChoiceSet) != RDM_OKAY ||
            !deleteMembers(dbm, qbrc::CharacteristicChoiceSet) || dbm.SetCurrentAddress(&header) != RDM_OKAY ||
            dbm.MakeOwner(qbrc::ItemChoiceSet) != RDM_OKAY || !deleteMembers(dbm, qbrc::ItemChoiceSet) ||
            dbm.SetCurrentAddress(&header) != RDM_OKAY || dbm.DeleteRecord() != RDM_OKAY)
            return false;
    }
}

bool createMember(CDbm& dbm, RdmAddr owner, int type, const std::vector<uint8_t>& record, int set)
{
    return dbm.SetCurrentAddress(&owner) == RDM_OKAY && dbm.MakeOwner(set) == RDM_OKAY &&
           dbm.CreateRecord(type, record.data()) == RDM_OKAY && dbm.Connect(set) == RDM_OKAY;
}

// Writes the choices of one entry into slot records of `slots` places each, every
// record a member of `set` of `header`.
template <class Choice, class Fill>
bool writeSlots(CDbm& dbm, RdmAddr header, const Choice* choices, uint16_t count, const std::string& entryName,
                int type, size_t size, size_t slots, int set, Fill fill)
{
    std::vector<uint8_t> record(size, 0);
    size_t used = 0;
    for (uint16_t i = 0; choices && i < count; ++i) {
        if (callerText(choices[i].name, 4096) != entryName) continue;
        fill(record, used, choices[i]);
        if (++used == slots) {
            if (!createMember(dbm, header, type, record, set)) return false;
            std::fill(record.begin(), record.end(), 0);
            used = 0;
        }
    }
    return used == 0 || createMember(dbm, header, type, record, set);
}

bool writeChoices(CDbm& dbm, uint16_t parent, const BLBX_VPD_LIST& list)
{
    for (uint16_t e = 0; list.entries && e < list.entryCount; ++e) {
        const BLBX_VPD_ENTRY& entry = list.entries[e];
        const std::string name = callerText(entry.name, 4096);
        std::vector<uint8_t> header(qbrc::ChoiceHeaderSize, 0);
        storeU16(&header[2], parent);
        storeU16(&header[4], entry.model);
        storeU32(&header[6], entry.value);
        const std::string code = callerText(entry.code, 3);
        std::memcpy(&header[10], code.data(), code.size());
        // The header holds 11 characters of the entry's name; a longer name is cut.
        std::memcpy(&header[24], name.data(), std::min<size_t>(name.size(), 11));
        RdmAddr address = 0;
        if (dbm.CreateRecord(qbrc::ChoiceHeader, header.data()) != RDM_OKAY || dbm.GetCurrentAddress(&address) != RDM_OKAY)
            return false;
        const bool items = writeSlots(dbm, address, list.items, list.itemCount, name, qbrc::ItemChoices,
                                      qbrc::ItemChoicesSize, 10, qbrc::ItemChoiceSet,
                                      [](std::vector<uint8_t>& r, size_t slot, const BLBX_VPD_ITEM& item) {
                                          storeU16(&r[2 * slot], item.model);
                                          r[20 + slot] = item.mark;
                                      });
        const bool characteristics =
            items && writeSlots(dbm, address, list.characteristics, list.characteristicCount, name,
                                qbrc::CharacteristicChoices, qbrc::CharacteristicChoicesSize, 4,
                                qbrc::CharacteristicChoiceSet,
                                [](std::vector<uint8_t>& r, size_t slot, const BLBX_VPD_CHARACTERISTIC& c) {
                                    storeU16(&r[2 * slot], c.number);
                                    storeU32(&r[8 + 4 * slot], uint32_t(c.value));
                                    r[24 + slot] = c.mark;
                                });
        if (!characteristics) return false;
    }
    return true;
}

short saveChoices(CBlbxSession& session, const std::string& catalogueCode, const std::string& chapterCode,
                  uint16_t modelArgument, uint16_t accessory, const BLBX_VPD_LIST* list)
{
    if (session.accessMode != 2) return NotInWriteMode;
    std::string catalogue = catalogueCode;
    if (!session.SelectDatabase(chapterCode, &catalogue, nullptr)) return session.Status();
    ModelRequest request;
    request.model = accessory != 0 ? accessory : modelArgument;
    request.parent = modelArgument;
    request.interfaceMode = session.interfaceMode;
    CDbm& dbm = *session.dbm;
    if (!CModelDescBuilder(session, dbm, request).FindModel()) return -15;

    WriteTransaction transaction(dbm);
    if (!transaction.ok()) return WriteFailed;
    if (dbm.LockType(qbrc::ChoiceHeader, "w") != RDM_OKAY) return WriteFailed;
    transaction.check(removeChoices(dbm, request.parent, request.model));
    if (list) transaction.check(writeChoices(dbm, request.parent, *list));
    const short status = transaction.commit();
    dbm.UnlockType(qbrc::ChoiceHeader);
    modelDescriptionCache(session).Drop(describedModel(catalogue, chapterCode, request.parent, request.model));
    return status;
}

bool writeReference(CDbm& dbm, const uint8_t* element, char language)
{
    const std::string part = fieldText(element, qbrc::PartNumberSize);
    const std::string designation = fieldText(element + 18, 60);
    const uint16_t count = loadU16(element + 78) ? loadU16(element + 78) : 1;
    const uint16_t kind = loadU16(element + 80) <= 1 ? loadU16(element + 80) : 1;
    const std::vector<uint8_t> key = textKey(part, qbrc::PartNumberSize);
    std::vector<uint8_t> record(qbrc::ReferenceSize, 0);
    const int found = dbm.FindKey(qbrc::ReferenceKey, key.data());
    if (found == RDM_OKAY) {
        if (!readRecord(dbm, record, qbrc::ReferenceSize)) return false;
        storeU16(&record[18], count);
        storeU16(&record[22], kind);
        if (dbm.WriteRecord(record.data()) != RDM_OKAY) return false;
    } else {
        std::memcpy(record.data(), key.data(), key.size());
        storeU16(&record[18], count);
        storeU16(&record[22], kind);
        if (found < 0 || dbm.CreateRecord(qbrc::Reference, record.data()) != RDM_OKAY) return false;
    }
    // The old designation in this language: line 1, then line 2 when line 1 was there.
    if (dbm.FindKey(qbrc::DesignationKey, designationKey(part, language, '1').data()) == RDM_OKAY) {
        if (dbm.DeleteRecord() != RDM_OKAY) return false;
        if (dbm.FindKey(qbrc::DesignationKey, designationKey(part, language, '2').data()) == RDM_OKAY &&
            dbm.DeleteRecord() != RDM_OKAY)
            return false;
    }
    for (char line = '1'; line <= '2'; ++line) {
        const size_t from = size_t(line - '1') * qbrc::DesignationLineLength;
        if (line == '2' && designation.size() <= from) break;
        std::vector<uint8_t> lineRecord = designationKey(part, language, line);
        lineRecord.resize(qbrc::DesignationSize, 0);
        const std::string text = designation.substr(std::min(from, designation.size()), qbrc::DesignationLineLength);
        std::memcpy(&lineRecord[20], text.data(), text.size());
        if (dbm.CreateRecord(qbrc::Designation, lineRecord.data()) != RDM_OKAY) return false;
    }
    return true;
}

short writeReferences(CBlbxSession& session, const std::string& catalogueCode, const std::string& chapterCode,
                      uint16_t language, uint16_t count, const uint8_t* list)
{
    if (session.accessMode != 2) return NotInWriteMode;
    std::string catalogue = catalogueCode;
    if (!session.SelectDatabase(chapterCode, &catalogue, nullptr)) return session.Status();
    CDbm& dbm = *session.dbm;
    WriteTransaction transaction(dbm);
    if (!transaction.ok()) return WriteFailed;
    for (uint16_t i = 0; list && i < count && transaction.ok(); ++i)
        transaction.check(writeReference(dbm, list + size_t(i) * BLBX_REFERENCE_WRITE_SIZE, languageDigit(language)));
    return transaction.commit();
}

} // namespace
} // namespace blobex

using namespace blobex;

extern "C" {

BLBX_EXPORT short BLBX_CstrSetVpdAcc(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                     WORD accessory, const BLBX_VPD_LIST* choices)
{
    return runExport(session, "BLBX_CstrSetVpd", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(saveChoices(s, catalogueCode ? catalogueCode : "", chapterCode ? chapterCode : "", model,
                                accessory, choices));
    });
}

BLBX_EXPORT short BLBX_CstrSetVpd(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD model,
                                  const BLBX_VPD_LIST* choices)
{
    return BLBX_CstrSetVpdAcc(session, catalogueCode, chapterCode, model, 0, choices);
}

BLBX_EXPORT short BLBX_CstrSetRef(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode, WORD language,
                                  WORD count, const void* references)
{
    return runExport(session, "BLBX_CstrSetRef", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(writeReferences(s, catalogueCode ? catalogueCode : "", chapterCode ? chapterCode : "", language,
                                    count, static_cast<const uint8_t*>(references)));
    });
}

} // extern "C"
