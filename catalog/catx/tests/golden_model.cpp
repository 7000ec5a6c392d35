// The golden model block (tags 300, 301, 302): the 122-byte header, the tag-specific part,
// then the tables, the string pool and a pool of its own for the reference designations;
// a tag-300 block ends with the standard-catalogue part and its pool.
#include "block_builder.h"
#include "golden_blocks.h"

namespace catx_test {
namespace {

// The standard-catalogue part: families, links, attributes, attribute values, selections.
// With `imposable`, FAM2 also links ATT1 by value id to characteristic 101 and ATT2 by
// range to 102 (unnamed links), and a named link of ATT1 to 100, with their selections.
void standardPart(BlockBuilder& b, bool imposable)
{
    PoolBuilder pool;
    auto& out = b.out();
    const uint32_t families = b.here();
    for (const char* f : {"FAM1", "FAM2"}) {
        b.codeOut("STD", 4), b.codeOut(f, 10);
        out.u32(pool.add(std::string("Famille ") + f)), out.u32(pool.add(std::string(f) + " bis"));
    }
    const uint32_t attributes = b.here();
    struct Attr { const char* code; uint16_t type; };
    for (const Attr& a : {Attr{"ATT1", 1}, Attr{"ATT2", 10}, Attr{"ATT3", 7}}) {
        b.codeOut("STD", 4), b.codeOut(a.code, 10), out.u16(a.type);
        out.u32(pool.add(std::string("Nom ") + a.code)), out.u32(pool.add(std::string("Texte ") + a.code));
    }
    const uint32_t values = b.here();
    struct Value { uint16_t attribute, id; const char* text; };
    for (const Value& v : {Value{0, 1, "rouge"}, Value{0, 2, "vert"}, Value{0, 3, "bleu"}, Value{2, 1, "x"}}) {
        out.u16(v.attribute), out.u16(v.id), out.u16(0), out.u32(pool.add(v.text));
    }
    const uint32_t links = b.here();
    struct Link { uint16_t family, attribute, kind, value; const char* text; uint32_t low, high; };
    std::vector<Link> linkTable = {
        {0, 0, 1, 0, "", 2, 0},        {0, 0, 1, 0, "", 2, 0},         {0, 0, 1, 0, "", 1, 0},
        {0, 65535, 1, 0, "", 0, 0},    {0, 1, 1, 0, "", 10, 20},       {0, 1, 4, 7, "12", 0, 0},
        {1, 0, 3, 3, "clair", 3, 0},   {1, 0, 3, 3, "clair", 1, 0},    {1, 1, 3, 0, "moyen", 5, 50},
        {1, 0, 2, 9, "deux", 0, 0},    {1, 2, 5, 4, "cinq", 0, 0},     {1, 2, 4, 8, "", 0, 0},
    };
    if (imposable)
        linkTable.insert(linkTable.end(), {{1, 0, 2, 101, "", 0, 0}, {1, 1, 5, 102, "", 0, 0}, {1, 0, 2, 100, "nom", 0, 0}});
    for (const Link& l : linkTable) {
        out.u16(l.family), out.u16(l.attribute), out.u16(l.kind), out.u16(l.value), out.u32(pool.add(l.text));
        out.u32(l.low), out.u32(l.high);
    }
    const uint32_t selections = b.here();
    struct Selection { uint16_t key1, key2, attribute; int32_t low, high; };
    std::vector<Selection> selectionTable = {{1, 2, 0, 1, 0}, {1, 2, 0, 3, 0}, {1, 3, 0, 1, 0}, {1, 4, 1, -5, 100}};
    if (imposable)
        selectionTable.insert(selectionTable.end(), {{101, 2, 0, 1, 0}, {101, 3, 0, 1, 0}, {101, 1, 0, 2, 0},
                                                     {100, 1, 0, 1, 0}, {102, 1, 1, 0, 50}, {102, 3, 1, 10, 20},
                                                     {102, 2, 1, 30, 40}});
    for (const Selection& s : selectionTable) {
        out.u16(s.key1), out.u16(s.key2), out.u16(s.attribute), out.i32(s.low), out.i32(s.high);
    }
    const uint32_t poolAt = b.here();
    b.u32(146, pool.add("Texte standard"));
    out.bytes(pool.bytes().data(), pool.size());
    const uint16_t counts[] = {2, uint16_t(linkTable.size()), 3, 4, uint16_t(selectionTable.size())};
    for (int i = 0; i < 5; ++i) b.u16(150 + 2 * i, counts[i]);
    const uint32_t offsets[] = {families, links, attributes, values, selections, poolAt};
    for (int i = 0; i < 6; ++i) b.u32(164 + 4 * i, offsets[i]);
}

} // namespace

Block goldenModelBlock(const ModelShape& s)
{
    const size_t headerSize = s.tag == 300 ? 188 : s.tag == 302 ? 126 : 122;
    BlockBuilder b(s.tag, headerSize);
    PoolBuilder pool, designations;
    auto& out = b.out();
    for (size_t at : {4, 6, 8}) b.u16(at, uint16_t(10 + at));
    b.code(10, "CAT", 4), b.code(14, "CH1", 4);
    b.u16(18, 18), b.u16(20, 1), b.u16(22, s.combiMode), b.u16(24, 24), b.u32(26, 26000);
    b.u16(30, 30), b.u32(32, pool.add("Titre")), b.u32(36, pool.add("Texte 36")), b.u32(40, 0);

    const uint32_t caracts = b.here();
    for (int i = 0; i < s.caracts; ++i) {
        const bool matrix = i >= s.caracts - s.width;
        const int32_t def = i == 0 ? -2000000000 : i == 1 ? 0 : 70000 + i;
        out.u16(uint16_t(i)), out.u16(uint16_t(100 + i)), out.u16(matrix ? 0 : 1), out.u16(uint16_t(i)),
            out.u16(uint16_t(i + 1)), out.u16(uint16_t(i % 3)), out.u16(uint16_t(i * s.valuesPerCaract)),
            out.u16(14);
        for (int p = 0; p < 5; ++p) out.u16(uint16_t(i * 10 + p));
        out.i32(def), out.u32(pool.add("Caract " + std::to_string(i)));
        out.u32(i % 2 ? pool.add("Commentaire " + std::to_string(i)) : 0);
    }
    const uint32_t values = b.here();
    for (int i = 0; i < s.caracts; ++i)
        for (int j = 0; j < s.valuesPerCaract; ++j) {
            const std::string name = std::to_string(i) + "." + std::to_string(j);
            out.u16(uint16_t(100 + i)), out.u16(uint16_t(j + 1)), out.u32(pool.add("V " + name)),
                out.u16(uint16_t(j % 2)), out.u32(pool.add("img " + name));
        }
    const uint32_t listA = b.here();
    for (int i = 0; i < 2; ++i) {
        out.u16(uint16_t(i + 1));
        for (int p = 0; p < 5; ++p) out.u16(uint16_t(200 + 10 * i + p));
        out.u32(pool.add("Groupe " + std::to_string(i)));
    }
    const uint32_t listB = b.here();
    out.u16(7);
    for (int p = 0; p < 5; ++p) out.u16(uint16_t(300 + p));
    out.u32(pool.add("Onglet"));
    const uint32_t accessories = b.here();
    for (int i = 0; i < 2; ++i) {
        out.u16(uint16_t(i)), out.u8(uint8_t('A' + i)), out.u8(0);
        for (int w = 4; w <= 14; w += 2) out.u16(uint16_t(1000 + 10 * i + w));
        for (int v = 0; v < 3; ++v) out.u32(uint32_t(100000 * (i + 1) + v));
        for (int p = 0; p < 4; ++p) out.u16(uint16_t(400 + 10 * i + p));
        out.u32(pool.add("Accessoire " + std::to_string(i)));
    }
    const uint32_t listD = b.here();
    for (int p = 0; p < 5; ++p) out.u16(uint16_t(500 + p));
    out.u32(pool.add("Regle"));
    const uint32_t combis = b.here();
    const int rows = (s.combis + 1) / 2;
    for (int k = 0; k < s.combis; ++k)
        out.u16(7), out.u16(uint16_t(1000 + k)), out.u16(uint16_t(k / 2)), out.u16(uint16_t(k % s.refs));
    const uint32_t matrix = b.here();
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < s.width; ++j) out.u8(uint8_t((r + j) % 5));
    out.u8(0);
    const uint32_t refs = b.here();
    for (int i = 0; i < s.refs; ++i)
        out.u16(uint16_t(50 + i)), out.u32(pool.add("REF-" + std::to_string(i))),
            out.u32(designations.add("Designation " + std::to_string(i)));
    const uint32_t listE = b.here();
    out.u16(60), out.u32(pool.add("Texte E"));

    if (s.tag == 300) {
        b.code(122, "MOD", 4), b.u32(126, 1), b.u32(130, 9999), b.u32(134, 1), b.u32(142, pool.add("Modele"));
    } else if (s.tag == 302) {
        b.u32(122, pool.add("Accessoire seul"));
    }
    const uint32_t poolAt = b.here();
    out.bytes(pool.bytes().data(), pool.size());
    const uint32_t designationsAt = b.here();
    out.bytes(designations.bytes().data(), designations.size());
    if (s.tag == 300 && s.standardPart) standardPart(b, s.imposableLinks);

    const int counts[] = {s.caracts, s.caracts * s.valuesPerCaract, 2, 1, 2, 1, s.width, s.combis, rows, s.refs, 1};
    for (int i = 0; i < 11; ++i) b.u16(44 + 2 * i, uint16_t(counts[i]));
    const uint32_t offsets[] = {caracts, values, listA, accessories, listD, combis, matrix, refs, listE,
                                poolAt, designationsAt, listB};
    for (int i = 0; i < 12; ++i) b.u32(74 + 4 * i, offsets[i]);
    return b.bytes();
}

} // namespace catx_test
