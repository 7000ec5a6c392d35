// The model instances of a model chain: a catalogue model (CModExtModel), read from the
// manufacturer catalogue's model block, and a symbol model (CModExtSymbModel), read from
// the symbol catalogue's symbol model block. An instance loads its block, prepares the
// logic rule records from its rule program and every choice already known, opens the
// model in the model logic, and reads the result back.
#pragma once

#include <afxcoll.h>

#include "catx/res_bloc_symb.h"
#include "moddsp/info_qte.h"
#include "moddsp/record_lists.h"
#include "moddsp/regles.h"
#include "moddsp/text_pool.h"
#include "modcor/modcor.h"
#include "qryset/ext_model.h"

class CExtModelSession;

// The characteristic table of a model, as both kinds of block give it.
struct CaractTable {
    CWordArray ids, words4, words6, words8, types, words14;
    CDWordArray defaults, flags;
    CStringArray names;
    CWordArray words0, extras;
};

// The accessories of a model.
struct AccTable {
    CString letters;
    CStringArray names;
    CWordArray kinds, words6, words10, words0;
};

class CModExtModel : public CObject {
public:
    CModExtModel(CExtModelSession* session, CModExtModel* precedent);
    ~CModExtModel() override;
    CModExtModel(const CModExtModel&) = delete;
    CModExtModel& operator=(const CModExtModel&) = delete;

    // Virtual operations, in their slot order.
    virtual WORD InitEpm(DWORD hSession, LPCSTR nom, WORD variante, LPCSTR codeSymbole, LPCSTR prefixe);
    virtual WORD InitAcm(DWORD hSession, LPCSTR codeParent, char lettre, LPCSTR nom);
    virtual BOOL AddModelRules();
    virtual BOOL ApplyAttributes(const ExtModelState* etat);
    virtual BOOL IsDialogVisible() const;
    virtual int GetCaracts(CaractTable& t) const;
    virtual WORD GetCaractMarker(WORD id) const;
    virtual int GetAccessories(AccTable& t) const;
    virtual WORD GetModelKind() const;
    virtual BOOL IsSymbolRef() const;
    virtual DWORD GetSymbolRefFlag() const { return m_bSymbolRef; }
    virtual void LoadCalcVars();
    virtual void LoadCaractStates();
    // Accessory model number, word 12, bounds and mode of a letter.
    virtual BOOL GetAccInfo(char lettre, WORD& modele, WORD& mot12, DWORD& minimum, DWORD& maximum, DWORD& troisieme,
                            WORD& mode) const;
    virtual void GetRuleProgram(CProgrammeRegles& programme) const;
    virtual BOOL InitQuantity(const ExtModelEntry* entree);
    virtual BOOL GetText40(CString& texte) const;
    virtual BOOL GetText36(CString& texte) const;
    virtual BOOL GetCaractComments(CWordArray& ids, CStringArray& commentaires) const;
    virtual BOOL GetModCode(CString& code) const;
    virtual int GetCaractParams(CWordArray& ids, CWordArray& words2, CWordArray& p1, CWordArray& p2, CWordArray& p3,
                                CWordArray& p4, CWordArray& p5) const;
    virtual int GetCaractValues(WORD id, CWordArray& valeurs, CWordArray& flags, CStringArray& textes) const;
    virtual int GetListA(CWordArray& index, CWordArray& kinds, CStringArray& textes) const;
    virtual int GetListB(CWordArray& index, CWordArray& kinds, CStringArray& textes) const;
    virtual int GetListAParams(CWordArray& index, CWordArray& p1, CWordArray& p2, CWordArray& p3, CWordArray& p4,
                               CWordArray& p5) const;
    virtual int GetAccParams(CString& lettres, CWordArray& p1, CWordArray& p2, CWordArray& p3,
                             CWordArray& p4) const;
    virtual int GetCombiCount() const;
    virtual BOOL GetCombiTables(WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix,
                                const BYTE*& refs, LPCSTR& pool) const;
    virtual int GetRefCount() const;
    virtual int GetRefs(int max, RefRecord* records) const;
    virtual void GetHierInfo(WORD& mot, DWORD& valeur) const;
    virtual void GetTitle(WORD& mot, CString& texte) const;
    virtual BOOL GetModRefInfo(DWORD& v1, DWORD& v2, DWORD& v3) const;
    virtual int GetListE(CWordArray& ids, CStringArray& noms) const;
    virtual int GetCaractValuesEx(WORD id, CWordArray& valeurs, CWordArray& mots, CStringArray& textes,
                                  CStringArray& textes2) const;

