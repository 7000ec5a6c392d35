// Correspondence tables of the translation and the forms of names and texts.
#include <algorithm>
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

bool isControlCharacter(char ch) {
    unsigned char u = static_cast<unsigned char>(ch);
    return u < 0x20 || u == 0x7F;
}

bool dropControlCharacters(std::string& value) {
    auto kept = std::remove_if(value.begin(), value.end(), isControlCharacter);
    if (kept == value.end()) return false;
    value.erase(kept, value.end());
    return true;
}

std::vector<std::string> textLines(const std::string& text, bool& cleaned) {
    std::vector<std::string> lines(1);
    cleaned = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one break
            lines.emplace_back();
            cleaned = true;
        } else if (isControlCharacter(ch)) {
            cleaned = true;
        } else {
            lines.back() += ch;
        }
    }
    // A break that ends the text opens no line of its own.
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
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

namespace {

char upper(char ch) { return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch; }

// "$G%d" and "*X%d", the names of the fill and hatch blocks made from the name counter.
bool isGeneratedForm(const std::string& key) {
    if (key.size() < 3 || !((key[0] == '$' && key[1] == 'G') || (key[0] == '*' && key[1] == 'X'))) return false;
    return std::all_of(key.begin() + 2, key.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

} // namespace

std::string BlockNames::claim(const std::string& stem, const std::string& ending, size_t room) {
    auto candidate = [&](const std::string& suffix) {
        size_t keep = room > ending.size() + suffix.size() ? room - ending.size() - suffix.size() : 0;
        return stem.substr(0, keep) + suffix + ending;
    };
    // Each try is a name not tried before: among as many tries as names are taken, and one
    // for a first name of a generated form, one is free.
    std::string name = candidate("");
    for (size_t k = 2, tries = taken_.size() + 2; tries > 0; ++k, --tries) {
        std::string key = name;
        std::transform(key.begin(), key.end(), key.begin(), upper);
        if (!isGeneratedForm(key) && taken_.insert(key).second) return name;
        name = candidate("-" + std::to_string(k));
    }
    return name;  // not reached: the tries above always end on a free name
}

std::string symbolBlockName(ExportContext& c, BlockNames& names, const std::string& genericName, bool graphics,
                            bool oem) {
    std::string name = genericName;
    if (dropControlCharacters(name)) count(c, kControlCharacters);
    if (name.empty()) {
        char generated[16];
        wsprintf(generated, "GRP_%04x", unsigned(++c.nameCounter));
        name = generated;
    } else if (oem) {
        name = oemText(name);
    }
    for (size_t i = 0; i < name.size(); ++i)
        if (name[i] == ' ') name[i] = i == 0 ? '_' : '$';
    // The 19 characters the generic's marks keep for the name that its inserts use are the
    // room of both names, well within the 31 of a DXF block name.
    return names.claim(name, graphics ? "_G" : "", 19);
}

} // namespace cadxchg
