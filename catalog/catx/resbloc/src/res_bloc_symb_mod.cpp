// Readers of the symbol model block (see catx/res_bloc_symb.h). Its tables are those of
// the model block, read by the same shared readers on the symbol layout.
#include "catx/res_bloc_symb.h"

#include "model_tables.h"

using namespace catx;

namespace {

// The fields of a complete symbol model (tag 3000) run up to 106.
constexpr size_t completeSymbolSize = 106;

bool openComplete(SymbolModelBlock& m)
{
    return m.open() && m.tag() == RESBLOC_TAG_SYMBMOD && m.view.holds(0, completeSymbolSize);
}

} // namespace

BOOL CResBlocSymbMod::IsValid() const
{
    SymbolModelBlock m(*this);
    return m.open();
}

int CResBlocSymbMod::GetCaracts(CWordArray& words2, CWordArray& ids, CWordArray& words4, CWordArray& words6,
                                CStringArray& names) const
{
    return readOrClear<SymbolModelBlock>(
        *this,
        [&](ModelTables& m) {
            if (!m.need(Caracts)) return 0;
            const int n = int(m.count(Caracts));
            for (CWordArray* a : {&words2, &ids, &words4, &words6}) a->SetSize(n);
            names.SetSize(n);
            for (int i = 0; i < n; ++i) {
                const size_t e = m.entry(Caracts, i);
                ids[i] = m.view.u16(e), words2[i] = m.view.u16(e + 2), words4[i] = m.view.u16(e + 4);
                words6[i] = m.view.u16(e + 6), names[i] = m.textAt(e + 24);
            }
            return m.view.ok() ? n : 0;
        },
        words2, ids, words4, words6, names);
}

int CResBlocSymbMod::GetCaractParams(CWordArray& ids, CWordArray& words2, CWordArray& params1,
                                     CWordArray& params2, CWordArray& params3, CWordArray& params4,
                                     CWordArray& params5) const
{
    CWordArray* params[5] = {&params1, &params2, &params3, &params4, &params5};
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::caractParams(m, ids, &words2, params); }, ids, words2, params1,
        params2, params3, params4, params5);
}

int CResBlocSymbMod::GetCaractValues(WORD id, CWordArray& valueIds, CWordArray& flags, CStringArray& texts) const
{
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::caractValues(m, id, valueIds, flags, texts, nullptr); },
        valueIds, flags, texts);
}

int CResBlocSymbMod::GetListA(CWordArray& indexes, CWordArray& kinds, CStringArray& texts) const
{
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::listKinds(m, ListA, indexes, kinds, texts); }, indexes, kinds,
        texts);
}

int CResBlocSymbMod::GetListAParams(CWordArray& indexes, CWordArray& params1, CWordArray& params2,
                                    CWordArray& params3, CWordArray& params4, CWordArray& params5) const
{
    CWordArray* params[5] = {&params1, &params2, &params3, &params4, &params5};
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::listAParams(m, indexes, params); }, indexes, params1, params2,
        params3, params4, params5);
}

int CResBlocSymbMod::GetListD(CStringArray& texts, CWordArray& params1, CWordArray& params2,
                              CWordArray& params3, CWordArray& params4, CWordArray& params5) const
{
    CWordArray* params[5] = {&params1, &params2, &params3, &params4, &params5};
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::listD(m, texts, params); }, texts, params1, params2, params3,
        params4, params5);
}

int CResBlocSymbMod::GetListE(CWordArray& words, CStringArray& texts) const
{
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::listE(m, words, texts); }, words, texts);
}

int CResBlocSymbMod::GetAccessories(CString& letters, CStringArray& names, CWordArray& words6,
                                    CWordArray& words4) const
{
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::accessories(m, letters, names, {{6, &words6}, {4, &words4}}); },
        letters, names, words6, words4);
}

int CResBlocSymbMod::GetAccList(CString& letters, CStringArray& names, CWordArray& words0) const
{
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::accessories(m, letters, names, {{0, &words0}}); }, letters,
        names, words0);
}

int CResBlocSymbMod::GetAccParams(CString& letters, CWordArray& params1, CWordArray& params2,
                                  CWordArray& params3, CWordArray& params4) const
{
    CStringArray names;
    return readOrClear<SymbolModelBlock>(
        *this,
        [&](ModelTables& m) {
            return model::accessories(m, letters, names,
                                      {{8, &params1}, {10, &params2}, {12, &params3}, {14, &params4}});
        },
        letters, params1, params2, params3, params4);
}

