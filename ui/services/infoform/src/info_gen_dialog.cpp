// The general-information dialog: its launcher, the tab dialog with one page per shown
// group, OK and "Par défaut...".
#include "info_gen_dialog.h"

#include "info_defaults.h"
#include "infoform/infoform.h"
#include "infoform/saisie_info_gen.h"
#include "infoform_ids.h"

CSaisieInfoGen::CSaisieInfoGen(CInfoGenListe* pListe, LPCTSTR lpszFichier, LPCTSTR lpszSection)
    : m_pListe(pListe), m_strFichier(lpszFichier), m_strSection(lpszSection)
{
}

CSaisieInfoGen::~CSaisieInfoGen() = default;

int CSaisieInfoGen::DoModal(BOOL bLectureSeule, CWnd* pParent)
{
    if (m_pListe == nullptr) return 0;
    CInfoGenTabDlg dialogue(IDD_INFOGEN, pParent, m_pListe, m_strFichier, m_strSection, bLectureSeule);
    return dialogue.DoModal() == IDOK ? 1 : 0;
}

CInfoGenTabDlg::CInfoGenTabDlg(UINT nIDTemplate, CWnd* pParent, CInfoGenListe* pListe, LPCTSTR lpszFichier,
                               LPCTSTR lpszSection, BOOL bLectureSeule)
    : CTabDialog(nIDTemplate, pParent), m_strFichier(lpszFichier), m_strSection(lpszSection), m_pListe(pListe),
      m_bLectureSeule(bLectureSeule)
{
}

BOOL CInfoGenTabDlg::OnInitDialog()
{
    CenterWindow();
    // Project, customer, company: a group the list lacks gets no tab. The first page
    // added is the one shown.
    static const char* const groupes[] = {"GRPINF_AFFAIRE", "GRPINF_CLIENT", "GRPINF_SOCIETE"};
    bool premiere = true;
    for (int i = 0; i < 3; ++i) {
        const CInfoGroupe* groupe = m_pListe->FindGroupe(groupes[i]);
        if (groupe == nullptr) continue;
        CInfoGenPage& page = m_pages[i];
        page.m_strGroupe = groupes[i];
        page.m_bLectureSeule = m_bLectureSeule;
        page.m_pDialogue = this;
        if (!page.Create(IDD_INFOGEN_PAGE, this)) continue;
        AddPage(&page, groupe->GetLibelle(), FALSE, premiere, 100);
        premiere = false;
    }
    const BOOL result = CTabDialog::OnInitDialog();
    CenterWindow();
    return result;
}

void CInfoGenTabDlg::recupereValeurs()
{
    for (CInfoGenPage& page : m_pages) page.RecupereValeurs();
}

void CInfoGenTabDlg::OnOK()
{
    recupereValeurs();
    CTabDialog::OnOK();
}

void CInfoGenTabDlg::SauveDefaut()
{
    if (infoform::InfoformMessage(IDS_DEFAUT_QUESTION, nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    recupereValeurs();
    // A refused write leaves the old section whole and is said; the edits stay in the list
    // and the dialog still ends with OK.
    if (!infoform::EcritDefauts(*m_pListe, m_strFichier, m_strSection))
        infoform::InfoformMessage(IDS_ECRITURE_IMPOSSIBLE, m_strFichier, MB_ICONEXCLAMATION);
    EndDialog(IDOK);
}
