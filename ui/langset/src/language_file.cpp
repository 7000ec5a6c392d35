// The language file: its language list, its index, the store of one block and the
// rebuild at enabling. Replacing the file always writes a whole new file aside and renames
// it over the old one in one step.
#include "als_format.h"
#include "file_io.h"

#include <algorithm>
#include <cstdint>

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
    // Sized once: grown block by block, a long file was copied and its pages taken again
    // at every doubling.
    size_t total = signatureSize;
    for (const Block& b : blocks) total += headerSize + bodyLength(b);
    std::vector<uint8_t> bytes;
    bytes.reserve(total);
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

// The four words of `sameKey` as one number.
uint64_t blockKeyOf(const NlsBlockHeader& h) {
    return uint64_t(h.tag) << 48 | uint64_t(h.resourceId) << 32 | uint64_t(h.language) << 16 | h.instance;
}

// Whether the new block goes before the source block `b`.
bool goesBefore(const NlsBlockHeader& n, const NlsBlockHeader& b) {
    if (n.tag != b.tag) return n.tag < b.tag;
    if (n.resourceId != b.resourceId) return n.resourceId < b.resourceId;
    return n.language <= b.language;
}

// The whole file while a rebuild reads its blocks, so that it is read once, not per block.
const std::vector<uint8_t>* loadedFile = nullptr;

// The stored block an index entry points at, its header checked against what was wanted.
bool readIndexedBlock(const IndexEntry& entry, const NlsBlockHeader& wanted, WORD otherLanguage,
                      std::vector<StoredRecord>& records) {
    NlsBlockHeader h{};
    if (loadedFile) {
        const std::vector<uint8_t>& file = *loadedFile;
        if (entry.offset > file.size() || !readHeader(file.data() + entry.offset, file.size() - entry.offset, h)) return false;
    } else {
        const auto head = readFileRange(state().path, entry.offset, headerSize);
        if (!head || !readHeader(head->data(), head->size(), h)) return false;
    }
    if (h.instance != wanted.instance || h.tag != wanted.tag || h.resourceId != wanted.resourceId ||
        (h.language != wanted.language && h.language != otherLanguage))
        return false;
    if (loadedFile) {
        const std::vector<uint8_t>& file = *loadedFile;
        const size_t at = size_t(entry.offset) + headerSize;
        return h.length <= file.size() - at && readRecords(file.data() + at, h.length, h.count, records);
    }
    const auto body = readFileRange(state().path, entry.offset + uint32_t(headerSize), h.length);
    return body && body->size() == h.length && readRecords(body->data(), body->size(), h.count, records);
}

// The positions of the blocks of `keys` (their `blockKeyOf`, in file order) in the order
// that storing them one after the other gives: by tag, resource id and language, a later
// block before an earlier one of the same three, and a later block in place of an earlier
// one of the same instance too. Only the positions are ordered, never the blocks: sorting
// blocks moved each one about twenty times through a buffer as large as all of them,
// which past the caches was most of a rebuild of a long file. Keys already one of each
// in order (any file this library wrote) need no sort at all.
std::vector<uint32_t> storedOrder(const std::vector<uint64_t>& keys) {
    const auto rank = [&](uint32_t at) { return keys[at] >> 16; };  // tag, resource id, language
    std::vector<uint32_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = uint32_t(i);
    if (std::adjacent_find(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return rank(a) >= rank(b); }) ==
        order.end())
        return order;
    const auto runEnd = [&](std::vector<uint32_t>::iterator run) {
        return std::find_if(run, order.end(), [&](uint32_t at) { return rank(at) != rank(*run); });
    };
    if (std::is_sorted(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return rank(a) < rank(b); })) {
        for (auto run = order.begin(); run != order.end();) {
            const auto end = runEnd(run);
            std::reverse(run, end);  // the later first
            run = end;
        }
    } else {
        std::sort(order.begin(), order.end(),
                  [&](uint32_t a, uint32_t b) { return rank(a) != rank(b) ? rank(a) < rank(b) : a > b; });
    }
    // Within one rank the first position of an instance is its latest block; the others go.
    // A run is marked in a table by instance, so that a file of many copies of one block
    // costs no more than other files.
    std::vector<uint32_t> seenInRun(size_t(UINT16_MAX) + 1, 0);
    uint32_t runNumber = 0;
    size_t kept = 0;
    for (auto run = order.begin(); run != order.end();) {
        const auto end = runEnd(run);
        ++runNumber;
        for (auto at = run; at != end; ++at) {
            uint32_t& seen = seenInRun[keys[*at] & 0xFFFF];
            if (seen == runNumber) continue;
            seen = runNumber;
            order[kept++] = *at;  // kept <= at: only places already read are written
        }
        run = end;
    }
    order.resize(kept);
    return order;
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

