// The word-sort order of lstrcmp/lstrcmpi over Windows-1252 text.
//
// Each character gets up to two primary weights (the ligatures æ, œ and ß sort as two
// letters), an accent weight and a case weight; the strings compare by all primary
// weights first, then the accents, then the case, then the characters that the word
// sort sets aside (hyphen, apostrophe, control characters).
#include "string_order.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ansi_text.h"

namespace kernel32 {
namespace {

struct Weight {
    uint16_t primary[2] = {0, 0};
    uint8_t accent = 0;
    uint8_t upper = 0;
    bool setAside = false;
};

constexpr uint16_t symbolBase = 0x100, digitBase = 0x300, letterBase = 0x400;

uint16_t letter(char base) { return uint16_t(letterBase + (base - 'a') * 2); }

// Accented letters of the code page and the base letter(s) they sort with.
struct Accented {
    unsigned char c;
    const char* base;
};
constexpr Accented accentedLetters[] = {
    {0x83, "f"},  {0x8A, "s"},  {0x8C, "oe"}, {0x8E, "z"},  {0x9A, "s"},  {0x9C, "oe"},
    {0x9E, "z"},  {0x9F, "y"},  {0xAA, "a"},  {0xBA, "o"},  {0xC6, "ae"}, {0xC7, "c"},
    {0xD0, "d"},  {0xD1, "n"},  {0xD8, "o"},  {0xDD, "y"},  {0xDF, "ss"}, {0xE6, "ae"},
    {0xE7, "c"},  {0xF0, "d"},  {0xF1, "n"},  {0xF8, "o"},  {0xFD, "y"},  {0xFF, "y"},
};

const std::array<Weight, 256>& weights() {
    static const std::array<Weight, 256> table = [] {
        std::array<Weight, 256> w{};
        for (int c = 1; c < 256; ++c) {
            Weight& x = w[c];
            const unsigned char lower = ansiLower(static_cast<unsigned char>(c));
            x.upper = lower != c;
            if (c < 0x20 || c == 0x7F || c == '-' || c == '\'' || c == 0xAD) {
                x.setAside = true;
            } else if (lower >= 'a' && lower <= 'z') {
                x.primary[0] = letter(char(lower));
            } else if (c >= '0' && c <= '9') {
                x.primary[0] = uint16_t(digitBase + (c - '0'));
            } else {
                x.primary[0] = uint16_t(symbolBase + (c == 0xA0 ? ' ' : c));
            }
        }
        for (const Accented& a : accentedLetters) {
            Weight& x = w[a.c];
            x.primary[0] = letter(a.base[0]);
            x.primary[1] = a.base[1] ? letter(a.base[1]) : 0;
            x.accent = ansiLower(a.c);
        }
        // The Latin-1 letters with grave, acute, circumflex, tilde, diaeresis and ring.
        const char* bases = "aaaaaa?ceeeeiiii?nooooo?ouuuuy??";
        for (int i = 0; i < 32; ++i) {
            if (bases[i] == '?') continue;
            for (int c : {0xC0 + i, 0xE0 + i}) {
                if (w[c].accent) continue;  // set above (æ, ç, ø...)
                w[c].primary[0] = letter(bases[i]);
                w[c].accent = uint8_t(0xE0 + i);
            }
        }
        w[0xDE].primary[0] = w[0xFE].primary[0] = letter('z') + 1;  // thorn sorts after z
        w[0xDE].accent = w[0xFE].accent = 0;
        return w;
    }();
    return table;
}

struct SortKey {
    std::vector<uint16_t> primary;
    std::vector<uint8_t> accent, upper;
    std::vector<uint16_t> setAside;  // position and character of each set-aside one
};

SortKey keyOf(const char* s, bool ignoreCase) {
    SortKey key;
    const auto& w = weights();
    for (size_t i = 0; s[i]; ++i) {
        const Weight& x = w[static_cast<unsigned char>(s[i])];
        if (x.setAside) {
            key.setAside.push_back(uint16_t(i));
            key.setAside.push_back(static_cast<unsigned char>(s[i]));
            continue;
        }
        for (uint16_t p : x.primary)
            if (p) {
                key.primary.push_back(p);
                key.accent.push_back(x.accent);
                key.upper.push_back(ignoreCase ? 0 : x.upper);
            }
    }
    return key;
}

template <class T>
int compareLevel(const std::vector<T>& a, const std::vector<T>& b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace

int compareWordSort(const char* a, const char* b, bool ignoreCase) {
    const SortKey ka = keyOf(a, ignoreCase), kb = keyOf(b, ignoreCase);
    if (int r = compareLevel(ka.primary, kb.primary)) return r;
    if (int r = compareLevel(ka.accent, kb.accent)) return r;
    if (int r = compareLevel(ka.upper, kb.upper)) return r;
    if (ka.setAside.size() != kb.setAside.size()) return ka.setAside.size() < kb.setAside.size() ? -1 : 1;
    return compareLevel(ka.setAside, kb.setAside);
}

} // namespace kernel32
