// Converting a 16-bit compact image into a compact drawing: each entity's layer becomes
// the current layer, its old attribute codes the current attributes, and the object is
// made by the creation routine of its type. The walk is bounded by the image: an entity
// that does not fit or has no size ends it with the conversion's failure.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "attributes.h"
#include "data_model.h"
#include "lifecycle.h"
#include "memguard/memguard.h"
#include "object_types.h"
#include "objects.h"
#include "old_format.h"
#include "symbols.h"
#include "texts.h"
#include "vcompact.h"

namespace sketch {
namespace {

POINT pointAt(const BYTE* p) { return POINT{int16_t(getU16(p)), int16_t(getU16(p + 2))}; }

// Tenths of a degree in 0..3599 from an old angle word in degrees.
short tenthsOf(uint16_t word) {
    int degrees = int16_t(word & ~0x7000) % 360;
    if (degrees < 0) degrees += 360;
    return short(degrees * 10);
}

// Old symbol entities: generic symbols and attributes are named by a 16-bit identifier of
// the old data; the identifier keys below carry the record type in their high word.
constexpr DWORD kGenericSymbolKey = DWORD(kSyg) << 16;
constexpr DWORD kGenericAttributeKey = DWORD(kAtg) << 16;
constexpr int kOldNameAt = 12, kOldNameSize = 7, kOldLabelAt = 19, kOldLabelSize = 41;
constexpr int kOldGraphicsAt = 62;
constexpr int kOldSymbolAngle = 10, kOldSymbolScale = 12, kOldSymbolPoint = 20, kOldSymbolGeneric = 24,
              kOldSymbolCharacteristic = 28;
constexpr int kOldAttributeCharacteristic = 21, kOldAttributeGeneric = 25, kOldAttributeText = 31;
constexpr int kOldTextAt = 21;
// Generic symbols nest their graphics as images of their own; deeper nesting than any
// drawing uses is refused rather than recursed into.
constexpr int kNestingLimit = 8;

// A NUL-terminated copy of an old fixed-size text field (a field without a terminator
// keeps all of its bytes).
std::string fieldText(const BYTE* at, size_t size) {
    const char* text = reinterpret_cast<const char*>(at);
    return std::string(text, strnlen(text, size));
}

bool setCharacteristicAt(WORD zone, DWORD id, int offset, DWORD value) {
    BYTE image[kObjectBufferSize];
    if (!readRecord(zone, id, image)) return false;
    putU32(image + offset, value);
    return writeRecord(zone, id, image);
}

WORD convertImage(WORD templateDrawing, const BYTE* image, size_t size, int depth);

struct Converter {
    WORD zone;
    BYTE* header;
    const BYTE* sizeTable;
    int depth;
    std::vector<POINT> points; // reused by every entity with points
    std::map<DWORD, DWORD> newIds; // old identifier key -> new generic record
    DWORD lastSymbol = 0;

    const POINT* widened(const BYTE* from, int count) {
        points.resize(size_t(count));
        for (int i = 0; i < count; ++i) points[size_t(i)] = pointAt(from + 4 * i);
        return points.data();
    }

    bool useLayer(BYTE mask) {
        DWORD layer = 0;
        if (!mask || IG_CalcLocate(zone, mask, TRUE, &layer) != 0 || !layer) return false;
        putU32(header + hdr::kCurrentLayer, layer);
        return true;
    }

    void useAttributes(const BYTE* e, bool filled) {
        BYTE lineType = e[10], lineColour = e[11], fillColour = e[13];
        normaliseCodes(&lineType, nullptr, &lineColour, filled ? &fillColour : nullptr);
        header[hdr::kLineType] = lineType;
        header[hdr::kLineColour] = lineColour;
        if (filled) {
            header[hdr::kFillType] = e[12];
            header[hdr::kFillColour] = fillColour;
        }
    }

    // The text fields shared by texts and attribute texts.
    struct TextFields {
        DWORD style;
        short angle;
        BYTE colour;
        float expansion;
        LONG height;
        POINT at;
        bool trueType;
    };

    TextFields textFields(const BYTE* e) const {
        uint16_t angleWord = getU16(e + 12);
        DWORD font = (angleWord >> 12) & 7;
        TextFields t{getU16(e + 10) | font << 20, tenthsOf(angleWord), e[14], 0.75f, 0, pointAt(e + 17), font != 0};
        t.height = LONG(sizeTable[t.style & 7]) * 8;
        if (t.trueType) t.style |= 0x800000, t.expansion = 0.0f;
        normaliseCodes(nullptr, nullptr, &t.colour, nullptr);
        return t;
    }

    DWORD text(const BYTE* e) {
        TextFields t = textFields(e);
        return IG_TxtCreate(zone, header, reinterpret_cast<const char*>(e + kOldTextAt), &t.at, &t.style, t.angle,
                            t.colour, t.expansion, t.height);
    }

