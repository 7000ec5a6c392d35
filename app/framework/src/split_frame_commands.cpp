// The split frame's commands: the selection owner's routing, what the selection can do, data
// changes handed to the panes, deleting and naming the selected objects, the document's
// properties, and adding products from the catalogues.
#include "framework/split_frame.h"

#include "framework/dezorodo_app.h"
#include "framework/drag_list.h"
#include "framework/framework_dialogs.h"
#include "framework/framework_document.h"
#include "framework/info_windows.h"
#include "framework/message_box.h"
#include "framework/monitor_app.h"
#include "framework/names_dialog.h"
#include "framework/network_objects.h"
#include "framework/nls_string.h"
#include "framework/trace.h"
#include "framework/upward_services.h"
#include "framework/working_view.h"

#include "bpres_ids.h"
#include "bpres_panes_ids.h"
#include "infoform/saisie_info_gen.h"

#include <set>

namespace {
LPARAM adresse(const void* p) { return reinterpret_cast<LPARAM>(p); }
CBasicData* donnee(CObject* o) { return dynamic_cast<CBasicData*>(o); }

// Catalogue settings of the maker catalogue's consultation.
constexpr UINT kReglageCatSymboleVisible = 28688;
constexpr UINT kReglageCatModeTest = 28689;
constexpr UINT kReglageCatModeTestAll = 28690;
constexpr UINT kNomDejaUtilise = 5048;

BOOL reglageActif(UINT id) {
    LONG valeur = 0;
    return framework::Configuration().ReadSetting(id, &valeur) && valeur != 0;
}

// The data-update codes whose parameter is one object (else an object array).
bool codeObjetSeul(WPARAM code) {
    switch (code) {
    case 1: case 7: case 9: case 101: case 107: case 109: return true;
    default: return false;
    }
}
bool codeTableau(WPARAM code) {
    switch (code) {
    case 2: case 8: case 10: case 102: case 108: case 110: return true;
    default: return false;
    }
}
} // namespace

// ---- selection routing ----

LRESULT CSplitFrame::OnSelectionChange(WPARAM wParam, LPARAM lParam) {
    if (wParam == kSelectionPrise) {
        m_selection.SetOwner(reinterpret_cast<CWnd*>(lParam), 0);
        BaoEvenement(kEvenementSelectionPrise);
    }
    return kMessageTraite;
}

LRESULT CSplitFrame::OnSelectionMenuContextuel(WPARAM, LPARAM) { return ContextMenu(); }

BOOL CSplitFrame::ContextMenu() {
    CWnd* proprietaire = m_selection.GetOwner();
    if (!proprietaire || proprietaire == this) return FALSE;
    proprietaire->SendMessage(framework::msgSelectionMenuContextuel, 1, 0);
    return TRUE;
}

LRESULT CSplitFrame::Interroge() { return m_selection.Interroge(); }

BOOL CSplitFrame::CanPaste() {
    CWnd* proprietaire = m_selection.GetOwner();
    if (!proprietaire) return FALSE;
    LONG resultat = 0;
    proprietaire->SendMessage(framework::msgSelectionColler, 0, adresse(&resultat));
    return resultat != 0;
}

BOOL CSplitFrame::Edition(short nCode) {
    CWnd* proprietaire = m_selection.GetOwner();
    if (!proprietaire) return FALSE;
    proprietaire->SendMessage(framework::msgSelectionEdition, WPARAM(LONG(nCode)), 0);
    return TRUE;
}

BOOL CSplitFrame::TestCommand(DWORD dwMasque, int nClasse) {
    switch (nClasse) {
    case 0: return (m_selection.m_dwActionsB & 0xFFFF & dwMasque) != 0;
    case 1: return (m_selection.m_dwActionsA & dwMasque) != 0;
    case 2: {
        CWorkingView* travail = GetWorkingView();
        return travail ? travail->HasReferences() : FALSE;
    }
    case 3: return framework::Configuration().GetNombreConfigurations() > 0;
    case 5: {
        if (dwMasque == 0) return TRUE;
        if (dwMasque != 1 || m_selection.GetNombreObjets() != 1) return FALSE;
        CBasicData* objet = donnee(m_selection.GetObjet(0));
        CString nom;
        return objet && objet->GetTexte(3, nom) && !nom.IsEmpty();
    }
    default: return FALSE;
    }
}

LONG CSplitFrame::GetEditFlags(const CObArray& objets, WORD nType) {
    if (nType != 0 || objets.GetSize() == 0) return 0;
    WORD f = 0xFFFF;
    for (INT_PTR i = 0; i < objets.GetSize(); ++i)
        if (CBasicData* objet = donnee(objets[i])) f &= objet->GetFlags();
    LONG resultat = 9;
    if (objets.GetSize() == 1) {
        if (f & 0x20) resultat = 0x109;
        if (f & 0x80) resultat = (f & 0x20) ? 0x309 : 0x209;
        if (f & 0x100) resultat = (resultat & ~0xFF) | ((f & 0x4000) ? 0x19 : 0x29);
    }
    if (f & 0x40) resultat |= 0x40;
    return resultat;
}

