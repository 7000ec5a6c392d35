// Reference information (tag 700): model, count and designation of a list of part
// numbers of a maker catalogue or chapter, in a language with language 0 as fallback.
#include "blobex/blobex.h"
#include "block_delivery.h"
#include "catalogue_records.h"
#include "export_frame.h"
#include "string_pool.h"

namespace blobex {
namespace {

using foundation::ByteWriter;
using foundation::storeU16;
using foundation::storeU32;

constexpr uint16_t referenceInfoTag = 700;
constexpr size_t referenceInfoHeaderSize = 32;
// A reference was missing or no model reference; the block holds the others.
constexpr short ReferencesLeftOut = 8;

short referenceInfo(CBlbxSession& session, const std::string& catalogueCode, const std::string& chapterCode,
                    uint16_t language, uint16_t count, const char* request, DWORD size, DWORD* outSize, void* target)
{
    if (outSize) *outSize = 0;
    std::string catalogue = catalogueCode;
    Selection selection;
    if (!session.SelectDatabase(chapterCode, &catalogue, &selection)) return session.Status();
    CDbm& dbm = *session.dbm;
    CXtraStringPool pool;
    std::vector<uint8_t> entries, record;
    bool leftOut = false;
    uint16_t entryCount = 0;
    {
        CDbReadSnapshot snapshot(dbm);
        for (uint16_t i = 0; request && i < count; ++i) {
            const std::string part = fieldText(reinterpret_cast<const uint8_t*>(request) + i * qbrc::PartNumberSize,
                                               qbrc::PartNumberSize);
            if (dbm.FindKey(qbrc::ReferenceKey, textKey(part, qbrc::PartNumberSize).data()) != RDM_OKAY ||
                !readRecord(dbm, record, qbrc::ReferenceSize) || loadU16(&record[22]) != 1) {
                leftOut = true;
                continue;
            }
            const uint16_t model = loadU16(&record[20]), references = loadU16(&record[18]);
            std::string designation;
            uint16_t entryLanguage = language;
            if (!readDesignation(dbm, part, language, designation)) {
                entryLanguage = 0;
                readDesignation(dbm, part, 0, designation);
            }
            ByteWriter w(entries);
            w.u16(model);
            w.u16(references);
            w.u16(entryLanguage);
            w.u32(pool.Add(part));
            w.u32(pool.Add(designation));
            ++entryCount;
        }
    }
    std::vector<uint8_t> block(referenceInfoHeaderSize, 0);
    storeU16(&block[0], referenceInfoTag);
    storeU16(&block[2], BLBX_BLOCK_VERSION);
    putVersionAndCodes(block, selection.version.first, selection.version.second, selection.version.third, catalogue,
                       chapterCode);
    storeU16(&block[18], entryCount);
    storeU32(&block[20], pool.Size());
    if (entryCount) storeU32(&block[24], referenceInfoHeaderSize);
    block.insert(block.end(), entries.begin(), entries.end());
    if (pool.Size()) {
        storeU32(&block[28], uint32_t(block.size()));
        block.insert(block.end(), pool.Data(), pool.Data() + pool.Size());
    }
    const short status = deliverSizedBlock(block, size, outSize, target);
    return status == 0 && leftOut ? ReferencesLeftOut : status;
}

} // namespace
} // namespace blobex

using namespace blobex;

extern "C" BLBX_EXPORT short BLBX_CstrGetRefInfo(BLBXSESSION session, LPCSTR catalogueCode, LPCSTR chapterCode,
                                                 WORD language, WORD count, const void* references, DWORD size,
                                                 DWORD* outSize, void* target)
{
    return runExport(session, "BLBX_CstrGetRefInfo", Refresh::Yes, [&](CBlbxSession& s) {
        s.SetStatus(referenceInfo(s, catalogueCode ? catalogueCode : "", chapterCode ? chapterCode : "", language,
                                  count, static_cast<const char*>(references), size, outSize, target));
    });
}
