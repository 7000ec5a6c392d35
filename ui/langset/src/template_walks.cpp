// The walks of menu and dialog templates that give a block its entries. Each walk reads
// only inside the resource: a template cut short keeps the entries read before the cut.
#include "langset_internal.h"

#include <win32/byte_io.h>

namespace langset {
namespace {

constexpr uint16_t menuPopup = 0x0010, menuEnd = 0x0080;
constexpr uint32_t setFont = 0x40;

// A zero-terminated UTF-16 text at the reader, its first 255 characters kept.
bool readText(win32::ByteReader& in, NlsEntry& text) {
    char16_t kept[NLS_TEXT_CHARS];
    size_t length = 0;
    for (;;) {
        uint16_t c = 0;
        if (!in.u16(c)) return false;
        if (c == 0) break;
        if (length < NLS_TEXT_CHARS - 1) kept[length++] = char16_t(c);
    }
    setEntryText(text, kept, length);
    return true;
}

// A name or an ordinal: 0xFFFF then a number, else a text. `isText` tells which.
bool readNameOrOrdinal(win32::ByteReader& in, NlsEntry& text, bool& isText) {
    uint16_t first = 0;
    if (!in.u16(first)) return false;
    if (first == 0xFFFF) {
        isText = false;
        return in.skip(2);
    }
    isText = true;
    if (first == 0) {
        setEntryText(text, nullptr, 0);
        return true;
    }
    NlsEntry rest{};
    if (!readText(in, rest)) return false;
    char16_t whole[NLS_TEXT_CHARS];
    whole[0] = char16_t(first);
    const size_t restLength = entryTextLength(rest);
    for (size_t i = 0; i < restLength; ++i) whole[i + 1] = rest.text[i];
    setEntryText(text, whole, restLength + 1);
    return true;
}

void alignTo4(win32::ByteReader& in) {
    while (in.position() % 4 && in.remaining()) in.skip(1);
}

} // namespace

void walkMenuTemplate(const uint8_t* data, size_t size, Block& block) {
    win32::ByteReader in(data, size);
    uint16_t version = 0, headerSize = 0;
    if (!in.u16(version) || !in.u16(headerSize) || version != 0 || !in.skip(headerSize)) return;
    struct Level {
        bool ended = false;
        WORD items = 0;
    };
    std::vector<Level> levels(1);
    WORD deeperPopups = 0;
    // Every item reads at least four bytes, so the walk ends with the resource.
    while (!levels.empty()) {
        if (levels.back().ended) {
            levels.pop_back();
            continue;
        }
        const WORD depth = WORD(levels.size() - 1);
        uint16_t flags = 0, id = 0;
        if (!in.u16(flags)) return;
        const bool popup = flags & menuPopup;
        if (!popup && !in.u16(id)) return;
        if (popup) id = depth == 0 ? levels.back().items : deeperPopups++;
        NlsEntry text{};
        if (!readText(in, text)) return;
        const bool separator = !popup && id == 0 && text.text[0] == 0;
        if (!separator) appendEntry(block, id, depth, text);
        ++levels.back().items;
        if (flags & menuEnd) levels.back().ended = true;
        if (popup) levels.emplace_back();
    }
}

void walkDialogTemplate(const uint8_t* data, size_t size, Block& block) {
    win32::ByteReader in(data, size);
    uint16_t first = 0, second = 0;
    if (!in.u16(first) || !in.u16(second)) return;
    if (first == 1 && second == 0xFFFF) return;  // an extended template: not translated
    const uint32_t style = uint32_t(first) | uint32_t(second) << 16;
    uint16_t controls = 0;
    NlsEntry text{};
    bool isText = false;
    if (!in.skip(4) || !in.u16(controls) || !in.skip(8)) return;  // extended style; x, y, cx, cy
    if (!readNameOrOrdinal(in, text, isText) || !readNameOrOrdinal(in, text, isText)) return;  // menu, class
    if (!readText(in, text)) return;
    if (text.text[0]) appendEntry(block, 0, 0, text);
    if (style & setFont) {
        NlsEntry face{};
        if (!in.skip(2) || !readText(in, face)) return;
    }
    for (uint16_t i = 0; i < controls; ++i) {
        alignTo4(in);
        uint16_t id = 0, extra = 0;
        if (!in.skip(8 + 8) || !in.u16(id)) return;  // style, extended style, x, y, cx, cy
        if (!readNameOrOrdinal(in, text, isText)) return;  // class
        if (!readNameOrOrdinal(in, text, isText)) return;  // title
        if (isText && text.text[0] && id != 0xFFFF) appendEntry(block, id, 0, text);
        if (!in.u16(extra) || !in.skip(extra)) return;
    }
}

} // namespace langset
