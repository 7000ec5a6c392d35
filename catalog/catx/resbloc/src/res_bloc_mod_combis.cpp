// Combination readers of the model block (see catx/res_bloc_mod.h): matrix rows, the
// references of a row, combination and reference records, and the matrix values of one
// commercial reference.
#include "catx/res_bloc_mod.h"

#include "model_tables.h"

using namespace catx;

int CResBlocMod::GetMatrixRows(WORD& width, CStringArray& rows) const
{
    return readOrClear<ModelBlock>(
        *this, [&](ModelTables& m) { return model::matrixRows(m, width, rows); }, width, rows);
}

// The row search needs the table sorted by row, which combination modes 0 and 2 keep.
int CResBlocMod::GetRowRefs(WORD row, CWordArray& combiIds, CWordArray& refWords, CStringArray& references,
                            CStringArray& designations) const
{
    clearOutputs(combiIds, refWords, references, designations);
    ModelBlock m(*this);
    if (!m.open()) return 0;
    const WORD mode = m.view.u16(22);
    if (mode != 0 && mode != 2) return 0;
    const int n = model::rowRefs(m, row, combiIds, refWords, references, designations);
    if (!n) clearOutputs(combiIds, refWords, references, designations);
    return n;
}

int CResBlocMod::GetCombiCount() const
{
    ModelBlock m(*this);
    return m.open() ? int(m.count(Combis)) : 0;
}

BOOL CResBlocMod::GetCombiTables(WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix,
                                 const BYTE*& refs, LPCSTR& pool) const
{
    clearOutputs(width, count);
    combis = matrix = refs = nullptr, pool = nullptr;
    ModelBlock m(*this);
    return m.open() && model::combiTables(m, width, count, combis, matrix, refs, pool);
}

int CResBlocMod::GetCombis(int max, CombiRecord* records) const
{
    ModelBlock m(*this);
    return m.open() ? model::combis(m, max, records) : 0;
}

int CResBlocMod::GetRefCount() const
{
    ModelBlock m(*this);
    return m.open() ? int(m.count(References)) : 0;
}

int CResBlocMod::GetRefs(int max, RefRecord* records) const
{
    ModelBlock m(*this);
    return m.open() ? model::refs(m, max, records) : 0;
}

// The matrix characteristics are those with marker 0, in table order.
BOOL CResBlocMod::FindRefValues(LPCSTR reference, BOOL firstOnly, CString& chapterCode, WORD& word18,
                                CWordArray& ids, CByteArray& values) const
{
    clearOutputs(chapterCode, word18, ids, values);
    ModelBlock m(*this);
    if (!m.open() || !m.need(Caracts) || !m.needMatrix()) return FALSE;
    const WORD width = m.width();
    ids.SetSize(width);
    int found = 0;
    for (size_t i = 0; i < m.count(Caracts) && found < width; ++i) {
        const size_t e = m.entry(Caracts, i);
        if (m.view.u16(e + 4) == 0) ids[found++] = m.view.u16(e + 2);
    }
    if (found < width || !model::refValues(m, reference, firstOnly, values))
        return clearOutputs(ids, values), FALSE;
    chapterCode = m.view.code(14, 4);
    word18 = m.view.u16(18);
    return TRUE;
}
