// The symbol model instance's answers from its symbol model block (see
// moddsp/ext_model.h): the tables a catalogue model reads from its model block, in the
// symbol block's narrower entries, and fixed answers where a symbol block has no such part.
#include "moddsp/ext_model.h"

namespace {

const CResBlocSymbMod& symbolBlocOf(const CResBlocSymbMod* bloc)
{
    static const CResBlocSymbMod empty;
    return bloc ? *bloc : empty;
}

void sizeTo(int n, std::initializer_list<CWordArray*> arrays, WORD value)
{
    for (CWordArray* a : arrays) {
        a->RemoveAll();
        a->SetSize(n);
        for (int i = 0; i < n; ++i) (*a)[i] = value;
    }
}

} // namespace

BOOL CModExtSymbModel::IsDialogVisible() const { return symbolBlocOf(m_pSymbBloc).HasHierarchy(); }

int CModExtSymbModel::GetCaracts(CaractTable& t) const
{
    CWordArray words2, words4, words6;
    const int n = symbolBlocOf(m_pSymbBloc).GetCaracts(words2, t.ids, words4, words6, t.names);
    sizeTo(n, {&t.words4, &t.words6, &t.words14}, 0);
    sizeTo(n, {&t.words0}, 0xFFFF);
    t.words8.Copy(words4);
    t.types.Copy(words6);
    t.extras.RemoveAll();
    t.extras.SetSize(n);
    for (int i = 0; i < n; ++i) t.extras[i] = words2[i] == 1 ? 1 : 0;
    t.defaults.RemoveAll(), t.flags.RemoveAll();
    t.defaults.SetSize(n), t.flags.SetSize(n);
    return n;
}

WORD CModExtSymbModel::GetCaractMarker(WORD) const { return 0; }

int CModExtSymbModel::GetAccessories(AccTable& t) const
{
    CWordArray words4;
    const int n = symbolBlocOf(m_pSymbBloc).GetAccessories(t.letters, t.names, t.kinds, words4);
    t.words6.Copy(words4);
    sizeTo(n, {&t.words10, &t.words0}, 0);
    for (int i = 0; i < n; ++i) t.words10[i] = words4[i] == 0 ? 2 : 3;
    return n;
}

WORD CModExtSymbModel::GetModelKind() const { return 4; }
BOOL CModExtSymbModel::IsSymbolRef() const { return FALSE; }

BOOL CModExtSymbModel::GetAccInfo(char lettre, WORD& modele, WORD& mot12, DWORD& minimum, DWORD& maximum,
                                  DWORD& troisieme, WORD& mode) const
{
    modele = mot12 = mode = 0;
    minimum = maximum = troisieme = 0;
    if (!symbolBlocOf(m_pSymbBloc).GetAccInfo(lettre, modele, mot12)) return FALSE;
    minimum = 1, maximum = 9999, mode = 2;
    return TRUE;
}

BOOL CModExtSymbModel::GetText40(CString& texte) const { return texte.Empty(), FALSE; }
BOOL CModExtSymbModel::GetText36(CString& texte) const { return texte.Empty(), FALSE; }

BOOL CModExtSymbModel::GetCaractComments(CWordArray& ids, CStringArray& commentaires) const
{
    ids.RemoveAll(), commentaires.RemoveAll();
    return FALSE;
}

BOOL CModExtSymbModel::GetModCode(CString& code) const { return code.Empty(), FALSE; }

int CModExtSymbModel::GetCaractParams(CWordArray& ids, CWordArray& words2, CWordArray& p1, CWordArray& p2,
                                      CWordArray& p3, CWordArray& p4, CWordArray& p5) const
{
    return symbolBlocOf(m_pSymbBloc).GetCaractParams(ids, words2, p1, p2, p3, p4, p5);
}

int CModExtSymbModel::GetCaractValues(WORD id, CWordArray& valeurs, CWordArray& flags, CStringArray& textes) const
{
    return symbolBlocOf(m_pSymbBloc).GetCaractValues(id, valeurs, flags, textes);
}

int CModExtSymbModel::GetListA(CWordArray& index, CWordArray& kinds, CStringArray& textes) const
{
    return symbolBlocOf(m_pSymbBloc).GetListA(index, kinds, textes);
}

int CModExtSymbModel::GetListB(CWordArray& index, CWordArray& kinds, CStringArray& textes) const
{
    index.RemoveAll(), kinds.RemoveAll(), textes.RemoveAll();
    return 0;
}

int CModExtSymbModel::GetListAParams(CWordArray& index, CWordArray& p1, CWordArray& p2, CWordArray& p3,
                                     CWordArray& p4, CWordArray& p5) const
{
    return symbolBlocOf(m_pSymbBloc).GetListAParams(index, p1, p2, p3, p4, p5);
}

int CModExtSymbModel::GetAccParams(CString& lettres, CWordArray& p1, CWordArray& p2, CWordArray& p3,
                                   CWordArray& p4) const
{
    return symbolBlocOf(m_pSymbBloc).GetAccParams(lettres, p1, p2, p3, p4);
}

int CModExtSymbModel::GetCombiCount() const { return symbolBlocOf(m_pSymbBloc).GetCombiCount(); }

BOOL CModExtSymbModel::GetCombiTables(WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix,
                                      const BYTE*& refs, LPCSTR& pool) const
{
    return symbolBlocOf(m_pSymbBloc).GetCombiTables(width, count, combis, matrix, refs, pool);
}

int CModExtSymbModel::GetRefCount() const { return symbolBlocOf(m_pSymbBloc).GetRefCount(); }
int CModExtSymbModel::GetRefs(int max, RefRecord* records) const { return symbolBlocOf(m_pSymbBloc).GetRefs(max, records); }
void CModExtSymbModel::GetHierInfo(WORD& mot, DWORD& valeur) const { mot = 0, valeur = 1; }
void CModExtSymbModel::GetTitle(WORD& mot, CString& texte) const { mot = 0, texte.Empty(); }

BOOL CModExtSymbModel::GetModRefInfo(DWORD& v1, DWORD& v2, DWORD& v3) const
{
    v1 = 1, v2 = 9999, v3 = 1;
    return TRUE;
}

int CModExtSymbModel::GetListE(CWordArray& ids, CStringArray& noms) const
{
    return symbolBlocOf(m_pSymbBloc).GetListE(ids, noms);
}

int CModExtSymbModel::GetCaractValuesEx(WORD, CWordArray& valeurs, CWordArray& mots, CStringArray& textes,
                                        CStringArray& textes2) const
{
    valeurs.RemoveAll(), mots.RemoveAll(), textes.RemoveAll(), textes2.RemoveAll();
    return 0;
}
