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
    std::string oem = ansi;
    CharToOemBuff(oem.data(), oem.data(), DWORD(oem.size()));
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
