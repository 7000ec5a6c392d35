// BLBX_AdsFindRef: the articles whose value of one type meets the criteria of a search
// request (tag 1300), answered with the matches (tag 1310).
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
using foundation::loadU16;
using foundation::loadU32;

namespace {

constexpr uint16_t tagSearch = 1300, tagFound = 1310;
constexpr short requestRefused = -36;
constexpr size_t requestHeader = 24, answerHeader = 52, resultLimit = 800;
constexpr uint16_t highestType = 200;

// Value size of each search mode (1 to 9) and the types it accepts.
constexpr uint16_t modeSizes[10] = {0, 2, 2, 4, 4, 4, 8, 4, 2, 32};
bool modeAccepts(uint16_t mode, uint16_t type)
{
    switch (mode) {
    case 1: return type <= 3;
    case 2: return type >= 5 && type <= 8;
    case 3: return type >= 10 && type <= 13;
    case 4: return type >= 15 && type <= 18;
    case 5: return type == 20;
    case 6: return type == 21;
    case 7: return type == 25;
    case 8: return type == 26;
    case 9: return type >= 30 && type <= 45;
    default: return false;
    }
}

struct SearchRequest {
    uint16_t typeCode = 0, mode = 0, allMatches = 0, count = 0;
    uint32_t valueLength = 0;
    const uint8_t* operators = nullptr;
    const uint8_t* values = nullptr;
};

// The request's header, operators and values, all inside the bytes the request holds.
bool readSearchRequest(const void* block, SearchRequest& r)
{
    if (!block) return false;
    const uint8_t* b = static_cast<const uint8_t*>(block);
    const size_t available = callerBlockBytes(block);
    if (available < requestHeader || loadU16(b) != tagSearch || loadU16(b + 2) != BLBX_BLOCK_VERSION) return false;
    r.typeCode = loadU16(b + 4);
    r.mode = loadU16(b + 6);
    r.allMatches = loadU16(b + 8);
    r.count = loadU16(b + 10);
    r.valueLength = loadU32(b + 12);
    const size_t operatorsAt = loadU32(b + 16), valuesAt = loadU32(b + 20);
    if (r.typeCode > highestType || r.mode < 1 || r.mode > 9) return false;
    // The value data holds the criteria's values; it is copied into the answer, so it is
    // never longer than the most criteria a request can carry.
    if (size_t(r.count) * modeSizes[r.mode] > r.valueLength || r.valueLength > 0xFFFFu * 32) return false;
    if (r.count == 0) return true;
    auto holds = [&](size_t at, size_t size) { return at >= requestHeader && at <= available && size <= available - at; };
    if (!holds(operatorsAt, 2 * size_t(r.count)) || !holds(valuesAt, r.valueLength)) return false;
    r.operators = b + operatorsAt;
    r.values = b + valuesAt;
    return true;
}

template <class T> bool compareValues(T left, T right, uint16_t op)
{
    switch (op) {
    case 0: return left == right;
    case 1: return left != right;
    case 2: return left < right;
    case 3: return left <= right;
    case 4: return left > right;
    case 5: return left >= right;
    default: return false;
    }
}

std::string lowered(std::string text)
{
    CharLowerBuff(text.data(), DWORD(text.size()));
    return text;
}

bool compareTexts(const std::string& left, const std::string& right, uint16_t op)
{
    if (op <= 5) return compareValues(lstrcmp(left.c_str(), right.c_str()), 0, op);
    if (left.empty() || op > 8) return false;
    const std::string a = lowered(left), b = lowered(right);
    if (op == 6) return a.compare(0, b.size(), b) == 0 && a.size() >= b.size();
    if (op == 7) return a.size() >= b.size() && a.compare(a.size() - b.size(), b.size(), b) == 0;
    return a.find(b) != std::string::npos;
}

// The article's value (left) against a criterion's value (right).
bool matches(uint16_t mode, const uint8_t* left, size_t leftRoom, const uint8_t* right, uint16_t op)
{
    switch (mode) {
    case 1: case 8: return compareValues(loadU16(left), loadU16(right), op);
    case 2: return compareValues(int16_t(loadU16(left)), int16_t(loadU16(right)), op);
    case 3: case 7: return compareValues(loadU32(left), loadU32(right), op);
    case 4: return compareValues(int32_t(loadU32(left)), int32_t(loadU32(right)), op);
    case 5: {
        float a, b;
        std::memcpy(&a, left, 4), std::memcpy(&b, right, 4);
        return compareValues(a, b, op);
    }
    case 6: {
        double a, b;
        std::memcpy(&a, left, 8), std::memcpy(&b, right, 8);
        return compareValues(a, b, op);
    }
    default: return compareTexts(fieldText(left, leftRoom), fieldText(right, 32), op);
    }
}

struct Found {
    std::vector<uint8_t> results;
    size_t count = 0;
    std::vector<uint16_t> matchCounts;
    CXtraStringPool pool;
};

void search(CDbm& dbm, const SearchRequest& r, const ArticleType& type, Found& found)
{
    found.matchCounts.assign(r.count, 0);
    const bool all = r.allMatches == 1;
    const size_t offset = type.byteOffset();
    CRecordBuffer buffer;
    for (int status = dbm.FirstKey(artschema::articleKey); status == RDM_OKAY;
         status = dbm.NextKey(artschema::articleKey)) {
        if (!moveToValueRecord(dbm, type.recordIndex())) continue;
        const uint8_t* record = buffer.Record(dbm, artschema::valueRecordRoom);
        if (!record) continue;
        for (uint16_t i = 0; i < r.count; ++i) {
            if (!all && found.matchCounts[i] > 0) continue;
            const uint8_t* criterion = r.values + size_t(i) * modeSizes[r.mode];
            if (!matches(r.mode, record + offset, artschema::valueRecordRoom - offset, criterion,
                         loadU16(r.operators + 2 * i)))
                continue;
            uint8_t key[artschema::articleKeySize + 1] = {};
            dbm.ReadOwnerField(artschema::valueRecords, artschema::articleKey, key);
            foundation::ByteWriter w(found.results);
            uint8_t owner[4] = {};
            std::memcpy(owner, key, 3);
            w.bytes(owner, 4);
            w.u32(found.pool.Add(fieldText(key + 4, artschema::partNumberSize)));
            w.u16(i);
            ++found.count;
            ++found.matchCounts[i];
        }
        if (!all && std::all_of(found.matchCounts.begin(), found.matchCounts.end(), [](uint16_t n) { return n > 0; }))
            break;
        if (found.count >= resultLimit) break;
    }
}

} // namespace

