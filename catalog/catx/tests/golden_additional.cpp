// Golden blocks of the article-base searches: the field list (1000) and the search result
// (1310).
#include "block_builder.h"
#include "golden_blocks.h"

namespace catx_test {

Block goldenAddType()
{
    BlockBuilder b(1000, 26);
    PoolBuilder pool;
    auto& out = b.out();
    b.code(4, "ADD", 4), b.code(12, "AB3", 4);
    struct Field { uint16_t id, group, type, marker; };
    const Field fields[] = {{100, 2, 0, 1}, {110, 2, 25, 1}, {120, 2, 45, 0}, {210, 1, 21, 1},
                            {300, 0, 30, 1}, {310, 0, 4, 1},  {320, 0, 26, 0}};
    for (const Field& f : fields) {
        const std::string n = std::to_string(f.id);
        out.u32(pool.add("court " + n)), out.u32(pool.add("Champ " + n)), out.u32(pool.add("Aide " + n));
        out.u16(f.id), out.u16(f.group), out.u16(f.type), out.u16(18), out.u16(20), out.u16(22), out.u16(f.marker);
    }
    b.u16(16, uint16_t(sizeof fields / sizeof fields[0])), b.u32(18, pool.size()), b.u32(22, b.here());
    out.bytes(pool.bytes().data(), pool.size());
    return b.bytes();
}

Block goldenAddRef(uint16_t allMatches)
{
    BlockBuilder b(1310, 52);
    PoolBuilder pool;
    auto& out = b.out();
    b.code(6, "ADD", 4), b.code(14, "AB3", 4);
    b.u16(18, 300), b.u16(20, 9), b.u16(22, allMatches), b.u16(24, 2);
    const uint32_t qualifiers = b.here();
    out.u16(0), out.u16(6);
    const uint32_t values = b.here();
    for (const char* text : {"ABC", "XYZ"}) {
        b.codeOut(text, 32);
    }
    const uint32_t counts = b.here();
    out.u16(allMatches ? 2 : 1), out.u16(1);
    const uint32_t results = b.here();
    struct Result { const char* part; uint16_t value; };
    const Result all[] = {{"P-1", 0}, {"P-9", 1}, {"P-2", 0}};
    const Result first[] = {{"P-1", 0}, {"P-9", 1}};
    const Result* list = allMatches ? all : first;
    const int count = allMatches ? 3 : 2;
    for (int i = 0; i < count; ++i) b.codeOut("ADD", 4), out.u32(pool.add(list[i].part)), out.u16(list[i].value);
    b.u16(26, uint16_t(count)), b.u32(28, pool.size());
    b.u32(32, qualifiers), b.u32(36, values), b.u32(40, counts), b.u32(44, results), b.u32(48, b.here());
    out.bytes(pool.bytes().data(), pool.size());
    return b.bytes();
}

} // namespace catx_test
