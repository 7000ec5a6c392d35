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

// The weights of a string's sort key, one at a time and without building the key: the
// primary weights of its characters (two for a ligature) with the accent and case weights
// of each, the set-aside characters skipped.
struct KeyCursor {
    struct Entry {
        uint16_t primary;
        uint8_t accent, upper;
    };
    const unsigned char* s;
    int part = 0; // which primary weight of the current character comes next

    bool next(Entry& e) {
        const auto& table = weights();
        for (; *s; ++s, part = 0) {
            const Weight& x = table[*s];
            if (x.setAside || part > 1 || !x.primary[part]) continue;
            e = Entry{x.primary[part], x.accent, x.upper};
            ++part;
            return true;
        }
        return false;
    }
};

// Compares one level of two keys: the first differing weight decides, else the shorter key
// comes first.
template <class Pick>
int compareLevel(const char* a, const char* b, Pick pick) {
    KeyCursor ca{reinterpret_cast<const unsigned char*>(a)}, cb{reinterpret_cast<const unsigned char*>(b)};
    KeyCursor::Entry ea{}, eb{};
    for (;;) {
        bool moreA = ca.next(ea), moreB = cb.next(eb);
        if (!moreA || !moreB) return moreA == moreB ? 0 : moreA ? 1 : -1;
        auto wa = pick(ea), wb = pick(eb);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
}

size_t setAsideCount(const char* s) {
    size_t n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) n += weights()[*p].setAside;
    return n;
}

// The set-aside characters decide last: fewer first, then by place and character.
int compareSetAside(const char* a, const char* b) {
    size_t na = setAsideCount(a), nb = setAsideCount(b);
    if (na != nb) return na < nb ? -1 : 1;
    const auto& table = weights();
    const unsigned char *pa = reinterpret_cast<const unsigned char*>(a), *pb = reinterpret_cast<const unsigned char*>(b);
    for (size_t ia = 0, ib = 0;; ++ia, ++ib) {
        while (pa[ia] && !table[pa[ia]].setAside) ++ia;
        while (pb[ib] && !table[pb[ib]].setAside) ++ib;
        if (!pa[ia] || !pb[ib]) return 0; // the counts are equal: both ended
        if (ia != ib) return ia < ib ? -1 : 1;
        if (pa[ia] != pb[ib]) return pa[ia] < pb[ib] ? -1 : 1;
    }
}

} // namespace

int compareWordSort(const char* a, const char* b, bool ignoreCase) {
    if (int r = compareLevel(a, b, [](const KeyCursor::Entry& e) { return e.primary; })) return r;
    if (int r = compareLevel(a, b, [](const KeyCursor::Entry& e) { return e.accent; })) return r;
    if (!ignoreCase)
        if (int r = compareLevel(a, b, [](const KeyCursor::Entry& e) { return e.upper; })) return r;
    return compareSetAside(a, b);
}

} // namespace kernel32
