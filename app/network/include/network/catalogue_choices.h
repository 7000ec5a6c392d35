// The catalogue choices of network elements: a configured product of a maker catalogue
// (with or without standard attributes), a part number of the user's additional catalogue,
// and the two small interface objects (costing unit, multimedia object). Their data part
// is the catalogue's records taken over whole: packed fixed-size records, fixed-size
// zero-terminated texts, little-endian numbers, read and written byte for byte.
#pragma once

#include "framework/network_objects.h"

// Record sizes of a maker choice's seven lists, in the order of their counts.
constexpr int kTailleHierarchie = 44;
constexpr int kTailleVariable = 52;
constexpr int kTailleModele = 64;
constexpr int kTailleCaract = 82;
constexpr int kTailleAccessoire = 72;
constexpr int kTailleModelePiece = 100;
constexpr int kTailleSeptieme = 106;
constexpr int kTailleInfoModele = 100;
// Fields of the model information: the functional name (8 characters), and how the
// consultation that made the choice showed the quantity (1370 to 1375).
constexpr int kInfoNomFonctionnel = 18;
constexpr int kInfoVisibiliteQuantite = 26;
constexpr int kTailleAttributStandard = 68;

// Kinds of part numbers of a part-model record.
constexpr WORD kRefCommerciale = 1310;
constexpr WORD kRefSymbole = 1311;
constexpr WORD kRefCoherence = 1313;
constexpr WORD kValeurSymbole = 1302;

// A product configured in a maker catalogue. Its class tag is " CST.1".
class CChoixConstructeur : public CChoixCatalogue {
    DECLARE_SERIAL(CChoixConstructeur)
public:
    enum Liste { Hierarchies, Variables, Modeles, Caracts, Accessoires, ModelesPieces, Septieme, NbListes };
    static const int kTailles[NbListes];

    CChoixConstructeur();
    CChoixConstructeur(DWORD key, LPCTSTR classTag);
    CChoixConstructeur(const CChoixConstructeur& source);
    ~CChoixConstructeur() override;

    void Serialize(CArchive& ar) override;
    void AfficherProprietes(CListHier* list, WORD parent) const override;
    BOOL EstIdentique(const CObjetInterface* other, DWORD flags, CString* reason) const override;
    void SerializeDonnees(CArchive& ar, CRequeteInfos* record) override;
    DWORD GetTailleDonnees() const override;

    CChoixCatalogue* Dupliquer(BOOL copy) const override;
    BOOL EstChoixConstructeur() const override { return TRUE; }
    WORD GetNumeroModele() const override;
    void GetNomModele(CString& out) const override;
    void GetCodeCatalogue(CString& out) const override;
    void GetNomCatalogue(CString& out) const override;
    LONG GetQuantite() const override;
    LONG RamenerALUnite() override;
    void SetNomFonctionnel(LPCTSTR name) override;
    int GetTextesReferences(CStringArray& texts, WORD language) const override;
    int GetReferences(CStringArray& partNumbers, CStringArray& labels, CDWordArray& quantities,
                      CDWordArray& batchQuantities) const override;
    int GetReferencesSymboles(CStringArray& partNumbers, CStringArray& labels, CStringArray& thirds,
                              char level) const override;
    virtual short GetNbModelesPieces() const { return m_nNb[ModelesPieces]; }

    BOOL GetValeurCaract(WORD caract, CString& value, WORD& valueIndex, WORD model = 0) const;
    BOOL GetHierarchieModele(WORD model, CString& out) const;
    void AllouerTableaux(short hierarchies, short variables, short models, short caracts, short accessories,
                         short partModels, short seventh);

    // A list's count (0 below 1) and its records.
    int Nombre(Liste list) const { return m_pListes[list] && m_nNb[list] > 0 ? m_nNb[list] : 0; }
    BYTE* Enregistrement(Liste list, int index) const;

    short m_nNb[NbListes] = {};
    BYTE m_infoModele[kTailleInfoModele] = {};
    BYTE* m_pListes[NbListes] = {};

protected:
    void serializeMaker(CArchive& ar);
    BOOL memeConstructeur(const CChoixConstructeur& other, DWORD flags) const;
    void libererListes();
};

// A maker choice with standard attributes. Its class tag is " CST;STD.1".
class CChoixConstStandard : public CChoixConstructeur {
    DECLARE_SERIAL(CChoixConstStandard)
public:
    CChoixConstStandard();
    CChoixConstStandard(const CChoixConstStandard& source);
    explicit CChoixConstStandard(const CChoixConstructeur& maker);
    ~CChoixConstStandard() override;

