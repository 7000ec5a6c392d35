// Loading a model from the catalogue, and the calculation variables and characteristic
// states the state hands it (see moddsp/ext_model.h).
#include "moddsp/ext_model.h"

#include <cstring>

#include "blobex/blobex.h"
#include "moddsp/session.h"
#include "record_texts.h"

namespace {

using moddsp::textOrEmpty;

// Symbol codes are compared as texts of at most three characters.
bool sameSymbol(const char (&code)[4], const CString& symbole)
{
    return CString(code, int(strnlen(code, 4))) == symbole;
}

} // namespace

WORD CModExtModel::InitEpm(DWORD hSession, LPCSTR nom, WORD, LPCSTR, LPCSTR)
{
    const ExtModelHeader* h = Entete();
    if (!h) return 1;
    m_hCatSession = hSession;
    m_strModelCode = textOrEmpty(h->modelCode);
    m_nModelId = h->modelId;
    m_pBloc = new CResBlocMod;
    short status = BLBX_Init(hSession);
    if (status == 0)
        status = BLBX_CstrGetEpm(hSession, h->catCode, h->modelCode, h->modelId, h->modVis, BLBX_ALLOCATE,
                                 m_pBloc->GetResultSizePtr(), m_pBloc->GetResultPtr());
    if (status != 0) {
        delete m_pBloc;
        m_pBloc = NULL;
        return WORD(status);
    }
    if (nom && *nom) m_strName = nom;
    else m_pBloc->GetModName(m_strName);
    const ExtModelState* etat = Etat();
    m_strNomFonc = etat && etat->nomFonc ? textOrEmpty(etat->nomFonc->text) : "";
    LoadCalcVars();
    const WORD ouverture = Open(0);
    m_pSession->AfficherVarCalc();
    return ouverture;
}

WORD CModExtModel::InitAcm(DWORD hSession, LPCSTR codeParent, char lettre, LPCSTR nom)
{
    const ExtModelHeader* h = Entete();
    m_hCatSession = hSession;
    m_strCode = CString(textOrEmpty(codeParent)) + CString(lettre, 1);
    m_strName = textOrEmpty(nom);
    WORD mot12 = 0, mode = 0;
    DWORD minimum, maximum, troisieme;
    m_nModelId = 0;
    if (m_pPrevModel) m_pPrevModel->GetAccInfo(lettre, m_nModelId, mot12, minimum, maximum, troisieme, mode);
    m_strModelCode = h ? textOrEmpty(h->modelCode) : "";
    delete m_pBloc;
    m_pBloc = new CResBlocMod;
    if (!h) return 0;
    const short status = BLBX_CstrGetAcm(hSession, h->catCode, h->modelCode, h->modelId, m_strCode, m_nModelId,
                                         h->modVis, mot12, BLBX_ALLOCATE, m_pBloc->GetResultSizePtr(),
                                         m_pBloc->GetResultPtr());
    return status == 0 ? 1 : 0;
}

WORD CModExtSymbModel::InitEpm(DWORD hSession, LPCSTR, WORD variante, LPCSTR codeSymbole, LPCSTR prefixe)
{
    const ExtModelHeader* h = Entete();
    if (!h) return 1;
    m_hCatSession = hSession;
    m_pSession->SetCodeSymbole(textOrEmpty(codeSymbole));
    m_nSymbVariant = variante;
    m_strHierPrefix = textOrEmpty(prefixe);
    m_pSymbBloc = new CResBlocSymbMod;
    m_strModelCode = textOrEmpty(h->modelCode);
    const short status = BLBX_SymbGetEpm(hSession, h->catCode, h->modelCode, m_pSession->GetCodeSymbole(), variante,
                                         h->modVis, BLBX_ALLOCATE, m_pSymbBloc->GetResultSizePtr(),
                                         m_pSymbBloc->GetResultPtr());
    if (status != 0) {
        delete m_pSymbBloc;
        m_pSymbBloc = NULL;
        return WORD(status);
    }
    m_pSymbBloc->GetLetter(m_strCode);
    m_pSymbBloc->GetSymbWord(m_nModelId);
    m_pSymbBloc->GetModName(m_strName);
    const ExtModelState* etat = Etat();
    m_strNomFonc = etat && etat->nomFonc ? textOrEmpty(etat->nomFonc->text) : "";
    LoadCalcVars();
    LoadCaractStates();
    const WORD ouverture = Open(1);
    m_pSession->AfficherVarCalc();
    return ouverture;
}

WORD CModExtSymbModel::InitAcm(DWORD hSession, LPCSTR codeParent, char lettre, LPCSTR nom)
{
    const ExtModelHeader* h = Entete();
    m_hCatSession = hSession;
    m_strCode = CString(textOrEmpty(codeParent)) + CString(lettre, 1);
    m_strName = textOrEmpty(nom);
    WORD mot6 = 0;
    m_nModelId = 0;
    const CModExtSymbModel* parent = dynamic_cast<const CModExtSymbModel*>(m_pPrevModel);
    if (parent && parent->m_pSymbBloc) parent->m_pSymbBloc->GetAccInfo(lettre, m_nModelId, mot6);
    m_strModelCode = h ? textOrEmpty(h->modelCode) : "";
    delete m_pSymbBloc;
    m_pSymbBloc = new CResBlocSymbMod;
    if (!h) return 0;
    const short status = BLBX_SymbGetAcm(hSession, h->catCode, h->modelCode, m_pSession->GetCodeSymbole(),
                                         m_nSymbVariant, m_strCode, m_nModelId, h->modVis, mot6, BLBX_ALLOCATE,
                                         m_pSymbBloc->GetResultSizePtr(), m_pSymbBloc->GetResultPtr());
    return status == 0 ? 1 : 0;
}

void CModExtModel::LoadCalcVars()
{
    const ExtModelState* etat = Etat();
    for (WORD i = 0; etat && etat->varCalc && i < etat->nbVarCalc; ++i) {
        const ExtVarCalcEntry& v = etat->varCalc[i];
        m_regles.ObtenirVariable(v.id, v.value, v.minimum, v.maximum);
    }
}

void CModExtSymbModel::LoadCalcVars()
{
    const ExtModelState* etat = Etat();
    for (WORD i = 0; etat && etat->listeG && i < etat->nbListeG; ++i) {
        const ExtSymbolVarCalc& v = etat->listeG[i];
        if (sameSymbol(v.symbol, m_pSession->GetCodeSymbole()))
            m_regles.ObtenirVariable(v.id, v.value, v.minimum, v.maximum);
    }
}

void CModExtModel::LoadCaractStates()
{
    const ExtModelState* etat = Etat();
    for (WORD i = 0; etat && etat->etats && i < etat->nbEtats; ++i)
        m_choiceFlags.Ajouter(etat->etats[i].caractId, 0, etat->etats[i].state);
}

void CModExtSymbModel::LoadCaractStates()
{
    const ExtModelState* etat = Etat();
    for (WORD i = 0; etat && etat->listeH && i < etat->nbListeH; ++i) {
        const ExtSymbolEtat& e = etat->listeH[i];
        if (sameSymbol(e.symbol, m_pSession->GetCodeSymbole())) m_choiceFlags.Ajouter(e.caractId, 1, e.state);
    }
    const int n = m_strHierPrefix.GetLength();
    for (const auto& c : m_pSession->caractsRes) {
        const char* hierarchie = textOrEmpty(c->hierarchy);
        if (std::strncmp(hierarchie, m_strHierPrefix, size_t(n)) == 0 && c->valueWordLow == 0)
            m_choiceFlags.Ajouter(c->id, 0, BYTE(c->valIndex));
    }
}
