// Writes the documented binary layouts of dialog and menu templates in memory, the way a
// resource compiler lays them out, for the tests of the template readers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testwin {

class TemplateWriter {
public:
    TemplateWriter& u8(uint8_t v) { bytes.push_back(v); return *this; }
    TemplateWriter& u16(uint16_t v) { return u8(uint8_t(v)).u8(uint8_t(v >> 8)); }
    TemplateWriter& u32(uint32_t v) { return u16(uint16_t(v)).u16(uint16_t(v >> 16)); }
    // A Windows-1252 text as UTF-16 (the bytes below 0x80 and Latin-1 letters map straight).
    TemplateWriter& text(const std::string& s) {
        for (unsigned char c : s) u16(c);
        return u16(0);
    }
    TemplateWriter& ordinal(uint16_t id) { return u16(0xFFFF).u16(id); }
    TemplateWriter& align() {
        while (bytes.size() % 4) u8(0);
        return *this;
    }
    // A DLGTEMPLATE header with a font.
    TemplateWriter& dialog(DWORD style, WORD count, short x, short y, short cx, short cy, const std::string& title,
                           WORD points = 8, const std::string& face = "Arial") {
        u32(style | DS_SETFONT).u32(0).u16(count).u16(uint16_t(x)).u16(uint16_t(y)).u16(uint16_t(cx)).u16(uint16_t(cy));
        u16(0).u16(0).text(title).u16(points).text(face);
        return *this;
    }
    // A DLGITEMTEMPLATE of a class named by string.
    TemplateWriter& item(DWORD style, short x, short y, short cx, short cy, WORD id, const std::string& cls,
                         const std::string& title) {
        align().u32(style).u32(0).u16(uint16_t(x)).u16(uint16_t(y)).u16(uint16_t(cx)).u16(uint16_t(cy)).u16(id);
        ++itemsWritten;
        return text(cls).text(title).u16(0);
    }
    // The item count a DLGTEMPLATE header declares.
    WORD declaredCount() const { return WORD(bytes[8] | bytes[9] << 8); }
    const DLGTEMPLATE* dialogTemplate() const { return reinterpret_cast<const DLGTEMPLATE*>(data()); }
    const BYTE* data() const { return reinterpret_cast<const BYTE*>(words().data()); }
    // The bytes on a 4-byte boundary, as templates sit in resources.
    const std::vector<uint32_t>& words() const {
        storage.assign((bytes.size() + 3) / 4, 0);
        for (size_t i = 0; i < bytes.size(); ++i) storage[i / 4] |= uint32_t(bytes[i]) << (8 * (i % 4));
        return storage;
    }
    std::vector<uint8_t> bytes;
    int itemsWritten = 0; // by item()

private:
    mutable std::vector<uint32_t> storage;
};

} // namespace testwin