// ---- data changes ----

LRESULT CSplitFrame::OnDataMiseAJour(WPARAM wParam, LPARAM lParam) {
    // New objects are numbered; the counter keeps the highest number handed out, so that the
    // next update does not give the same numbers again.
    if (CDezorodoDoc* document = GetFrameDocument()) {
        if (codeObjetSeul(wParam)) {
            document->NumeroterDonnees(donnee(reinterpret_cast<CObject*>(lParam)), FALSE, FALSE);
        } else if (codeTableau(wParam) && lParam) {
            const CObArray& objets = *reinterpret_cast<const CObArray*>(lParam);
            for (INT_PTR i = 0; i < objets.GetSize(); ++i) document->NumeroterDonnees(donnee(objets[i]), FALSE, FALSE);
        }
    }
    for (CView* vue : {GetPaneView(1), GetPaneView(0), static_cast<CView*>(GetWorkingView())})
        if (vue && vue->GetSafeHwnd()) vue->SendMessage(framework::msgDataMiseAJour, wParam, lParam);
    BaoEvenement(kEvenementDonneesMaj);
    return kMessageTraite;
}

BOOL CSplitFrame::DeleteSelection() {
    CObArray objets, collectes;
    m_selection.GetObjets(objets);
    BOOL incomplet = FALSE;
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        CBasicData* objet = donnee(objets[i]);
        if (!objet) continue;
        CBasicData* parent = nullptr;
        int reponse = framework::Application().SupprimerDonnee(objet, this, &parent);
        if (reponse != 1) incomplet = TRUE;
        if (reponse == 0) DetachObject(objet, parent, collectes);
    }
    // Each object once.
    CObArray uniques;
    std::set<CObject*> vus;
    for (INT_PTR i = 0; i < collectes.GetSize(); ++i)
        if (vus.insert(collectes[i]).second) uniques.Add(collectes[i]);
    SendMessage(framework::msgDataMiseAJour, 8, adresse(&uniques));
    m_selection.SetObjet(nullptr);
    Interroge();
    return incomplet;
}

void CSplitFrame::DetachObject(CBasicData* pObjet, CBasicData* pParent, CObArray& collectes) {
    if (!pObjet) return;
    if (pParent && pParent != pObjet) {
        SendMessage(framework::msgDataMiseAJour, 5, adresse(pObjet));
        pObjet->Detacher();
        SendMessage(framework::msgDataMiseAJour, 7, adresse(pObjet));
        CObArray paire;
        paire.Add(pObjet);
        paire.Add(pParent);
        SendMessage(framework::msgDataMiseAJour, 15, adresse(&paire));
        delete pObjet;
    } else {
        collectes.Add(pObjet);
    }
}

// ---- dialogs on the selection and the document ----

void CSplitFrame::rendreFocus() {
    if (CWnd* proprietaire = m_selection.GetOwner(); proprietaire && proprietaire->GetSafeHwnd())
        proprietaire->SetFocus();
}

BOOL CSplitFrame::ObjectProperties(BOOL bPlusieurs) {
    BOOL resultat = FALSE;
    if (!bPlusieurs) {
        CBasicData* objet = m_selection.GetNombreObjets() == 1 ? donnee(m_selection.GetObjet(0)) : nullptr;
        if (objet) {
            CDlgNomObjet dialogue(this);
            resultat = dialogue.Afficher(objet);
            if (resultat) SendMessage(framework::msgDataMiseAJour, 11, adresse(objet));
        }
    } else if (m_selection.GetNombreObjets() == 1) {
        resultat = AfficherInfoDonnees(donnee(m_selection.GetObjet(0)));
    } else if (m_selection.GetNombreObjets() > 1) {
        CObArray objets;
        m_selection.GetObjets(objets);
        resultat = AfficherListeInfoDonnees(&objets);
    }
    rendreFocus();
    return resultat;
}

BOOL CSplitFrame::EditSchemaAttributes(CString* pSchema, CString* pLibelle, BOOL bDemander) {
    CDezorodoDoc* document = GetFrameDocument();
    CString schema, libelle;
    if (document) {
        document->GetPropriete("AttrSchema", schema);
        document->GetPropriete("AttrLibelle", libelle);
    }
    BOOL resultat = TRUE;
    if (bDemander) {
        CDlgDeuxTextes dialogue(this);
        if (dialogue.Afficher(schema, libelle) == IDOK) {
            if (document) {
                document->SetPropriete("AttrSchema", schema);
                document->SetPropriete("AttrLibelle", libelle);
            }
        } else {
            resultat = FALSE;
        }
    }
    if (pSchema) *pSchema = schema;
    if (pLibelle) *pLibelle = libelle;
    rendreFocus();
    return resultat;
}

BOOL CSplitFrame::EditGeneralInfo(CInfoGenListe* pListe) {
    CString chemin;
    BOOL resultat = FALSE;
    if (pListe && framework::Configuration().GetPath(4, chemin) && !chemin.IsEmpty()) {
        CSaisieInfoGen formulaire(pListe, chemin, framework::Configuration().GetCodeLangue());
        resultat = formulaire.DoModal(FALSE, this);
    }
    rendreFocus();
    return resultat;
}

