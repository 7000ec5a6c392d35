// The language file: its language list, its index, the store of one block and the
// rebuild at enabling. Replacing the file always writes a whole new file aside and renames
// it over the old one in one step.
#include "als_format.h"
#include "file_io.h"

#include <algorithm>

namespace langset {
namespace {

constexpr const char* damagedSignature = "NLS Fichier de traduction (.als) endommag\xE9. (1)";
constexpr const char* damagedBlock = "NLS Fichier de traduction (.als) endommag\xE9. (2)";

Block defaultLanguageList() {
    Block list = newBlock(NLS_TAG_LANGUAGES, 0, 0, 0);
    NlsEntry generic{};
    setEntryTextAnsi(generic, "Generic");
    appendEntry(list, NLS_GENERIC_LANGUAGE, 0, generic);
    return list;
}

std::vector<uint8_t> fileOf(const std::vector<Block>& blocks) {
    std::vector<uint8_t> bytes;
    appendSignature(bytes);
    for (const Block& b : blocks) appendBlock(bytes, b);
    return bytes;
}

// The blocks of a whole file, each with its records; false when it does not read.
bool readBlocks(const std::vector<uint8_t>& bytes, std::vector<Block>& blocks) {
    std::vector<FileBlock> found;
    if (walkFile(bytes.data(), bytes.size(), found) != FileCheck::Good) return false;
    blocks.clear();
    blocks.reserve(found.size());
    std::vector<StoredRecord> records;
    for (const FileBlock& f : found) {
        Block block;
        block.header = f.header;
        readRecords(bytes.data() + f.offset + headerSize, f.header.length, f.header.count, records);
        for (const StoredRecord& r : records) appendEntry(block, r.id, r.level, r.text);
        blocks.push_back(std::move(block));
    }
    return true;
}

bool sameKey(const NlsBlockHeader& a, const NlsBlockHeader& b) {
    return a.tag == b.tag && a.resourceId == b.resourceId && a.language == b.language && a.instance == b.instance;
}

// Whether the new block goes before the source block `b`.
bool goesBefore(const NlsBlockHeader& n, const NlsBlockHeader& b) {
    if (n.tag != b.tag) return n.tag < b.tag;
    if (n.resourceId != b.resourceId) return n.resourceId < b.resourceId;
    return n.language <= b.language;
}

// The stored block an index entry points at, its header checked against what was wanted.
bool readIndexedBlock(const IndexEntry& entry, const NlsBlockHeader& wanted, WORD otherLanguage,
                      std::vector<StoredRecord>& records) {
    const auto head = readFileRange(state().path, entry.offset, headerSize);
    NlsBlockHeader h{};
    if (!head || !readHeader(head->data(), head->size(), h)) return false;
    if (h.instance != wanted.instance || h.tag != wanted.tag || h.resourceId != wanted.resourceId ||
        (h.language != wanted.language && h.language != otherLanguage))
        return false;
    const auto body = readFileRange(state().path, entry.offset + uint32_t(headerSize), h.length);
    return body && body->size() == h.length && readRecords(body->data(), body->size(), h.count, records);
}

NlsEntry* entryFor(Block& block, WORD id, WORD level) {
    for (NlsEntry& e : block.entries)
        if (e.id == id && e.level == level) return &e;
    return nullptr;
}

// The catalogued resource of an index entry's kind, id and module, if any is catalogued.
bool catalogued(const IndexEntry& entry) {
    const State& s = state();
    auto holds = [&](const std::vector<ResourceRef>& refs) {
        return std::any_of(refs.begin(), refs.end(),
                           [&](const ResourceRef& r) { return r.module == entry.module && r.id == entry.resourceId; });
    };
    if (!entry.module) return false;
    if (entry.tag == NLS_TAG_MENU) return holds(s.menus);
    if (entry.tag == NLS_TAG_DIALOG) return holds(s.dialogs);
    if (entry.tag == NLS_TAG_STRINGS) return findStringSet(entry.module, entry.resourceId) != nullptr;
    return false;
}

} // namespace

// Places `block` among `blocks` in file order, replacing the block of the same key; a
// language list keeps only the blocks of the languages it names.
void storeInto(std::vector<Block>& blocks, const Block& block) {
    std::vector<Block> out;
    out.reserve(blocks.size() + 1);
    const NlsBlockHeader& n = block.header;
    const bool isList = n.tag == NLS_TAG_LANGUAGES;
    auto named = [&](WORD language) {
        return std::any_of(block.entries.begin(), block.entries.end(), [&](const NlsEntry& e) { return e.id == language; });
    };
    bool written = false;
    for (Block& source : blocks) {
        if (!written && goesBefore(n, source.header)) {
            out.push_back(block);
            written = true;
        }
        if (sameKey(source.header, n)) continue;
        if (isList && source.header.tag != NLS_TAG_LANGUAGES && !named(source.header.language)) continue;
        out.push_back(std::move(source));
    }
    if (!written) out.push_back(block);
    blocks = std::move(out);
}

HGLOBAL ReadLanguageList() {
    const std::string& path = state().path;
    auto bytes = readWholeFile(path);
    if (!bytes) {
        replaceFile(path, withExtension(path, ".~~~"), fileOf({defaultLanguageList()}));
        bytes = readWholeFile(path);
    }
    Block list = defaultLanguageList();
    if (bytes && hasSignature(bytes->data(), bytes->size())) {
        // Headers one after the other up to the first list block, each checked to fit.
        size_t at = signatureSize;
        NlsBlockHeader h{};
        std::vector<StoredRecord> records;
        while (at < bytes->size() && readHeader(bytes->data() + at, bytes->size() - at, h) &&
               h.length <= bytes->size() - at - headerSize) {
            if (h.tag == NLS_TAG_LANGUAGES) {
                if (readRecords(bytes->data() + at + headerSize, h.length, h.count, records)) {
                    list = newBlock(NLS_TAG_LANGUAGES, 0, 0, 0);
                    for (const StoredRecord& r : records) appendEntry(list, r.id, r.level, r.text);
                }
                break;
            }
            at += headerSize + h.length;
        }
    }
    return toHandle(list);
}

int IndexLanguageFile() {
    State& s = state();
    s.index.clear();
    const auto bytes = readWholeFile(s.path);
    if (!bytes) return 0;
    std::vector<FileBlock> blocks;
    switch (walkFile(bytes->data(), bytes->size(), blocks)) {
    case FileCheck::BadSignature: showError(damagedSignature); return 0;
    case FileCheck::Damaged: showError(damagedBlock); return 0;
    case FileCheck::Good: break;
    }
    s.index.reserve(blocks.size());
    for (const FileBlock& b : blocks)
        s.index.push_back({instanceAt(b.header.instance), b.header.instance, b.header.tag, b.header.resourceId,
                           b.header.language, uint32_t(b.offset)});
    return 1;
}

int MergeStoredTranslation(WORD language, WORD fallback, Block& block) {
    const State& s = state();
    if (block.header.instance >= s.instances.size()) return 0;
    const HINSTANCE module = s.instances[block.header.instance];
    const IndexEntry* chosen = nullptr;
    for (const IndexEntry& e : s.index) {
        if (e.tag != block.header.tag || e.resourceId != block.header.resourceId || e.module != module) continue;
        if (e.language == language) {
            chosen = &e;
            break;
        }
        if (e.language == fallback) chosen = &e;
    }
    if (!chosen) return 1;
    std::vector<StoredRecord> records;
    NlsBlockHeader wanted = block.header;
    wanted.language = language;
    if (!readIndexedBlock(*chosen, wanted, fallback, records)) return 0;
    for (const StoredRecord& r : records)
        if (NlsEntry* e = entryFor(block, r.id, r.level)) setEntryText(*e, r.text.text, entryTextLength(r.text));
    return 1;
}

int MarkUntranslated(WORD language, Block& block) {
    const State& s = state();
    if (block.header.instance >= s.instances.size()) return 0;
    const HINSTANCE module = s.instances[block.header.instance];
    const auto found = std::find_if(s.index.begin(), s.index.end(), [&](const IndexEntry& e) {
        return e.tag == block.header.tag && e.resourceId == block.header.resourceId && e.module == module &&
               e.language == language;
    });
    if (found == s.index.end()) return 1;
    std::vector<StoredRecord> records;
    if (!readIndexedBlock(*found, block.header, language, records)) return 0;
    for (const StoredRecord& r : records)
        if (NlsEntry* e = entryFor(block, r.id, r.level))
            if (ansiOf(*e) != ansiOf(r.text)) setEntryText(*e, nullptr, 0);
    return 1;
}

int StoreBlock(HGLOBAL handle) {
    Block block;
    if (!fromHandle(handle, block)) return 0;
    const NlsBlockHeader& h = block.header;
    if (h.tag < NLS_TAG_LANGUAGES || h.tag > NLS_TAG_STRINGS || h.instance >= state().instances.size()) return 0;
    dropCached(h.tag, h.resourceId, h.language, instanceAt(h.instance));
    const std::string& path = state().path;
    const auto bytes = readWholeFile(path);
    std::vector<Block> blocks;
    if (!bytes || !readBlocks(*bytes, blocks)) return 0;  // a damaged file is left as it is
    storeInto(blocks, block);
    if (!replaceFile(path, withExtension(path, ".~~~"), fileOf(blocks))) return 0;
    return IndexLanguageFile();
}

int RebuildLanguageFile() {
    const State& s = state();
    const auto bytes = readWholeFile(s.path);
    if (!bytes) return 0;
    std::vector<Block> blocks;
    Block list;
    HGLOBAL listHandle = ReadLanguageList();
    const bool haveList = fromHandle(listHandle, list);
    GlobalFree(listHandle);
    if (!haveList) return 0;
    storeInto(blocks, list);
    const std::vector<IndexEntry> index = s.index;
    for (const IndexEntry& e : index) {
        if (!catalogued(e)) continue;  // no longer translatable: dropped
        HGLOBAL built = e.tag == NLS_TAG_MENU     ? BuildMenuBlock(e.language, e.language, e.module, e.resourceId)
                        : e.tag == NLS_TAG_DIALOG ? BuildDialogBlock(e.language, e.language, e.module, e.resourceId)
                                                  : BuildStringSetBlock(e.language, e.language, e.module, e.resourceId);
        Block block;
        const bool ok = fromHandle(built, block);
        GlobalFree(built);
        if (!ok) return 0;
        storeInto(blocks, block);
    }
    if (!replaceFile(s.path, s.path + ".TMP", fileOf(blocks))) return 0;
    return IndexLanguageFile();
}

} // namespace langset
