// The elements of an AS-i network: an element with its type, profile, stored currents and
// catalogue choice (CAsiData); an element of a project's hardware part with its black-cable
// flag, segment and address, which computes its own current (CAsiDataMat); and a hardware
// element as the hardware view shows it, with its channels and text block (CAsiDataVueMat).
#pragma once

#include "framework/network_objects.h"

// Element type codes.
enum : WORD {
    kTypeEsclave = 3, kTypeAsiTiers = 4, kTypeRallonge = 5, kTypeConnecteur = 6, kTypeRepActif = 7,
    kTypeNonAsi = 8, kTypeNonAsiTiers = 9, kTypeMaitre = 10, kTypeRepeteur = 11, kTypeAlim = 12,
    kTypeModule = 13, kTypeDivers = 14,
};

class CAsiData : public CBasicData {
    DECLARE_SERIAL(CAsiData)
public:
    CAsiData();
    explicit CAsiData(WORD type);
    explicit CAsiData(const CBasicData* source);
    ~CAsiData() override = default;

    void Serialize(CArchive& ar) override;
    CBasicData* Cloner(BOOL copy) const override;
    void GetFamille(CString& text) const override;
    LONG SetChoix(CObjetInterface* choice, BOOL destroy) override;
    virtual LONG GetCourant(BOOL aux) const { return aux ? m_nCourantAux : m_nCourantAsi; }
    virtual WORD ModifierChoixProfil(LPARAM context, LONG& result, WORD flag);

    void SetCourants(LPCTSTR asi, LPCTSTR aux);
    CString GetProfil() const { return m_strProfil; }
    void SetFamilleConnexion();
    void RestaurerFamille();
    CString GetFamillePrecedente() const { return m_strFamillePrecedente; }
    void SetFamillePrecedente(LPCTSTR text) { m_strFamillePrecedente = text ? text : ""; }
    DWORD GetMarque() const { return m_dwMarque; }
    void SetMarque(DWORD mark) { m_dwMarque = mark; }
    CString GetAnnexe() const { return m_strAnnexe; }
    void SetAnnexe(LPCTSTR text) { m_strAnnexe = text ? text : ""; }
    BOOL GetReferences(CStringArray& texts) const;
    BOOL GetTextesReferences(CStringArray& texts) const;
    BOOL GetDesignation(CString& text) const;
    void GetNomSymbole(CString& text) const;
    BOOL EstAdressageAB() const;
    BOOL EstProfilAnalogique() const;
    BOOL EstMoniteurSecurite() const;
    BOOL EstProduitSecurite() const;
    WORD GetVersionProduit() const;
    // The value text of a characteristic named in the catalogue information; FALSE when
    // the element has no maker choice or the product no such value.
    BOOL GetValeurCaract(LPCTSTR name, CString& value) const;

    LONG m_nCourantAsi = 0;
    LONG m_nCourantAux = 0;
    CString m_strProfil;
    LONG m_nPositionTopo = -1;
    CString m_strFamillePrecedente;
    DWORD m_dwMarque = 0;
    CString m_strAnnexe;

protected:
    BOOL lireProfil();
};

class CAsiDataMat : public CAsiData {
    DECLARE_SERIAL(CAsiDataMat)
public:
    CAsiDataMat();
    explicit CAsiDataMat(WORD type);
    explicit CAsiDataMat(const CBasicData* source);
    ~CAsiDataMat() override = default;

    void Serialize(CArchive& ar) override;
    LONG GetCourant(BOOL ignored) const override;
    LONG GetCourantConso(double factor) const;
    BOOL IsEsclave() const { return m_nType == kTypeEsclave || m_nType == kTypeAsiTiers || m_nType == kTypeRepActif; }
    BOOL CalculerFilNoir() const;
    // Whether the element may take its current from the black auxiliary cable: a
    // third-party slave with an auxiliary current, a slave or an active repeater whose
    // product gives a "CONSO_FIL_NOIR" value.
    BOOL AlimentableFilNoir() const;
    CString GetAdresse() const { return m_strAdresse; }

    BOOL m_bFilNoir = FALSE;
    LONG m_nSegment = 1;
    CString m_strAdresse;

private:
    // Types whose current comes from the product's characteristics.
    BOOL courantDuProduit() const;
};

class CAsiDataVueMat : public CAsiDataMat {
    DECLARE_SERIAL(CAsiDataVueMat)
public:
    CAsiDataVueMat();
    // A hardware view element made from another element (its channels counted again).
    explicit CAsiDataVueMat(const CBasicData* source);
    ~CAsiDataVueMat() override = default;

    void Serialize(CArchive& ar) override;
    LONG SetChoix(CObjetInterface* choice, BOOL destroy) override;
    BOOL GetImage(int kind, UINT& id) override;
    LONG MajNbVoies();
    LONG CalculerNbVoies() const;
    // What every element's text block takes from the settings: the catalogue-information
    // file's connector model (whose part numbers the text leaves out) and catalogue code,
    // and the two patterns of the second line from the resources. Reading them is three
    // profile reads and two resource lookups; a fill reads them once for all its elements.
    struct ReglagesTexte {
        WORD connecteur = 0;
        CString catalogue;
        CString ligneLibelle, ligneLibelleAdresse;  // the second line's patterns (%1 label, %2 address)
        static ReglagesTexte Lire();
    };
    // The text block: the part numbers (the connector model's left out, but the first),
    // then the label and, for a slave, the address. Without settings it reads them.
    void MajTexteVue();
    void MajTexteVue(const ReglagesTexte& settings);
    void Dessiner(CDC* dc, const CRect& rect, BOOL selection);

    LONG m_nNbVoies = 0;
    CString m_strTexteVue;
};
