// The template readers. Layouts, all little-endian:
//   DLGTEMPLATE   style, exStyle, item count, x, y, cx, cy, menu, class, title,
//                 [point size, face] with DS_SETFONT; items on 4-byte boundaries:
//                 style, exStyle, x, y, cx, cy, id (16 bits), class, title, data size, data
//                 (the size counts the bytes that follow it)
//   DLGTEMPLATEEX 1, 0xFFFF, help id, exStyle, style, count, x, y, cx, cy, menu, class,
//                 title, [point size, weight, italic, charset, face]; items: help id,
//                 exStyle, style, x, y, cx, cy, id (32 bits), class, title, data size, data
//   MENU          version 0, header size, then items: flags, [id unless MF_POPUP], text;
//                 a popup's items follow it; MF_END closes a level
//   MENUEX        version 1, offset to the items, help id; items on 4-byte boundaries:
//                 type, state, id, flags (0x01 popup, 0x80 last), text, [help id, items]
//   accelerators  8-byte entries: flags (0x80 last), key, command, padding
// Names are a UTF-16 string or 0xFFFF and a 16-bit ordinal; 0x0000 alone is empty.
#include "template_reader.h"

#include "byte_io.h"
#include "codepage/windows1252.h"

namespace user32 {
namespace {

using gdi32::ByteReader;

constexpr size_t kLongestString = 32767;
constexpr int kDeepestMenu = 32;
constexpr size_t kMostMenuItems = 65535;

bool readString(ByteReader& r, std::string& out) {
    out.clear();
    for (size_t n = 0;; ++n) {
        uint16_t unit;
        if (!r.u16(unit) || n > kLongestString) return false;
        if (unit == 0) return true;
        int byte = (unit >= 0xD800 && unit <= 0xDFFF) ? -1 : codepage::windows1252RoundTripOf(unit);
        out.push_back(byte < 0 ? '?' : char(byte));
    }
}

bool readName(ByteReader& r, TemplateName& name) {
    ByteReader peek = r;
    uint16_t first;
    if (!peek.u16(first)) return false;
    if (first == 0xFFFF) {
        r = peek;
        name.isOrdinal = true;
        return r.u16(name.ordinal);
    }
    return readString(r, name.text);
}

// Items start on 4-byte boundaries of the template.
bool align4(ByteReader& r) { return r.skip((4 - r.position() % 4) % 4); }

bool readItem(ByteReader& r, bool extended, DialogItemTemplate& item) {
    if (!align4(r)) return false;
    int16_t x, y, cx, cy;
    if (extended) {
        if (!r.u32(item.helpId) || !r.u32(item.exStyle) || !r.u32(item.style)) return false;
    } else if (!r.u32(item.style) || !r.u32(item.exStyle)) {
        return false;
    }
    if (!r.i16(x) || !r.i16(y) || !r.i16(cx) || !r.i16(cy)) return false;
    item.x = x, item.y = y, item.cx = cx, item.cy = cy;
    if (extended) {
        if (!r.u32(item.id)) return false;
    } else {
        uint16_t id;
        if (!r.u16(id)) return false;
        item.id = id;
    }
    if (!readName(r, item.className) || !readName(r, item.title)) return false;
    uint16_t extra;
    if (!r.u16(extra)) return false;
    if (extra) {
        // The bytes that follow the count; a window gets them behind the count word.
        item.creationData.resize(size_t(extra) + 2);
        item.creationData[0] = BYTE(extra);
        item.creationData[1] = BYTE(extra >> 8);
        if (!r.bytes(item.creationData.data() + 2, extra)) return false;
    }
    return true;
}

bool readMenuLevel(ByteReader& r, int depth, size_t& count, std::vector<MenuTemplateItem>& out) {
    if (depth > kDeepestMenu) return false;
    for (;;) {
        if (++count > kMostMenuItems) return false;
        uint16_t flags;
        if (!r.u16(flags)) return false;
        MenuTemplateItem item;
        item.popup = (flags & MF_POPUP) != 0;
        item.type = flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP);
        item.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        if (!item.popup) {
            uint16_t id;
            if (!r.u16(id)) return false;
            item.id = id;
        }
        if (!readString(r, item.text)) return false;
        if (!item.popup && item.id == 0 && item.text.empty()) item.type |= MF_SEPARATOR;
        if (item.popup && !readMenuLevel(r, depth + 1, count, item.children)) return false;
        out.push_back(std::move(item));
        if (flags & MF_END) return true;
    }
}

bool readMenuExLevel(ByteReader& r, int depth, size_t& count, std::vector<MenuTemplateItem>& out) {
    if (depth > kDeepestMenu) return false;
    for (;;) {
        if (++count > kMostMenuItems || !align4(r)) return false;
        uint32_t type, state, id;
        uint16_t info;
        if (!r.u32(type) || !r.u32(state) || !r.u32(id) || !r.u16(info)) return false;
        MenuTemplateItem item;
        item.type = type;
        item.state = state;
        item.id = id;
        item.popup = (info & 0x01) != 0;
        if (!readString(r, item.text)) return false;
        if (item.popup) {
            uint32_t helpId;
            if (!align4(r) || !r.u32(helpId) || !readMenuExLevel(r, depth + 1, count, item.children)) return false;
        }
        out.push_back(std::move(item));
        if (info & 0x80) return true;
    }
}

} // namespace

