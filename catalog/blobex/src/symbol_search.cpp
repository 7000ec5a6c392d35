// The symbol base queries of references and characteristics: a symbol reference with the
// references before and after it in the index (tag 3060), and one characteristic with
// its values (tag 3080).
#include "block_delivery.h"
#include "blobex/blobex.h"
#include "catalogue_records.h"
#include "dbm.h"
#include "export_frame.h"
#include "foundation/byte_io.h"
#include "record_buffer.h"
#include "result_block.h"
#include "string_pool.h"
#include "symbol_queries.h"
#include "symbol_records.h"

using namespace blobex;
using foundation::ByteWriter;

namespace {

// The search key's room: a longer text than any key still finds its place in the index.
constexpr size_t keyRoom = 256;

constexpr short characteristicUnknown = -29;
constexpr WORD noneAfter = 0xFFFF;

} // namespace

bool blobex::openSymbolBase(CBlbxSession& session, const std::string& catalogue, const std::string& chapter,
                            const std::string& base)
{
    uint16_t number = 0;
    std::string name;
    if (!session.GetSymbolBasePath(catalogue, chapter, base, number, name)) {
        session.SetStatus(SymbolBaseUnknown);
        return false;
    }
    if (session.Databases().OpenDatabase(number, name, session.accessMode) != 0 || !session.dbm) {
        session.SetStatus(SymbolBaseNotOpened);
        return false;
    }
    return true;
}

namespace {

void putCodes(std::vector<uint8_t>& block, uint16_t tag, const std::string& catalogue, const std::string& chapter,
              const std::string& base)
{
    ByteWriter w(block);
    w.u16(tag);
    w.u16(BLBX_BLOCK_VERSION);
    putCode(block, catalogue);
    putCode(block, chapter);
    putCode(block, base);
}

// The current symbol reference as an entry when it is a listed one (kind 1); `text`
// replaces its own text when given.
bool addReference(CDbm& dbm, CRecordBuffer& buffer, CXtraStringPool& pool, std::vector<uint8_t>& entries,
                  const std::string* text = nullptr)
{
    const uint8_t* record = buffer.Record(dbm, qbrs::ReferenceSize);
    if (!record || loadU16(record + 58) != 1) return false;
    ByteWriter w(entries);
    w.u32(pool.Add(text ? *text : fieldText(record, 10)));
    w.u32(pool.Add(fieldText(record + 10, 46)));
    w.u16(loadU16(record + 56));
    return true;
}

} // namespace

extern "C" {

BLBX_EXPORT short BLBX_SymbSearchRef(BLBXSESSION handle, LPCSTR catalogue, LPCSTR chapter, LPCSTR base,
                                     LPCSTR reference, WORD before, WORD after, DWORD size, DWORD* outSize,
                                     void* target)
{
    return runExport(handle, "BLBX_SymbSearchRef", Refresh::Yes, [&](CBlbxSession& session) {
        if (outSize) *outSize = 0;
        if (!openSymbolBase(session, textOf(catalogue), textOf(chapter), textOf(base))) return;
        CDbm& dbm = *session.dbm;
        CRecordBuffer buffer;
        CXtraStringPool pool;
        std::vector<uint8_t> exact, previous, next;
        size_t previousCount = 0, nextCount = 0;
        const std::string text = textOf(reference);
        const std::vector<uint8_t> key = textKey(text, keyRoom);
        {
            CDbReadSnapshot snapshot(dbm);
            const bool found = dbm.FindKey(qbrs::ReferenceKey, key.data()) == RDM_OKAY;
            if (found) addReference(dbm, buffer, pool, exact, &text);
            while (previousCount < before && dbm.PrevKey(qbrs::ReferenceKey) == RDM_OKAY)
                previousCount += addReference(dbm, buffer, pool, previous);
            // From the text's place again: what follows it in the index.
            if (dbm.FindKey(qbrs::ReferenceKey, key.data()) != RDM_OKAY) dbm.PrevKey(qbrs::ReferenceKey);
            const size_t wanted = after == noneAfter ? 0 : after;
            while (nextCount < wanted && dbm.NextKey(qbrs::ReferenceKey) == RDM_OKAY)
                nextCount += addReference(dbm, buffer, pool, next);
        }
        const size_t exactAt = 44, previousAt = exactAt + exact.size(), nextAt = previousAt + previous.size();
        const size_t poolAt = nextAt + next.size();
        std::vector<uint8_t> block;
        putCodes(block, 3060, textOf(catalogue), textOf(chapter), textOf(base));
        ByteWriter w(block);
        w.u16(uint16_t(previousCount));
        w.u16(uint16_t(nextCount));
        w.u32(0);
        w.u32(pool.Size());
        w.u32(exact.empty() ? 0 : uint32_t(exactAt));
        w.u32(previous.empty() ? 0 : uint32_t(previousAt));
        w.u32(next.empty() ? 0 : uint32_t(nextAt));
        w.u32(pool.Size() ? uint32_t(poolAt) : 0);
        for (const std::vector<uint8_t>* part : {&exact, &previous, &next}) w.bytes(part->data(), part->size());
        w.bytes(pool.Data(), pool.Size());
        session.SetStatus(deliverSizedBlock(block, size, outSize, target));
    });
}

BLBX_EXPORT short BLBX_SymbGetCarInfo(BLBXSESSION handle, LPCSTR catalogue, LPCSTR chapter, LPCSTR base, WORD number,
                                      DWORD size, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_SymbGetCarInfo", Refresh::Yes, [&](CBlbxSession& session) {
        if (outSize) *outSize = 0;
        if (!openSymbolBase(session, textOf(catalogue), textOf(chapter), textOf(base))) return;
        CDbm& dbm = *session.dbm;
        CRecordBuffer buffer;
        CXtraStringPool pool;
        std::vector<uint8_t> values;
        uint16_t type = 0, count = 0;
        uint32_t name = 0;
        {
            CDbReadSnapshot snapshot(dbm);
            const uint8_t* record = nullptr;
            if (dbm.FindKey(qbrs::CharacteristicKey, wordKey(number).data()) != RDM_OKAY ||
                !(record = buffer.Record(dbm, qbrs::CharacteristicSize)))
                return session.SetStatus(characteristicUnknown);
            type = loadU16(record + 34);
            name = pool.Add(fieldText(record + 2, 32));
            if (dbm.MakeOwner(qbrs::ValueSet) == RDM_OKAY)
                forEachMember(dbm, qbrs::ValueSet, [&] {
                    const uint8_t* value = buffer.Record(dbm, qbrs::ValueSize);
                    if (!value || count == 0xFFFF) return false;
                    ByteWriter w(values);
                    w.u16(value[32]);
                    w.u32(pool.Add(fieldText(value, 32)));
                    ++count;
                    return true;
                });
        }
        std::vector<uint8_t> block;
        putCodes(block, 3080, textOf(catalogue), textOf(chapter), textOf(base));
        ByteWriter w(block);
        w.u16(number);
        w.u16(type);
        w.u16(count);
        w.u32(pool.Size());
        w.u32(38);
        w.u32(pool.Size() ? uint32_t(38 + values.size()) : 0);
        w.u32(name);
        w.bytes(values.data(), values.size());
        w.bytes(pool.Data(), pool.Size());
        session.SetStatus(deliverSizedBlock(block, size, outSize, target));
    });
}

} // extern "C"
