// The catalogue check of the network before its tree is filled: current part numbers are
// refreshed, old ones offered for replacement, unknown ones leave the network with what
// hangs below them.
#include <memory>
#include <set>

#include "bpres_network_ids.h"
#include "network/app_profile.h"
#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/hardware_part.h"
#include "network/network_tree.h"

namespace {

bool passeOutre(const CAsiData* e) {
    switch (e->m_nType) {
    case kTypeAsiTiers: case kTypeNonAsi: case kTypeNonAsiTiers: case 15: case 16: case 17:
        return true;
    default:
        return false;
    }
}

CString premiereReference(const CAsiData* e) {
    CStringArray parts;
    return e->GetReferences(parts) && parts.GetSize() ? parts[0] : CString();
}

}  // namespace

int CArbreReseau::GetNombreDescendants(CAsiDocMat* hardware, CAsiData* element, CObArray& array) {
    array.RemoveAll();
    if (!hardware) return 0;
    hardware->GetDescendants(element, array);
    return int(array.GetSize());
}

short CArbreReseau::VerifierModele(LPCTSTR catalogue, WORD model) { return CInfoCat::VerifierModele(catalogue, model); }

void CArbreReseau::SignalerReference(LPCTSTR partNumber) {
    network::Avertissement() = TRUE;
    CString text;
    AfxFormatString1(text, IDS_REFERENCE_INCONNUE, partNumber);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

int CArbreReseau::DemanderRemplacement(LPCTSTR oldPart, LPCTSTR newPart) {
    network::Avertissement() = TRUE;
    CString text;
    AfxFormatString2(text, IDS_REMPLACER_REFERENCE, oldPart, newPart);
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION);
}

// The connector flag remembers the connector itself: only an element hanging below it
// takes it along when removed, and an element passed over forgets it. Elements that an
// earlier removal deleted are never touched again.
void CArbreReseau::VerifierCatalogue(CAsiDocMat* hardware) {
    if (!hardware) return;
    CObArray list;
    // Grown by large steps: an array grown by its default eighth copies itself some forty
    // times for a network of a few hundred elements, at every fill of the tree.
    list.SetSize(0, 1024);
    hardware->GetTousElements(list);
    std::set<const CObject*> deleted;
    CAsiData* connector = nullptr;
    CString report;
    bool reported = false;

    auto remove = [&](CAsiData* element) {
        CObArray below;
        hardware->GetDescendants(element, below);
        for (int k = 0; k < below.GetSize(); ++k) deleted.insert(below[k]);
        deleted.insert(element);
        hardware->SupprimerNoeud(element);
    };

    for (int i = 0; i < list.GetSize(); ++i) {
        if (deleted.count(list[i])) continue;
        auto* element = static_cast<CAsiData*>(list[i]);
        const CString part = premiereReference(element);
        if (passeOutre(element) || part.IsEmpty()) {
            connector = nullptr;
            continue;
        }
        CObArray descendants;
        const int d = GetNombreDescendants(hardware, element, descendants);
        const CInfoCat::ParametresVerification settings = CInfoCat::LireParametresVerification();
        CTacheCatalogue::SetNomTache(settings.tache);
        CTacheCatalogue guard;
        CArray<CInfoCat::ValeurAncienne, const CInfoCat::ValeurAncienne&> values;
        const BOOL valuesRead = CInfoCat::GetValeursAncienneReference(settings, values);
        CInfoCat::VerifierModele(settings.catalogue, settings.modeleInterface);
        WORD model = 0;
        const short status = CInfoCat::ChercherReference(settings, part, model);

        bool removeIt = false, signal = false;
        if (status == 0) {
            const short modelStatus = VerifierModele(settings.catalogue, model);
            if (modelStatus == -317) {
                removeIt = signal = true;
            } else if (modelStatus == 0) {
                if (d > 0 && model == settings.modeleConnecteur && model != 0) {
                    connector = element;
                } else {
                    connector = nullptr;
                    CInfoCat::RafraichirDonneesModele(element);
                    i += d;
                }
            }
        } else if (status == 305 && valuesRead && values.GetSize()) {
            CChoixCatalogue* chosen = nullptr;
            for (int v = 0; v < values.GetSize() && !chosen; ++v) {
                if (CInfoCat::ExtraireAncienneReference(values[v].texte) != part) continue;
                chosen = CInfoCat::ConsulterInterface(settings, values[v]);
                if (!chosen) break;
            }
            if (!chosen) {
                removeIt = signal = true;
            } else {
                std::unique_ptr<CChoixCatalogue> owned(chosen);
                CString family;
                element->GetFamille(family);
                CAsiData replacement(17);
                replacement.SetFamille(family);
                replacement.SetChoix(chosen->Dupliquer(TRUE), TRUE);
                CString name;
                replacement.GetLibelleAffiche(name);
                const CString newPart = premiereReference(&replacement);
                if (DemanderRemplacement(part, newPart) == IDNO) {
                    removeIt = true;
                } else {
                    element->SetLibelle(name);
                    element->SetFamille(family);
                    element->SetChoix(chosen->Dupliquer(TRUE), TRUE);
                    connector = nullptr;
                    i += d;
                }
            }
        }
        if (!removeIt) continue;
        if (signal) SignalerReference(part);
        for (int k = 0; k < descendants.GetSize(); ++k) {
            const auto* below = static_cast<const CAsiData*>(descendants[k]);
            CString text = premiereReference(below);
            if (text.IsEmpty()) below->GetLibelleAffiche(text);
            report += "\n    " + text;
            reported = true;
        }
        CObArray underConnector;
        if (connector) hardware->GetDescendants(connector, underConnector);
        bool belowConnector = false;
        for (int k = 0; k < underConnector.GetSize() && !belowConnector; ++k) belowConnector = underConnector[k] == element;
        if (belowConnector) remove(connector);
        connector = nullptr;
        if (!deleted.count(element)) remove(element);
        i += d;
    }
    if (reported) {
        network::Avertissement() = TRUE;
        CString text;
        AfxFormatString1(text, IDS_ELEMENTS_RETIRES, report);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
}
