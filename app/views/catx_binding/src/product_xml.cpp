// The product document of the catalogue choices: each record list is a table of fields
// (attribute, kind, offset), which the writer turns into attributes and the reader back
// into the packed records.
#include "views/product_xml.h"

#include "catx/xml_dom.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"
#include "record_fields.h"
#include "views/catalogue_calls.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

using network::champ16;
using network::champ32;
using network::champTexte;
using network::poser16;
using network::poser32;

namespace {

struct Code {
    WORD code;
    const char* mot;
};
using Codes = std::vector<Code>;

const Codes kVisibilites = {{1370, "VIS_QTY_NAMEFONC"}, {1371, "VIS_QTY"},      {1372, "VIS_NAMEFONC_QTY"},
                            {1373, "VIS_NAMEFONC"},     {1374, "VIS_QTY_FIXED"}, {1375, "VIS_NAMEFONC_FIXED"}};
const Codes kTypesVariable = {{1390, "GLOBAL"}, {1391, "LOCAL"}};
const Codes kTypesQuantite = {{1220, "INT"}, {1221, "REAL"}};
const Codes kDependances = {{1360, "HERIT"}, {1361, "INDEP"}, {1362, "DEP"}};
const Codes kNiveaux = {{1350, "DETAIL"}, {1351, "STD"}, {1352, "ESTIMA"}};
const Codes kVisibilitesBoite = {{1240, "VIS"}, {1241, "INVIS"}};
const Codes kTypesModele = {{1230, "GEN"}, {1231, "COH"}, {1232, "TDC"}, {1233, "REF_COM"}, {1234, "REF_SYMB"}};
const Codes kChoix = {{1330, "PROPOSED"}, {1332, "OBLIGED"},    {1333, "BANNED"},
                      {1334, "BANNED_SUP"}, {1335, "BANNED_INF"}, {1336, "LIMITS"}};
const Codes kIndex = {{0, "LOBYTE"}, {1, "HIBYTE"}};
const Codes kTypesValeur = {{1300, "LIST"}, {1301, "FREE"}, {1302, "LIST_SYMB"}};
const Codes kChoixAccessoire = {{1330, "PROPOSED"}, {1331, "NO_PROPOSED"}, {1332, "OBLIGED"}, {1333, "BANNED"}};
const Codes kTypesPiece = {{1310, "COM"}, {1311, "SYMB"}, {1313, "MOD"}};

constexpr WORD kLimites = 1336;
constexpr int kChoixAccessoires = 20;
constexpr int kMaxElements = 32767;

void attribut(CXmlDom& dom, const char* name, LPCTSTR value) { dom.SetAttribute(name, value); }

const char* motDe(const Codes& codes, WORD code) {
    for (const Code& c : codes)
        if (c.code == code) return c.mot;
    return nullptr;
}

WORD codeDe(const Codes& codes, const CString& mot) {
    for (const Code& c : codes)
        if (mot == c.mot) return c.code;
    return 0;
}

// A text cut to its field's width; the rest of the field is zeros.
void poserCoupe(BYTE* record, int offset, int width, const CString& text) {
    std::memset(record + offset, 0, width);
    std::memcpy(record + offset, (LPCTSTR)text, std::min(text.GetLength(), width));
}

struct Champ {
    enum Genre { Texte, Mot, Long, Code } genre;
    const char* attribut;
    int offset;
    int largeur = 0;               // a text's width
    const Codes* codes = nullptr;  // a coded word's table
    bool avecLimites = false;      // stands only when the record's choice is "LIMITS"
};

const std::vector<Champ> kHierarchie = {{Champ::Texte, "name", 0, 32}, {Champ::Texte, "techCode", 32, 12}};
const std::vector<Champ> kInfoModele = {
    {Champ::Texte, "dbmsVersion", 0, 8},       {Champ::Texte, "catCode", 8, 4},
    {Champ::Mot, "versionYear", 12},           {Champ::Mot, "versionMonth", 14},
    {Champ::Mot, "versionDay", 16},            {Champ::Texte, "functionalName", 18, 8},
    {Champ::Code, "qtyVisibility", 26, 0, &kVisibilites}, {Champ::Texte, "functionalPrefix", 28, 4},
    {Champ::Texte, "catName", 32, 32},         {Champ::Texte, "groupCode", 64, 4},
    {Champ::Texte, "groupName", 68, 32}};
const std::vector<Champ> kVariable = {{Champ::Mot, "id", 0},         {Champ::Long, "valBefore", 2},
                                      {Champ::Long, "valAfter", 6},  {Champ::Long, "valMin", 10},
                                      {Champ::Long, "valMax", 14},   {Champ::Texte, "name", 18, 32},
                                      {Champ::Code, "varCalcType", 50, 0, &kTypesVariable}};
const std::vector<Champ> kModele = {
    {Champ::Texte, "internalHierarchy", 0, 10}, {Champ::Mot, "internalId", 10},
    {Champ::Long, "quantity", 12},              {Champ::Code, "quantityType", 16, 0, &kTypesQuantite},
    {Champ::Long, "quantityInherit", 18},       {Champ::Mot, "quantityUnit", 22},
    {Champ::Code, "quantityDependency", 24, 0, &kDependances}, {Champ::Texte, "name", 26, 32},
    {Champ::Code, "viewLevel", 58, 0, &kNiveaux}, {Champ::Code, "dboxVis", 60, 0, &kVisibilitesBoite},
    {Champ::Code, "type", 62, 0, &kTypesModele}};
const std::vector<Champ> kCaract = {{Champ::Texte, "internalHierarchy", 0, 10}, {Champ::Mot, "id", 10},
                                    {Champ::Code, "choice", 12, 0, &kChoix},    {Champ::Code, "valIndex", 16, 0, &kIndex, true},
                                    {Champ::Code, "valType", 14, 0, &kTypesValeur}, {Champ::Texte, "value", 18, 32},
                                    {Champ::Texte, "name", 50, 32}};
const std::vector<Champ> kAccessoire = {{Champ::Texte, "internalHierarchy", 0, 10}, {Champ::Texte, "accCode", 10, 22}};
const std::vector<Champ> kModelePiece = {{Champ::Texte, "internalHierarchy", 0, 10}, {Champ::Long, "globalQuantity", 10},
                                         {Champ::Mot, "multQuantity", 14},         {Champ::Mot, "batchQuantity", 16},
                                         {Champ::Code, "type", 18, 0, &kTypesPiece}, {Champ::Texte, "code", 20, 20}};

// The characteristic's choice stands at 12, before its value index.
bool absent(const Champ& champ, const BYTE* record) { return champ.avecLimites && champ16(record, 12) != kLimites; }

void ecrireChamps(CXmlDom& dom, const std::vector<Champ>& champs, const BYTE* record) {
    CString text;
    for (const Champ& champ : champs) {
        if (absent(champ, record)) continue;
        switch (champ.genre) {
        case Champ::Texte: attribut(dom, champ.attribut, champTexte(record, champ.offset, champ.largeur)); break;
        case Champ::Mot:
            text.Format("%u", unsigned(champ16(record, champ.offset)));
            attribut(dom, champ.attribut, text);
            break;
        case Champ::Long:
            text.Format("%ld", long(LONG(champ32(record, champ.offset))));
            attribut(dom, champ.attribut, text);
            break;
        case Champ::Code:
            if (const char* mot = motDe(*champ.codes, champ16(record, champ.offset))) attribut(dom, champ.attribut, mot);
            break;
        }
    }
}

void lireChamps(CXmlDom& dom, const std::vector<Champ>& champs, BYTE* record) {
    for (const Champ& champ : champs) {
        const CString value = absent(champ, record) ? CString() : dom.GetAttribute(champ.attribut);
        switch (champ.genre) {
        case Champ::Texte: poserCoupe(record, champ.offset, champ.largeur, value); break;
        case Champ::Mot: poser16(record, champ.offset, WORD(std::strtoul(value, nullptr, 10))); break;
        case Champ::Long: poser32(record, champ.offset, DWORD(std::strtol(value, nullptr, 10))); break;
        case Champ::Code: poser16(record, champ.offset, codeDe(*champ.codes, value)); break;
        }
    }
}

// ---- writing ----

// A new last child of the cursor's node, which becomes the cursor.
void enfant(CXmlDom& dom, const char* tag) {
    dom.AddElement(tag);
    dom.GoLastChild();
}

// An element's text with the line feed the product documents put after a text.
void texte(CXmlDom& dom, const CString& text) { dom.SetText(text + "\n"); }

void element(CXmlDom& dom, const char* tag, const std::function<void()>& remplir) {
    enfant(dom, tag);
    remplir();
    dom.GoParent();
}

void ecrireListe(CXmlDom& dom, const char* liste, const char* tag, const CChoixConstructeur& choix,
                 CChoixConstructeur::Liste l, const std::vector<Champ>& champs,
                 const std::function<void(const BYTE*)>& suite = nullptr) {
    element(dom, liste, [&] {
        for (int i = 0; i < choix.Nombre(l); ++i)
            element(dom, tag, [&] {
                const BYTE* record = choix.Enregistrement(l, i);
                ecrireChamps(dom, champs, record);
                if (suite) suite(record);
            });
    });
}

// An article data item of a part number: its 16-bit number, or `defaut` when it cannot be read.
LONG donneeArticle(const CString& catalogue, const CString& article, const CString& fabricant,
                   const CString& reference, SHORT item, LONG defaut) {
    alignas(8) BYTE valeur[512] = {};
    if (views::Catalogue().ArtGetRefOneData(catalogue, article, fabricant, reference, item, valeur) != 0) return defaut;
    LONG number = 0;
    std::memcpy(&number, valeur, sizeof number);
    return number;
}

CString nombre(LONG value) {
    CString text;
    text.Format("%ld", long(value));
    return text;
}

void entete(CXmlDom& dom, const ProduitXml& produit) {
    dom.AddElement("product");
    dom.GoLastChild();
    attribut(dom, "functionalName", produit.nomFonctionnel);
    attribut(dom, "productId", "P" + nombre(produit.numero));
}

// One item of the parts list.
struct Piece {
    CString type, sousType, reference, description, lot, fabricant, codeFabricant;
    bool commerciale;
    bool descriptionCData;   // the maker's part text as CDATA, the additional label as text
};

void ecrirePiece(CXmlDom& dom, const Piece& piece, LONG quantite, LONG indivisible, const ProduitXml& produit) {
    element(dom, "partNumberItem", [&] {
        element(dom, "partNumber", [&] {
            attribut(dom, "type", piece.type);
            if (piece.commerciale) attribut(dom, "subtype", piece.sousType);
            texte(dom, piece.reference);
        });
        if (piece.commerciale)
            element(dom, "partDescription", [&] {
                attribut(dom, "xml:lang", produit.langue);
                if (piece.descriptionCData)
                    dom.AddCData(piece.description);
                else
                    texte(dom, piece.description);
            });
        const std::pair<const char*, CString> quantites[] = {
            {"needed", nombre(quantite)}, {"indivisible", nombre(indivisible)}, {"batch", piece.lot}};
        for (const auto& quantite : quantites)
            element(dom, "partQuantity", [&] {
                attribut(dom, "type", quantite.first);
                texte(dom, quantite.second);
            });
        element(dom, "partManufacturer", [&] {
            if (!piece.commerciale) return;
            texte(dom, piece.fabricant);
            attribut(dom, "code", piece.codeFabricant);
        });
    });
}

// ---- reading ----

// The cursor's node, to tell a move from a cursor that stayed where it was.
struct Curseur : CXmlDom {
    static IXMLDOMNode* courant(CXmlDom& dom) { return dom.*(&Curseur::m_pCurrent); }
};

bool bouger(CXmlDom& dom, void (CXmlDom::*mouvement)()) {
    IXMLDOMNode* avant = Curseur::courant(dom);
    (dom.*mouvement)();
    return Curseur::courant(dom) != avant;
}

// Visits each child element `tag` of the cursor's element in order; `visiter` leaves the
// cursor where it found it. The cursor ends on the element again.
void pourChaqueEnfant(CXmlDom& dom, const char* tag, const std::function<void()>& visiter) {
    if (!bouger(dom, &CXmlDom::GoFirstChild)) return;
    do {
        if (dom.GetTagName() == tag) visiter();
    } while (bouger(dom, &CXmlDom::GoNextSibling));
    dom.GoParent();
}

int compterEnfants(CXmlDom& dom, const char* tag) {
    int count = 0;
    pourChaqueEnfant(dom, tag, [&] { ++count; });
    return count;
}

// Runs `visiter` on the first child element `tag` (the cursor back on the element after).
void dansEnfant(CXmlDom& dom, const char* tag, const std::function<void()>& visiter) {
    bool fait = false;
    pourChaqueEnfant(dom, tag, [&] {
        if (!fait) visiter();
        fait = true;
    });
}

CString sansSautDeLigne(CString text) {
    if (!text.IsEmpty() && text[text.GetLength() - 1] == '\n') text = text.Left(text.GetLength() - 1);
    return text;
}

// The records of one list: new blocks of the number found (none beyond 32,767), cleared and
// filled in element order.
void lireListe(CXmlDom& dom, const char* liste, const char* tag, CChoixConstructeur& choix, CChoixConstructeur::Liste l,
               const std::vector<Champ>& champs, const std::function<void(BYTE*)>& suite = nullptr) {
    dansEnfant(dom, liste, [&] {
        const int count = compterEnfants(dom, tag);
        if (count > kMaxElements || count == 0) return;
        choix.m_pListes[l] = new BYTE[size_t(count) * CChoixConstructeur::kTailles[l]]();
        choix.m_nNb[l] = short(count);
        int i = 0;
        pourChaqueEnfant(dom, tag, [&] {
            BYTE* record = choix.Enregistrement(l, i++);
            lireChamps(dom, champs, record);
            if (suite) suite(record);
        });
    });
}

}  // namespace

