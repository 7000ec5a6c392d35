// Golden blocks of the standard catalogue: family list (2000), attribute list (2100),
// family information (2001) and attribute information (2101).
#include "block_builder.h"
#include "golden_blocks.h"

namespace catx_test {
namespace {

Block stdList(uint16_t tag, size_t codeWidth, const std::vector<std::string>& codes)
{
    BlockBuilder b(tag, 22);
    PoolBuilder pool;
    b.code(4, "STD", 4), b.u16(8, uint16_t(codes.size())), b.u32(14, 22);
    for (const std::string& c : codes) {
        b.codeOut(c, codeWidth);
        b.out().u32(pool.add("Nom " + c)), b.out().u32(pool.add(c == codes.back() ? "" : "Texte " + c));
    }
    b.u32(10, pool.size()), b.u32(18, b.here());
    b.out().bytes(pool.bytes().data(), pool.size());
    return b.bytes();
}

} // namespace

Block goldenStdFamilies() { return stdList(2000, 10, {"FAM1", "FAM2"}); }
Block goldenStdAttrs() { return stdList(2100, 22, {"ATTRIBUT-LONG-21-CARS", "ATT2"}); }

Block goldenStdFamInfo()
{
    BlockBuilder b(2001, 60);
    PoolBuilder pool;
    auto& out = b.out();
    b.code(4, "STD", 4), b.code(8, "FAM1", 10);
    b.u32(28, b.here());
    b.codeOut("FAM1", 10), out.u32(pool.add("Famille 1")), out.u32(pool.add("Texte famille"));
    b.u32(36, b.here());
    struct Attr { const char* code; uint16_t kind, word, type; };
    const Attr attrs[] = {{"COUL", 1, 11, 1}, {"TENS", 0, 12, 10}, {"TEINTE", 0, 13, 2},
                          {"GROUPE", 2, 14, 99}, {"PLAGE", 7, 15, 21}};
    for (const Attr& a : attrs) {
        b.codeOut(a.code, 10), out.u16(a.kind), out.u16(a.word), out.u16(a.type);
        out.u32(pool.add(std::string("Nom ") + a.code)), out.u32(pool.add(std::string("Texte ") + a.code)),
            out.u32(pool.add(std::string("Trois ") + a.code));
    }
    b.u32(40, b.here());
    struct Value { uint16_t attribute, id; uint32_t textOrNumber; };
    const Value values[] = {{0, 1, pool.add("rouge")}, {0, 2, pool.add("vert")}, {1, 1, 230}, {1, 2, 400},
                            {2, 5, pool.add("clair")}};
    for (const Value& v : values) out.u16(v.attribute), out.u16(v.id), out.u32(v.textOrNumber), out.u32(0);
    b.u32(44, b.here());
    struct Link { uint16_t attribute, linked; uint32_t a, b; };
    const Link links[] = {{0, 2, 5, 0}, {0, 2, 6, 0}, {3, 0, 0, 0}, {3, 1, 0, 0}};
    for (const Link& l : links) out.u16(l.attribute), out.u16(l.linked), out.u32(l.a), out.u32(l.b);
    b.u32(48, b.here());
    for (const char* sub : {"SF1", "SF2"}) {
        b.codeOut(sub, 10), out.u32(pool.add(std::string("Sous ") + sub)), out.u32(0);
    }
    b.u32(52, b.here());
    struct Entry { uint16_t sub, attribute, kind; uint32_t a, b; };
    const Entry entries[] = {{0, 0, 1, 1, 0}, {0, 0, 1, 2, 0}, {0, 1, 9, 100, 250}, {1, 1, 3, 300, 400}};
    for (const Entry& e : entries) out.u16(e.sub), out.u16(e.attribute), out.u16(e.kind), out.u32(e.a), out.u32(e.b);
    const uint16_t counts[] = {5, 5, 4, 2, 4};
    for (int i = 0; i < 5; ++i) b.u16(18 + 2 * i, counts[i]);
    b.u32(56, b.here());
    out.bytes(pool.bytes().data(), pool.size());
    return b.bytes();
}

Block goldenStdAttrInfo(uint16_t type)
{
    BlockBuilder b(2101, 38);
    PoolBuilder pool;
    auto& out = b.out();
    b.code(4, "STD", 4), b.code(8, "COUL", 10), b.u16(18, 1), b.u16(20, 3);
    b.u32(26, b.here());
    b.codeOut("COUL", 10), out.u16(type), out.u32(pool.add("Couleur")), out.u32(pool.add("Texte")),
        out.u32(pool.add("Trois"));
    b.u32(30, b.here());
    for (int i = 0; i < 3; ++i)
        out.u16(0), out.u16(uint16_t(i + 1)),
            out.u32(type >= 10 ? uint32_t(1000 * (i + 1)) : pool.add("valeur " + std::to_string(i))), out.u32(0);
    b.u32(22, pool.size()), b.u32(34, b.here());
    out.bytes(pool.bytes().data(), pool.size());
    return b.bytes();
}

} // namespace catx_test
