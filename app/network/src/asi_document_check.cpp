// The catalogue check of a stored product at load, over the steps the network tree's check
// shares: a known part number is refreshed from the catalogue, an old one replaced (the
// user agreeing) by the product the all-or-nothing interface now gives, an unknown one
// reported and dropped.
#include <memory>

#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/network_tree.h"

namespace {

constexpr WORD kTypeSansListe = 17;
constexpr short kModeleInconnu = -317;
constexpr short kReferenceAncienne = 305;

// The first reference line of a configured choice: its part number and quantity.
bool premiereLigne(const CChoixCatalogue& choice, CString& partNumber, LONG& quantity) {
    CStringArray numbers, labels;
    CDWordArray quantities, batches;
    choice.GetReferences(numbers, labels, quantities, batches);
    if (numbers.GetSize() == 0) return false;
    partNumber = numbers[0];
    quantity = quantities.GetSize() ? LONG(quantities[0]) : 1;
    return true;
}

}  // namespace

short CAsiDoc::VerifierModele(const CString& catalogue, WORD model) { return CInfoCat::VerifierModele(catalogue, model); }
void CAsiDoc::SignalerReference(const CString& partNumber) { CArbreReseau::SignalerReference(partNumber); }
int CAsiDoc::DemanderRemplacement(const CString& oldPart, const CString& newPart) {
    return CArbreReseau::DemanderRemplacement(oldPart, newPart);
}

int CAsiDoc::MettreAJourReference(CAsiData* product, CAsiData** replacement) {
    if (replacement) *replacement = nullptr;
    CStringArray parts;
    if (!product || !product->GetReferences(parts) || parts.GetSize() == 0) return 1;
    const CString part = parts[0];
    const CInfoCat::ParametresVerification settings = CInfoCat::LireParametresVerification();
    CTacheCatalogue::SetNomTache(settings.tache);
    CTacheCatalogue guard;
    CArray<CInfoCat::ValeurAncienne, const CInfoCat::ValeurAncienne&> values;
    const BOOL valuesRead = CInfoCat::GetValeursAncienneReference(settings, values);
    CInfoCat::VerifierModele(settings.catalogue, settings.modeleInterface);
    WORD model = 0;
    const short status = CInfoCat::ChercherReference(settings, part, model);
    if (status == 0) {
        if (VerifierModele(settings.catalogue, model) == kModeleInconnu) {
            SignalerReference(part);
            return 0;
        }
        CInfoCat::RafraichirDonneesModele(product);
        return 1;
    }
    if (status != kReferenceAncienne || !valuesRead || values.GetSize() == 0) return 1;

    std::unique_ptr<CAsiData> made;
    CString newPart;
    for (int v = 0; v < values.GetSize(); ++v) {
        if (CInfoCat::ExtraireAncienneReference(values[v].texte) != part) continue;
        std::unique_ptr<CChoixCatalogue> chosen(CInfoCat::ConsulterInterface(settings, values[v]));
        LONG quantity = 0;
        if (!chosen || !premiereLigne(*chosen, newPart, quantity)) break;
        // Of the objects the quantity asks for, only the last would reach the caller: it
        // alone is made, named with its number when there are several.
        CString family;
        product->GetFamille(family);
        made = std::make_unique<CAsiData>(kTypeSansListe);
        made->SetFamille(family);
        made->SetChoix(chosen->Dupliquer(TRUE), TRUE);
        CString name;
        made->GetLibelleAffiche(name);
        if (quantity > 1) name.Format("%s %ld", (LPCTSTR)CString(name), long(quantity));
        made->SetLibelle(name);
        if (auto* maker = dynamic_cast<CChoixConstructeur*>(chosen.get()))
            CInfoCat::ConfigurerConnecteurs(*maker, kTypeSansListe, family);
        break;
    }
    if (!made) {
        SignalerReference(part);
        return 0;
    }
    if (DemanderRemplacement(part, newPart) == IDNO) return 0;
    if (replacement) *replacement = made.release();
    return 1;
}
