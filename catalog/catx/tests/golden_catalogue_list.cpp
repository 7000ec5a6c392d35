// The golden catalogue list block (tag 2000): lists laid out behind the 44-byte header,
// texts counted from the start of the block.
#include "block_builder.h"
#include "golden_blocks.h"

namespace catx_test {
namespace {

struct Base {
    uint16_t attachment;
    std::string catalogue, chapter, code, name;
    uint16_t visible;
};

Block catalogueList(bool filled)
{
    struct Cat { std::string code, name, path, addOnPath, addOnName; uint16_t flag, visible; };
    std::vector<Cat> cats;
    std::vector<Cat> adds, stds;
    struct Chap { std::string catalogue, code, name; uint16_t flag, visible; };
    std::vector<Chap> chaps;
    std::vector<Base> arts, symbs;
    if (filled) {
        cats = {{"CAT", "Catalogue A", "C:\\cat\\a", "C:\\cat\\hier", "hdata", 1, 1},
                {"CBX", "Catalogue B", "C:\\cat\\b", "", "", 0, 0}};
        adds = {{"ADD", "Mes pieces", "C:\\add", "", "", 0, 1}};
        stds = {{"STD", "Standard", "C:\\std", "", "", 0, 0}};
        chaps = {{"CAT", "CH1", "Chapitre 1", 1, 1}, {"CAT", "CH2", "Chapitre 2", 0, 0},
                 {"CBX", "CH1", "Chapitre B1", 0, 1}, {"CAT", "CBX", "Chapitre homonyme", 0, 1}};
        arts = {{0, "CAT", "", "AB1", "Base 1", 1}, {1, "CAT", "CH1", "AB2", "Base 2", 0},
                {2, "ADD", "", "AB3", "Base 3", 1}};
        symbs = {{0, "CAT", "", "SB1", "Symboles 1", 1}, {1, "CAT", "CH1", "SB2", "Symboles 2", 1}};
    }
    const uint32_t list2 = 44 + 32 * uint32_t(cats.size());
    const uint32_t list3 = list2 + 20 * uint32_t(adds.size());
    const uint32_t list4 = list3 + 18 * uint32_t(stds.size());
    const uint32_t list5 = list4 + 26 * uint32_t(chaps.size());
    const uint32_t list6 = list5 + 30 * uint32_t(arts.size());
    const uint32_t poolAt = list6 + 30 * uint32_t(symbs.size());

    BlockBuilder b(2000, 44);
    PoolBuilder pool;
    auto text = [&](const std::string& s) { return s.empty() ? 0u : poolAt + pool.add(s); };
    auto& out = b.out();
    auto dates = [&](uint16_t first) { out.u16(first), out.u16(first + 1), out.u16(first + 2); };
    uint16_t date = 1;
    for (const Cat& c : cats) {
        b.codeOut(c.code, 4);
        out.u32(text(c.name)), out.u32(text(c.path)), out.u32(text(c.addOnPath)), out.u32(text(c.addOnName));
        out.u16(c.flag), out.u16(c.addOnPath.empty() ? 0 : 1), out.u16(c.visible);
        dates(date), date += 3;
    }
    for (const Cat& c : adds) {
        b.codeOut(c.code, 4);
        out.u32(text(c.name)), out.u32(text(c.path)), out.u16(c.visible);
        dates(date), date += 3;
    }
    for (const Cat& c : stds) {
        b.codeOut(c.code, 4);
        out.u32(text(c.name)), out.u32(text(c.path));
        dates(date), date += 3;
    }
    for (const Chap& c : chaps) {
        b.codeOut(c.catalogue, 4), b.codeOut(c.code, 4);
        out.u32(text(c.name)), out.u32(text("C:\\chap\\" + c.code)), out.u16(c.flag), out.u16(c.visible);
        dates(date), date += 3;
    }
    for (const std::vector<Base>* bases : {&arts, &symbs})
        for (const Base& base : *bases) {
            out.u16(base.attachment);
            b.codeOut(base.catalogue, 4), b.codeOut(base.chapter, 4), b.codeOut(base.code, 4);
            out.u32(text(base.name)), out.u32(text("C:\\base\\" + base.code)), out.u16(base.visible);
            dates(date), date += 3;
        }
    out.bytes(pool.bytes().data(), pool.size());
    const size_t counts[] = {cats.size(), adds.size(), stds.size(), chaps.size(), arts.size(), symbs.size()};
    for (int l = 0; l < 6; ++l) b.u16(4 + 2 * l, uint16_t(counts[l]));
    b.u32(16, pool.size());
    const uint32_t offsets[] = {list2, list3, list4, list5, list6, poolAt};
    for (int l = 0; l < 6; ++l) b.u32(20 + 4 * l, offsets[l]);
    return b.bytes();
}

} // namespace

Block goldenCatalogueList() { return catalogueList(true); }
Block emptyCatalogueList() { return catalogueList(false); }

} // namespace catx_test