    // Extents of the block's tables for the model description.
    WORD GetCodeRowCount() const;
    DWORD GetTextPoolSize() const;

    // Opening in the model logic.
    WORD Open(WORD flag);
    void PrepareRules();
    void AccessoryRules(BOOL flag);
    // Forgets the logic rule records and the rule set's commands (a cancelled sub-model).
    void Reinitialiser();

    // Results.
    WORD ReadResult(DWORD hModel, WORD& nbAcc);
    BOOL ReadDefaults(DWORD hModel, WORD modeleParent, BOOL construire);
    BOOL GetCaractItem(int index, ExtResCaract& item) const;
    BOOL GetAccItem(int index, ExtResAcc& item) const;
    BOOL GetRefItem(int index, ExtResRef& item) const;
    BOOL NextAccessory(char& lettre);
    WORD CountProposed() const;
    BOOL ValeurResultat(WORD id, LONG& valeur) const;
    BOOL GetAccName(char lettre, CString& nom) const;

    // Lookups of the session's result lists for the rule interpreter.
    LONG QuantiteModele(LPCSTR hierarchie) const;
    WORD IndexValeur(LPCSTR hierarchie, WORD id) const;
    WORD EtatValeur(LPCSTR hierarchie, char lettre) const;
    LONG ValeurNumerique(LPCSTR hierarchie, WORD id) const;

    // Accessors.
    void SetParentWindow(HWND hWnd) { m_hWndParent = hWnd; }
    HWND GetParentWindow() const { return m_hWndParent; }
    void SetCode(LPCSTR code) { m_strCode = code; }
    const CString& GetCode() const { return m_strCode; }
    void SetName(LPCSTR nom) { m_strName = nom; }
    const CString& GetName() const { return m_strName; }
    BOOL SetNomFonc(LPCSTR nom) { m_strNomFonc = nom; return TRUE; }
    const CString& GetNomFonc() const { return m_strNomFonc; }
    const CString& GetModelCode() const { return m_strModelCode; }
    WORD GetModelId() const { return m_nModelId; }
    BOOL IsFirst() const { return m_bFirst; }
    DWORD GetShowDialog() const { return m_bShowDialog; }
    DWORD GetShowQuantity() const { return m_bShowQuantity; }
    DWORD GetResultRead() const { return m_bResultRead; }
    BOOL IsSymbolModel() const { return m_pSymbBloc != NULL; }
    CModExtModel* GetPrevModel() const { return m_pPrevModel; }
    CExtModelSession* GetSession() const { return m_pSession; }
    CRegles& GetRegles() { return m_regles; }
    const CRegles& GetRegles() const { return m_regles; }
    CListeEtats& GetChoiceFlags() { return m_choiceFlags; }
    const CListeReglesLogiques& GetLogicRules() const { return m_logicRules; }
    CInfoQte& GetInfoQte() { return m_infoQte; }
    const CInfoQte& GetInfoQte() const { return m_infoQte; }
    CResBlocMod* GetBloc() const { return m_pBloc; }
    CResBlocSymbMod* GetSymbBloc() const { return m_pSymbBloc; }
    const ModcorResult* GetResHeader() const { return m_pResHeader; }
    const ModcorCaractResult* GetResCaracts() const { return m_pResCaracts; }
    WORD GetModVis() const;
    void SetAccFlag(DWORD flag) { m_bAccFlag = flag; }
    DWORD GetAccFlag() const { return m_bAccFlag; }
    // Index of a text in the model's pool (appended when absent), and the text of an index.
    int PoolIndex(LPCSTR texte) { return m_pool.Interner(texte); }
    LPCSTR PoolText(int index) const { return m_pool.Texte(index); }
    void SetHierPrefix(LPCSTR prefixe) { m_strHierPrefix = prefixe; }
    const CString& GetHierPrefix() const { return m_strHierPrefix; }

protected:
    const ExtModelState* Etat() const;
    const ExtModelHeader* Entete() const;
    // The logic rule records of the state's choices, the known states and an earlier result.
    void StateChoiceRules(const CaractTable& caracts);
    void StateAccessoryRules();
    void KnownStateRules(const CaractTable& caracts);
    void EarlierResultRules(const CaractTable& caracts);
    void NumericRule(WORD id, WORD op, LPCSTR texte);
    // The records of one group of standard attribute values.
    void CaractRules(WORD id, const CWordArray& ids, WORD mode, WORD sorte);
    void FreeResults();
    void CopyResult(const ModcorResult& res, bool references);
    void ShowRefusal();

