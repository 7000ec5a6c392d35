// BLBX_AdsGetRef: the values of chosen types for chosen part numbers of an article base
// (tag 1102): one row of values per part number, texts of class 10 in the text pool.
#include <algorithm>
#include <cstring>

#include "article_base.h"
#include "blobex/blobex.h"
#include "dbm.h"
#include "export_frame.h"
#include "foundation/byte_io.h"
#include "block_delivery.h"
#include "block_fields.h"
#include "catalogue_records.h"
#include "record_buffer.h"
#include "result_block.h"
#include "string_pool.h"

using namespace blobex;

namespace {

constexpr uint16_t tagValues = 1102;
constexpr size_t valuesHeaderSize = 38, typeEntry = 8, referenceEntry = 6;
constexpr short typesUnresolved = 7, partNumberMissing = 8, sizeOnly = 1;

struct RequestedType {
    uint16_t code = 0;
    ValueClass valueClass;
    uint16_t rowOffset = 0;
    uint16_t flag = 0;
    uint16_t position = 0;
    uint16_t type = 0;
    uint8_t recordIndex() const { return uint8_t(position & 0xFF); }
    uint16_t byteOffset() const { return uint16_t((position >> 8) & 0xFE); }
};

struct Request {
    std::vector<RequestedType> types;
    std::vector<std::string> partNumbers;
    uint64_t rowSize = 0;
    uint64_t textSpace = 0;
    bool resolved = true;
};

void resolveTypes(CDbm& dbm, const WORD* codes, WORD count, Request& request)
{
    CRecordBuffer buffer;
    for (WORD i = 0; i < count; ++i) {
        RequestedType r;
        r.code = codes[i];
        ArticleType type;
        if (findArticleType(dbm, buffer, r.code, type)) {
            r.type = type.type();
            r.valueClass = valueClassOf(r.type, true);
            r.flag = type.flag();
            r.position = type.position;
            r.rowOffset = uint16_t(std::min<uint64_t>(request.rowSize, 0xFFFF));
            request.rowSize += r.valueClass.size;
            if (r.valueClass.valueClass == 10) request.textSpace += 2u * r.type - 58;
        }
        if (r.valueClass.valueClass == 0) request.resolved = false;
        request.types.push_back(r);
    }
}

// Copies the value of `type` out of the value record into the row.
void copyValue(const RequestedType& type, const uint8_t* record, uint8_t* row, CXtraStringPool& pool)
{
    const uint8_t* value = record + type.byteOffset();
    uint8_t* slot = row + type.rowOffset;
    const size_t room = artschema::valueRecordRoom - type.byteOffset();
    switch (type.valueClass.valueClass) {
    case 9: {
        const size_t length = strnlen(reinterpret_cast<const char*>(value), type.valueClass.size - 1);
        std::memcpy(slot, value, length);
        break;
    }
    case 10: {
        const size_t longest = std::min(room - 1, size_t(2 * type.type - 59));
        foundation::storeU32(slot, pool.Add(fieldText(value, longest)));
        break;
    }
    default: std::memcpy(slot, value, type.valueClass.size);
    }
}

} // namespace

