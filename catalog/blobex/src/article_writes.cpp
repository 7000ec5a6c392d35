// BLBX_AdsModifyRef: writes values of articles, one request entry per value (requests
// 1200 and 1201 name the articles' owner once, 1202 in every entry); each entry gets its
// result code back in the caller's request.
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

using namespace blobex;
using foundation::loadU16;
using foundation::loadU32;
using foundation::storeU16;

namespace {

constexpr short notInUpdateMode = -26, writeRequestRefused = -24, notAllWritten = 2, writeRefused = -32;
constexpr size_t writeHeaderSize = 38;
constexpr unsigned writesPerTransaction = 250;

enum Result : uint16_t {
    NotWritten = 0, Written = 1, ArticleMissing = 2, PartNumberTooLong = 3, TextTooLong = 4, TypeUnknown = 5,
    ClassMismatch = 6, ValueRecordMissing = 7
};

// The request as it lies in the caller's memory, every read checked against its length.
struct WriteRequest {
    uint8_t* bytes = nullptr;
    size_t length = 0;
    uint16_t tag = 0;
    size_t entries = 0, entrySize = 0, entriesAt = 0, partNumbersAt = 0, valuesAt = 0;

    // A text at `at` that ends inside the request; false when it runs past it.
    bool text(size_t at, std::string& out) const
    {
        if (at >= length) return false;
        const char* p = reinterpret_cast<const char*>(bytes + at);
        const size_t n = strnlen(p, length - at);
        if (n == length - at) return false;
        out.assign(p, n);
        return true;
    }
    bool holds(size_t at, size_t size) const { return at <= length && size <= length - at; }
};

bool readRequest(void* block, WriteRequest& r)
{
    if (!block) return false;
    r.bytes = static_cast<uint8_t*>(block);
    const size_t available = callerBlockBytes(block);
    if (available < writeHeaderSize) return false;
    r.tag = loadU16(r.bytes);
    if (loadU16(r.bytes + 2) != BLBX_BLOCK_VERSION || (r.tag != 1200 && r.tag != 1201 && r.tag != 1202)) return false;
    r.length = loadU32(r.bytes + 22);
    if (r.length < writeHeaderSize || r.length > available) return false;
    r.entries = loadU16(r.bytes + 16);
    r.entrySize = r.tag == 1202 ? 18 : 14;
    r.entriesAt = loadU32(r.bytes + 26);
    r.partNumbersAt = loadU32(r.bytes + 30);
    r.valuesAt = loadU32(r.bytes + 34);
    return r.holds(r.entriesAt, r.entries * r.entrySize);
}

// The bytes the entry's value puts into the value record (texts with their NUL); false
// with the entry's result when the value cannot be taken.
bool takeValue(const WriteRequest& r, const uint8_t* field, const ArticleType& type, uint16_t valueClass,
               std::vector<uint8_t>& value, Result& result)
{
    switch (valueClass) {
    case 1: case 2: value.assign(field, field + 2); return true;
    case 3: case 4: case 5: case 7: value.assign(field, field + 4); return true;
    case 8: value = {uint8_t(loadU32(field) != 0 ? 1 : 0), 0}; return true;
    case 6: {
        const size_t at = r.valuesAt + size_t(loadU32(field));
        if (r.valuesAt > r.length || !r.holds(at, 8)) return result = TextTooLong, false;
        value.assign(r.bytes + at, r.bytes + at + 8);
        return true;
    }
    case 9: {
        // The text in the value field itself: its field holds 4 bytes with the NUL.
        const size_t length = strnlen(reinterpret_cast<const char*>(field), 4);
        if (length >= 4 || length > longestText(type.type())) return result = TextTooLong, false;
        value.assign(valueClassOf(type.type(), false).size, 0);
        std::memcpy(value.data(), field, length);
        return true;
    }
    default: {
        std::string text;
        if (r.valuesAt > r.length || !r.text(r.valuesAt + size_t(loadU32(field)), text) ||
            text.size() > longestText(type.type()))
            return result = TextTooLong, false;
        value.assign(text.c_str(), text.c_str() + text.size() + 1);
        return true;
    }
    }
}

} // namespace