void EcrireProduitXml(const CChoixConstructeur& choix, CXmlDom& dom, const ProduitXml& produit) {
    entete(dom, produit);
    element(dom, "productDescription", [&] {
        attribut(dom, "xml:lang", produit.langue);
        texte(dom, produit.description);
    });
    element(dom, "productStructure", [&] {
        attribut(dom, "type", "CSTR");
        element(dom, "productHeader", [&] {
            if (choix.Nombre(CChoixConstructeur::Hierarchies) > 0)
                ecrireListe(dom, "externalHierarchy", "hierarchy", choix, CChoixConstructeur::Hierarchies, kHierarchie);
            element(dom, "modelInfo", [&] { ecrireChamps(dom, kInfoModele, choix.m_infoModele); });
            ecrireListe(dom, "varCalcsList", "varCalc", choix, CChoixConstructeur::Variables, kVariable);
        });
        ecrireListe(dom, "productModelsList", "productModel", choix, CChoixConstructeur::Modeles, kModele);
        ecrireListe(dom, "caracteristicsList", "caracteristic", choix, CChoixConstructeur::Caracts, kCaract);
        ecrireListe(dom, "accessoriesList", "accessorie", choix, CChoixConstructeur::Accessoires, kAccessoire,
                    [&](const BYTE* record) {
                        const int models = std::min(choix.Nombre(CChoixConstructeur::Modeles), kChoixAccessoires);
                        for (int k = 0; k < models; ++k)
                            element(dom, "accChoice", [&] {
                                CString index;
                                index.Format("%u", unsigned(k));
                                attribut(dom, "index", index);
                                const char* mot = motDe(kChoixAccessoire, champ16(record, 32 + 2 * k));
                                attribut(dom, "value", mot ? mot : "NO_PROPOSED");
                            });
                    });
        ecrireListe(dom, "partModelsList", "partModel", choix, CChoixConstructeur::ModelesPieces, kModelePiece,
                    [&](const BYTE* record) {
                        attribut(dom, "xml:lang", produit.langue);
                        texte(dom, champTexte(record, 40, 60));
                    });
    });
    const CString groupe = champTexte(choix.m_infoModele, 64, 4), nomGroupe = champTexte(choix.m_infoModele, 68, 32);
    CTacheCatalogue garde;
    element(dom, "partsList", [&] {
        for (int i = 0; i < choix.Nombre(CChoixConstructeur::ModelesPieces); ++i) {
            const BYTE* record = choix.Enregistrement(CChoixConstructeur::ModelesPieces, i);
            const WORD type = champ16(record, 18);
            Piece piece;
            piece.commerciale = type == kRefCommerciale;
            piece.descriptionCData = true;
            piece.type = piece.commerciale ? "COM" : type == kRefSymbole ? "SYM" : "OTH";
            piece.reference = champTexte(record, 20, 20);
            piece.description = champTexte(record, 40, 60);
            piece.lot = nombre(champ16(record, 16));
            piece.fabricant = nomGroupe;
            piece.codeFabricant = groupe;
            if (piece.commerciale)
                piece.sousType =
                    nombre(donneeArticle(groupe, produit.codeCatalogueArticle, groupe, piece.reference, 150, 0));
            const LONG indivisible =
                donneeArticle(groupe, produit.codeCatalogueArticle, groupe, piece.reference, 20, 1);
            ecrirePiece(dom, piece, choix.GetQuantite(), indivisible, produit);
        }
    });
}