    CString m_strCode;
    CString m_strHierPrefix;
    HWND m_hWndParent = NULL;
    DWORD m_bSymbolRef = 0;
    DWORD m_bFirst = 0;
    DWORD m_bShowDialog = 0;
    DWORD m_bShowQuantity = 0;
    DWORD m_bResultRead = 0;
    WORD m_nModelId = 0;
    WORD m_nSymbVariant = 0;
    CString m_strName;
    CString m_strNomFonc;
    CExtModelSession* m_pSession;
    CModExtModel* m_pPrevModel;
    CResBlocMod* m_pBloc = NULL;
    CResBlocSymbMod* m_pSymbBloc = NULL;
    CTextPool m_pool;
    CListeReglesLogiques m_logicRules;
    CInfoQte m_infoQte;
    DWORD m_nNextAcc = 0;
    DWORD m_hCatSession = 0;
    CString m_strModelCode;
    DWORD m_bHasDefaults = 0;
    ModcorResult* m_pResHeader = NULL;
    ModcorCaractResult* m_pResCaracts = NULL;
    ModcorAccState* m_pResAccs = NULL;
    ModcorRefEntry* m_pResRefs = NULL;
    CRegles m_regles;
    CListeEtats m_choiceFlags;
    DWORD m_bAccFlag = 0;
};

class CModExtSymbModel : public CModExtModel {
public:
    using CModExtModel::CModExtModel;

    WORD InitEpm(DWORD hSession, LPCSTR nom, WORD variante, LPCSTR codeSymbole, LPCSTR prefixe) override;
    WORD InitAcm(DWORD hSession, LPCSTR codeParent, char lettre, LPCSTR nom) override;
    BOOL AddModelRules() override;
    BOOL ApplyAttributes(const ExtModelState* etat) override;
    BOOL IsDialogVisible() const override;
    int GetCaracts(CaractTable& t) const override;
    WORD GetCaractMarker(WORD id) const override;
    int GetAccessories(AccTable& t) const override;
    WORD GetModelKind() const override;
    BOOL IsSymbolRef() const override;
    DWORD GetSymbolRefFlag() const override { return 0; }
    void LoadCalcVars() override;
    void LoadCaractStates() override;
    BOOL GetAccInfo(char lettre, WORD& modele, WORD& mot12, DWORD& minimum, DWORD& maximum, DWORD& troisieme,
                    WORD& mode) const override;
    void GetRuleProgram(CProgrammeRegles& programme) const override;
    BOOL InitQuantity(const ExtModelEntry* entree) override;
    BOOL GetText40(CString& texte) const override;
    BOOL GetText36(CString& texte) const override;
    BOOL GetCaractComments(CWordArray& ids, CStringArray& commentaires) const override;
    BOOL GetModCode(CString& code) const override;
    int GetCaractParams(CWordArray& ids, CWordArray& words2, CWordArray& p1, CWordArray& p2, CWordArray& p3,
                        CWordArray& p4, CWordArray& p5) const override;
    int GetCaractValues(WORD id, CWordArray& valeurs, CWordArray& flags, CStringArray& textes) const override;
    int GetListA(CWordArray& index, CWordArray& kinds, CStringArray& textes) const override;
    int GetListB(CWordArray& index, CWordArray& kinds, CStringArray& textes) const override;
    int GetListAParams(CWordArray& index, CWordArray& p1, CWordArray& p2, CWordArray& p3, CWordArray& p4,
                       CWordArray& p5) const override;
    int GetAccParams(CString& lettres, CWordArray& p1, CWordArray& p2, CWordArray& p3,
                     CWordArray& p4) const override;
    int GetCombiCount() const override;
    BOOL GetCombiTables(WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix, const BYTE*& refs,
                        LPCSTR& pool) const override;
    int GetRefCount() const override;
    int GetRefs(int max, RefRecord* records) const override;
    void GetHierInfo(WORD& mot, DWORD& valeur) const override;
    void GetTitle(WORD& mot, CString& texte) const override;
    BOOL GetModRefInfo(DWORD& v1, DWORD& v2, DWORD& v3) const override;
    int GetListE(CWordArray& ids, CStringArray& noms) const override;
    int GetCaractValuesEx(WORD id, CWordArray& valeurs, CWordArray& mots, CStringArray& textes,
                          CStringArray& textes2) const override;

    BOOL IsMarked() const { return m_pSymbBloc && m_pSymbBloc->IsMarked(); }
};
