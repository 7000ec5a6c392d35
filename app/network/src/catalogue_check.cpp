// The steps of the catalogue check of a stored product that the document at load and the
// network tree at display share: settings, old part numbers, look-up, model check and the
// consultation of the all-or-nothing interface for an old part number.
#include <cstring>
#include <vector>

#include "network/catalogue_info.h"
#include "network/network_host.h"
#include "record_fields.h"

namespace {

constexpr int kTailleValeur = 34;
constexpr int kCheckTailleHeritage = 72;

WORD entier(LPCTSTR section, LPCTSTR key) {
    return WORD(::GetPrivateProfileInt(section, key, 0, CInfoCat::GetCheminInfoCat()));
}

}  // namespace

CInfoCat::ParametresVerification CInfoCat::LireParametresVerification() {
    ParametresVerification out;
    out.catalogue = GetCatalogue("ASI");
    out.tache = GetTache("ASI");
    out.caractAncienne = entier("CARACTS", "ANCIENNE_REFERENCE");
    out.modeleInterface = entier("MODELES", "INTERF_TT_OU_RIEN");
    out.modeleConnecteur = entier("MODELES", "CONNECTEUR");
    // The extension cable's model is read with them; the check does not use it.
    (void)entier("MODELES", "RALLONGE");
    return out;
}

// Count, then fill: the second call's room is what the buffer holds.
BOOL CInfoCat::GetValeursAncienneReference(const ParametresVerification& settings, CArray<ValeurAncienne, const ValeurAncienne&>& values) {
    values.RemoveAll();
    const LONG count = network::Catalogue().ValeursCaract(settings.catalogue, settings.caractAncienne, nullptr, 0);
    if (count < 0 || count > 0xFFFF) return FALSE;
    if (count == 0) return TRUE;
    std::vector<BYTE> buffer(size_t(count) * kTailleValeur);
    const LONG filled = network::Catalogue().ValeursCaract(settings.catalogue, settings.caractAncienne, buffer.data(), count);
    if (filled < 0) return FALSE;
    for (LONG i = 0; i < filled && i < count; ++i) {
        const BYTE* record = buffer.data() + size_t(i) * kTailleValeur;
        ValeurAncienne value;
        value.id = network::champ16(record, 0);
        value.texte = network::champTexte(record, 2, 32);
        values.Add(value);
    }
    return TRUE;
}

CString CInfoCat::ExtraireAncienneReference(const CString& value) {
    const int plus = value.Find('+');
    if (plus <= 0) return value;
    return value.Left(plus - 1);
}

short CInfoCat::ChercherReference(const ParametresVerification& settings, LPCTSTR partNumber, WORD& model) {
    return network::Catalogue().ResultatReference(settings.catalogue, partNumber, model);
}

short CInfoCat::VerifierModele(LPCTSTR catalogue, WORD model) { return network::Catalogue().StatutModele(catalogue, model); }

CChoixCatalogue* CInfoCat::ConsulterInterface(const ParametresVerification& settings, const ValeurAncienne& value) {
    BYTE record[kCheckTailleHeritage] = {};
    network::poserTexte(record, 0, 4, settings.catalogue);
    network::poser16(record, 4, settings.caractAncienne);
    network::poser16(record, 6, value.id);
    network::poserTexte(record, 8, 32, "Ancienne r\xE9" "f\xE9rence");
    network::poserTexte(record, 40, 32, value.texte);
    network::Catalogue().DeclarerHeritages(record, 1);
    CChoixCatalogue* chosen = nullptr;
    if (network::Host().PreparerConsultation(::GetForegroundWindow(), chosen, settings.catalogue, settings.modeleInterface,
                                             1) != 0) {
        delete chosen;
        return nullptr;
    }
    return chosen;
}
