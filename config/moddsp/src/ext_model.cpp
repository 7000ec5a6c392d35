// The catalogue model instance: construction, destruction, the questions it answers from
// its model block, and the lookups it forwards to the session (see moddsp/ext_model.h).
#include "moddsp/ext_model.h"

#include "moddsp/session.h"

CModExtModel::CModExtModel(CExtModelSession* session, CModExtModel* precedent)
    : m_bFirst(precedent == NULL), m_pSession(session), m_pPrevModel(precedent)
{
    m_regles.SetModele(this);
}

CModExtModel::~CModExtModel()
{
    FreeResults();
    delete m_pBloc;
    delete m_pSymbBloc;
}

const ExtModelState* CModExtModel::Etat() const { return m_pSession ? m_pSession->GetEtat() : NULL; }

const ExtModelHeader* CModExtModel::Entete() const
{
    const ExtModelState* etat = Etat();
    return etat ? etat->entete : NULL;
}

WORD CModExtModel::GetModVis() const
{
    const ExtModelHeader* h = Entete();
    return h ? h->modVis : 0;
}

LONG CModExtModel::QuantiteModele(LPCSTR hierarchie) const
{
    return m_pSession ? m_pSession->QuantiteModele(hierarchie) : 0;
}

WORD CModExtModel::IndexValeur(LPCSTR hierarchie, WORD id) const
{
    return m_pSession ? m_pSession->IndexValeur(hierarchie, id) : 0;
}

WORD CModExtModel::EtatValeur(LPCSTR hierarchie, char lettre) const
{
    return m_pSession ? m_pSession->EtatValeur(hierarchie, lettre) : 2;
}

LONG CModExtModel::ValeurNumerique(LPCSTR hierarchie, WORD id) const
{
    return m_pSession ? m_pSession->ValeurNumerique(hierarchie, id) : 0;
}

BOOL CModExtModel::GetAccName(char lettre, CString& nom) const
{
    AccTable t;
    GetAccessories(t);
    for (int i = 0; i < t.letters.GetLength() && i < t.names.GetSize(); ++i)
        if (t.letters[i] == lettre) {
            nom = t.names[i];
            return TRUE;
        }
    return FALSE;
}

WORD CModExtModel::GetCodeRowCount() const
{
    if (m_pBloc) return m_pBloc->GetMatrixRowCount();
    return m_pSymbBloc ? m_pSymbBloc->GetMatrixRowCount() : 0;
}

DWORD CModExtModel::GetTextPoolSize() const
{
    if (m_pBloc) return m_pBloc->GetTextPoolSize();
    return m_pSymbBloc ? m_pSymbBloc->GetTextPoolSize() : 0;
}

// ---- block questions, catalogue form ----

namespace {

const CResBlocMod& blocOf(const CResBlocMod* bloc)
{
    static const CResBlocMod empty;
    return bloc ? *bloc : empty;
}

} // namespace

BOOL CModExtModel::IsDialogVisible() const { return blocOf(m_pBloc).HasHierarchy(); }

int CModExtModel::GetCaracts(CaractTable& t) const
{
    const int n = blocOf(m_pBloc).GetCaractsEx(t.ids, t.words4, t.words6, t.words8, t.types, t.words14, t.defaults,
                                               t.flags, t.names, t.words0);
    t.extras.RemoveAll();
    t.extras.SetSize(n);
    return n;
}

WORD CModExtModel::GetCaractMarker(WORD id) const
{
    CaractTable t;
    const int n = GetCaracts(t);
    for (int i = 0; i < n; ++i)
        if (t.ids[i] == id) return t.words4[i];
    return 0;
}

int CModExtModel::GetAccessories(AccTable& t) const
{
    return blocOf(m_pBloc).GetAccessories(t.letters, t.names, t.kinds, t.words6, t.words10, t.words0);
}

WORD CModExtModel::GetModelKind() const
{
    WORD kind = 0;
    blocOf(m_pBloc).GetCombiMode(kind);
    return kind == 4 ? 0 : kind;
}

BOOL CModExtModel::IsSymbolRef() const
{
    WORD kind = 0;
    blocOf(m_pBloc).GetCombiMode(kind);
    return kind == 4;
}

