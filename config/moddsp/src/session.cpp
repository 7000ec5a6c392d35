// The model-chain session: construction and destruction, the state copy, the string pool,
// the designation and the lookups a model makes (see moddsp/session.h).
#include "moddsp/session.h"

#include <cstring>

#include "blobex/blobex.h"
#include "decimal_text.h"
#include "moddsp/var_calc_display.h"

CExtModelSession::CExtModelSession()
{
    m_pileModeles.SetSize(0, 10);
    m_idsVarCalc.SetSize(0, 10);
}

CExtModelSession::~CExtModelSession()
{
    SupprimerAffichage();
    FreeEntete();
    SupprimerModeleCourant();
    while (!PileVide()) SupprimerModele(Depiler());
    LibererResultats();
    LibererValeursGraphiques();
    delete m_resValGra;
    m_resValGra = NULL;
    MODCOR_FreeAll(m_hSession);
}

void CExtModelSession::SupprimerModele(CModExtModel* modele)
{
    if (!modele) return;
    if (modele == m_pPremierModele) m_pPremierModele = NULL;
    delete modele;
}

CModExtModel* CExtModelSession::Depiler()
{
    const int n = m_pileModeles.GetSize();
    if (n == 0) return NULL;
    CModExtModel* haut = static_cast<CModExtModel*>(m_pileModeles[n - 1]);
    m_pileModeles.SetSize(n - 1);
    return haut;
}

WORD CExtModelSession::Preparer(DWORD hSession, const ExtModelState* etat, DWORD afficherMessages)
{
    m_hSession = hSession;
    m_afficherMessages = afficherMessages;
    void* bloc = NULL;
    BLBX_GetDesignation(hSession, &bloc);
    m_designation.SetBlock(bloc);
    // Every step reads the header: a state without one is refused.
    if (!etat || !etat->entete) return 1;
    return CopierEtat(*etat) ? 0 : 1;
}

template <class Entry> Entry* CExtModelSession::copyList(const Entry* source, WORD count)
{
    if (!source || count == 0) return NULL;
    Entry* copy = new Entry[count];
    std::memcpy(static_cast<void*>(copy), source, sizeof(Entry) * count);
    return copy;
}

BOOL CExtModelSession::CopierEtat(const ExtModelState& source)
{
    if (!source.entete) return FALSE;
    LibererEtat();
    ExtModelState* e = new ExtModelState(source);
    ExtModelHeader* h = new ExtModelHeader(*source.entete);
    h->catCode = Pooler(h->catCode);
    h->modelCode = Pooler(h->modelCode);
    h->texteInit = Pooler(h->texteInit);
    h->helpText = Pooler(h->helpText);
    e->entete = h;

    e->modeles = copyList(source.modeles, source.nbModeles);
    for (WORD i = 0; e->modeles && i < e->nbModeles; ++i) e->modeles[i].hierarchy = Pooler(e->modeles[i].hierarchy);
    if (source.nomFonc) {
        e->nomFonc = new ExtNomFonc(*source.nomFonc);
        e->nomFonc->text = Pooler(e->nomFonc->text);
    }
    e->caracts = copyList(source.caracts, source.nbCaracts);
    for (WORD i = 0; e->caracts && i < e->nbCaracts; ++i) {
        e->caracts[i].hierarchy = Pooler(e->caracts[i].hierarchy);
        e->caracts[i].value = Pooler(e->caracts[i].value);
    }
    e->valeurs = copyList(source.valeurs, source.nbValeurs);
    for (WORD i = 0; e->valeurs && i < e->nbValeurs; ++i) {
        ExtAccStateEntry& v = e->valeurs[i];
        v.hierarchy = Pooler(v.hierarchy);
        // Obliged counts as proposed, every ban as not proposed.
        if (v.state == 3) v.state = 1;
        else if (v.state >= 4 && v.state <= 6) v.state = 2;
    }
    e->attributs = copyList(source.attributs, source.nbAttributs);
    for (WORD i = 0; e->attributs && i < e->nbAttributs; ++i) {
        ExtAttributEntry& a = e->attributs[i];
        a.catStdCode = Pooler(a.catStdCode); a.familyId = Pooler(a.familyId);
        a.attributeId = Pooler(a.attributeId); a.value = Pooler(a.value);
    }
    e->varCalc = copyList(source.varCalc, source.nbVarCalc);
    for (WORD i = 0; e->varCalc && i < e->nbVarCalc; ++i) e->varCalc[i].name = Pooler(e->varCalc[i].name);
    e->etats = copyList(source.etats, source.nbEtats);
    e->symboles = copyList(source.symboles, source.nbSymboles);
    for (WORD i = 0; e->symboles && i < e->nbSymboles; ++i) {
        // A code is a text of at most three characters.
        ExtSymbolCode& s = e->symboles[i];
        s.code[3] = 0;
        const size_t n = strnlen(s.code, 3);
        std::memset(s.code + n, 0, 4 - n);
    }
    e->listeG = copyList(source.listeG, source.nbListeG);
    for (WORD i = 0; e->listeG && i < e->nbListeG; ++i) e->listeG[i].name = Pooler(e->listeG[i].name);
    e->listeH = copyList(source.listeH, source.nbListeH);
    // A list left out has no entries.
    if (!e->modeles) e->nbModeles = 0;
    if (!e->caracts) e->nbCaracts = 0;
    if (!e->valeurs) e->nbValeurs = 0;
    if (!e->attributs) e->nbAttributs = 0;
    if (!e->varCalc) e->nbVarCalc = 0;
    if (!e->etats) e->nbEtats = 0;
    if (!e->symboles) e->nbSymboles = 0;
    if (!e->listeG) e->nbListeG = 0;
    if (!e->listeH) e->nbListeH = 0;
    m_pEtat = e;
    m_modeSymbole = h->modeSymbole;
    return TRUE;
}

