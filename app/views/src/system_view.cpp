// The system page: its grid built from the settings and the document's slaves, the rows of
// the addresses kept in step with the network's changes, the selection, the label edits,
// the address command and the printouts.
#include "views/system_view.h"

#include "views/address_dialog.h"
#include "views/edit_keys.h"
#include "views/references_view.h"
#include "views/text_export.h"

#include "bpres_system_view_ids.h"
#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/grid_print.h"
#include "framework/network_objects.h"
#include "framework/nls_string.h"
#include "framework/selection.h"
#include "framework/split_frame.h"
#include "framework/utilities.h"
#include "network/address_table.h"
#include "network/app_profile.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/choice_accumulator.h"
#include "network/hardware_part.h"
#include "address_kind.h"

#include <cstdlib>

namespace {

constexpr int kHauteurLigne = 20;
constexpr UINT kIdGrille = 1147;
constexpr int kSystemColonnes = 5;
constexpr int kParts[kSystemColonnes] = {25, 128, 30, 128, 32};
enum { kColAdresse = 0, kColTemps = 1, kColProfil = 2, kColLibelle = 3, kColReference = 4 };

CString nombre(int n) {
    CString texte;
    texte.Format("%d", n);
    return texte;
}

BOOL estEsclave(const CBasicData* donnee) {
    return donnee && (donnee->m_nType == kTypeEsclave || donnee->m_nType == kTypeAsiTiers || donnee->m_nType == kTypeRepActif);
}

// The part numbers each followed by a blank, cut after the first word, one blank appended.
CString garderPremiereReference(const CAsiDataMat& esclave) {
    CStringArray references;
    esclave.GetReferences(references);
    CString texte;
    for (INT_PTR i = 0; i < references.GetSize(); ++i) texte += references[i] + " ";
    texte.TrimLeft();
    texte.TrimRight();
    const int blanc = texte.Find(' ');
    if (blanc >= 0) texte = texte.Left(blanc);
    return texte + " ";
}

// The grid's "SelChange", registered by name when the program loads.
const UINT msgSelChange = ::RegisterWindowMessage("SelChange");

}  // namespace

IMPLEMENT_DYNCREATE(CAsiSystView, CScrollView)

BEGIN_MESSAGE_MAP(CAsiSystView, CScrollView)
    ON_WM_SIZE()
    ON_WM_PARENTNOTIFY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_REGISTERED_MESSAGE(msgSelChange, OnSelChange)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
    ON_REGISTERED_MESSAGE(framework::msgSelectionImpression, OnSelectionImpression)
    ON_COMMAND(ID_CHANGER_ADRESSE, OnAdresse)
    ON_UPDATE_COMMAND_UI(ID_CHANGER_ADRESSE, OnUpdateAdresse)
    ON_COMMAND(ID_EDIT_CLEAR, OnEffacerApres)
    ON_COMMAND(kCommandeEffacerAvant, OnEffacerAvant)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateToujours)
    ON_UPDATE_COMMAND_UI(kCommandeEffacerAvant, OnUpdateToujours)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateJamais)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateJamais)
    ON_UPDATE_COMMAND_UI(5109, OnUpdateJamais)
    ON_UPDATE_COMMAND_UI(5079, OnUpdateJamais)
END_MESSAGE_MAP()

CAsiSystView::CAsiSystView()
    : m_nLignes(0), m_pGrille(nullptr), m_pCourant(nullptr), m_pImpression(nullptr), m_bGlisse(0),
      m_hCurseurGlisse(nullptr), m_hCurseurSauve(nullptr) {}

CAsiSystView::~CAsiSystView() {
    delete m_pGrille;
    delete m_pImpression;
    for (INT_PTR i = 0; i < m_aColonnes.GetSize(); ++i) delete static_cast<CDescripteurColonne*>(m_aColonnes[i]);
}

CAsiDocMat* CAsiSystView::partieMaterielle() const {
    auto* document = dynamic_cast<CAsiDoc*>(GetDocument());
    return document ? document->GetDocMat() : nullptr;
}

CTableAdresses* CAsiSystView::tableAdresses() const {
    CAsiDocMat* materiel = partieMaterielle();
    return materiel ? materiel->GetTableAdresses() : nullptr;
}

