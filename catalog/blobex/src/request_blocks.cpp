// Readers of the request blocks (see request_blocks.h).
#include "request_blocks.h"

#include <cstring>

#include "blobex/blobex.h"
#include "foundation/byte_io.h"

namespace blobex {
namespace {

using foundation::ByteReader;

// A 4-byte code field: at most 3 characters and a NUL.
bool readCode(ByteReader& reader, std::string& code)
{
    char field[4];
    if (!reader.bytes(field, 4)) return false;
    const void* end = std::memchr(field, 0, 4);
    if (!end) return false;
    code.assign(field, size_t(static_cast<const char*>(end) - field));
    return true;
}

// The string pool of a connect block: offsets below its used length, each text ending
// inside it; offset 0 is the empty text.
class Pool {
public:
    Pool(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool text(ByteReader& reader, std::string& out) const
    {
        uint16_t offset;
        if (!reader.u16(offset)) return false;
        if (offset == 0) {
            out.clear();
            return true;
        }
        if (offset >= size_) return false;
        const void* end = std::memchr(data_ + offset, 0, size_ - offset);
        if (!end) return false;
        out.assign(reinterpret_cast<const char*>(data_ + offset), static_cast<const uint8_t*>(end) - (data_ + offset));
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

struct ListPlace {
    uint16_t count = 0;
    uint16_t offset = 0;
};

// Reads the header's counts and offsets and checks that every list lies inside the block.
bool readLists(ByteReader& header, size_t blockSize, const size_t (&elementSizes)[6], ListPlace (&lists)[6],
               uint16_t* poolUsed)
{
    for (ListPlace& list : lists) header.u16(list.count);
    if (poolUsed) header.u16(*poolUsed);
    for (ListPlace& list : lists) header.u16(list.offset);
    if (!header.ok()) return false;
    for (int i = 0; i < 6; ++i)
        if (lists[i].count && size_t(lists[i].offset) + size_t(lists[i].count) * elementSizes[i] > blockSize)
            return false;
    return true;
}

template <class Element, class ReadOne>
bool readList(const uint8_t* block, size_t size, const ListPlace& place, std::vector<Element>& out, ReadOne readOne)
{
    if (place.count == 0) return true;
    ByteReader reader(block + place.offset, size - place.offset);
    out.resize(place.count);
    for (Element& element : out)
        if (!readOne(reader, element)) return false;
    return reader.ok();
}

bool tagMatches(const uint8_t* block, size_t size, uint16_t tag, ByteReader& header)
{
    if (!block) return false;
    uint16_t t = 0, version = 0;
    header.u16(t);
    header.u16(version);
    return header.ok() && t == tag && version == BLBX_BLOCK_VERSION && size > 0;
}

} // namespace

std::optional<ConnectRequest> readConnectRequest(const uint8_t* block, size_t size)
{
    ByteReader header(block, block ? size : 0);
    if (!tagMatches(block, size, BLBX_TAG_CONNECT, header)) return std::nullopt;
    static const size_t sizes[6] = {4, 8, 10, 10, 14, 12};
    ListPlace lists[6];
    uint16_t poolUsed = 0, poolOffset = 0;
    if (!readLists(header, size, sizes, lists, &poolUsed) || !header.u16(poolOffset)) return std::nullopt;
    if (size_t(poolOffset) + poolUsed > size) return std::nullopt;
    const Pool pool(block + poolOffset, poolUsed);

    ConnectRequest r;
    const bool ok =
        readList(block, size, lists[0], r.catalogues,
                 [&](ByteReader& in, ConnectRequest::Catalogue& e) { return in.u16(e.kind) && pool.text(in, e.folder); }) &&
        readList(block, size, lists[1], r.chapters,
                 [&](ByteReader& in, ConnectRequest::Chapter& e) {
                     return readCode(in, e.catalogueCode) && in.u16(e.recordFlag) && pool.text(in, e.folder);
                 }) &&
        readList(block, size, lists[2], r.addOns,
                 [&](ByteReader& in, ConnectRequest::AddOn& e) {
                     return readCode(in, e.catalogueCode) && readCode(in, e.chapterCode) && in.u16(e.recordFlag);
                 }) &&
        readList(block, size, lists[3], r.hierarchies,
                 [&](ByteReader& in, ConnectRequest::Hierarchy& e) {
                     return readCode(in, e.catalogueCode) && in.u16(e.recordFlag) && pool.text(in, e.folder) &&
                            pool.text(in, e.dataFolder);
                 }) &&
        readList(block, size, lists[4], r.articleBases,
                 [&](ByteReader& in, ConnectRequest::ArticleBase& e) {
                     return in.u16(e.kind) && readCode(in, e.catalogueCode) && readCode(in, e.chapterCode) &&
                            in.u16(e.recordFlag) && pool.text(in, e.folder);
                 }) &&
        readList(block, size, lists[5], r.symbolBases, [&](ByteReader& in, ConnectRequest::SymbolBase& e) {
            return readCode(in, e.catalogueCode) && readCode(in, e.chapterCode) && in.u16(e.recordFlag) &&
                   pool.text(in, e.folder);
        });
    if (!ok) return std::nullopt;
    return r;
}

std::optional<DeconnectRequest> readDeconnectRequest(const uint8_t* block, size_t size)
{
    ByteReader header(block, block ? size : 0);
    if (!tagMatches(block, size, BLBX_TAG_DECONNECT, header)) return std::nullopt;
    static const size_t sizes[6] = {6, 10, 10, 6, 16, 14};
    ListPlace lists[6];
    if (!readLists(header, size, sizes, lists, nullptr)) return std::nullopt;

    DeconnectRequest r;
    const bool ok =
        readList(block, size, lists[0], r.catalogues,
                 [](ByteReader& in, DeconnectRequest::Catalogue& e) { return in.u16(e.kind) && readCode(in, e.code); }) &&
        readList(block, size, lists[1], r.chapters,
                 [](ByteReader& in, DeconnectRequest::Chapter& e) {
                     return readCode(in, e.catalogueCode) && readCode(in, e.chapterCode) && in.u16(e.recordFlag);
                 }) &&
        readList(block, size, lists[2], r.addOns,
                 [](ByteReader& in, DeconnectRequest::AddOn& e) {
                     return readCode(in, e.catalogueCode) && readCode(in, e.chapterCode) && in.u16(e.recordFlag);
                 }) &&
        readList(block, size, lists[3], r.hierarchies,
                 [](ByteReader& in, DeconnectRequest::Hierarchy& e) {
                     return readCode(in, e.catalogueCode) && in.u16(e.recordFlag);
                 }) &&
        readList(block, size, lists[4], r.articleBases,
                 [](ByteReader& in, DeconnectRequest::ArticleBase& e) {
                     return in.u16(e.kind) && readCode(in, e.catalogueCode) && readCode(in, e.chapterCode) &&
                            readCode(in, e.baseCode) && in.u16(e.recordFlag);
                 }) &&
        readList(block, size, lists[5], r.symbolBases, [](ByteReader& in, DeconnectRequest::SymbolBase& e) {
            return readCode(in, e.catalogueCode) && readCode(in, e.chapterCode) && readCode(in, e.baseCode) &&
                   in.u16(e.recordFlag);
        });
    if (!ok) return std::nullopt;
    return r;
}

} // namespace blobex
