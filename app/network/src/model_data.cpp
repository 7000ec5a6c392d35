// Model data creation and connector choice: catalogue models turned into elements, the
// connectors and extension cables that connection types bring, and the inherited values
// handed to each consultation. Consultations run through the host on the AS-i task.
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "network/app_profile.h"
#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/network_host.h"
#include "record_fields.h"

namespace {
constexpr LONG kArgumentInvalide = LONG(0x80070057);
constexpr short kRienChoisi = -324;
constexpr int kTailleHeritage = 72;

// Keeps the AS-i task open around a piece of work.
// The task is named before the guard opens it (members are made in declaration order).
struct AsiTask {
    BOOL named = CTacheCatalogue::SetNomTache(CInfoCat::GetTacheAsi());
    CTacheCatalogue guard;
};

HWND foreground() { return ::GetForegroundWindow(); }

CString asiCatalogue() { return CInfoCat::GetCatalogue("ASI"); }

// A model of the catalogue-information file named by the profile, else of the file the
// layer was started with.
WORD iniModel(LPCTSTR name) {
    CString path;
    if (!network::GetIniPathname("InfoCat", path) || path.IsEmpty()) path = CInfoCat::GetCheminInfoCat();
    return WORD(::GetPrivateProfileInt("MODELES", name, 0, path));
}

// A new element of a kind carrying a choice, named as the caller says.
CAsiData* newElement(WORD kind, LPCTSTR family, CChoixCatalogue* choice) {
    auto* element = new CAsiData(kind);
    if (family) element->SetFamille(family);
    element->SetChoix(choice, TRUE);
    return element;
}

// The connectors a product brings (its results name the connector model): a consultation of
// the connector model with the product's values for it inherited; each unit filed in the
// active frame's product map.
bool connectorsOfProduct(CChoixConstructeur& product, WORD kind, LPCTSTR family) {
    int results = 0;
    for (int i = 0; i < product.Nombre(CChoixConstructeur::ModelesPieces); ++i)
        if (network::champ16(product.Enregistrement(CChoixConstructeur::ModelesPieces, i), 18) == kRefCommerciale) ++results;
    const WORD connectorModel = WORD(::GetPrivateProfileInt("MODELES", "CONNECTEUR", 0, CInfoCat::GetCheminInfoCat()));
    int at = -1;
    for (int i = 0; i < results && i < product.Nombre(CChoixConstructeur::Modeles); ++i)
        if (network::champ16(product.Enregistrement(CChoixConstructeur::Modeles, i), 10) == connectorModel) at = i;
    if (at < 0) return true;
    LONG before = 0;
    for (int i = 0; i < at; ++i)
        before += network::Catalogue().NombreCaractsModele(network::champ16(product.Enregistrement(CChoixConstructeur::Modeles, i), 10));
    const CString hierarchy = network::champTexte(product.Enregistrement(CChoixConstructeur::Modeles, at), 0, 10);
    const CString catalogue = asiCatalogue();
    std::vector<BYTE> records;
    for (int i = 0; i < product.Nombre(CChoixConstructeur::Caracts) && i < before + 10; ++i) {
        const BYTE* c = product.Enregistrement(CChoixConstructeur::Caracts, i);
        if (network::champTexte(c, 0, 10) != hierarchy) continue;
        BYTE record[kTailleHeritage] = {};
        network::poserTexte(record, 0, 4, catalogue);
        network::poser16(record, 4, network::champ16(c, 10));
        network::poser16(record, 6, network::champ16(c, 16));
        network::poserTexte(record, 8, 32, network::champTexte(c, 50, 32));
        network::poserTexte(record, 40, 32, network::champTexte(c, 18, 32));
        network::Catalogue().DeclarerHeritages(record, 1);
    }
    CChoixCatalogue* chosen = nullptr;
    if (network::Host().PreparerConsultation(foreground(), chosen, catalogue, connectorModel, 1) != 0 || !chosen) return false;
    std::unique_ptr<CChoixCatalogue> connector(chosen);
    auto* maker = dynamic_cast<CChoixConstructeur*>(connector.get());
    const BYTE* first = maker ? maker->Enregistrement(CChoixConstructeur::ModelesPieces, 0) : nullptr;
    const LONG units = first ? LONG(network::champ32(first, 10)) : 1;
    const CString reference = first ? network::champTexte(first, 20, 20) : CString();
    connector->RamenerALUnite();
    for (LONG i = 0; i < units; ++i) {
        CAsiData* element = newElement(kind, family, connector->Dupliquer(TRUE));
        element->SetLibelle(CInfoCat::GetReferenceChoix(connector.get()));
        network::Host().DeposerProduit(reference, element);
    }
    return true;
}

// The consultation of a connector or extension cable of a connection type.
LONG chooseConnection(WORD valueId, CAsiData** out, const CBasicData* existing, bool connector) {
    if (!out) return kArgumentInvalide;
    *out = nullptr;
    CTableInfoCat* tables = CInfoCat::GetTables();
    CInfoRaccord* record = tables ? tables->GetRaccord(valueId) : nullptr;
    AsiTask task;
    WORD model;
    if (record) {
        model = connector ? record->m_wModeleConnecteur : record->m_wModeleRallonge;
        CInfoCat::DeclarerHeritage(asiCatalogue(), connector ? record->m_aCritConnecteur : record->m_aCritRallonge);
    } else {
        model = CInfoCat::GetIdModele(connector ? "REP_PASSIF" : "RALLONGE");
        if (valueId || !connector) network::Host().SetHeritage(asiCatalogue(), CInfoCat::GetIdCaract("RACCORD"), valueId, 0);
    }
    CChoixCatalogue* chosen = nullptr;
    short status;
    CChoixCatalogue* current = existing ? existing->GetChoix(FALSE) : nullptr;
    if (current) {
        chosen = current->Dupliquer(TRUE);
        status = network::Host().PreparerModification(foreground(), *chosen, 0);
    } else {
        status = network::Host().PreparerConsultation(foreground(), chosen, asiCatalogue(), model, connector ? 0x40 : 0);
    }
    if (status != 0) {
        if (current) delete chosen;
        return connector && status == kRienChoisi ? 0 : 1;
    }
    if (!chosen) return connector ? 0 : 1;
    CString name;
    if (connector) {
        name = CInfoCat::GetReferenceChoix(chosen);
    } else if (auto* maker = dynamic_cast<CChoixConstructeur*>(chosen)) {
        if (const BYTE* first = maker->Enregistrement(CChoixConstructeur::ModelesPieces, 0)) name = network::champTexte(first, 40, 60);
    }
    CAsiData* element = newElement(connector ? kTypeConnecteur : kTypeRallonge, nullptr, chosen);
    element->SetLibelle(name);
    *out = element;
    return 0;
}
}  // namespace