    DWORD generic(DWORD key) const {
        auto found = newIds.find(key);
        return found == newIds.end() ? 0 : found->second;
    }

    // The graphics of an old generic symbol: its nested image converted with this drawing
    // as template, then packed into a very-compact block.
    WORD nestedGraphics(const BYTE* e, size_t length) {
        if (depth >= kNestingLimit) return 0;
        WORD temporary = convertImage(zone, e + kOldGraphicsAt, length - kOldGraphicsAt, depth + 1);
        if (!temporary) return 0;
        BYTE* temporaryHeader = headerOf(temporary);
        WORD block = temporaryHeader ? IG_VCptCreate(temporary, temporaryHeader, nullptr, 0) : 0;
        if (temporaryHeader) DM_Unlock(temporary);
        IG_DataFree(&temporary);
        return block;
    }

    DWORD genericSymbol(const BYTE* e, size_t length) {
        WORD block = nestedGraphics(e, length);
        if (!block) return 0;
        std::string name = fieldText(e + kOldNameAt, kOldNameSize);
        std::string label = fieldText(e + kOldLabelAt, kOldLabelSize);
        DWORD id = 0;
        int made = IG_SymgCreate(zone, header, name.c_str(), label.c_str(), block, &id);
        IG_VCptFree(&block);
        if (made != 0 && made != -1) return 0;
        newIds[getU16(e + 10) | kGenericSymbolKey] = id;
        return id;
    }

    DWORD genericAttribute(const BYTE* e) {
        std::string name = fieldText(e + kOldNameAt, kOldNameSize);
        std::string label = fieldText(e + kOldLabelAt, kOldLabelSize);
        DWORD id = 0;
        int made = IG_AttgCreate(zone, header, name.c_str(), label.c_str(), &id);
        if (made != 0 && made != -1) return 0;
        newIds[getU16(e + 10) | kGenericAttributeKey] = id;
        return id;
    }

    DWORD symbol(const BYTE* e) {
        DWORD generic = this->generic(getU16(e + kOldSymbolGeneric) | kGenericSymbolKey);
        BYTE record[kObjectBufferSize];
        if (!generic || !readRecord(zone, generic, record)) return 0;
        std::string name = fieldText(record + kSygName, kNameLimit - 1);
        double scale;
        std::memcpy(&scale, e + kOldSymbolScale, sizeof scale);
        POINT at = pointAt(e + kOldSymbolPoint);
        lastSymbol = IG_SymbCreate(zone, header, name.c_str(), nullptr, &at, scale, scale,
                                   tenthsOf(getU16(e + kOldSymbolAngle)), 0);
        if (!lastSymbol ||
            !setCharacteristicAt(zone, lastSymbol, kSymCharacteristic, getU32(e + kOldSymbolCharacteristic)))
            return 0;
        return lastSymbol;
    }

    DWORD attributeText(const BYTE* e) {
        DWORD generic = this->generic(getU16(e + kOldAttributeGeneric) | kGenericAttributeKey);
        BYTE record[kObjectBufferSize];
        if (!generic || !lastSymbol || !readRecord(zone, generic, record)) return 0;
        std::string name = fieldText(record + kAtgName, kNameLimit - 1);
        const char* value = reinterpret_cast<const char*>(e + kOldAttributeText);
        TextFields t = textFields(e);
        if (t.trueType) MSG_Debug("Attribut TT '%s'\n", value);
        DWORD id = IG_AttrCreate(zone, header, lastSymbol, name.c_str(), nullptr, value, &t.at, &t.style, t.angle,
                                 t.colour, t.expansion, t.height);
        if (!id || !setCharacteristicAt(zone, id, kTxtCharacteristic, getU32(e + kOldAttributeCharacteristic)))
            return 0;
        return id;
    }

