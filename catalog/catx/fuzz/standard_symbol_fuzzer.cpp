// Fuzz target: the standard catalogue's and the symbol catalogue's readers on any bytes.
#include "catx/res_bloc_std.h"
#include "catx/res_bloc_symb.h"
#include "fuzz_support.h"

#include <algorithm>

namespace {

void standard(const uint8_t* data, size_t size)
{
    CStringArray s[4];
    CWordArray w[4];
    CDWordArray d[3];
    CString a, b, c;
    WORD type;
    FuzzHolder<CResBlocStdFam> families(data, size);
    families.holder.GetFamilies(s[0], s[1], s[2]);
    FuzzHolder<CResBlocStdAttr> attrs(data, size);
    attrs.holder.GetAttrs(s[0], s[1], s[2]);
    FuzzHolder<CResBlocStdFamInfo> info(data, size);
    const CResBlocStdFamInfo& i = info.holder;
    i.GetFamily(a, b);
    i.GetAttrs(s[0], w[0], w[1], w[2], s[1], s[2], s[3]);
    for (const char* code : {"COUL", "TENS", "GROUPE"}) {
        i.GetAttrValues(code, w[0], s[0]);
        i.GetAttrNumValues(code, d[0]);
        i.GetAttrLinks(code, a, type, w[0], d[0], d[1]);
        i.GetLinkedAttrs(code, s[0]);
    }
    i.GetSubFamilies(s[0], s[1], s[2]);
    i.GetSubFamilyAttrs("SF1", s[0], w[0]);
    i.GetSubFamilyValues("SF1", "COUL", type, w[0], d[0], d[1]);
    i.GetSubFamilyValues("SF2", "TENS", type, w[0], d[0], d[1]);
    FuzzHolder<CResBlocStdAttrInfo> attrInfo(data, size);
    attrInfo.holder.GetInfo(type, a, b, c);
    attrInfo.holder.GetValues(w[0], s[0]);
    attrInfo.holder.GetNumValues(d[0]);
}

void symbols(const uint8_t* data, size_t size)
{
    FuzzHolder<CResBlocSymbMod> model(data, size);
    const CResBlocSymbMod& m = model.holder;
    CWordArray w[7];
    CStringArray s[2];
    CString text;
    CByteArray bytes;
    WORD word, word2;
    m.GetCaracts(w[0], w[1], w[2], w[3], s[0]);
    m.GetCaractParams(w[0], w[1], w[2], w[3], w[4], w[5], w[6]);
    m.GetCaractValues(201, w[0], w[1], s[0]);
    m.GetListA(w[0], w[1], s[0]);
    m.GetListAParams(w[0], w[1], w[2], w[3], w[4], w[5]);
    m.GetListD(s[0], w[1], w[2], w[3], w[4], w[5]);
    m.GetListE(w[0], s[0]);
    m.GetAccessories(text, s[0], w[0], w[1]);
    m.GetAccList(text, s[0], w[0]);
    m.GetAccParams(text, w[0], w[1], w[2], w[3]);
    m.GetAccInfo('K', word, word2);
    m.GetMatrixRows(word, s[0]);
    m.GetRowRefs(1, w[0], w[1], s[0], s[1]);
    std::vector<CombiRecord> combis(size_t(std::min(m.GetCombiCount(), 64)) + 1);
    m.GetCombis(int(combis.size()), combis.data());
    std::vector<RefRecord> refs(size_t(std::min(m.GetRefCount(), 64)) + 1);
    m.GetRefs(int(refs.size()), refs.data());
    const BYTE *c, *x, *r;
    LPCSTR pool;
    m.GetCombiTables(word, word2, c, x, r, pool);
    m.FindRefValues("SYM-1", FALSE, text, word, w[0], bytes);
    m.HasHierarchy();
    m.GetModName(text);
    m.GetLetter(text);
    m.GetSymbWord(word);
    m.IsMarked();
    FuzzHolder<CResBlocSymbRef> search(data, size);
    BOOL exact;
    int first, last;
    search.holder.GetRange(exact, first, last);
    for (int i = -4; i <= 3; ++i) {
        CString reference;
        search.holder.GetRef(i, reference, text), search.holder.GetRefWord(i, word);
    }
    FuzzHolder<CResBlocSymbCarInfo> car(data, size);
    car.holder.GetCaractInfo(word, word2, text);
    car.holder.GetValues(w[0], s[0]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    standard(data, size);
    symbols(data, size);
    return 0;
}