CString CInfoCat::GetReferenceChoix(const CChoixCatalogue* choice) {
    if (!choice) return CString();
    if (!choice->m_strLibelle.IsEmpty()) return choice->m_strLibelle;
    auto* maker = dynamic_cast<const CChoixConstructeur*>(choice);
    const BYTE* first = maker ? maker->Enregistrement(CChoixConstructeur::ModelesPieces, 0) : nullptr;
    return first ? network::champTexte(first, 40, 60) : CString();
}

BOOL CInfoCat::IsPremierDefautNul() { return network::Host().GetDefaut() == 0; }

BOOL CInfoCat::DeclarerHeritage(LPCTSTR catalogue, const CPtrArray& conditions) {
    std::vector<BYTE> records(size_t(conditions.GetSize()) * kTailleHeritage, 0);
    for (int i = 0; i < conditions.GetSize(); ++i) {
        auto* c = static_cast<const CritereRaccord*>(conditions[i]);
        BYTE* record = records.data() + size_t(i) * kTailleHeritage;
        network::poserTexte(record, 0, 4, catalogue);
        network::poser16(record, 4, c->wCaracteristique);
        network::poser16(record, 6, c->wValeur);
    }
    return network::Catalogue().DeclarerHeritages(records.data(), int(conditions.GetSize()));
}

BYTE* CInfoCat::GetCombiModele(WORD model, LPCTSTR reference, int& count) {
    AsiTask task;
    CByteArray records;
    count = network::Catalogue().CombiModele(asiCatalogue(), model, reference, records);
    if (count <= 0 || records.GetSize() < count * kTailleHeritage) {
        count = 0;
        return nullptr;
    }
    BYTE* out = new BYTE[size_t(count) * kTailleHeritage];
    std::memcpy(out, records.GetData(), size_t(count) * kTailleHeritage);
    return out;
}

int CInfoCat::CreerDonneesModele(LPCTSTR family, WORD model, CObArray& objects, const BYTE* records, int recordCount) {
    const WORD accessories = iniModel("ACCESSOIRES_IP20");
    if (model == 0) return 1;
    const WORD kind = WORD(GetGenre(model));
    WORD flags = IsPremierDefautNul() ? 0x1002 : 0x1000;
    if (model == accessories) flags |= 0x40;
    AsiTask task;
    for (int i = 0; records && i < recordCount; ++i) network::Catalogue().DeclarerHeritages(records + size_t(i) * kTailleHeritage, 1);
    CChoixCatalogue* chosen = nullptr;
    if (network::Host().PreparerConsultation(foreground(), chosen, asiCatalogue(), model, flags) != 0 || !chosen) return 1;
    std::unique_ptr<CChoixCatalogue> choice(chosen);
    auto* maker = dynamic_cast<CChoixConstructeur*>(choice.get());
    const BYTE* firstModel = maker ? maker->Enregistrement(CChoixConstructeur::Modeles, 0) : nullptr;
    const LONG quantity = firstModel ? LONG(network::champ32(firstModel, 12)) : 1;
    if (model != accessories) choice->RamenerALUnite();
    for (LONG i = 1; i <= quantity; ++i) {
        CAsiData* element = newElement(kind, family, choice->Dupliquer(TRUE));
        CString name;
        element->GetLibelleAffiche(name);
        if (quantity > 1) name.Format("%s %ld", (LPCTSTR)CString(name), long(i));
        element->SetLibelle(name);
        objects.Add(element);
    }
    return maker && !connectorsOfProduct(*maker, kind, family) ? 1 : 0;
}