BOOL CSplitFrame::CollectChoiceIds() {
    m_adwIdsChoix.RemoveAll();
    if (CDezorodoDoc* document = GetFrameDocument()) {
        if (CBasicData* reseau = document->GetRacineDonnees(-1)) reseau->GetIdsChoix(m_adwIdsChoix, FALSE, TRUE);
        if (CBasicData* magasin = document->GetRacineMagasin(-1)) magasin->GetIdsChoix(m_adwIdsChoix, FALSE, TRUE);
    }
    return TRUE;
}

// ---- products from the catalogues ----

CObjetInterface* CSplitFrame::ChoixVersDonnee(CChoixCatalogue* pChoix) { return pChoix; }

BOOL CSplitFrame::HasObjects(const CObArray& objets) { return objets.GetSize() > 0; }

CBasicData* CSplitFrame::CreerObjet(CObjetInterface* pDonnee) {
    return pDonnee ? framework::Application().CreerObjetReseau(pDonnee) : nullptr;
}

CAccesCatalogue* CSplitFrame::CreerCatalogue(int nType, DWORD* pFlags) {
    DWORD flags = 0;
    CAccesCatalogue* acces = nullptr;
    if (nType == 1) {
        acces = framework::Application().CreerAccesCatalogue(1);
        CString contexte;
        if (CDezorodoDoc* document = GetFrameDocument(); document && document->GetPropriete("ContexteCnavi", contexte))
            ContexteNavigateur() = contexte;
        flags = 4;
        if (reglageActif(kReglageCatSymboleVisible)) flags |= 0x1000;
        if (reglageActif(kReglageCatModeTest)) flags |= 0x2000;
        if (reglageActif(kReglageCatModeTestAll)) flags |= 0x4000;
    } else if (nType == 2) {
        acces = framework::Application().CreerAccesCatalogue(2);
    } else {
        framework::Trace("!!!\tCSplitFrame::CreerCatalogue(%d) - code inconnu\n", nType);
        return nullptr;
    }
    if (pFlags) *pFlags = flags;
    return acces;
}

void CSplitFrame::LibererCatalogue(int, CAccesCatalogue* pAcces) {
    if (!pAcces) return;
    if (pAcces->EstConstructeur())
        if (CDezorodoDoc* document = GetFrameDocument()) document->SetPropriete("ContexteCnavi", ContexteNavigateur());
    delete pAcces;
}

BOOL CSplitFrame::AjouterDepuisCatalogue(int nType) {
    DWORD flags = 0;
    CAccesCatalogue* acces = CreerCatalogue(nType, &flags);
    if (!acces) return FALSE;
    int total = 0;
    for (;;) {
        flags |= 0x80;
        CObArray choix, collectes;
        int n = acces->Consulter(this, choix, flags);
        for (INT_PTR i = 0; i < choix.GetSize(); ++i) {
            auto* unChoix = dynamic_cast<CChoixCatalogue*>(choix[i]);
            if (!unChoix) {
                delete choix[i];
                continue;
            }
            CObjetInterface* d = ChoixVersDonnee(unChoix);
            if (!d) continue;
            CBasicData* o = CreerObjet(d);
            if (!o) {
                delete d;
                continue;
            }
            CRequeteInfos description;
            d->RemplirRequete(&description);
            CString propose = description.m_strTexte1, actuel;
            CDezorodoDoc* document = GetFrameDocument();
            if (o->GetTexte(3, actuel)) {
                if (description.m_wNiveau != 1 && !propose.IsEmpty()) {
                    AfxMessageBox(TexteTraduit(IDS_NOM_PROPOSE_REFUSE), MB_OK | MB_ICONEXCLAMATION);
                    d->m_strNomFonctionnel.Empty();
                } else if (document && !propose.IsEmpty()) {
                    if (document->EstNomPrisParAutre(propose, o)) {
                        AfxMessageBox(TexteTraduit(kNomDejaUtilise), MB_OK | MB_ICONEXCLAMATION);
                        d->m_strNomFonctionnel.Empty();
                        o->SetNomFonc("");
                        CDlgNomFonc dialogue(o, &document->m_mapNomsUtilises, &document->m_mapNomsLiberes, this);
                        if (dialogue.DoModal() == IDOK) d->m_strNomFonctionnel = dialogue.m_strNom;
                    } else {
                        o->SetNomFonc(propose);
                    }
                }
            } else if (!propose.IsEmpty()) {
                AfxMessageBox(TexteTraduit(IDS_NOM_SANS_OBJET), MB_OK | MB_ICONEXCLAMATION);
                d->m_strNomFonctionnel.Empty();
            }
            o->SetChoix(d, TRUE);
            collectes.Add(o);
        }
        if (HasObjects(collectes)) {
            SendMessage(framework::msgDataMiseAJour, 2, adresse(&collectes));
            total += int(collectes.GetSize());
        }
        if (n == -1) break;
    }
    LibererCatalogue(nType, acces);
    return total > 0;
}