void CExtModelSession::LibererEtat()
{
    if (!m_pEtat) return;
    delete m_pEtat->entete;
    delete[] m_pEtat->modeles;
    delete m_pEtat->nomFonc;
    delete[] m_pEtat->caracts;
    delete[] m_pEtat->valeurs;
    delete[] m_pEtat->attributs;
    delete[] m_pEtat->varCalc;
    delete[] m_pEtat->etats;
    delete[] m_pEtat->symboles;
    delete[] m_pEtat->listeG;
    delete[] m_pEtat->listeH;
    delete m_pEtat;
    m_pEtat = NULL;
}

namespace {

bool sameText(LPCSTR a, LPCSTR b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

} // namespace

LONG CExtModelSession::QuantiteModele(LPCSTR hierarchie) const
{
    for (const auto& m : modelesRes)
        if (sameText(m->hierarchy, hierarchie)) return m->quantity;
    return 0;
}

WORD CExtModelSession::IndexValeur(LPCSTR hierarchie, WORD id) const
{
    for (const auto& c : caractsRes)
        if (c->id == id && sameText(c->hierarchy, hierarchie)) return c->valIndex;
    return 0;
}

WORD CExtModelSession::EtatValeur(LPCSTR hierarchie, char lettre) const
{
    for (const auto& v : valeursRes)
        if (v->letter == lettre && sameText(v->hierarchy, hierarchie)) return v->state;
    return 2;
}

LONG CExtModelSession::ValeurNumerique(LPCSTR hierarchie, WORD id) const
{
    for (const auto& c : caractsRes)
        if (c->id == id && sameText(c->hierarchy, hierarchie)) return moddsp::decimalValue(c->value);
    return 0;
}

BOOL CExtModelSession::RecenserVarCalc()
{
    if (!m_pModele) return TRUE;
    CWordArray ids;
    CStringArray noms;
    m_pModele->GetListE(ids, noms);
    for (int i = 0; i < ids.GetSize(); ++i) {
        bool connu = false;
        for (int j = 0; j < m_idsVarCalc.GetSize() && !connu; ++j) connu = m_idsVarCalc[j] == ids[i];
        if (connu) continue;
        m_idsVarCalc.Add(ids[i]);
        m_nomsVarCalc.Add(i < noms.GetSize() ? LPCSTR(noms[i]) : "");
    }
    return TRUE;
}
