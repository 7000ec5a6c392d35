// The catalogue choices as a product element of an XML product document, in the product
// vocabulary of the navigator, written and read through the catalogue access library's
// XML cursor. The writer and reader are the program's binding `views_catx`, which
// registers them with the application when it loads.
#pragma once

#include <afx.h>

class CXmlDom;
class CChoixAdditionnel;
class CChoixConstructeur;

// What the writer is given beside the choice.
struct ProduitXml {
    CString nomFonctionnel;
    CString description;
    CString codeCatalogueArticle;
    LONG numero = 0;
    CString langue;
};

// Appends one "product" element as the last child of the cursor's node and leaves the
// cursor on it.
void EcrireProduitXml(const CChoixConstructeur& choix, CXmlDom& dom, const ProduitXml& produit);
void EcrireProduitXml(const CChoixAdditionnel& choix, CXmlDom& dom, const ProduitXml& produit);
// Reads the document's root "product" element into the choice and `produit`'s functional
// name, description and number. Missing attributes read as empty (0 for numbers and
// codes); texts are cut to their fields; a list of more than 32,767 elements is left
// empty (its count is a signed 16-bit number); accessory choices past the 20th are
// ignored.
void LireProduitXml(CChoixConstructeur& choix, CXmlDom& dom, ProduitXml& produit);

namespace views {
// The product document's writer and reader as the binding registers them (null: none).
struct ProduitXmlFonctions {
    void (*ecrireConstructeur)(const CChoixConstructeur&, CXmlDom&, const ProduitXml&);
    void (*ecrireAdditionnel)(const CChoixAdditionnel&, CXmlDom&, const ProduitXml&);
    void (*lire)(CChoixConstructeur&, CXmlDom&, ProduitXml&);
};
const ProduitXmlFonctions* FonctionsProduitXml();
void SetProduitXml(const ProduitXmlFonctions* fonctions);
}  // namespace views
