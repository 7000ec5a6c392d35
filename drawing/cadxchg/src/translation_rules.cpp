// Correspondence tables of the translation and the forms of names and texts.
#include <cstring>

#include "translation_rules.h"

namespace cadxchg {

LineStyle lineStyle(const ExportContext& c, int lineType) {
    switch (lineType) {
    case 6: return {true, "", c.thinWidth};
    case 7: return {true, "", c.mediumWidth};
    case 8: return {true, "", c.thickWidth};
    case 1: return {true, "CACHE", c.thinWidth};
    case 2: return {true, "POINTILLE", c.thinWidth};
    case 3: return {true, "MIXTE", c.thinWidth};
    case 4: return {true, "DIVISE", c.thinWidth};
    default: return {false, "", 0};  // 0, invisible 5, unknown types
    }
}

int dxfColour(int colourIndex) {
    switch (colourIndex) {
    case 14: return 5;
    case 30: return 3;
    case 34: return 4;
    case 41: return 251;
    case 72: return 252;
    case 103: return 253;
    case 110: return 1;
    case 114: return 6;
    case 130: return 2;
    default: return 7;
    }
}

int fillKind(int fillType) {
    switch (fillType) {
    case 1: return 1;
    case 3: return 2;
    case 4: return 3;
    case 7: return 4;
    case 5: return 5;
    case 6: return 6;
    case 8: return 7;
    default: return 0;
    }
}

std::string layerName(const ExportContext& c, DWORD layerMask) {
    int n = 0;
    for (int bit = 0; bit < 32; ++bit)
        if (layerMask & (DWORD(1) << bit)) {
            n = bit + 1;
            break;
        }
    if (n >= 1 && n <= 8) return std::string(c.layerNames[n - 1], strnlen(c.layerNames[n - 1], sizeof c.layerNames[0]));
    return std::to_string(n);
}

std::string oemText(const std::string& ansi) {
    static const unsigned char upper[128] = {
        0x3F, 0x3F, 0x3F, 0x9F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
        0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
        0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE,
        0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xFA, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,
        0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,
        0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,
        0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
        0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98,
    };
    std::string oem = ansi;
    for (char& ch : oem) {
        unsigned char u = static_cast<unsigned char>(ch);
        if (u >= 0x80) ch = static_cast<char>(upper[u - 0x80]);
    }
    return oem;
}

std::string dxfTextString(const std::string& text, bool oem) {
    std::string escaped;
    for (char ch : text) {
        unsigned char u = static_cast<unsigned char>(ch);
        if (u == 0xB0) escaped += "%%d";
        else if (u == '%') escaped += "%%%";
        else if (u == 0xD8) escaped += "%%c";
        else escaped += ch;
    }
    if (oem) escaped = oemText(escaped);
    if (escaped.size() > 89) escaped.resize(89);
    return escaped;
}

std::string symbolBlockName(ExportContext& c, const std::string& genericName, bool graphics, bool oem) {
    std::string name = genericName;
    if (name.empty()) {
        char generated[16];
        wsprintf(generated, "GRP_%04x", ++c.nameCounter);
        name = generated;
    } else if (oem) {
        name = oemText(name);
    }
    // Block names of the symbols of one export must differ; the 19 characters the generic's
    // marks keep for the name that its inserts use are the room of both names.
    constexpr size_t kRoom = 19;
    size_t base = graphics ? kRoom - 2 : kRoom;
    if (name.size() > base) name.resize(base);
    if (graphics) name += "_G";
    for (size_t i = 0; i < name.size(); ++i)
        if (name[i] == ' ') name[i] = i == 0 ? '_' : '$';
    return name;
}

} // namespace cadxchg