// The first list block of a file's bytes, each header before it checked to fit; the
// default list when there is none or the signature differs.
Block languageListOf(const std::vector<uint8_t>* bytes) {
    Block list = defaultLanguageList();
    if (!bytes || !hasSignature(bytes->data(), bytes->size())) return list;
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
    return list;
}

// Indexes the bytes of the language file; false (with its message) when they do not read.
bool indexBytes(const std::vector<uint8_t>& bytes) {
    State& s = state();
    s.index.clear();
    std::vector<FileBlock> blocks;
    switch (walkFile(bytes.data(), bytes.size(), blocks)) {
    case FileCheck::BadSignature: showError(damagedSignature); return false;
    case FileCheck::Damaged: showError(damagedBlock); return false;
    case FileCheck::Good: break;
    }
    s.index.reserve(blocks.size());
    for (const FileBlock& b : blocks)
        s.index.add({instanceAt(b.header.instance), b.header.instance, b.header.tag, b.header.resourceId,
                     b.header.language, uint32_t(b.offset)});
    return true;
}

HGLOBAL ReadLanguageList() {
    const std::string& path = state().path;
    auto bytes = readWholeFile(path);
    if (!bytes) {
        replaceFile(path, fileOf({defaultLanguageList()}));
        bytes = readWholeFile(path);
    }
    return toHandle(languageListOf(bytes ? &*bytes : nullptr));
}

int IndexLanguageFile() {
    state().index.clear();
    const auto bytes = readWholeFile(state().path);
    return bytes && indexBytes(*bytes) ? 1 : 0;
}

int MergeStoredTranslation(WORD language, WORD fallback, Block& block) {
    const State& s = state();
    if (block.header.instance >= s.instances.size()) return 0;
    const HINSTANCE module = s.instances[block.header.instance];
    const NlsBlockHeader& h = block.header;
    // The first block in the language wins; else the last one in the fallback language.
    const IndexEntry* chosen = s.index.first(h.tag, h.resourceId, module, language);
    if (!chosen) chosen = s.index.last(h.tag, h.resourceId, module, fallback);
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
    const IndexEntry* found = s.index.first(block.header.tag, block.header.resourceId, module, language);
    if (!found) return 1;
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
    const std::vector<uint8_t> written = fileOf(blocks);
    if (!replaceFile(path, written)) return 0;
    return indexBytes(written) ? 1 : 0;
}

int RebuildLanguageFile() {
    const State& s = state();
    const auto bytes = readWholeFile(s.path);
    if (!bytes) return 0;
    // Each block is written out as soon as it is built, and only the written blocks' places
    // are ordered: a million blocks held as objects made an array larger than the C
    // library keeps in its heap, mapped and faulted in afresh at every rebuild.
    std::vector<uint8_t> built;
    built.reserve(bytes->size());
    std::vector<uint64_t> keys;
    std::vector<uint32_t> starts;
    // Read in place: building a block only looks the index up; it is replaced at the end.
    const std::vector<IndexEntry>& index = s.index.entries();
    keys.reserve(index.size() + 1);
    starts.reserve(index.size() + 2);
    const auto keep = [&](const Block& block) {
        keys.push_back(blockKeyOf(block.header));
        starts.push_back(uint32_t(built.size()));
        appendBlock(built, block);
    };
    keep(languageListOf(&*bytes));
    loadedFile = &*bytes;
    Block block;
    for (const IndexEntry& e : index) {
        if (!catalogued(e)) continue;  // no longer translatable: dropped
        HGLOBAL made = e.tag == NLS_TAG_MENU     ? BuildMenuBlock(e.language, e.language, e.module, e.resourceId)
                       : e.tag == NLS_TAG_DIALOG ? BuildDialogBlock(e.language, e.language, e.module, e.resourceId)
                                                 : BuildStringSetBlock(e.language, e.language, e.module, e.resourceId);
        const bool ok = fromHandle(made, block);
        GlobalFree(made);
        if (!ok || built.size() > UINT32_MAX) {
            loadedFile = nullptr;
            return 0;
        }
        keep(block);
    }
    loadedFile = nullptr;
    starts.push_back(uint32_t(built.size()));
    std::vector<uint8_t> written;
    written.reserve(signatureSize + built.size());
    appendSignature(written);
    for (uint32_t at : storedOrder(keys))
        written.insert(written.end(), built.begin() + starts[at], built.begin() + starts[at + 1]);
    built = {};
    // A rebuild that changes nothing (every start of a program whose resources did not
    // change) leaves the file as it is: the same bytes, without a write, a sync and a
    // rename on the way to the program's first window.
    if (written != *bytes && !replaceFile(s.path, written)) return 0;
    return indexBytes(written) ? 1 : 0;
}

} // namespace langset
