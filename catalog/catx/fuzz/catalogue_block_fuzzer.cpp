// Fuzz target: the catalogue list, hierarchy, reference, characteristic-information and
// article-search readers, each on the same bytes.
#include "catx/res_bloc_add.h"
#include "catx/res_bloc_cat.h"
#include "catx/res_bloc_hier.h"
#include "fuzz_support.h"

namespace {

void catalogueList(const uint8_t* data, size_t size)
{
    FuzzHolder<CResBlocCat> f(data, size);
    CResBlocCat& c = f.holder;
    CStringArray a, b;
    CWordArray kinds;
    CString name, path;
    BOOL visible, addOn, flag;
    WORD d1, d2, d3;
    c.GetCatList(a, b);
    c.GetCatInfo("CAT", name, path, visible, d3, d2, d1, addOn, flag);
    c.GetCatAddOn("CAT", name, path);
    c.GetAddList(a, b);
    c.GetAddInfo("ADD", name, path, visible, d3, d2, d1);
    c.GetStdList(a, b);
    c.GetStdInfo("STD", name, path, d3, d2, d1);
    c.GetChapCodes("CH1", a);
    c.GetChapList("CAT", a, b);
    c.GetChapInfo("CAT", "CH1", name, path, visible, d3, d2, d1, flag);
    for (int kind = 1; kind <= 3; ++kind) {
        c.GetArtList(a, b, "CAT", kind, "CH1");
        c.GetArtInfo(name, path, visible, d3, d2, d1, "AB2", "CAT", kind, "CH1");
        c.GetSymbList(a, b, "CAT", kind, "CH1");
    }
    c.FindKinds("CBX", kinds);
    c.SetCatVis("CBX", TRUE);
    c.SetAddVis("ADD", FALSE);
    c.SetChapVis("CAT", "CH2", TRUE);
    c.SetArtVis("AB1", "CAT", 1, nullptr, TRUE);
    c.SetSymbVis("SB2", "CAT", 2, "CH1", TRUE);
}

void hierarchy(const uint8_t* data, size_t size)
{
    FuzzHolder<CResBlocHier> f(data, size);
    const CResBlocHier& h = f.holder;
    CString t1, t2, t3;
    CWordArray numbers, flags;
    CStringArray s1, s2, s3;
    WORD kind, flag, model;
    h.GetTitle(t1);
    for (WORD n = 0; n < 8; ++n) {
        h.GetLevel(kind, numbers, s1, s2, s3, n);
        h.GetChildrenShort(kind, numbers, flags, s1, s2, n);
        h.GetNodeEx(n, kind, flag, t1, t2, t3);
        h.GetNodeModel(n, model);
        h.GetChildNumbers(n, numbers);
        h.GetPath(n, numbers);
    }
    h.GetPath(WORD(h.GetCount()), numbers);
}

void references(const uint8_t* data, size_t size)
{
    CString a, b;
    WORD w1, w2, w3, w4;
    FuzzHolder<CResBlocRefInfo> info(data, size);
    info.holder.GetHeader(w1, w2, w3, w4);
    info.holder.GetRefs("REF-2", w1, w2, a);
    info.holder.GetRefWord("REF-1", w1);
    FuzzHolder<CResBlocRefSearch> search(data, size);
    BOOL exact;
    int first, last;
    search.holder.GetRange(exact, first, last, w1);
    for (int i = -4; i <= 3; ++i) search.holder.GetRef(i, a, b, w1), search.holder.GetRefWord(i, w2);
    FuzzHolder<CResBlocRefPart> part(data, size);
    for (int i = -1; i <= part.holder.GetCount(); ++i) part.holder.GetRef(i, a, b, w1);
    FuzzHolder<CResBlocCarInfo> car(data, size);
    CWordArray ids;
    CStringArray texts;
    car.holder.GetCaractInfo(w1, w2, w3, a);
    car.holder.GetValues(ids, texts);
    for (WORD id = 0; id < 4; ++id) car.holder.GetGraphicValue(id, a);
}

void articleSearch(const uint8_t* data, size_t size)
{
    FuzzHolder<CResBlocAddType> types(data, size);
    CWordArray w[7];
    CStringArray s[3];
    types.holder.GetFields0(w[0], s[0], s[1], w[1], w[2], w[3], s[2], w[4], w[5], w[6]);
    types.holder.GetFields2(w[0], s[0], s[1], w[1], w[2], w[3], s[2], w[4], w[5], w[6]);
    types.holder.GetOtherFields1(w[0], s[0], s[1], w[1], w[2], w[3], s[2], w[4], w[5], w[6]);
    FuzzHolder<CResBlocAddRef> found(data, size);
    const WORD date[3] = {2001, 3, 4};
    const double real = 1.5;
    const DWORD number = 7;
    found.holder.FindRefs(s[0], "ABC", 0, 9);
    found.holder.FindRefs(s[0], date, 3, 7);
    found.holder.FindRefs(s[0], &real, 0, 6);
    found.holder.FindRefs(s[0], &number, 0, 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    catalogueList(data, size);
    hierarchy(data, size);
    references(data, size);
    articleSearch(data, size);
    return 0;
}
