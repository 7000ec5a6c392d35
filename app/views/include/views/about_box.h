// The about box: a dialog holding a property sheet with the general page (the program, its
// version and date, the maker's web site as a link).
#pragma once

#include "afxdlgs.h"

#include "views/hot_static.h"

class CAProposPageGeneral : public CPropertyPage {
    DECLARE_DYNCREATE(CAProposPageGeneral)
public:
    CAProposPageGeneral();
    ~CAProposPageGeneral() override;

    BOOL OnInitDialog() override;

    CStatic m_programme, m_version, m_date;
    CHotStatic m_lien;
    // The thin font of the program's line.
    CFont m_policeFine;
    CString m_strFichierReglages;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};

class CAProposDlg : public CDialog {
public:
    explicit CAProposDlg(CWnd* pParent = nullptr);
    ~CAProposDlg() override;

    BOOL OnInitDialog() override;

    CPropertySheet m_feuille;
    CAProposPageGeneral m_pageGenerale;

protected:
    DECLARE_MESSAGE_MAP()
};

// A registry value as text: its size in bytes, or 0x80000000 when the key cannot be
// opened or the value read (the text is then left as it was). At most 80 bytes.
DWORD LireValeurRegistre(HKEY hRacine, LPCTSTR lpszCle, LPCTSTR lpszValeur, CString& rTexte);
// Opens the key for reading, reads the value into the buffer (its size in, the value's
// out) and closes the key; the registry's status.
LONG LireValeurRegistreBrute(HKEY hRacine, LPCTSTR lpszCle, LPCTSTR lpszValeur, BYTE* pTampon, DWORD& rTaille);

namespace views {
// The program's date: the creation time of its module file, local time, as
// "dd/mm/yyyy hh:mm:ss"; empty when the file cannot be read.
CString DateProgramme();
}  // namespace views