namespace {
// The catalogue's modification of the element's choice, on the task of the element's kind
// and with the flags of the mode; its 16-bit result, 1 without a catalogue choice.
WORD modifierChoix(const CAsiData& element, LPARAM mode) {
    const bool navigator = element.m_nType == kTypeNonAsi || element.m_nType == 15;
    CTacheCatalogue::SetNomTache(navigator ? CInfoCat::GetTacheNavigation() : CInfoCat::GetTacheAsi());
    WORD flags = mode == 1 ? 1 : 0x1000;
    if (CInfoCat::IsPremierDefautNul()) flags |= 2;
    CChoixCatalogue* choice = element.GetChoix(FALSE);
    return choice ? WORD(network::Host().PreparerModification(foreground(), *choice, flags)) : 1;
}

// The connectors that the element's (possibly changed) product brings.
void connecteursDuProduit(CAsiData& element) {
    auto* maker = dynamic_cast<CChoixConstructeur*>(element.m_pChoix);
    if (!maker) return;
    const BYTE* first = maker->Enregistrement(CChoixConstructeur::Modeles, 0);
    const WORD kind = WORD(CInfoCat::GetGenre(first ? network::champ16(first, 10) : 0));
    CString family;
    element.GetFamille(family);
    AsiTask task;
    connectorsOfProduct(*maker, kind, family);
}

// What a choice orders: its part numbers with their quantities, in order.
std::vector<std::pair<std::string, DWORD>> commande(const CChoixCatalogue& choice) {
    CStringArray numbers, labels;
    CDWordArray quantities, batches;
    choice.GetReferences(numbers, labels, quantities, batches);
    std::vector<std::pair<std::string, DWORD>> out;
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
        out.emplace_back(LPCTSTR(numbers[i]), i < quantities.GetSize() ? quantities[i] : 0);
    return out;
}
}  // namespace

WORD CInfoCat::ModifierDonneesModele(CAsiData* element, LPARAM mode, WORD) {
    if (!element || !element->m_pChoix) return 1;
    const WORD result = modifierChoix(*element, mode);
    connecteursDuProduit(*element);
    return result;
}

// The choice is refreshed in place, as a modification does; only a refresh that changed
// the order puts the copy taken before back. A refresh shows no dialog: how the
// consultation that chose the product showed its quantity stays the choice's, so that a
// project opened and saved again without a change is the same file.
WORD CInfoCat::RafraichirDonneesModele(CAsiData* element) {
    if (!element || !element->m_pChoix) return 1;
    CChoixCatalogue* choice = element->GetChoix(FALSE);
    std::unique_ptr<CChoixCatalogue> before(choice ? choice->Dupliquer(TRUE) : nullptr);
    const WORD result = modifierChoix(*element, 1);
    if (before && commande(*before) != commande(*choice)) {
        delete element->m_pChoix;
        element->m_pChoix = before.release();
    } else if (auto* was = dynamic_cast<CChoixConstructeur*>(before.get())) {
        if (auto* now = dynamic_cast<CChoixConstructeur*>(choice))
            network::poser16(now->m_infoModele, kInfoVisibiliteQuantite, network::champ16(was->m_infoModele, kInfoVisibiliteQuantite));
    }
    connecteursDuProduit(*element);
    return result;
}

// Count, then fill: the second call's room is what the buffer holds.
int CInfoCat::GetValeursRaccord(BYTE*& values, WORD& count) {
    values = nullptr;
    count = 0;
    AsiTask task;
    const WORD caract = GetIdCaract("RACCORD");
    LONG n = network::Catalogue().ValeursCaract(asiCatalogue(), caract, nullptr, 0);
    if (n <= 0 || n > 0xFFFF) return n == 0 ? 0 : 1;
    values = new BYTE[size_t(n) * 34]();
    LONG filled = network::Catalogue().ValeursCaract(asiCatalogue(), caract, values, n);
    if (filled < 0) {
        delete[] values;
        values = nullptr;
        return 1;
    }
    count = WORD(std::min(filled, n));
    return 0;
}