extern "C" BLBX_EXPORT short BLBX_AdsFindRef(BLBXSESSION handle, WORD kind, LPCSTR owner, LPCSTR chapter,
                                             LPCSTR base, const void* request, DWORD size, DWORD* outSize,
                                             void* target)
{
    return runExport(handle, "BLBX_AdsFindRef", Refresh::Yes, [&](CBlbxSession& session) {
        if (outSize) *outSize = 0;
        const std::string ownerCode = owner ? owner : "", chapterCode = chapter ? chapter : "",
                          baseCode = base ? base : "";
        if (!openArticleBase(session, kind, ownerCode, chapterCode, baseCode)) return;
        CDbm& dbm = *session.dbm;
        SearchRequest r;
        Found found;
        {
            CDbReadSnapshot snapshot(dbm);
            ArticleType type;
            CRecordBuffer buffer;
            if (!readSearchRequest(request, r) || !findArticleType(dbm, buffer, r.typeCode, type) ||
                !modeAccepts(r.mode, type.type()))
                return session.SetStatus(requestRefused);
            search(dbm, r, type, found);
        }
        const size_t n = r.count;
        const size_t operatorsAt = answerHeader, valuesAt = operatorsAt + 2 * n;
        const size_t countsAt = valuesAt + r.valueLength, resultsAt = countsAt + 2 * n;
        const size_t poolAt = resultsAt + found.results.size();
        std::vector<uint8_t> block;
        foundation::ByteWriter w(block);
        w.u16(tagFound);
        w.u16(BLBX_BLOCK_VERSION);
        w.u16(uint16_t(kind - 1));
        putCode(block, ownerCode);
        putCode(block, chapterCode);
        putCode(block, baseCode);
        for (uint16_t word : {r.typeCode, r.mode, r.allMatches, r.count, uint16_t(found.count)}) w.u16(word);
        w.u32(found.pool.Size());
        w.u32(n ? uint32_t(operatorsAt) : 0);
        w.u32(n ? uint32_t(valuesAt) : 0);
        w.u32(n ? uint32_t(countsAt) : 0);
        w.u32(found.count ? uint32_t(resultsAt) : 0);
        w.u32(found.pool.Size() ? uint32_t(poolAt) : 0);
        if (n) w.bytes(r.operators, 2 * n);
        // The request's value data is counted and copied even without criteria, as its
        // readers take the block's size.
        if (r.values) w.bytes(r.values, r.valueLength);
        else block.resize(block.size() + r.valueLength, 0);
        for (uint16_t c : found.matchCounts) w.u16(c);
        w.bytes(found.results.data(), found.results.size());
        w.bytes(found.pool.Data(), found.pool.Size());
        session.SetStatus(deliverSizedBlock(block, size, outSize, target));
    });
}
