// BLBX_AdsGetType: the characteristic types of an article base (tag 1000), in key order
// of the type code, each with its texts, group, type, parameters and flag.
#include "article_base.h"
#include "blobex/blobex.h"
#include "dbm.h"
#include "export_frame.h"
#include "foundation/byte_io.h"
#include "block_delivery.h"
#include "block_fields.h"
#include "catalogue_records.h"
#include "result_block.h"
#include "string_pool.h"

using namespace blobex;

namespace {

constexpr uint16_t tagTypes = 1000;
constexpr size_t typesHeaderSize = 26, entrySize = 26;

uint16_t groupOf(uint16_t code) { return code < 200 ? 2 : code < 300 ? 1 : 0; }

std::vector<uint8_t> typeBlock(const std::vector<ArticleType>& types, WORD kind, const std::string& owner,
                               const std::string& chapter, const std::string& base)
{
    CXtraStringPool pool;
    std::vector<uint8_t> entries;
    foundation::ByteWriter e(entries);
    for (const ArticleType& t : types) {
        e.u32(pool.Add(t.shortText));
        e.u32(pool.Add(t.text1));
        e.u32(pool.Add(t.text2));
        e.u16(t.code);
        e.u16(groupOf(t.code));
        e.u16(t.type());
        e.u16(t.parameters[2]);
        e.u16(t.parameters[1]);
        e.u16(t.parameters[0]);
        e.u16(t.flag());
    }
    // The pool's reserved first byte is there even when it holds no text.
    const uint32_t poolSize = pool.Size() ? pool.Size() : 1;
    std::vector<uint8_t> block;
    foundation::ByteWriter w(block);
    w.u16(tagTypes);
    w.u16(BLBX_BLOCK_VERSION);
    putCode(block, owner);
    putCode(block, kind == 2 ? chapter : std::string());
    putCode(block, base);
    w.u16(uint16_t(types.size()));
    w.u32(poolSize);
    w.u32(uint32_t(typesHeaderSize + entrySize * types.size()));
    w.bytes(entries.data(), entries.size());
    if (pool.Size()) w.bytes(pool.Data(), pool.Size());
    else w.u8(0);
    return block;
}

} // namespace

extern "C" BLBX_EXPORT short BLBX_AdsGetType(BLBXSESSION handle, WORD kind, LPCSTR owner, LPCSTR chapter,
                                             LPCSTR base, DWORD size, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_AdsGetType", Refresh::Yes, [&](CBlbxSession& session) {
        const std::string ownerCode = owner ? owner : "", chapterCode = chapter ? chapter : "",
                          baseCode = base ? base : "";
        if (!openArticleBase(session, kind, ownerCode, chapterCode, baseCode)) return;
        std::vector<ArticleType> types;
        {
            CDbReadSnapshot snapshot(*session.dbm);
            types = readArticleTypes(*session.dbm);
        }
        const std::vector<uint8_t> block = typeBlock(types, kind, ownerCode, chapterCode, baseCode);
        if (size == 0) {
            if (outSize) *outSize = DWORD(block.size());
            return session.SetStatus(1);
        }
        session.SetStatus(deliverSizedBlock(block, size, outSize, target));
    });
}
