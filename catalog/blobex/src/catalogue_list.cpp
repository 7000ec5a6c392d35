// The catalogue list block (tag 2000): every registered catalogue, chapter and base with
// its name, folder, visibility and version, for BLBX_GetCat.
#include "catalogue_list.h"

#include "blobex/blobex.h"
#include "export_frame.h"
#include "foundation/byte_io.h"
#include "result_block.h"

namespace blobex {
namespace {

constexpr size_t headerSize = 44;
constexpr size_t catalogueRecord = 32, additionalRecord = 20, standardRecord = 18, chapterRecord = 26,
                 baseRecord = 30;

// Record lists and the text area they point into.
class ListWriter {
public:
    explicit ListWriter(size_t textStart) : records_(out_), textStart_(textStart) {}

    // Appends a text to the text area; its offset from the start of the block.
    uint32_t text(const std::string& value)
    {
        const uint32_t offset = uint32_t(textStart_ + texts_.size());
        texts_.insert(texts_.end(), value.begin(), value.end());
        texts_.push_back(0);
        return offset;
    }
    void code(const std::string& value) { putCode(out_, value); }
    void version(const std::string& value)
    {
        const VersionNumbers v = splitVersionText(value);
        records_.u16(v.first);
        records_.u16(v.second);
        records_.u16(v.third);
    }
    foundation::ByteWriter& records() { return records_; }
    const std::vector<uint8_t>& recordBytes() const { return out_; }
    const std::vector<uint8_t>& textBytes() const { return texts_; }

private:
    std::vector<uint8_t> out_;
    foundation::ByteWriter records_;
    std::vector<uint8_t> texts_;
    size_t textStart_;
};

} // namespace

// The needed size counts whole database names where the block holds their folders, so a
// caller that sizes its buffer by it always has room. It is counted in 32 bits: a 16-bit
// text size would let a large registry write past the buffer it sized.
size_t catalogueListNeededSize(const RegistryTables& r)
{
    size_t size = headerSize + catalogueRecord * r.catalogues.size() + additionalRecord * r.additionals.size() +
                  standardRecord * r.standards.size() + chapterRecord * r.chapters.size() +
                  baseRecord * (r.articleBases.size() + r.symbolBases.size());
    auto add = [&](const std::string& name, uint16_t database) {
        size += name.size() + 1 + r.databaseName(database).size() + 1;
    };
    for (const CatalogueEntry& e : r.catalogues) {
        add(e.name, e.database);
        if (e.addonDatabase) size += 2 * (r.databaseName(e.addonDatabase).size() + 1);
    }
    for (const AdditionalEntry& e : r.additionals) add(e.name, e.database);
    for (const StandardEntry& e : r.standards) add(e.name, e.database);
    for (const ChapterEntry& e : r.chapters) add(e.name, e.database);
    for (const BaseEntry& e : r.articleBases) add(e.name, e.database);
    for (const BaseEntry& e : r.symbolBases) add(e.name, e.database);
    return size;
}

std::vector<uint8_t> buildCatalogueList(const RegistryTables& r)
{
    const size_t list2 = headerSize + catalogueRecord * r.catalogues.size();
    const size_t list3 = list2 + additionalRecord * r.additionals.size();
    const size_t list4 = list3 + standardRecord * r.standards.size();
    const size_t list5 = list4 + chapterRecord * r.chapters.size();
    const size_t list6 = list5 + baseRecord * r.articleBases.size();
    const size_t textStart = list6 + baseRecord * r.symbolBases.size();
    ListWriter w(textStart);
    foundation::ByteWriter& out = w.records();
    auto folderOf = [&](uint16_t database) { return folderOfDatabase(r.databaseName(database)); };
    auto fileOf = [&](uint16_t database) {
        const std::string& name = r.databaseName(database);
        const size_t cut = lastSeparator(name);
        return cut == std::string::npos ? name : name.substr(cut + 1);
    };

    for (const CatalogueEntry& e : r.catalogues) {
        w.code(e.code);
        out.u32(w.text(e.name));
        out.u32(w.text(folderOf(e.database)));
        // The add-on's folder and file name, and the add-on flag twice: the readers of the
        // list take field 22 as "has an add-on" (with the two texts) and hand field 20 on
        // as the catalogue's standard flag, which the add-on's standard links make.
        out.u32(e.addonDatabase ? w.text(folderOf(e.addonDatabase)) : 0);
        out.u32(e.addonDatabase ? w.text(fileOf(e.addonDatabase)) : 0);
        out.u16(e.addonDatabase != 0);
        out.u16(e.addonDatabase != 0);
        out.u16(e.visible);
        w.version(e.version);
    }
    for (const AdditionalEntry& e : r.additionals) {
        w.code(e.code);
        out.u32(w.text(e.name));
        out.u32(w.text(folderOf(e.database)));
        out.u16(e.visible);
        w.version(e.version);
    }
    for (const StandardEntry& e : r.standards) {
        w.code(e.code);
        out.u32(w.text(e.name));
        out.u32(w.text(folderOf(e.database)));
        w.version(e.version);
    }
    for (const ChapterEntry& e : r.chapters) {
        w.code(e.catalogueCode);
        w.code(e.chapterCode);
        out.u32(w.text(e.name));
        out.u32(w.text(folderOf(e.database)));
        out.u16(e.addonDatabase != 0);
        out.u16(e.visible);
        w.version(e.version);
    }
    for (const std::vector<BaseEntry>* bases : {&r.articleBases, &r.symbolBases})
        for (const BaseEntry& e : *bases) {
            out.u16(e.kind);
            w.code(e.ownerCode);
            w.code(e.kind == BaseOfChapter ? e.chapterCode : std::string());
            w.code(e.code);
            out.u32(w.text(e.name));
            out.u32(w.text(folderOf(e.database)));
            out.u16(e.visible);
            w.version(e.version);
        }

    std::vector<uint8_t> block;
    foundation::ByteWriter header(block);
    header.u16(BLBX_TAG_CATALOGUE_LIST);
    header.u16(BLBX_BLOCK_VERSION);
    for (size_t count : {r.catalogues.size(), r.additionals.size(), r.standards.size(), r.chapters.size(),
                         r.articleBases.size(), r.symbolBases.size()})
        header.u16(uint16_t(count));
    header.u32(uint32_t(w.textBytes().size()));
    for (size_t offset : {list2, list3, list4, list5, list6, textStart}) header.u32(uint32_t(offset));
    header.bytes(w.recordBytes().data(), w.recordBytes().size());
    header.bytes(w.textBytes().data(), w.textBytes().size());
    return block;
}

} // namespace blobex

using namespace blobex;

extern "C" BLBX_EXPORT short BLBX_GetCat(BLBXSESSION handle, DWORD size, DWORD* outSize, void* target)
{
    return runExport(handle, "BLBX_GetCat", Refresh::Yes, [&](CBlbxSession& session) {
        const RegistryTables& r = session.registry;
        // Every list carries a 16-bit count; a registry beyond it cannot be listed.
        for (size_t count : {r.catalogues.size(), r.additionals.size(), r.standards.size(), r.chapters.size(),
                             r.articleBases.size(), r.symbolBases.size()})
            if (count > 0xFFFF) return session.SetStatus(BlockNoMemory);
        const size_t needed = catalogueListNeededSize(r);
        if (needed > 0xFFFFFFF0u) return session.SetStatus(BlockNoMemory);
        if (size != BLBX_ALLOCATE && size < needed) {
            if (outSize) *outSize = DWORD(needed);
            return session.SetStatus(1);
        }
        const std::vector<uint8_t> block = buildCatalogueList(r);
        const short status = deliverBlock(block, needed, size, target);
        if (status == 0 && outSize) *outSize = DWORD(block.size());
        session.SetStatus(status);
    });
}