CString CAsiSystView::texteAdresse(int nLigne) {
    CString texte;
    if (m_pGrille && nLigne >= 0 && nLigne <= m_nLignes) m_pGrille->GetCellText(UINT(nLigne), kColAdresse, texte);
    return texte;
}

CAsiDataMat* CAsiSystView::EsclaveDeLigne(int nLigne) {
    if (!m_pGrille || nLigne < 0 || nLigne > m_nLignes) return nullptr;
    auto trouve = m_esclaves.find(m_pGrille->GetCellData(UINT(nLigne), kColAdresse));
    return trouve == m_esclaves.end() ? nullptr : trouve->second;
}

void CAsiSystView::setEsclaveLigne(int nLigne, CAsiDataMat* pEsclave) {
    if (!m_pGrille) return;
    m_esclaves.erase(m_pGrille->GetCellData(UINT(nLigne), kColAdresse));
    DWORD cle = 0;
    if (pEsclave) {
        cle = m_nCleSuivante++;
        m_esclaves[cle] = pEsclave;
    }
    m_pGrille->SetCellData(UINT(nLigne), kColAdresse, cle);
}

void CAsiSystView::signaler(WPARAM code, LPARAM data) {
    if (CFrameWnd* cadre = GetParentFrame()) cadre->SendMessage(framework::msgDataMiseAJour, code, data);
}

void CAsiSystView::docModifie() {
    if (CDocument* document = GetDocument()) document->SetModifiedFlag(TRUE);
}

void CAsiSystView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(100, 100));
    m_pGrille = new CAsiGrilleSyst;
    m_pGrille->m_pVue = this;
    m_pImpression = new CImpressionGrille;
    m_nLignes = network::GetNbMaxEsclaves();
    if (m_nLignes < 0) m_nLignes = 31;
    CRect client;
    GetClientRect(&client);
    if (!m_pGrille->Create(0x50810000, client, this, kIdGrille, TRUE, TRUE, FALSE)) return;
    m_pGrille->AppliquerPoliceRefs();
    m_pGrille->SetGridStyle(9, FALSE);
    m_pGrille->EnableRowResize(FALSE);
    m_pGrille->EnableColumnResize(TRUE);
    m_pGrille->SetRowNumbers(FALSE);
    m_pGrille->SetRowHeight(0, kHauteurLigne);

    CStringArray titres;
    SplitString(TexteTraduit(IDS_SYSTEME_COLONNES), titres, '\t');
    m_pGrille->SetColCount(kSystemColonnes);
    m_pGrille->SetColumnWidth(0, 26, 1);
    for (int j = 0; j < kSystemColonnes; ++j) {
        auto* descripteur = new CDescripteurColonne;
        descripteur->m_strTitre = j < titres.GetSize() ? titres[j] : CString("untitle");
        descripteur->m_nPart = kParts[j];
        m_aColonnes.Add(descripteur);
        m_pGrille->SetColumnWidth(UINT(j), descripteur->m_nPart, 2);
        m_pGrille->SetColumnTitle(UINT(j), descripteur->m_strTitre, FALSE);
        m_pGrille->SetColumnType(UINT(j), 0, UINT(descripteur->m_nAlignement), nullptr, FALSE);
        m_pGrille->ShowColumn(UINT(j), TRUE);
    }
    m_pGrille->AddRows(UINT(m_nLignes), kHauteurLigne);
    for (int i = 1; i <= m_nLignes; ++i) {
        m_pGrille->SetRowType(UINT(i), 0, 0, nullptr, FALSE);
        m_pGrille->SetCellText(UINT(i), kColAdresse, nombre(i), FALSE);
        m_pGrille->SetCellData(UINT(i), kColAdresse, 0);
    }
    if (CAsiDocMat* materiel = partieMaterielle()) {
        CObArray elements;
        materiel->GetTousElements(elements);
        for (INT_PTR i = 0; i < elements.GetSize(); ++i)
            if (auto* esclave = dynamic_cast<CAsiDataMat*>(elements[i]); esclave && estEsclave(esclave))
                PlacerEsclave(esclave, CString());
    }
    m_bGlisse = 0;
    m_hCurseurSauve = ::GetCursor();
    m_hCurseurGlisse = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_GLISSE_SYSTEME));
}