void EcrireProduitXml(const CChoixAdditionnel& choix, CXmlDom& dom, const ProduitXml& produit) {
    entete(dom, produit);
    element(dom, "productDescription", [&] {
        attribut(dom, "xml:lang", produit.langue);
        dom.AddCData(produit.description);
    });
    CString catalogue;
    choix.GetCodeCatalogue(catalogue);
    Piece piece;
    piece.commerciale = true;
    piece.descriptionCData = false;
    piece.type = "COM";
    piece.codeFabricant = choix.Texte(2, 4);
    piece.fabricant = choix.Texte(6, 32);
    piece.reference = choix.Texte(38, 18);
    piece.description = choix.Texte(56, 60);
    piece.lot = nombre(choix.GetQuantiteLot());
    {
        CTacheCatalogue garde;
        piece.sousType =
            nombre(donneeArticle(catalogue, produit.codeCatalogueArticle, piece.codeFabricant, piece.reference, 150, 0));
    }
    element(dom, "partsList", [&] { ecrirePiece(dom, piece, choix.GetQuantite(), 1, produit); });
}

void LireProduitXml(CChoixConstructeur& choix, CXmlDom& dom, ProduitXml& produit) {
    dom.GoRoot();
    CString id = dom.GetAttribute("productId");
    produit.numero = id.Left(1) == "P" ? std::strtol((LPCTSTR)id + 1, nullptr, 10) : 0;
    produit.nomFonctionnel = dom.GetAttribute("functionalName");
    produit.description.Empty();
    dansEnfant(dom, "productDescription", [&] { produit.description = sansSautDeLigne(dom.GetText()); });
    choix.AllouerTableaux(0, 0, 0, 0, 0, 0, 0);
    std::memset(choix.m_nNb, 0, sizeof choix.m_nNb);
    std::memset(choix.m_infoModele, 0, sizeof choix.m_infoModele);
    dansEnfant(dom, "productStructure", [&] {
        dansEnfant(dom, "productHeader", [&] {
            lireListe(dom, "externalHierarchy", "hierarchy", choix, CChoixConstructeur::Hierarchies, kHierarchie);
            dansEnfant(dom, "modelInfo", [&] { lireChamps(dom, kInfoModele, choix.m_infoModele); });
            lireListe(dom, "varCalcsList", "varCalc", choix, CChoixConstructeur::Variables, kVariable);
        });
        lireListe(dom, "productModelsList", "productModel", choix, CChoixConstructeur::Modeles, kModele);
        lireListe(dom, "caracteristicsList", "caracteristic", choix, CChoixConstructeur::Caracts, kCaract);
        lireListe(dom, "accessoriesList", "accessorie", choix, CChoixConstructeur::Accessoires, kAccessoire,
                  [&](BYTE* record) {
                      int k = 0;
                      pourChaqueEnfant(dom, "accChoice", [&] {
                          if (k < kChoixAccessoires)
                              poser16(record, 32 + 2 * k, codeDe(kChoixAccessoire, dom.GetAttribute("value")));
                          ++k;
                      });
                  });
        lireListe(dom, "partModelsList", "partModel", choix, CChoixConstructeur::ModelesPieces, kModelePiece,
                  [&](BYTE* record) { poserCoupe(record, 40, 60, sansSautDeLigne(dom.GetText())); });
    });
}

namespace {

__attribute__((constructor)) void enregistrerProduitXml() {
    static const views::ProduitXmlFonctions fonctions = {
        static_cast<void (*)(const CChoixConstructeur&, CXmlDom&, const ProduitXml&)>(EcrireProduitXml),
        static_cast<void (*)(const CChoixAdditionnel&, CXmlDom&, const ProduitXml&)>(EcrireProduitXml),
        LireProduitXml};
    views::SetProduitXml(&fonctions);
}

}  // namespace