WORD CInfoCat::GetModeConnecteur(WORD valueId) {
    CInfoRaccord* record = valueId && GetTables() ? GetTables()->GetRaccord(valueId) : nullptr;
    return record ? record->m_wModeConnecteur : WORD(CInfoRaccord::OPT);
}

WORD CInfoCat::GetModeRallonge(WORD valueId, const CBasicData* element) {
    if (!element) return CInfoRaccord::SANS;
    CInfoRaccord* record = GetTables() ? GetTables()->GetRaccord(valueId) : nullptr;
    if (!record) return CInfoRaccord::OPT;
    if (record->m_wModeRallonge != CInfoRaccord::AVEC) return record->m_wModeRallonge;
    // A product without a length value is taken as one that brings no cable of its own.
    auto* maker = dynamic_cast<const CChoixConstructeur*>(element->m_pChoix);
    CString value;
    WORD index = 0;
    if (!maker || !maker->GetValeurCaract(GetIdCaract("LONG_CABLE"), value, index)) return CInfoRaccord::AVEC;
    return index == GetIdValeur("NULL") ? WORD(CInfoRaccord::AVEC) : WORD(CInfoRaccord::OPT);
}

LONG CInfoCat::ChoisirConnecteur(WORD valueId, CAsiData** connector, const CBasicData* existing) {
    return chooseConnection(valueId, connector, existing, true);
}

LONG CInfoCat::ChoisirRallonge(WORD valueId, CAsiData** cable, const CBasicData* existing) {
    return chooseConnection(valueId, cable, existing, false);
}

int CInfoCat::CreerRaccordDefaut(WORD valueId, CAsiData** connector, CAsiData** cable) {
    if (connector) *connector = nullptr;
    if (cable) *cable = nullptr;
    CInfoRaccord* record = GetTables() ? GetTables()->GetRaccordDefaut(valueId) : nullptr;
    if (!record) return 1;
    AsiTask task;
    auto make = [&](WORD rule, WORD model, const CPtrArray& conditions, WORD kind, CAsiData** out) {
        if (!out || rule == CInfoRaccord::SANS) return;
        DeclarerHeritage(asiCatalogue(), conditions);
        CChoixCatalogue* chosen = nullptr;
        if (network::Host().PreparerConsultation(foreground(), chosen, asiCatalogue(), model, 1) != 0 || !chosen) return;
        CString name = GetReferenceChoix(chosen);
        *out = newElement(kind, nullptr, chosen);
        (*out)->SetLibelle(name);
    };
    make(record->m_wModeConnecteur, record->m_wModeleConnecteur, record->m_aCritConnecteur, kTypeConnecteur, connector);
    make(record->m_wModeRallonge, record->m_wModeleRallonge, record->m_aCritRallonge, kTypeRallonge, cable);
    return 1;
}

LONG CInfoCat::VerifierConnecteur(const CAsiData* element, const CAsiData* connector) {
    if (!element || !connector) return kArgumentInvalide;
    if (element->m_nType == kTypeNonAsi || element->m_nType == kTypeNonAsiTiers)
        return connector->m_nType == kTypeRepActif ? 0 : 1;
    if (element->m_nType == kTypeAsiTiers) return connector->m_nType == kTypeConnecteur ? 0 : 1;
    auto* product = dynamic_cast<const CChoixConstructeur*>(element->m_pChoix);
    auto* current = dynamic_cast<const CChoixConstructeur*>(connector->m_pChoix);
    if (!product || !current) return kArgumentInvalide;
    CString text;
    WORD valueId = 0;
    product->GetValeurCaract(GetIdCaract("RACCORD"), text, valueId);
    CInfoRaccord* record = GetTables() ? GetTables()->GetRaccord(valueId) : nullptr;
    if (record && record->m_wModeleConnecteur != current->GetNumeroModele()) return 1;
    AsiTask task;
    if (record)
        DeclarerHeritage(asiCatalogue(), record->m_aCritConnecteur);
    else
        network::Host().SetHeritage(asiCatalogue(), GetIdCaract("RACCORD"), valueId, 0);
    std::unique_ptr<CChoixCatalogue> copy(current->Dupliquer(TRUE));
    if (network::Host().PreparerModification(foreground(), *copy, 1) != 0) return 1;
    CStringArray a, b, labelsA, labelsB;
    CDWordArray qa, qb, ba, bb;
    copy->GetReferences(a, labelsA, qa, ba);
    current->GetReferences(b, labelsB, qb, bb);
    if (a.GetSize() != b.GetSize()) return 1;
    for (int i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i]) return 1;
    return 0;
}

BOOL CInfoCat::ConfigurerConnecteurs(CChoixConstructeur& product, WORD kind, LPCTSTR family) {
    return connectorsOfProduct(product, kind, family) ? TRUE : FALSE;
}