// The first row whose number is the address's decides; the row after it is looked at only
// when there is one.
int CAsiSystView::ChercherLigne(const CString& strAdresse) const {
    if (strAdresse.IsEmpty() || !m_pGrille) return 0;
    const int numero = std::atoi(strAdresse);
    auto* vue = const_cast<CAsiSystView*>(this);
    for (int i = 1; i <= m_nLignes; ++i) {
        const CString texte = vue->texteAdresse(i);
        if (std::atoi(texte) != numero) continue;
        if (texte == strAdresse) return i;
        if (i + 1 <= m_nLignes && vue->texteAdresse(i + 1) == strAdresse) return i + 1;
        return -i;
    }
    return 0;
}

void CAsiSystView::PlacerEsclave(CAsiDataMat* pEsclave, CString strAdresse) {
    if (!pEsclave || !m_pGrille) return;
    strAdresse.TrimLeft();
    if (strAdresse.IsEmpty()) strAdresse = pEsclave->GetAdresse();
    int ligne = ChercherLigne(strAdresse);
    if (ligne == 0) return;
    const int type = views::typeAdresse(strAdresse);
    int autre = 0;
    if (ligne < 0) {
        if (type == 1) return;  // a plain address shown as an A/B pair
        const int r = -ligne;
        const int numero = std::atoi(strAdresse);
        m_pGrille->InsertRow(UINT(r), kHauteurLigne);
        m_pGrille->SetCellText(UINT(r), kColAdresse, nombre(numero) + "A", TRUE);
        m_pGrille->SetCellText(UINT(r + 1), kColAdresse, nombre(numero) + "B", TRUE);
        m_pGrille->SetCellData(UINT(r), kColAdresse, 0);
        ++m_nLignes;
        ligne = type == 2 ? r : r + 1;
        autre = type == 2 ? r + 1 : r;
    }
    CString temps;
    const CTableAdresses* table = tableAdresses();
    temps.Format("%.0f us", table ? table->GetTempsCycle(pEsclave) : 0.0);
    m_pGrille->SetCellText(UINT(ligne), kColTemps, temps, TRUE);
    m_pGrille->SetCellText(UINT(ligne), kColProfil, pEsclave->GetProfil(), TRUE);
    m_pGrille->SetCellText(UINT(ligne), kColLibelle, pEsclave->m_strLibelle, TRUE);
    m_pGrille->SetCellText(UINT(ligne), kColReference, garderPremiereReference(*pEsclave), TRUE);
    for (UINT col : {UINT(kColTemps), UINT(kColProfil), UINT(kColReference)}) m_pGrille->SetCellType(UINT(ligne), col, 0, 0, nullptr, FALSE);
    m_pGrille->SetCellType(UINT(ligne), kColLibelle, 1, 0, nullptr, FALSE);
    if (autre > 0)
        for (UINT col = kColTemps; col <= kColReference; ++col) m_pGrille->SetCellType(UINT(autre), col, 0, 0, nullptr, FALSE);
    setEsclaveLigne(ligne, pEsclave);
    CWordArray selection;
    selection.Add(WORD(ligne));
    m_pGrille->SetSelectedRows(selection, TRUE);
    m_pCourant = pEsclave;
}

void CAsiSystView::fusionnerPaire(int premiere) {
    const CString texte = texteAdresse(premiere);
    m_pGrille->SetCellText(UINT(premiere), kColAdresse, nombre(std::atoi(texte)), TRUE);
    m_pGrille->DeleteRow(UINT(premiere + 1));
    --m_nLignes;
    if (CWnd* parent = GetParent()) parent->Invalidate();
}

void CAsiSystView::ViderLigne(int nLigne, BOOL bFusion) {
    if (!m_pGrille || nLigne < 1 || nLigne > m_nLignes) return;
    for (UINT col = kColTemps; col <= kColReference; ++col) m_pGrille->SetCellText(UINT(nLigne), col, "", TRUE);
    setEsclaveLigne(nLigne, nullptr);
    int supprimee = 0;
    if (bFusion) {
        const int type = views::typeAdresse(texteAdresse(nLigne));
        if (type == 2 && nLigne < m_nLignes && !EsclaveDeLigne(nLigne + 1)) {
            fusionnerPaire(nLigne);
        } else if (type == 3 && nLigne > 1 && !EsclaveDeLigne(nLigne - 1)) {
            fusionnerPaire(nLigne - 1);
            supprimee = nLigne;
        }
    }
    if (nLigne != supprimee)
        for (UINT col = kColTemps; col <= kColReference; ++col) m_pGrille->SetCellType(UINT(nLigne), col, 0, 0, nullptr, FALSE);
    if (CWnd* parent = GetParent()) parent->Invalidate();
}