std::optional<DialogTemplate> readDialogTemplate(const BYTE* data, size_t size) {
    if (!data) return std::nullopt;
    ByteReader r(data, size);
    DialogTemplate t;
    uint16_t version, signature, count;
    if (!r.u16(version) || !r.u16(signature)) return std::nullopt;
    t.extended = version == 1 && signature == 0xFFFF;
    r = ByteReader(data, size);
    int16_t x, y, cx, cy;
    if (t.extended) {
        if (!r.skip(4) || !r.u32(t.helpId) || !r.u32(t.exStyle) || !r.u32(t.style)) return std::nullopt;
    } else if (!r.u32(t.style) || !r.u32(t.exStyle)) {
        return std::nullopt;
    }
    if (!r.u16(count) || !r.i16(x) || !r.i16(y) || !r.i16(cx) || !r.i16(cy)) return std::nullopt;
    t.x = x, t.y = y, t.cx = cx, t.cy = cy;
    if (!readName(r, t.menu) || !readName(r, t.className) || !readString(r, t.title)) return std::nullopt;
    if (t.style & DS_SETFONT) {
        t.hasFont = true;
        if (!r.u16(t.pointSize)) return std::nullopt;
        if (t.extended && (!r.u16(t.weight) || !r.u8(t.italic) || !r.u8(t.charset))) return std::nullopt;
        if (!readString(r, t.face)) return std::nullopt;
    }
    // Each item takes at least 18 bytes: a count the bytes cannot hold is refused first.
    if (size_t(count) * 18 > r.remaining() + 3) return std::nullopt;
    t.items.resize(count);
    for (DialogItemTemplate& item : t.items)
        if (!readItem(r, t.extended, item)) return std::nullopt;
    return t;
}

std::optional<std::vector<MenuTemplateItem>> readMenuTemplate(const BYTE* data, size_t size) {
    if (!data) return std::nullopt;
    ByteReader r(data, size);
    uint16_t version, offset;
    if (!r.u16(version) || !r.u16(offset)) return std::nullopt;
    std::vector<MenuTemplateItem> items;
    size_t count = 0;
    if (version == 0) {
        if (!r.skip(offset) || !readMenuLevel(r, 0, count, items)) return std::nullopt;
    } else if (version == 1) {
        if (offset < 4 || !r.skip(offset) || !readMenuExLevel(r, 0, count, items)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    return items;
}

std::optional<std::vector<ACCEL>> readAcceleratorTable(const BYTE* data, size_t size) {
    if (!data) return std::nullopt;
    ByteReader r(data, size);
    std::vector<ACCEL> table;
    for (;;) {
        uint16_t flags, key, command, padding;
        if (!r.u16(flags) || !r.u16(key) || !r.u16(command) || !r.u16(padding)) return std::nullopt;
        table.push_back(ACCEL{BYTE(flags & 0x7F), key, command});
        if (flags & 0x80) return table;
    }
}

} // namespace user32
