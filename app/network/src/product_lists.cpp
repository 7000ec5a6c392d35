// Products from outside the AS-i catalogue: products picked in the catalogue navigator,
// parts of the user's additional catalogue (AS-i and non-AS-i products of other makers),
// and the additional catalogue's part-number administration, import and export.
#include <cstdlib>
#include <memory>
#include <vector>

#include "bpres_network_doc_ids.h"
#include "framework/utilities.h"
#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/current_dialog.h"
#include "network/network_host.h"
#include "record_fields.h"

namespace {

constexpr WORD kModeOuverture = 1561;
constexpr WORD kDonneesVisibles = 421;
// A product of another maker outside the AS-i lists.
constexpr WORD kTypeProduitAutre = 16;

// The quantity of a choice's first result (a choice without results is one unit).
LONG firstResultQuantity(const CChoixCatalogue* choice) {
    auto* maker = dynamic_cast<const CChoixConstructeur*>(choice);
    if (!maker) return choice ? choice->GetQuantite() : 0;
    const BYTE* first = maker->Enregistrement(CChoixConstructeur::ModelesPieces, 0);
    return first ? LONG(network::champ32(first, 10)) : 1;
}

CString articleData(CChoixCatalogue* choice, LPCTSTR caract) {
    CString value;
    if (auto* additional = dynamic_cast<CChoixAdditionnel*>(choice))
        network::Host().GetDonneeArticle(*additional, CInfoCat::GetIdCaract(caract), value);
    return value;
}

void warn(UINT id) {
    CString text;
    text.LoadString(id);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// What a part of the additional catalogue gives each of its elements: the kind its
// command's mode makes of it (a part whose AS-i type is not the mode's is taken with a
// warning), its currents and its profile.
struct DonneesTiers {
    WORD kind = kTypeProduitAutre;
    CString asiCurrent, auxCurrent, profile;
};

DonneesTiers lireDonneesTiers(CChoixCatalogue* choice, int mode) {
    DonneesTiers data;
    const CString asiType = articleData(choice, "TYPE_ASI");
    if (mode == 1) {
        data.kind = asiType == "1" ? kTypeAsiTiers : kTypeNonAsiTiers;
        if (asiType != "1") warn(IDS_ARTICLE_NON_ASI);
    } else if (mode == 2) {
        data.kind = asiType == "0" ? kTypeNonAsiTiers : kTypeAsiTiers;
        if (asiType != "0") warn(IDS_ARTICLE_ASI);
    }
    data.asiCurrent = articleData(choice, "CONSO_TIERS");
    data.auxCurrent = articleData(choice, "CONSO_SEC");
    data.profile = articleData(choice, "PROFIL_TIERS");
    return data;
}

CAsiData* elementTiers(const DonneesTiers& data) {
    auto* element = new CAsiData(data.kind);
    element->SetCourants(data.asiCurrent, data.auxCurrent);
    element->m_strProfil = data.profile;
    return element;
}

void reportError(LONG code) {
    CString format, text;
    format.LoadString(IDS_ERREUR_ARTICLES);
    text.Format(format, int(code));
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// Opens the additional catalogue under the named task for one exchange of part numbers.
int exchangeArticles(LPCTSTR task, bool exporting) {
    CTacheCatalogue::SetNomTache(task);
    CTacheCatalogue guard;
    NetworkHost& host = network::Host();
    if (host.OuvrirCatalogueAdditionnel(CInfoCat::GetCatalogue("ADD"), kModeOuverture) != 0) return -1;
    if (exporting)
        host.ExporterReferences(::GetForegroundWindow());
    else
        host.ImporterReferences(::GetForegroundWindow());
    host.FermerCatalogueAdditionnel();
    return 0;
}

}  // namespace

int CInfoCat::ChoisirProduitsNavigateur(CObArray& objects, WORD kind, BOOL askCurrent) {
    CAsiDlgSaisieCourant dialog;
    if (!IsNavigateurDisponible()) return 1;
    CString message;
    if (!VerifierBases(message)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return 1;
    }
    CTacheCatalogue::SetNomTache(GetTacheNavigation());
    CTacheCatalogue guard;
    CObArray choices;
    const int count = network::Host().ConsulterNavigateur(AfxGetMainWnd(), choices, 0);
    for (int i = 0; i < count && i < choices.GetSize(); ++i) {
        std::unique_ptr<CChoixCatalogue> choice(dynamic_cast<CChoixCatalogue*>(choices[i]));
        if (!choice) {
            delete choices[i];
            continue;
        }
        if (askCurrent) {
            dialog.m_strCourant.Empty();
            dialog.DoModal();
        }
        const LONG units = firstResultQuantity(choice.get());
        choice->RamenerALUnite();
        for (LONG u = 0; u < units; ++u) {
            auto* element = new CAsiData(kind);
            element->SetChoix(choice->Dupliquer(TRUE), TRUE);
            element->m_nCourantAsi = 0;
            element->m_nCourantAux = std::atol(dialog.m_strCourant);
            objects.Add(element);
        }
    }
    return 0;
}

int CInfoCat::AjouterProduitsTiers(int mode, CObArray& objects) {
    CTacheCatalogue::SetNomTache(GetTacheAsi());
    CTacheCatalogue guard;
    SetTypeAsiDefaut(mode);
    CObArray choices;
    const int count = network::Host().ChoisirArticles(AfxGetMainWnd(), choices, 0);
    for (int i = 0; i < count && i < choices.GetSize(); ++i) {
        std::unique_ptr<CChoixCatalogue> choice(dynamic_cast<CChoixCatalogue*>(choices[i]));
        if (!choice) {
            delete choices[i];
            continue;
        }
        const LONG units = choice->GetQuantite();
        choice->RamenerALUnite();
        const DonneesTiers data = lireDonneesTiers(choice.get(), mode);
        for (LONG u = 0; u < units; ++u) {
            CAsiData* element = elementTiers(data);
            element->SetChoix(choice->Dupliquer(TRUE), TRUE);
            CString name;
            element->GetLibelleAffiche(name);
            if (name.IsEmpty()) {
                name.LoadString(IDS_ARTICLE_SANS_NOM);
                element->SetLibelle(name);
            }
            objects.Add(element);
        }
    }
    return 0;
}

CAsiData* CInfoCat::CreerProduitTiers(CChoixCatalogue* choice) {
    if (!dynamic_cast<CChoixAdditionnel*>(choice)) return nullptr;
    return elementTiers(lireDonneesTiers(choice, 0));
}

void CInfoCat::SetTypeAsiDefaut(int mode) {
    CString section;
    section.Format("%s_%s_0%u", (LPCTSTR)GetCatalogue("ADD"), (LPCTSTR)GetCatalogue("ADD_ART"), unsigned(GetIdCaract("TYPE_ASI")));
    ::WritePrivateProfileString(section, "Default", mode == 1 ? "1" : "0", GetCheminAdditionnel());
}

int CInfoCat::AdministrerArticles() {
    CTacheCatalogue::SetNomTache(GetTacheAsi());
    CTacheCatalogue guard;
    NetworkHost& host = network::Host();
    const LONG opened = host.OuvrirCatalogueAdditionnel(GetCatalogue("ADD"), kModeOuverture);
    if (opened != 0) {
        reportError(opened);
        return -1;
    }
    AppliquerVisibiliteArticles();
    host.SetVisibiliteDonnee(kDonneesVisibles, 416);
    host.SetVisibiliteDonnee(kDonneesVisibles, 406);
    host.SetVisibiliteDonnee(kDonneesVisibles, 407);
    host.SetFichierDonneesArticle(GetCheminAdditionnel());
    if (const LONG result = host.AdministrerReferences(::GetForegroundWindow())) reportError(result);
    host.FermerCatalogueAdditionnel();
    return 0;
}

void CInfoCat::AppliquerVisibiliteArticles() { AppliquerVisibiliteArticles(GetCatalogue("ADD"), GetCatalogue("ADD_ART")); }

// Hidden data types first, then the visible ones. The list of keys is read whatever its
// length.
void CInfoCat::AppliquerVisibiliteArticles(LPCTSTR catalogue, LPCTSTR chapter) {
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pszProfileName) return;
    std::vector<char> keys(256);
    DWORD length = 0;
    for (;;) {
        length = ::GetPrivateProfileString("Catalogue_article", nullptr, "", keys.data(), DWORD(keys.size()),
                                           app->m_pszProfileName);
        // A list cut short answers two less than its room: read it again with more room.
        if (length + 2 < keys.size() || keys.size() >= 65536) break;
        keys.resize(keys.size() * 2);
    }
    for (int visible = 0; visible <= 1; ++visible)
        for (DWORD at = 0; at < length && keys[at];) {
            const CString key(keys.data() + at);
            at += DWORD(key.GetLength()) + 1;
            const BOOL shown = int(::GetPrivateProfileInt("Catalogue_article", key, 1, app->m_pszProfileName)) != 0;
            if (shown == BOOL(visible))
                network::Host().SetVisibiliteTypeDonnee(catalogue, chapter, WORD(std::atoi(key)), shown);
        }
}

int CInfoCat::ExporterArticles() { return exchangeArticles(GetTachePerso(), true); }
int CInfoCat::ImporterArticles() { return exchangeArticles(GetTachePerso(), false); }
int CInfoCat::ExporterArticlesPerso() { return exchangeArticles(GetTache("PERSO"), true); }