extern "C" BLBX_EXPORT short BLBX_AdsModifyRef(BLBXSESSION handle, WORD kind, LPCSTR owner, LPCSTR chapter,
                                               LPCSTR base, void* block)
{
    return runExport(handle, "BLBX_AdsModifyRef", Refresh::Yes, [&](CBlbxSession& session) {
        if (session.accessMode != 2) return session.SetStatus(notInUpdateMode);
        if (!openArticleBase(session, kind, owner ? owner : "", chapter ? chapter : "", base ? base : "")) return;
        WriteRequest r;
        if (!readRequest(block, r)) return session.SetStatus(writeRequestRefused);
        CDbm& dbm = *session.dbm;
        std::vector<ArticleType> types = readArticleTypes(dbm);
        // A write that cannot begin, take its lock or commit is a failure: no entry of it
        // says "written".
        auto begin = [&] {
            if (dbm.BeginTransaction() != RDM_OKAY) return false;
            if (dbm.LockType(artschema::valueRecordType, "w") == RDM_OKAY) return true;
            dbm.AbortTransaction();
            return false;
        };
        if (!begin()) return session.SetStatus(writeRefused);
        std::vector<size_t> uncommitted;
        bool anyFailed = false;
        auto commit = [&] {
            const bool committed = dbm.EndTransaction() == RDM_OKAY;
            dbm.UnlockType(artschema::valueRecordType);
            for (size_t e : uncommitted)
                if (!committed) storeU16(r.bytes + r.entriesAt + e * r.entrySize + r.entrySize - 2, NotWritten);
            anyFailed = anyFailed || !committed;
            uncommitted.clear();
            return committed;
        };
        const std::string requestOwner = r.tag == 1202 ? "" : fieldText(r.bytes + (r.tag == 1200 ? 4 : 8), 4);
        const ArticleType* type = nullptr;
        uint16_t previousCode = 0;
        CRecordBuffer buffer;
        for (size_t e = 0; e < r.entries; ++e) {
            uint8_t* entry = r.bytes + r.entriesAt + e * r.entrySize;
            const size_t shift = r.tag == 1202 ? 4 : 0;
            const std::string articleOwner = r.tag == 1202 ? fieldText(entry, 4) : requestOwner;
            const uint16_t code = loadU16(entry + shift + 4), valueClass = loadU16(entry + shift + 6);
            const uint8_t* field = entry + shift + 8;
            Result result = NotWritten;
            if (!type || code != previousCode) {
                type = nullptr;
                for (const ArticleType& t : types)
                    if (t.code == code) type = &t;
                previousCode = code;
            }
            std::string partNumber;
            const bool partNumberRead =
                r.partNumbersAt <= r.length && r.text(r.partNumbersAt + loadU32(entry + shift), partNumber);
            std::vector<uint8_t> value;
            if (!type) result = TypeUnknown;
            else if (valueClass == 0 || valueClass != valueClassOf(type->type(), false).valueClass) result = ClassMismatch;
            else if (!takeValue(r, field, *type, valueClass, value, result)) {
            } else if (!partNumberRead || partNumber.size() >= artschema::partNumberSize) result = PartNumberTooLong;
            else if (!findArticle(dbm, articleOwner, partNumber)) result = ArticleMissing;
            else if (!moveToValueRecord(dbm, type->recordIndex())) result = ValueRecordMissing;
            else if (uint8_t* record = buffer.Record(dbm, artschema::valueRecordRoom)) {
                std::memcpy(record + type->byteOffset(), value.data(), value.size());
                result = dbm.WriteRecord(record) == RDM_OKAY ? Written : NotWritten;
            }
            storeU16(entry + r.entrySize - 2, result);
            if (result == Written) uncommitted.push_back(e);
            else anyFailed = true;
            if (uncommitted.size() >= writesPerTransaction) {
                commit();
                if (e + 1 < r.entries && !begin()) return session.SetStatus(writeRefused);
            }
        }
        commit();
        session.SetStatus(anyFailed ? notAllWritten : 0);
    });
}
