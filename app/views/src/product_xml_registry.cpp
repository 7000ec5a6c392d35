// The product document's writer and reader registered by the binding.
#include "views/product_xml.h"

namespace {
const views::ProduitXmlFonctions* enregistrees = nullptr;
}

const views::ProduitXmlFonctions* views::FonctionsProduitXml() { return enregistrees; }
void views::SetProduitXml(const ProduitXmlFonctions* fonctions) { enregistrees = fonctions; }
