// Reading the old native format: the tag, the size and the data, then the old entities
// re-packed into a 16-bit compact image (each gains a layer byte after its first nine).
// Every walk runs from the first to the last entity offset and stops on the first entity
// that has no size or does not fit in the data.
#include <cstring>
#include <vector>

#include "memguard/memguard.h"
#include "old_format.h"

namespace sketch {
namespace {

constexpr int kOldTagSize = 7;
constexpr int kDrawingHeader = 14; // size word, four words, first and last offsets
constexpr int kLayerOneMask = 1;
constexpr int kImageTextSizes[8] = {2, 2, 3, 4, 5, 6, 9, 11};

// The entities from `first` to `last` inclusive; false when the walk cannot reach `last`
// exactly or the data holds no header before `first`.
bool walkOldEntities(const BYTE* data, size_t size, size_t headerSize, size_t first, size_t last,
                     std::vector<std::pair<size_t, size_t>>& entities) {
    if (first < headerSize || last < first || last >= size) return false;
    for (size_t at = first;;) {
        size_t length = entitySize(data + at, size - at, true);
        if (length == 0) return false;
        entities.emplace_back(at, length);
        if (at == last) return true;
        at += length;
        if (at > last || entities.size() >= 0xFFFF) return false;
    }
}

HGLOBAL refused(HGLOBAL image = nullptr) {
    if (image) _MEM_Free(image, MEM_HERE);
    MSG_Debug("IG_ReadOldSketch : Refus\xe9\n");
    return nullptr;
}

// An image of the walked entities behind a header whose words and size table are given.
HGLOBAL packImage(const BYTE* data, const std::vector<std::pair<size_t, size_t>>& entities, const BYTE* words,
                  const BYTE* sizeTable) {
    size_t total = oldimg::kHeaderSize;
    for (const auto& e : entities) total += e.second + 1;
    if (total > 0xFFFF) return refused();
    HGLOBAL image = _MEM_Alloc(GMEM_MOVEABLE | GMEM_ZEROINIT, DWORD(total), MEM_HERE);
    BYTE* out = image ? static_cast<BYTE*>(_MEM_Lock(image, MEM_HERE)) : nullptr;
    if (!out) return refused(image);
    putU16(out + oldimg::kCount, uint32_t(entities.size()));
    std::memcpy(out + oldimg::kWords, words, 8);
    std::memcpy(out + oldimg::kSizeTable, sizeTable, 8);
    putU16(out + oldimg::kFirst, oldimg::kHeaderSize);
    size_t at = oldimg::kHeaderSize, last = at;
    for (const auto& [from, length] : entities) {
        last = at;
        std::memcpy(out + at, data + from, 9);
        out[at + 9] = kLayerOneMask;
        std::memcpy(out + at + 10, data + from + 9, length - 9);
        at += length + 1;
    }
    putU16(out + oldimg::kLast, uint32_t(last));
    _MEM_Unlock(image, MEM_HERE);
    return image;
}

} // namespace

HGLOBAL oldDataToImage(bool compact, int version, const BYTE* data, size_t size) {
    std::vector<std::pair<size_t, size_t>> entities;
    if (!compact) {
        if (size < kDrawingHeader ||
            !walkOldEntities(data, size, kDrawingHeader, getU16(data + 10), getU16(data + 12), entities))
            return refused();
        BYTE sizes[8];
        for (int i = 0; i < 8; ++i) sizes[i] = BYTE(kImageTextSizes[i]);
        return packImage(data, entities, data + 2, sizes);
    }
    if (version == 101) {
        // The stored count is not trusted: the image holds the entities actually walked.
        if (size < size_t(oldimg::kHeaderSize) ||
            !walkOldEntities(data, size, oldimg::kHeaderSize, getU16(data + oldimg::kFirst),
                             getU16(data + oldimg::kLast), entities))
            return refused();
        return packImage(data, entities, data + oldimg::kWords, data + oldimg::kSizeTable);
    }
    if (version != 102 && version != 103) return refused();
    HGLOBAL image = _MEM_Alloc(GMEM_MOVEABLE, DWORD(size ? size : 1), MEM_HERE);
    BYTE* out = image ? static_cast<BYTE*>(_MEM_Lock(image, MEM_HERE)) : nullptr;
    if (!out) return refused(image);
    std::memcpy(out, data, size);
    _MEM_Unlock(image, MEM_HERE);
    return image;
}

HGLOBAL IG_ReadOldSketch(HFILE file) {
    char tag[kOldTagSize];
    if (_lread(file, tag, kOldTagSize) != kOldTagSize) return nullptr;
    bool compact;
    if (std::memcmp(tag, "Sketch", kOldTagSize) == 0) compact = false;
    else if (std::memcmp(tag, "SKTCPT", kOldTagSize) == 0) compact = true;
    else return nullptr; // not an old drawing: nothing to say
    BYTE word[2];
    if (_lread(file, word, 2) != 2) return refused();
    size_t size = getU16(word);
    int version = 0;
    if (compact) {
        if (_lread(file, word, 2) != 2) return refused();
        version = getU16(word);
        if (version < 101 || version > 103) return refused();
    }
    std::vector<BYTE> data(size);
    if (size && _lread(file, data.data(), UINT(size)) != size) return refused();
    return oldDataToImage(compact, version, data.data(), size);
}

} // namespace sketch
