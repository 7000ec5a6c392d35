// The session of one model chain, keyed by the catalogue-database session handle: its own
// copy of the model state it was started with, the string pool its records point into,
// the designation parameters of the catalogue session, the stack of models waiting for
// their sub-models, the current model, and the result lists the chain fills until they
// become the one result record of the chain.
#pragma once

#include <afxcoll.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "moddsp/designation_block.h"
#include "moddsp/ext_model.h"
#include "moddsp/result_records.h"
#include "moddsp/text_pool.h"
#include "qryset/ext_model.h"

class CVarCalcDisplayDlg;

class CExtModelSession : public CObject {
public:
    CExtModelSession();
    ~CExtModelSession() override;
    CExtModelSession(const CExtModelSession&) = delete;
    CExtModelSession& operator=(const CExtModelSession&) = delete;

    // The chain operations. Statuses are those of the model-chain entry points.
    WORD Initialiser(DWORD hSession, const ExtModelState* etat, DWORD& afficher, DWORD afficherMessages);
    WORD InitSymbole(DWORD hSession, DWORD& afficher);
    // 1 with count 0 when no model is current (the chain is complete).
    WORD Valider(DWORD hSession, WORD& nombre);
    WORD Vpd(DWORD hSession, DWORD flag);
    WORD ModeleSuivant(DWORD hSession, DWORD& afficher);
    WORD Annuler();
    // Fills `resultat` and keeps it; a result kept from an earlier call is freed.
    WORD Resultat(DWORD hSession, ExtModelResult* resultat);
    WORD LibererResultats();
    // Takes `record` (kept until the next call); the count of graphic values.
    WORD ValeursGraphiques(DWORD hSession, WORD id, ExtGraphicValues* record);

    // Result collection.
    BOOL CollecterResultats();
    BOOL OublierResultats(LPCSTR hierarchie);
    BOOL ConstruireResultat(ExtModelResult& resultat);
    int NbModelesSymbole() const;
    BOOL GetCaractRes(int index, const ExtResCaract*& record) const;
    BOOL CollecterAttributsStd();
    const ExtResultHeader* GetEntete() const { return m_entete; }
    const ExtModelResult* GetResultat() const { return m_pResultat; }

    // The calculation-variable display.
    void ActiverAffichage();
    CVarCalcDisplayDlg* GetAffichage() const { return m_pDlgVarCalc; }
    void SupprimerAffichage();
    BOOL AfficherVarCalc();
    void AjouterLigneSeparee(LPCSTR texte);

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
    std::vector<std::unique_ptr<ExtResRef>> listeRes4;
    std::vector<std::unique_ptr<ExtResStdFamily>> listeRes5;
    std::vector<std::unique_ptr<ExtResStdAttr>> listeRes6;
    std::vector<std::unique_ptr<ExtResVarCalc>> varCalcRes;
    std::vector<std::unique_ptr<ExtResSymbVarCalc>> varCalcSymbRes;

private:
    template <class Entry> Entry* copyList(const Entry* source, WORD count);
    // A model leaves the session: the model opened first is forgotten with it.
    void SupprimerModele(CModExtModel* modele);
    void SupprimerModeleCourant() { SupprimerModele(m_pModele), m_pModele = NULL; }
    // Creates the accessory model of `parent` for `lettre` and makes it current.
    void OuvrirAccessoire(CModExtModel* parent, char lettre);
    void ResultatsDepuisEtat();
    void CollecterVarCalc();
    void LibererResultat();
    void LibererValeursGraphiques();
    void FreeEntete();
    void attributsFamille(LPCSTR catalogue, LPCSTR famille);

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
    ExtResultHeader* m_entete = NULL;
    ExtModelResult* m_pResultat = NULL;
    CVarCalcDisplayDlg* m_pDlgVarCalc = NULL;
    ExtGraphicValue* m_valGra = NULL;
    ExtGraphicValues* m_resValGra = NULL;
    // The pooled hierarchy texts that have records in the lists: a model collected for the
    // first time has none to replace, and the lists are not searched.
    std::unordered_set<LPCSTR> m_collectes;
};