BOOL CModExtModel::GetAccInfo(char lettre, WORD& modele, WORD& mot12, DWORD& minimum, DWORD& maximum,
                              DWORD& troisieme, WORD& mode) const
{
    return blocOf(m_pBloc).GetAccInfo(lettre, minimum, maximum, troisieme, mode, modele, mot12);
}

void CModExtModel::GetRuleProgram(CProgrammeRegles& p) const
{
    p.Vider();
    CWordArray* params[5] = {&p.codes, &p.op1, &p.op2, &p.op3, &p.op4};
    const int n = blocOf(m_pBloc).GetListD(p.cibles, *params[0], *params[1], *params[2], *params[3], *params[4]);
    p.preOuverture.SetSize(n);
}

BOOL CModExtModel::GetText40(CString& texte) const { return blocOf(m_pBloc).GetText40(texte); }
BOOL CModExtModel::GetText36(CString& texte) const { return blocOf(m_pBloc).GetText36(texte); }

BOOL CModExtModel::GetCaractComments(CWordArray& ids, CStringArray& commentaires) const
{
    return blocOf(m_pBloc).GetCaractComments(ids, commentaires);
}

BOOL CModExtModel::GetModCode(CString& code) const { return blocOf(m_pBloc).GetModCode(code); }

int CModExtModel::GetCaractParams(CWordArray& ids, CWordArray& words2, CWordArray& p1, CWordArray& p2,
                                  CWordArray& p3, CWordArray& p4, CWordArray& p5) const
{
    const int n = blocOf(m_pBloc).GetCaractParams(ids, p1, p2, p3, p4, p5);
    words2.RemoveAll();
    words2.SetSize(n);
    return n;
}

int CModExtModel::GetCaractValues(WORD id, CWordArray& valeurs, CWordArray& flags, CStringArray& textes) const
{
    return blocOf(m_pBloc).GetCaractValues(id, valeurs, flags, textes);
}

int CModExtModel::GetListA(CWordArray& index, CWordArray& kinds, CStringArray& textes) const
{
    return blocOf(m_pBloc).GetListA(index, kinds, textes);
}

int CModExtModel::GetListB(CWordArray& index, CWordArray& kinds, CStringArray& textes) const
{
    return blocOf(m_pBloc).GetListB(index, kinds, textes);
}

int CModExtModel::GetListAParams(CWordArray& index, CWordArray& p1, CWordArray& p2, CWordArray& p3, CWordArray& p4,
                                 CWordArray& p5) const
{
    return blocOf(m_pBloc).GetListAParams(index, p1, p2, p3, p4, p5);
}

int CModExtModel::GetAccParams(CString& lettres, CWordArray& p1, CWordArray& p2, CWordArray& p3,
                               CWordArray& p4) const
{
    return blocOf(m_pBloc).GetAccParams(lettres, p1, p2, p3, p4);
}

int CModExtModel::GetCombiCount() const { return blocOf(m_pBloc).GetCombiCount(); }

BOOL CModExtModel::GetCombiTables(WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix,
                                  const BYTE*& refs, LPCSTR& pool) const
{
    return blocOf(m_pBloc).GetCombiTables(width, count, combis, matrix, refs, pool);
}

int CModExtModel::GetRefCount() const { return blocOf(m_pBloc).GetRefCount(); }
int CModExtModel::GetRefs(int max, RefRecord* records) const { return blocOf(m_pBloc).GetRefs(max, records); }
void CModExtModel::GetHierInfo(WORD& mot, DWORD& valeur) const { blocOf(m_pBloc).GetHierInfo(mot, valeur); }
void CModExtModel::GetTitle(WORD& mot, CString& texte) const { blocOf(m_pBloc).GetTitle(mot, texte); }

BOOL CModExtModel::GetModRefInfo(DWORD& v1, DWORD& v2, DWORD& v3) const
{
    return blocOf(m_pBloc).GetModRefInfo(v1, v2, v3);
}

int CModExtModel::GetListE(CWordArray& ids, CStringArray& noms) const { return blocOf(m_pBloc).GetListE(ids, noms); }

int CModExtModel::GetCaractValuesEx(WORD id, CWordArray& valeurs, CWordArray& mots, CStringArray& textes,
                                    CStringArray& textes2) const
{
    return blocOf(m_pBloc).GetCaractValuesEx(id, valeurs, mots, textes, textes2);
}
