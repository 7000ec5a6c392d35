// Module results for the product-structure tests, the fuzz seeds and the benchmark: the
// eight lists as vectors, handed to and taken from a CProductStructXml.
#pragma once

#include "catx/product_struct_xml.h"

#include <cstring>
#include <string>
#include <vector>

namespace catx_test {

struct ModRes {
    CatxModelBlock block{};
    std::vector<CatxHierEntry> hier;
    std::vector<CatxVarCalcEntry> varCalc;
    std::vector<CatxModelEntry> models;
    std::vector<CatxCaractEntry> caracts;
    std::vector<CatxAccEntry> accs;
    std::vector<CatxRefEntry> refs;
    std::vector<CatxSeventhEntry> seventh;
    std::vector<StdAttrEntry> standards;

    void setInto(CProductStructXml& xml)
    {
        WORD counts[CATX_LIST_COUNT] = {WORD(hier.size()),   WORD(varCalc.size()), WORD(models.size()),
                                        WORD(caracts.size()), WORD(accs.size()),    WORD(refs.size()),
                                        WORD(seventh.size()), WORD(standards.size())};
        CatxHierEntry* h = hier.data();
        CatxVarCalcEntry* v = varCalc.data();
        CatxModelEntry* m = models.data();
        CatxCaractEntry* c = caracts.data();
        CatxAccEntry* a = accs.data();
        CatxRefEntry* r = refs.data();
        CatxSeventhEntry* s = seventh.data();
        StdAttrEntry* st = standards.data();
        xml.SetModRes(counts, &block, &h, &v, &m, &c, &a, &r, &s, &st);
    }

    static ModRes takenFrom(const CProductStructXml& xml)
    {
        ModRes out;
        WORD counts[CATX_LIST_COUNT];
        CatxHierEntry* h;
        CatxVarCalcEntry* v;
        CatxModelEntry* m;
        CatxCaractEntry* c;
        CatxAccEntry* a;
        CatxRefEntry* r;
        CatxSeventhEntry* s;
        StdAttrEntry* st;
        xml.GetModRes(counts, &out.block, &h, &v, &m, &c, &a, &r, &s, &st);
        auto copy = [](auto& vec, auto* p, WORD n) { vec.assign(p, p + (p ? n : 0)); };
        copy(out.hier, h, counts[CATX_HIER]);
        copy(out.varCalc, v, counts[CATX_VARCALC]);
        copy(out.models, m, counts[CATX_MODELS]);
        copy(out.caracts, c, counts[CATX_CARACTS]);
        copy(out.accs, a, counts[CATX_ACCS]);
        copy(out.refs, r, counts[CATX_REFS]);
        copy(out.seventh, s, counts[CATX_SEVENTH]);
        copy(out.standards, st, counts[CATX_STD]);
        return out;
    }
};

template <size_t N> void text(char (&field)[N], const std::string& value)
{
    std::memset(field, 0, N);
    std::memcpy(field, value.data(), std::min(value.size(), N));
}

// A module result with entries of every list (seventh included) and every keyword kind,
// `scale` entries in each list (at the export's capacities with scale 0: see bench).
ModRes sampleModRes(int scale = 1);
// The export's capacities: 50 levels, 50 variables, 200 product models, 400
// characteristics, accessories and part models, 50 standard attributes.
ModRes exportSizedModRes();

} // namespace catx_test