void CAsiSystView::RetirerEsclave(CAsiDataMat* pEsclave) {
    if (!pEsclave || !m_pGrille) return;
    const CString adresse = pEsclave->GetAdresse();
    const int ligne = ChercherLigne(adresse);
    if (ligne == 0) return;
    const int type = views::typeAdresse(adresse);
    if (ligne > 0) {
        // ViderLigne with the merge flag joins the pair when the other half is free.
        ViderLigne(ligne, TRUE);
    } else if (type != 1) {
        ViderLigne(-ligne, TRUE);
    } else {
        fusionnerPaire(-ligne);
        ViderLigne(-ligne, TRUE);
    }
    if (pEsclave == m_pCourant) m_pCourant = nullptr;
}

void CAsiSystView::RafraichirEsclave(CAsiDataMat* pEsclave) {
    if (!pEsclave) return;
    for (int i = 0; i <= m_nLignes; ++i)
        if (EsclaveDeLigne(i) == pEsclave) {
            ViderLigne(i, TRUE);
            PlacerEsclave(pEsclave, CString());
            if (pEsclave == m_pCourant) m_pCourant = nullptr;
            return;
        }
}

void CAsiSystView::MajTempsCycle() {
    const CTableAdresses* table = tableAdresses();
    for (int i = 1; i <= m_nLignes; ++i)
        if (CAsiDataMat* esclave = EsclaveDeLigne(i)) {
            CString temps;
            temps.Format("%.0f us", table ? table->GetTempsCycle(esclave) : 0.0);
            m_pGrille->SetCellText(UINT(i), kColTemps, temps, TRUE);
        }
}

int CAsiSystView::OnLibelleModifie(int nLigne) {
    CAsiDataMat* esclave = EsclaveDeLigne(nLigne);
    if (!esclave) return 0;
    CString texte;
    m_pGrille->GetCellText(UINT(nLigne), kColLibelle, texte);
    esclave->SetLibelle(texte);
    docModifie();
    signaler(25, reinterpret_cast<LPARAM>(esclave));
    return 1;
}

void CAsiSystView::OnSize(UINT nType, int cx, int cy) {
    CScrollView::OnSize(nType, cx, cy);
    if (m_pGrille && m_pGrille->GetSafeHwnd()) {
        CRect client;
        GetClientRect(&client);
        m_pGrille->MoveWindow(&client);
    }
}

LRESULT CAsiSystView::OnSelChange(WPARAM, LPARAM lParam) {
    const auto* cellule = reinterpret_cast<const GRIDCELLMSG*>(lParam);
    m_pCourant = cellule ? EsclaveDeLigne(cellule->wRow) : nullptr;
    if (auto* cadre = dynamic_cast<CSplitFrame*>(GetParentFrame())) {
        cadre->m_selection.SetOwner(this, 0);
        cadre->m_selection.SetObjet(m_pCourant);
        cadre->m_selection.m_dwActionsA = 0;
        cadre->m_selection.m_dwActionsB = 0;
        cadre->MajListeInfo(nullptr);
    }
    return kMessageTraite;
}

LRESULT CAsiSystView::OnDataMiseAJour(WPARAM code, LPARAM data) {
    auto* esclave = dynamic_cast<CAsiDataMat*>(reinterpret_cast<CObject*>(data));
    if (esclave && !estEsclave(esclave)) esclave = nullptr;
    switch (code) {
    case 7: case 11: case 25: case 107: case 111:
        RafraichirEsclave(esclave);
        break;
    case 23:
        if (esclave) PlacerEsclave(esclave, CString());
        MajTempsCycle();
        break;
    case 24:
        RetirerEsclave(esclave);
        MajTempsCycle();
        break;
    case 26:
        if (auto* liste = reinterpret_cast<CObArray*>(data))
            for (INT_PTR i = 0; i < liste->GetSize(); ++i)
                if (auto* e = dynamic_cast<CAsiDataMat*>(liste->GetAt(i)); e && estEsclave(e)) RafraichirEsclave(e);
        break;
    default:
        break;
    }
    return kMessageTraite;
}

