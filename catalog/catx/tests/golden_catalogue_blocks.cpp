// Golden blocks of the manufacturer catalogue's smaller answers: hierarchy (200),
// reference information (700), reference search (710), partial search (720) and
// characteristic information (800).
#include "block_builder.h"
#include "golden_blocks.h"

namespace catx_test {

Block goldenHierarchy()
{
    BlockBuilder b(200, 32);
    PoolBuilder pool;
    auto& out = b.out();
    b.code(4, "CAT", 4), b.u16(18, 5), b.u32(20, pool.add("Hierarchie A"));
    struct Node { uint16_t parent, kind, shown, model; const char *text1, *text3, *text2; };
    const Node nodes[] = {
        {0, 2, 1, 0, "Gamme A", "GA", "Designation A"},
        {0, 2, 0, 0, "Gamme B", "", ""},
        {1, 1, 1, 42, "Modele 42", "M42", "Designation 42"},
        {1, 1, 0, 43, "Modele 43", "", ""},
        {3, 1, 1, 44, "Modele 44", "", "Designation 44"},
    };
    for (const Node& n : nodes)
        out.u16(n.parent), out.u16(n.kind), out.u16(n.shown), out.u16(n.model), out.u32(pool.add(n.text1)),
            out.u32(pool.add(n.text3)), out.u32(pool.add(n.text2));
    b.u32(24, pool.size()), b.u32(28, b.here());
    out.bytes(pool.bytes().data(), pool.size());
    return b.bytes();
}

Block goldenRefInfo()
{
    BlockBuilder b(700, 32);
    PoolBuilder pool;
    auto& out = b.out();
    b.u16(4, 4), b.u16(6, 6), b.u16(8, 8), b.u16(18, 3), b.u32(24, 32);
    for (int i = 0; i < 3; ++i)
        out.u16(uint16_t(70 + i)), out.u16(uint16_t(i)), out.u16(uint16_t(i * 2)),
            out.u32(pool.add("REF-" + std::to_string(i))), out.u32(i == 1 ? 0 : pool.add("Info " + std::to_string(i)));
    b.u32(20, pool.size()), b.u32(28, b.here());
    out.bytes(pool.bytes().data(), pool.size());
    return b.bytes();
}

Block goldenRefSearch(bool exact)
{
    BlockBuilder b(710, 54);
    PoolBuilder refs, designations;
    auto& out = b.out();
    b.u16(4, 4), b.u16(6, 6), b.u16(8, 8), b.u16(18, 18), b.u16(22, 3), b.u16(24, 2);
    auto entry = [&](const std::string& ref, uint16_t word) {
        out.u32(refs.add(ref)), out.u32(designations.add("Designation " + ref)), out.u16(word), out.u16(word % 2);
    };
    const uint32_t exactAt = exact ? b.here() : 0;
    if (exact) entry("REF-M", 20);
    const uint32_t beforeAt = b.here();
    for (int i = 1; i <= 3; ++i) entry("REF-B" + std::to_string(i), uint16_t(20 - i));
    const uint32_t afterAt = b.here();
    for (int i = 1; i <= 2; ++i) entry("REF-A" + std::to_string(i), uint16_t(20 + i));
    b.u32(34, exactAt), b.u32(38, beforeAt), b.u32(42, afterAt);
    b.u32(26, refs.size()), b.u32(30, designations.size());
    b.u32(46, b.here());
    out.bytes(refs.bytes().data(), refs.size());
    b.u32(50, b.here());
    out.bytes(designations.bytes().data(), designations.size());
    return b.bytes();
}

Block goldenRefPart()
{
    BlockBuilder b(720, 64);
    PoolBuilder refs, designations;
    auto& out = b.out();
    b.u16(42, 3), b.u32(52, 64);
    for (int i = 0; i < 3; ++i)
        out.u32(refs.add("PART-" + std::to_string(i))), out.u32(designations.add("Partie " + std::to_string(i))),
            out.u16(uint16_t(i % 2));
    b.u32(44, refs.size()), b.u32(48, designations.size());
    b.u32(56, b.here());
    out.bytes(refs.bytes().data(), refs.size());
    b.u32(60, b.here());
    out.bytes(designations.bytes().data(), designations.size());
    return b.bytes();
}

Block goldenCarInfo()
{
    BlockBuilder b(800, 44);
    PoolBuilder pool;
    auto& out = b.out();
    b.u16(12, 1), b.u16(14, 4), b.u16(20, 120), b.u16(22, 3), b.u32(32, 44);
    const uint32_t name = pool.add("Couleur");
    for (int i = 0; i < 3; ++i)
        out.u16(uint16_t(i + 1)), out.u32(i == 1 ? 0 : 1), out.u32(pool.add("Valeur " + std::to_string(i))),
            out.u32(i == 1 ? 0 : pool.add("BITMAP" + std::to_string(i)));
    b.u32(16, name), b.u32(28, pool.size()), b.u32(36, b.here()), b.u32(40, b.here());
    out.bytes(pool.bytes().data(), pool.size());
    return b.bytes();
}

} // namespace catx_test