    DWORD create(const BYTE* e, size_t length) {
        switch (e[0]) {
        case 1: {
            POINT ends[2] = {pointAt(e + 14), pointAt(e + 18)};
            return IG_SegCreate(zone, header, ends);
        }
        case 2: {
            int n = getU16(e + 12);
            return n > 0x7FFF ? 0 : IG_PllCreate(zone, header, short(n), widened(e + 16, n), nullptr);
        }
        case 3: {
            POINT three[3] = {pointAt(e + 22), pointAt(e + 26), pointAt(e + 30)};
            return IG_ArcCreate(zone, header, three);
        }
        case 4: return text(e);
        case 5: {
            POINT corners[2] = {pointAt(e + 16), pointAt(e + 20)};
            return IG_PgnCreate(zone, header, 2, corners, nullptr);
        }
        case 6: case 7: {
            RECT box{int16_t(getU16(e + 16)), int16_t(getU16(e + 18)), int16_t(getU16(e + 20)),
                     int16_t(getU16(e + 22))};
            return IG_EllCreate(zone, header, &box);
        }
        case 8: {
            int n = getU16(e + 14);
            if (n > 0x7FFF) return 0;
            const POINT* p = widened(e + 18, n);
            return n >= 3 ? IG_PgnCreate(zone, header, short(n), p, nullptr)
                          : IG_PllCreate(zone, header, short(n), p, nullptr);
        }
        case 16: return genericSymbol(e, length);
        case 17: return genericAttribute(e);
        case 18: return symbol(e);
        case 19: return attributeText(e);
        default: return 0;
        }
    }
};

bool convertEntities(WORD zone, const BYTE* image, size_t size, int depth) {
    if (size < size_t(oldimg::kHeaderSize)) {
        MSG_Debug("Compact (Taille %ld) Offset(%ld) INCORRECT\n", long(size), long(oldimg::kHeaderSize));
        return false;
    }
    BYTE* header = headerOf(zone);
    if (!header) return false;
    Converter converter{zone, header, image + oldimg::kSizeTable, depth, {}, {}};
    int count = getU16(image + oldimg::kCount);
    size_t at = getU16(image + oldimg::kFirst);
    bool ok = at >= size_t(oldimg::kHeaderSize);
    for (int number = 1; ok && number <= count; ++number) {
        if (at >= size) {
            MSG_Debug("Compact (Taille %ld) Offset(%ld) INCORRECT\n", long(size), long(at));
            ok = false;
            break;
        }
        const BYTE* e = image + at;
        size_t length = entitySize(e, size - at, false);
        if (length == 0) {
            // An entity without a size cannot be stepped over: the walk ends here.
            MSG_Debug("Entit\xe9 de taille NULLE (type %d) (wNumber=%d)\n", int(e[0]), number);
            ok = false;
            break;
        }
        if (e[0] <= 8) converter.useAttributes(e, e[0] >= 5);
        ok = converter.useLayer(e[9]) && converter.create(e, length) != 0;
        at += length;
    }
    DM_Unlock(zone);
    return ok;
}

WORD convertImage(WORD templateDrawing, const BYTE* image, size_t size, int depth) {
    WORD zone = IG_DataNew(templateDrawing, TRUE);
    if (!zone) return refuse("IG_CompactOldToNew"), 0;
    if (!convertEntities(zone, image, size, depth)) {
        IG_DataFree(&zone);
        return refuse("IG_CompactOldToNew"), 0;
    }
    return zone;
}

} // namespace

size_t entitySize(const BYTE* at, size_t left, bool oldLayout) {
    // The old layout is the compact one without the layer byte at 9: every field after
    // it sits one byte earlier, and every entity is one byte shorter.
    const size_t shift = oldLayout ? 1 : 0;
    auto counted = [&](size_t fixed, size_t countAt) -> size_t {
        countAt -= shift;
        return left >= countAt + 2 ? fixed - shift + 4 * size_t(getU16(at + countAt)) : 0;
    };
    auto withText = [&](size_t fixed, size_t textAt) -> size_t {
        textAt -= shift;
        if (left <= textAt) return 0;
        const void* end = std::memchr(at + textAt, 0, left - textAt);
        return end ? fixed - shift + size_t(static_cast<const BYTE*>(end) - (at + textAt)) : 0;
    };
    size_t size = 0;
    switch (at[0]) {
    case 1: size = 22 - shift; break;
    case 2: size = counted(16, 12); break;
    case 3: size = 34 - shift; break;
    case 4: size = withText(22, 21); break;
    case 5: case 6: case 7: size = 24 - shift; break;
    case 8: size = counted(18, 14); break;
    default:
        if (oldLayout) break; // symbols came with the compact image only
        if (at[0] == 16) size = left >= 62 ? 62 + size_t(getU16(at + 60)) : 0;
        if (at[0] == 17) size = 60;
        if (at[0] == 18) size = 34;
        if (at[0] == 19) size = withText(32, 31);
        break;
    }
    return size <= left ? size : 0;
}

WORD IG_CompactOldToNew(WORD templateDrawing, HGLOBAL image, const BYTE* address, size_t size) {
    if (!image && !address) {
        MSG_Debug("hCompact == NULL !!!\n");
        return 0;
    }
    if (image && address) return 0;
    const BYTE* bytes = address;
    if (image) {
        bytes = static_cast<const BYTE*>(_MEM_Lock(image, MEM_HERE));
        if (!bytes) return MSG_Debug("LOCK hCompact impossible\n"), refuse("IG_CompactOldToNew"), 0;
        size = _MEM_Size(image, MEM_HERE);
    }
    WORD zone = convertImage(templateDrawing, bytes, size, 0);
    if (image) _MEM_Unlock(image, MEM_HERE);
    return zone;
}

WORD readOldFile(HFILE file, LONG position) {
    if (_llseek(file, position, FILE_BEGIN) != position) return 0;
    HGLOBAL image = IG_ReadOldSketch(file);
    if (!image) return 0;
    WORD drawing = IG_CompactOldToNew(0, image, nullptr, 0);
    _MEM_Free(image, MEM_HERE);
    return drawing;
}

} // namespace sketch