LRESULT CAsiSystView::OnSelectionImpression(WPARAM code, LPARAM value) {
    if (code == 3 || code == 4) return kMessageTraite;
    auto* document = dynamic_cast<CDezorodoDoc*>(GetDocument());
    const CString titre = document ? document->GetTitle() : CString();
    return views::ProtocoleImpression(document, code, value, TRUE, [&](BOOL preview, BOOL variant, LONG given) {
        return Imprimer(titre, preview, variant, given);
    });
}

LONG CAsiSystView::Imprimer(LPCTSTR lpszTitre, BOOL bApercu, BOOL bValeur, LONG nValeur) {
    if (!m_pImpression || !m_pGrille) return 0;
    CWordArray formats;
    formats.SetSize(4);
    m_pImpression->SetFormatsColonnes(formats);
    m_pImpression->SetTitle(lpszTitre ? lpszTitre : "");
    CLibellesImpression libelles;
    for (UINT id : {5035u, 5033u, 5034u, 5044u}) libelles.m_saLibelles.Add(TexteTraduit(id));
    auto texte = [](int type, LPCTSTR contenu, int ligne, UINT alignement, int taille, int poids) {
        auto* element = new CImpressionElement(type, contenu);
        element->m_nLigne = ligne;
        element->m_nAlignement = alignement;
        element->m_nTaille = taille;
        element->m_nPoids = poids;
        element->m_crTexte = RGB(0x3F, 0x3F, 0x3F);
        return element;
    };
    CObArray elements;
    CImpressionElement* nom = texte(CImpressionElement::kTexte, "", 10, 5, 10, 400);
    nom->m_crTexte = RGB(0, 0, 0);
    elements.Add(nom);
    if (!bValeur) elements.Add(texte(CImpressionElement::kTexteTitre, libelles.m_saLibelles[0], 1, 4, 8, 700));
    elements.Add(texte(CImpressionElement::kTexteDate, libelles.m_saLibelles[1], 2, 4, 8, 300));
    elements.Add(bValeur ? texte(CImpressionElement::kTextePage, libelles.m_saLibelles[3], 2, 6, 8, 300)
                         : texte(CImpressionElement::kTextePages, libelles.m_saLibelles[2], 2, 6, 8, 300));
    auto* regle = new CImpressionElement(CImpressionElement::kLigne, 100);
    regle->m_nLigne = 3;
    elements.Add(regle);
    auto* bande = new CImpressionElement(CImpressionElement::kBande, 80);
    bande->m_nLigne = 4;
    elements.Add(bande);
    auto* titres = new CImpressionElement(CImpressionElement::kTitresColonnes, -1);
    titres->m_nLigne = 10;
    titres->m_nAlignement = 5;
    titres->m_nPoids = 700;
    titres->m_crFond = RGB(0xE6, 0xE6, 0xE6);
    elements.Add(titres);
    m_pImpression->SetElements(elements);
    m_pImpression->SetSource(m_pGrille);
    const LONG resultat = m_pImpression->Imprimer(bApercu, bValeur ? nValeur : 1);
    return bValeur ? resultat : 1;
}

void CAsiSystView::OnAdresse() {
    CTableAdresses* table = tableAdresses();
    CAsiDataMat* element = m_pCourant;
    if (!table || !element) return;
    CAsiDlgAdresse dialogue(this);
    dialogue.SetDonnees(element, table);
    if (dialogue.DoModal() != IDOK) return;
    const CString ancienne = element->GetAdresse();
    table->LibererAdresse(ancienne);
    const int ligne = ChercherLigne(ancienne);
    ViderLigne(ligne < 0 ? -ligne : ligne, TRUE);
    table->AffecterAdresse(dialogue.m_strAdresse);
    element->m_strAdresse = dialogue.m_strAdresse;
    PlacerEsclave(element, CString());
    MajTempsCycle();
    docModifie();
    signaler(25, reinterpret_cast<LPARAM>(element));
}

void CAsiSystView::OnUpdateAdresse(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pCourant != nullptr); }
void CAsiSystView::OnEffacerApres() { views::EffacerDansEdition(FALSE); }
void CAsiSystView::OnEffacerAvant() { views::EffacerDansEdition(TRUE); }
void CAsiSystView::OnUpdateToujours(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CAsiSystView::OnUpdateJamais(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
