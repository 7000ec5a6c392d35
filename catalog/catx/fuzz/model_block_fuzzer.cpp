// Fuzz target: every reader of the model block, its combinations and its
// standard-catalogue part, on any bytes.
#include "catx/res_bloc_mod.h"
#include "fuzz_support.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHolder<CResBlocMod> f(data, size);
    const CResBlocMod& m = f.holder;
    CWordArray w[10];
    CDWordArray d[3];
    CStringArray s[7];
    CString text;
    CByteArray bytes;
    WORD word, word2, word3, word4;
    DWORD dw1, dw2, dw3;
    BOOL found;
    m.IsValid();
    m.GetHeader(word, word2, word3, word4);
    m.GetCaractsEx(w[0], w[1], w[2], w[3], w[4], w[5], d[0], d[1], s[0], w[6]);
    m.GetCaractComments(w[0], s[0]);
    m.GetCaractParams(w[0], w[1], w[2], w[3], w[4], w[5]);
    for (WORD id : {WORD(100), WORD(101), WORD(102), WORD(0)}) m.GetCaractValuesEx(id, w[0], w[1], s[0], s[1]);
    m.GetListA(w[0], w[1], s[0]);
    m.GetListB(w[0], w[1], s[0]);
    m.GetListAParams(w[0], w[1], w[2], w[3], w[4], w[5]);
    m.GetListD(s[0], w[1], w[2], w[3], w[4], w[5]);
    m.GetListE(w[0], s[0]);
    m.GetAccessories(text, s[0], w[0], w[1], w[2], w[3]);
    m.GetAccList(text, s[0], w[0]);
    m.GetAccParams(text, w[0], w[1], w[2], w[3]);
    m.GetAccInfo('A', dw1, dw2, dw3, word, word2, word3);
    m.GetMatrixRows(word, s[0]);
    for (WORD row : {WORD(0), WORD(1), WORD(2)}) m.GetRowRefs(row, w[0], w[1], s[0], s[1]);
    const BYTE *combis, *matrix, *refs;
    LPCSTR pool;
    if (m.GetCombiTables(word, word2, combis, matrix, refs, pool) && pool) (void)std::strlen(pool);
    std::vector<CombiRecord> combiRecords(size_t(std::min(m.GetCombiCount(), 64)) + 1);
    const int nc = m.GetCombis(int(combiRecords.size()), combiRecords.data());
    for (int i = 0; i < nc; ++i) (void)std::strlen(combiRecords[i].reference);
    std::vector<RefRecord> refRecords(size_t(std::min(m.GetRefCount(), 64)) + 1);
    const int nr = m.GetRefs(int(refRecords.size()), refRecords.data());
    for (int i = 0; i < nr; ++i) (void)(std::strlen(refRecords[i].reference) + std::strlen(refRecords[i].designation));
    m.FindRefValues("REF-0", FALSE, text, word, w[0], bytes);
    m.HasHierarchy();
    m.GetHierInfo(word, dw1);
    m.GetModRefInfo(dw1, dw2, dw3);
    m.GetModName(text);
    m.GetModCode(text);
    m.GetStdText(text);
    m.GetCombiMode(word);
    m.GetTitle(word, text);
    m.GetText36(text);
    m.GetText40(text);
    m.GetStdFamilies(s[0], s[1], s[2], s[3]);
    for (const char* family : {"FAM1", "FAM2"})
        m.GetStdFamilyAttrs("STD", family, s[0], s[1], s[2], w[0], w[1], s[3], d[0]);
    m.GetStdFamilyValues("STD", "FAM1", "ATT1", w[0], s[0]);
    m.GetStdFamilyRanges("STD", "FAM1", "ATT2", d[0], d[1]);
    m.GetStdKeyValues(1, 2, "STD", "ATT1", w[0], s[0]);
    m.GetStdKeyRanges(1, 4, "STD", "ATT2", d[0], d[1]);
    for (BOOL matching : {TRUE, FALSE}) {
        m.GetStdTextValues("clair", matching, "STD", "ATT1", w[0], s[0]);
        m.GetStdTextRanges("moyen", matching, "STD", "ATT2", d[0], d[1]);
    }
    m.GetStdValueKeys("STD", "ATT1", 1, 1, w[0]);
    m.GetStdRangeKeys("STD", "ATT2", 0, 100, 1, w[0]);
    m.TestStdTextValue("STD", "ATT1", 3, "clair", found);
    m.TestStdTextRange("STD", "ATT2", 6, 49, "moyen", found);
    return 0;
}