    void Serialize(CArchive& ar) override;
    void RemplirRequete(CRequeteInfos* record) const override { CChoixConstructeur::RemplirRequete(record); }
    void AfficherProprietes(CListHier* list, WORD parent) const override;
    BOOL EstIdentique(const CObjetInterface* other, DWORD flags, CString* reason) const override;
    void SerializeDonnees(CArchive& ar, CRequeteInfos* record) override;
    DWORD GetTailleDonnees() const override;
    CChoixCatalogue* Dupliquer(BOOL copy) const override;

    virtual int FiltrerAttributsStandards(LPCTSTR familyPrefix, const CStringArray* excluded);
    virtual int ExtraireAttributsStandards(BYTE** out, LPCTSTR familyPrefix, const CStringArray* excluded) const;
    void AllouerTableaux(short hierarchies, short variables, short models, short caracts, short accessories,
                         short partModels, short seventh, short attributes);

    int NombreAttributs() const;
    BYTE m_blocStandard[16] = {};   // eight counts; the last is the number of attributes
    BYTE* m_pAttributs = nullptr;

private:
    void serializeStandard(CArchive& ar);
};

// A part number of the user's additional catalogue. Its class tag is " AddREF.1".
class CChoixAdditionnel : public CChoixCatalogue {
    DECLARE_SERIAL(CChoixAdditionnel)
public:
    static constexpr int kMaxHierarchies = 16;

    CChoixAdditionnel();
    CChoixAdditionnel(const CChoixAdditionnel& source);
    ~CChoixAdditionnel() override = default;

    void Serialize(CArchive& ar) override;
    void AfficherProprietes(CListHier* list, WORD parent) const override;
    BOOL EstIdentique(const CObjetInterface* other, DWORD flags, CString* reason) const override;
    void SerializeDonnees(CArchive& ar, CRequeteInfos* record) override;
    DWORD GetTailleDonnees() const override;

    CChoixCatalogue* Dupliquer(BOOL copy) const override;
    WORD Modifier(LPARAM value) override;
    void GetNomModele(CString& out) const override;
    void GetCodeCatalogue(CString& out) const override;
    void GetNomCatalogue(CString& out) const override;
    LONG GetQuantite() const override;
    LONG RamenerALUnite() override;
    void SetNomFonctionnel(LPCTSTR name) override;
    int GetReferences(CStringArray& partNumbers, CStringArray& labels, CDWordArray& quantities,
                      CDWordArray& batchQuantities) const override;
    int GetListeReferences(CStringArray& partNumbers) const override;
    LONG LireDonneesArticle(LPARAM first, LPARAM second) override;
    void EcrireXml(LPVOID document, LPVOID parent) const override;
    BOOL IsAdditionnel() const override { return TRUE; }

    LONG MettreAJourDonneeArticle(LPARAM first, LPARAM second);
    BOOL GetDonneeArticle(WORD item, CString& value);

    void SetQuantite(LONG quantity);
    WORD GetQuantiteLot() const;
    CString Texte(int offset, int width) const;   // a text field of the 116-byte block
    void SetTexte(int offset, int width, LPCTSTR text);

    WORD m_nNbHierarchies = 0;
    BYTE m_blocCatalogue[50] = {};    // code char[4], name char[44], word
    BYTE m_blocQuantite[24] = {};     // quantity, reserved[8], functional name char[8], reserved[4]
    BYTE m_blocReference[116] = {};   // per lot, maker code[4], maker name[32], part number[18], label[60]
    char m_szHierarchie[kMaxHierarchies][32] = {};
};

// A costing unit and a multimedia object: interface objects without a data part.
class CUniteChiffrage : public CObjetInterface {
    DECLARE_SERIAL(CUniteChiffrage)
public:
    CUniteChiffrage() = default;
    CUniteChiffrage(const CUniteChiffrage& source) : CObjetInterface(source) {}
    static LPCTSTR GetTagClasse() { return "#UniteChiffrage.1"; }
    void Serialize(CArchive& ar) override;
    void SerializeDonnees(CArchive&, CRequeteInfos*) override {}
};

class CMultimedia : public CObjetInterface {
    DECLARE_SERIAL(CMultimedia)
public:
    CMultimedia() = default;
    CMultimedia(const CMultimedia& source) : CObjetInterface(source) {}
    static LPCTSTR GetTagClasse() { return "#Multimedia.1"; }
    void Serialize(CArchive& ar) override;
    void SerializeDonnees(CArchive&, CRequeteInfos*) override {}
};
