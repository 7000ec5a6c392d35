// Golden symbol blocks: the symbol model (tags 3000, 3010), the symbol reference search
// (tag 3060) and the symbol characteristic information (tag 3080).
#include "block_builder.h"
#include "golden_blocks.h"

namespace catx_test {

Block goldenSymbolModelBlock(uint16_t tag, char marker)
{
    BlockBuilder b(tag, tag == 3000 ? 110 : 92);
    PoolBuilder pool;
    auto& out = b.out();
    b.code(10, "CAT", 4), b.code(14, "CH1", 4), b.code(18, "SB1", 4), b.code(22, "S", 2);
    b.u16(24, 24), b.u16(26, 2);
    const int caracts = 3, width = 2, valuesPer = 2, combis = 4, rows = 2, refs = 2;
    const uint32_t caractsAt = b.here();
    for (int i = 0; i < caracts; ++i) {
        out.u16(uint16_t(200 + i)), out.u16(uint16_t(20 + i)), out.u16(uint16_t(40 + i)), out.u16(uint16_t(60 + i));
        out.u16(valuesPer), out.u16(uint16_t(i * valuesPer)), out.u16(2);
        for (int p = 0; p < 5; ++p) out.u16(uint16_t(600 + 10 * i + p));
        out.u32(pool.add("Symbole caract " + std::to_string(i))), out.u32(0);
    }
    const uint32_t valuesAt = b.here();
    for (int i = 0; i < caracts; ++i)
        for (int j = 0; j < valuesPer; ++j)
            out.u16(uint16_t(200 + i)), out.u16(uint16_t(j + 1)),
                out.u32(pool.add("S " + std::to_string(i) + "." + std::to_string(j))), out.u16(1);
    const uint32_t accAt = b.here();
    for (int i = 0; i < 2; ++i) {
        out.u16(uint16_t(70 + i)), out.u8(uint8_t('K' + i)), out.u8(0), out.u16(uint16_t(74 + i)),
            out.u16(uint16_t(76 + i));
        for (int p = 0; p < 4; ++p) out.u16(uint16_t(800 + 10 * i + p));
        out.u32(pool.add("Acc symbole " + std::to_string(i)));
    }
    const uint32_t listAAt = b.here();
    out.u16(3);
    for (int p = 0; p < 5; ++p) out.u16(uint16_t(900 + p));
    out.u32(pool.add("Regle A"));
    const uint32_t listDAt = b.here();
    for (int p = 0; p < 5; ++p) out.u16(uint16_t(950 + p));
    out.u16(0), out.u32(pool.add("Entree D"));
    const uint32_t combisAt = b.here();
    for (int k = 0; k < combis; ++k) out.u16(5), out.u16(uint16_t(3000 + k)), out.u16(uint16_t(k / 2)), out.u16(uint16_t(k % refs));
    const uint32_t matrixAt = b.here();
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < width; ++j) out.u8(uint8_t(r * 2 + j + 1));
    out.u8(0);
    const uint32_t refsAt = b.here();
    for (int i = 0; i < refs; ++i)
        out.u16(uint16_t(90 + i)), out.u32(pool.add("SYM-" + std::to_string(i))),
            out.u32(pool.add("Symbole " + std::to_string(i)));
    const uint32_t listEAt = b.here();
    out.u16(61), out.u32(pool.add("Libelle"));
    if (tag == 3000) {
        b.u16(92, tag), b.u16(94, 1), b.u16(96, 96), b.byte(98, 'S'), b.byte(100, uint8_t(marker));
        b.u32(102, pool.add("Modele symbole"));
    }
    const uint32_t poolAt = b.here();
    out.bytes(pool.bytes().data(), pool.size());
    const int counts[] = {caracts, caracts * valuesPer, 2, 1, 1, width, combis, rows, refs, 1};
    for (int i = 0; i < 10; ++i) b.u16(28 + 2 * i, uint16_t(counts[i]));
    b.u32(48, pool.size());
    const uint32_t offsets[] = {caractsAt, valuesAt, accAt, listAAt, listDAt, combisAt, matrixAt, refsAt, listEAt, poolAt};
    for (int i = 0; i < 10; ++i) b.u32(52 + 4 * i, offsets[i]);
    return b.bytes();
}

Block goldenSymbolRefSearch(bool exact)
{
    BlockBuilder b(3060, 44);
    PoolBuilder pool;
    auto& out = b.out();
    b.code(4, "CAT", 4), b.code(12, "SB1", 4);
    auto entry = [&](const std::string& ref, uint16_t word) {
        out.u32(pool.add(ref)), out.u32(pool.add("Texte " + ref)), out.u16(word);
    };
    const uint32_t exactAt = exact ? b.here() : 0;
    if (exact) entry("SYM-M", 10);
    const uint32_t beforeAt = b.here();
    for (int i = 1; i <= 3; ++i) entry("SYM-B" + std::to_string(i), uint16_t(10 - i));
    const uint32_t afterAt = b.here();
    for (int i = 1; i <= 2; ++i) entry("SYM-A" + std::to_string(i), uint16_t(10 + i));
    const uint32_t poolAt = b.here();
    out.bytes(pool.bytes().data(), pool.size());
    b.u16(16, 3), b.u16(18, 2), b.u32(24, pool.size());
    b.u32(28, exactAt), b.u32(32, beforeAt), b.u32(36, afterAt), b.u32(40, poolAt);
    return b.bytes();
}

Block goldenSymbolCarInfo()
{
    BlockBuilder b(3080, 38);
    PoolBuilder pool;
    auto& out = b.out();
    b.u16(16, 16), b.u16(18, 4), b.u16(20, 2);
    const uint32_t valuesAt = b.here();
    out.u16(1), out.u32(pool.add("petit"));
    out.u16(2), out.u32(pool.add("grand"));
    const uint32_t poolAt = b.here();
    b.u32(34, pool.add("Taille"));
    out.bytes(pool.bytes().data(), pool.size());
    b.u32(22, pool.size()), b.u32(26, valuesAt), b.u32(30, poolAt);
    return b.bytes();
}

} // namespace catx_test
