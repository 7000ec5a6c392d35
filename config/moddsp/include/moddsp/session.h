// The session of one model chain, keyed by the catalogue-database session handle: its own
// copy of the model state it was started with, the string pool its records point into,
// the designation parameters of the catalogue session, the current model and the model
// opened first, and the result lists the chain fills. Here is what a model reads of it.
#pragma once

#include <afxcoll.h>

#include <memory>
#include <vector>

#include "moddsp/designation_block.h"
#include "moddsp/ext_model.h"
#include "moddsp/text_pool.h"
#include "qryset/ext_model.h"

class CExtModelSession : public CObject {
public:
    CExtModelSession();
    ~CExtModelSession() override;
    CExtModelSession(const CExtModelSession&) = delete;
    CExtModelSession& operator=(const CExtModelSession&) = delete;

    // Keeps the handle and the show-messages flag, fetches the designation and copies the
    // state. A null state or one without header is refused (1).
    WORD Preparer(DWORD hSession, const ExtModelState* etat, DWORD afficherMessages);
    // The session's own copy of `etat` (texts pooled, accessory states normalised).
    BOOL CopierEtat(const ExtModelState& etat);
    void LibererEtat();

    // String pool.
    int Interner(LPCSTR texte) { return m_textes.Interner(texte); }
    LPCSTR Texte(int index) const { return m_textes.Texte(index); }
    LPCSTR Pooler(LPCSTR texte) { return m_textes.Pooler(texte); }

    BOOL Parametre(LPCSTR cle, CString& valeur) const { return m_designation.Chercher(cle, valeur); }
    const CDesignationBlock& GetDesignation() const { return m_designation; }
    void SetDesignation(const void* bloc) { m_designation.SetBlock(bloc); }

    // Lookups of the result lists (first record whose hierarchy text equals `hierarchie`).
    LONG QuantiteModele(LPCSTR hierarchie) const;
    WORD IndexValeur(LPCSTR hierarchie, WORD id) const;
    WORD EtatValeur(LPCSTR hierarchie, char lettre) const;
    LONG ValeurNumerique(LPCSTR hierarchie, WORD id) const;

    // The calculation-variable names met so far.
    BOOL RecenserVarCalc();
    const CWordArray& GetIdsVarCalc() const { return m_idsVarCalc; }
    const CStringArray& GetNomsVarCalc() const { return m_nomsVarCalc; }

    // The model stack (models waiting for their sub-model; owned).
    BOOL PileVide() const { return m_pileModeles.GetSize() == 0; }
    void Empiler(CModExtModel* modele) { m_pileModeles.Add(modele); }
    CModExtModel* Depiler();

    const ExtModelState* GetEtat() const { return m_pEtat; }
    DWORD GetHandle() const { return m_hSession; }
    DWORD GetAfficherMessages() const { return m_afficherMessages; }
    DWORD GetModeSymbole() const { return m_modeSymbole; }
    // The current model, owned by the session.
    CModExtModel* GetModele() const { return m_pModele; }
    void SetModele(CModExtModel* modele) { m_pModele = modele; }
    CModExtModel* GetPremierModele() const { return m_pPremierModele; }
    void SetPremierModele(CModExtModel* modele) { m_pPremierModele = modele; }
    const CString& GetCodeSymbole() const { return m_codeSymbole; }
    void SetCodeSymbole(LPCSTR code) { m_codeSymbole = code; }
    const CString& GetCodeModele() const { return m_codeModele; }
    void SetCodeModele(LPCSTR code) { m_codeModele = code; }
    DWORD GetPhaseSymbole() const { return m_phaseSymbole; }
    void SetPhaseSymbole(DWORD phase) { m_phaseSymbole = phase; }
    HWND GetFenetre() const { return m_fenetre; }
    void SetFenetre(HWND fenetre) { m_fenetre = fenetre; }

    // Result lists; the records' texts point into the string pool.
    std::vector<std::unique_ptr<ExtResModel>> modelesRes;
    std::vector<std::unique_ptr<ExtResCaract>> caractsRes;
    std::vector<std::unique_ptr<ExtResAcc>> valeursRes;

private:
    template <class Entry> Entry* copyList(const Entry* source, WORD count);

    CPtrArray m_pileModeles;
    CModExtModel* m_pModele = NULL;
    CModExtModel* m_pPremierModele = NULL;
    DWORD m_hSession = 0;
    DWORD m_afficherMessages = 0;
    ExtModelState* m_pEtat = NULL;
    CTextPool m_textes;
    CWordArray m_idsVarCalc;
    CStringArray m_nomsVarCalc;
    CDesignationBlock m_designation;
    DWORD m_indexSymbole = 0;
    DWORD m_indexModele = 0;
    CString m_prefixe;
    CString m_codeModele;
    DWORD m_nouveauGroupe = 1;
    DWORD m_phaseSymbole = 0;
    CString m_codeSymbole;
    DWORD m_modeSymbole = 0;
    HWND m_fenetre = NULL;
};