extern "C" BLBX_EXPORT short BLBX_AdsGetRef(BLBXSESSION handle, WORD kind, LPCSTR owner, LPCSTR chapter, LPCSTR base,
                                            WORD referenceCount, LPCSTR partNumbers, WORD typeCount,
                                            const WORD* types, DWORD size, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_AdsGetRef", Refresh::Yes, [&](CBlbxSession& session) {
        const std::string ownerCode = owner ? owner : "", chapterCode = chapter ? chapter : "",
                          baseCode = base ? base : "";
        if (!openArticleBase(session, kind, ownerCode, chapterCode, baseCode)) return;
        // A list the caller does not pass is an empty one.
        if (!partNumbers) referenceCount = 0;
        if (!types) typeCount = 0;
        CDbm& dbm = *session.dbm;
        Request request;
        std::vector<uint8_t> rows, references;
        CXtraStringPool pool;
        bool allFound = true;
        {
            CDbReadSnapshot snapshot(dbm);
            resolveTypes(dbm, types, typeCount, request);
            const uint64_t R = referenceCount, T = typeCount;
            if (request.rowSize > 0xFFFF) return session.SetStatus(-14);
            if (size == 0) {
                const uint64_t estimate = valuesHeaderSize + typeEntry * T + referenceEntry * R + R * request.rowSize +
                                          R * request.textSpace + 18 * R + 1;
                if (outSize) *outSize = DWORD(std::min<uint64_t>(estimate, 0xFFFFFFFFu));
                return session.SetStatus(sizeOnly);
            }
            if (R * request.rowSize > 0x7FFFFFFF) return session.SetStatus(-14);
            std::vector<size_t> order(request.types.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return request.types[a].recordIndex() < request.types[b].recordIndex();
            });
            rows.assign(size_t(R * request.rowSize), 0);
            // The owner of the articles: the catalogue for its own base, else the code
            // passed as chapter (the chapter's, or the additional catalogue's maker).
            const std::string articleOwner = kind == 1 ? ownerCode : chapterCode;
            CRecordBuffer buffer;
            for (WORD i = 0; i < referenceCount; ++i) {
                const char* slot = partNumbers + size_t(i) * artschema::partNumberSize;
                const std::string partNumber(slot, strnlen(slot, artschema::partNumberSize - 1));
                const bool found = findArticle(dbm, articleOwner, partNumber);
                if (found && dbm.MakeOwner(artschema::valueRecords) == RDM_OKAY) {
                    size_t next = 0;
                    int status = dbm.FindFirstMember(artschema::valueRecords);
                    for (unsigned m = 0; status == RDM_OKAY && next < order.size(); ++m) {
                        const uint8_t* record = nullptr;
                        while (next < order.size() && request.types[order[next]].recordIndex() == m) {
                            const RequestedType& t = request.types[order[next++]];
                            if (t.valueClass.size == 0) continue;
                            if (!record && !(record = buffer.Record(dbm, artschema::valueRecordRoom))) break;
                            copyValue(t, record, &rows[size_t(i) * request.rowSize], pool);
                        }
                        status = dbm.FindNextMember(artschema::valueRecords);
                    }
                }
                allFound = allFound && found;
                foundation::ByteWriter r(references);
                r.u32(pool.Add(partNumber));
                r.u16(found ? 1 : 0);
            }
        }
        std::vector<uint8_t> block;
        foundation::ByteWriter w(block);
        const uint32_t poolSize = pool.Size() ? pool.Size() : 1;
        const size_t referencesAt = valuesHeaderSize + typeEntry * request.types.size();
        w.u16(tagValues);
        w.u16(BLBX_BLOCK_VERSION);
        putCode(block, ownerCode);
        putCode(block, kind == 2 ? chapterCode : std::string());
        putCode(block, baseCode);
        w.u16(typeCount);
        w.u16(referenceCount);
        w.u16(uint16_t(request.rowSize));
        w.u32(poolSize);
        w.u32(uint32_t(referencesAt));
        w.u32(uint32_t(referencesAt + references.size()));
        w.u32(uint32_t(referencesAt + references.size() + rows.size()));
        for (const RequestedType& t : request.types) {
            w.u16(t.code);
            w.u16(t.valueClass.valueClass);
            w.u16(t.rowOffset);
            w.u16(t.flag);
        }
        w.bytes(references.data(), references.size());
        w.bytes(rows.data(), rows.size());
        if (pool.Size()) w.bytes(pool.Data(), pool.Size());
        else w.u8(0);
        const short delivered = deliverSizedBlock(block, size, outSize, target);
        if (delivered != 0) return session.SetStatus(delivered);
        session.SetStatus(!request.resolved ? typesUnresolved : allFound ? 0 : partNumberMissing);
    });
}