BOOL CResBlocSymbMod::GetAccInfo(char letter, WORD& word0, WORD& word6) const
{
    clearOutputs(word0, word6);
    SymbolModelBlock m(*this);
    if (!m.open() || !m.need(Accessories)) return FALSE;
    for (size_t i = 0; i < m.count(Accessories); ++i) {
        const size_t e = m.entry(Accessories, i);
        if (char(m.view.u8(e + 2)) != letter) continue;
        word0 = m.view.u16(e), word6 = m.view.u16(e + 6);
        return TRUE;
    }
    return FALSE;
}

int CResBlocSymbMod::GetMatrixRows(WORD& width, CStringArray& rows) const
{
    return readOrClear<SymbolModelBlock>(
        *this, [&](ModelTables& m) { return model::matrixRows(m, width, rows); }, width, rows);
}

// Symbol models keep their combinations sorted by row whatever their mode.
int CResBlocSymbMod::GetRowRefs(WORD row, CWordArray& combiIds, CWordArray& refWords, CStringArray& references,
                                CStringArray& designations) const
{
    return readOrClear<SymbolModelBlock>(
        *this,
        [&](ModelTables& m) { return model::rowRefs(m, row, combiIds, refWords, references, designations); },
        combiIds, refWords, references, designations);
}

int CResBlocSymbMod::GetCombiCount() const
{
    SymbolModelBlock m(*this);
    return m.open() ? int(m.count(Combis)) : 0;
}

BOOL CResBlocSymbMod::GetCombiTables(WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix,
                                     const BYTE*& refs, LPCSTR& pool) const
{
    clearOutputs(width, count);
    combis = matrix = refs = nullptr, pool = nullptr;
    SymbolModelBlock m(*this);
    return m.open() && model::combiTables(m, width, count, combis, matrix, refs, pool);
}

int CResBlocSymbMod::GetCombis(int max, CombiRecord* records) const
{
    SymbolModelBlock m(*this);
    return m.open() ? model::combis(m, max, records) : 0;
}

int CResBlocSymbMod::GetRefCount() const
{
    SymbolModelBlock m(*this);
    return m.open() ? int(m.count(References)) : 0;
}

int CResBlocSymbMod::GetRefs(int max, RefRecord* records) const
{
    SymbolModelBlock m(*this);
    return m.open() ? model::refs(m, max, records) : 0;
}

// Every characteristic of a symbol model is a matrix column: the first W are the ids.
BOOL CResBlocSymbMod::FindRefValues(LPCSTR reference, BOOL firstOnly, CString& code, WORD& word24,
                                    CWordArray& ids, CByteArray& values) const
{
    clearOutputs(code, word24, ids, values);
    SymbolModelBlock m(*this);
    if (!m.open() || !m.need(Caracts) || !m.needMatrix() || m.width() > m.count(Caracts)) return FALSE;
    ids.SetSize(m.width());
    for (WORD i = 0; i < m.width(); ++i) ids[i] = m.view.u16(m.entry(Caracts, i));
    if (!model::refValues(m, reference, firstOnly, values)) return clearOutputs(ids, values), FALSE;
    code = m.view.code(14, 4);
    word24 = m.view.u16(24);
    return TRUE;
}

BOOL CResBlocSymbMod::HasHierarchy() const
{
    SymbolModelBlock m(*this);
    if (!m.open()) return FALSE;
    const WORD indicator = m.view.u16(26);
    return indicator == 1 || indicator == 2;
}

BOOL CResBlocSymbMod::GetModName(CString& name) const
{
    clearOutputs(name);
    SymbolModelBlock m(*this);
    if (!openComplete(m)) return FALSE;
    const CString text = m.textAt(102);
    if (!m.view.ok()) return FALSE;
    name = text;
    return TRUE;
}

BOOL CResBlocSymbMod::GetLetter(CString& letter) const
{
    clearOutputs(letter);
    SymbolModelBlock m(*this);
    if (!m.open()) return FALSE;
    letter = m.view.code(22, 2);
    return TRUE;
}

BOOL CResBlocSymbMod::GetSymbWord(WORD& word) const
{
    clearOutputs(word);
    SymbolModelBlock m(*this);
    if (!openComplete(m)) return FALSE;
    word = m.view.u16(96);
    return TRUE;
}

BOOL CResBlocSymbMod::IsMarked() const
{
    SymbolModelBlock m(*this);
    return openComplete(m) && m.view.u8(100) == 'Y';
}
