// Golden blocks of every tag, as the catalogue database layer lays them out, for the
// reader tests, the fuzz seed corpora and the benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace catx_test {

using Block = std::vector<uint8_t>;

// Catalogue list: two manufacturer catalogues (CAT with an add-on, CBX), one additional
// (ADD), one standard (STD), chapters CH1 and CH2 of CAT and CH1 of CBX, article bases
// AB1 (of CAT), AB2 (of CAT's CH1), AB3 (general, of ADD), symbol bases SB1 (of CAT) and
// SB2 (of CAT's CH1). Also a code "CH2" names a chapter and "CBX" a catalogue.
Block goldenCatalogueList();
Block emptyCatalogueList();

// Model blocks. The sizes describe a model of `caracts` characteristics (the first
// `width` of them matrix columns) with `valuesPerCaract` values each, `combis`
// combinations on `combis / 2` matrix rows and `refs` references.
struct ModelShape {
    uint16_t tag = 300;
    int caracts = 3;
    int width = 2;
    int valuesPerCaract = 3;
    int combis = 6;
    int refs = 3;
    uint16_t combiMode = 0;
    bool standardPart = true;
    bool imposableLinks = false;
};
Block goldenModelBlock(const ModelShape& shape = ModelShape());
Block goldenSymbolModelBlock(uint16_t tag = 3000, char marker = 'Y');

Block goldenHierarchy();
Block goldenRefInfo();
Block goldenRefSearch(bool exact = true);
Block goldenRefPart();
Block goldenCarInfo();
Block goldenAddType();
Block goldenAddRef(uint16_t allMatches = 1);
Block goldenSymbolRefSearch(bool exact = true);
Block goldenSymbolCarInfo();
Block goldenStdFamilies();
Block goldenStdAttrs();
Block goldenStdFamInfo();
Block goldenStdAttrInfo(uint16_t type = 1);

} // namespace catx_test
