// The framework's message box: a modal dialog with buttons of the program's own captions,
// an icon of the system's or of the program's, each button ending it with its index. The
// caption is the application's name unless the caller gives one.
#pragma once

#include <afxcoll.h>

#include "framework/nls_bases.h"

// Predefined system icons.
constexpr int kIconeErreur = 32513;
constexpr int kIconeExclamation = 32515;

// Each answers the index of the button pressed (the template's OK button of a box without
// buttons answers 1), or -1 without showing anything for a null message. Button captions
// come from the translated string `nIDBoutons` cut at tabs, or from an array.
int MessageBoxChoix(LPCTSTR message, LPCTSTR caption, int systemIcon, int nIDBoutons, int defaultIndex, int cancelIndex);
int MessageBoxChoixIcone(LPCTSTR message, LPCTSTR caption, int iconResource, int nIDBoutons, int defaultIndex,
                         int cancelIndex);
int MessageBoxListe(LPCTSTR message, LPCTSTR caption, int systemIcon, const CStringArray& captions, int defaultIndex,
                    int cancelIndex);
int MessageBoxSysteme(LPCTSTR message, LPCTSTR caption, int systemIcon, int, int, int);
int MessageBoxIcone(LPCTSTR message, LPCTSTR caption, int iconResource, int, int, int);

// The icons of a random icon (icon resource -1) are the ids strictly between low and high.
void SetPlageIcones(int low, int high);
// The font of every control of the message box; none by default.
void SetMessageBoxFont(CFont* font);

class CDlgMessageBox : public CNlsDialog {
public:
    CDlgMessageBox();
    ~CDlgMessageBox() override;

    // Captions from a translated string cut at tabs; 0 or less gives none.
    void SetBoutons(int nIDBoutons);
    void SetBoutons(const CStringArray& captions);
    int Afficher(LPCTSTR message);
    // The caption of a box whose caller gives none: the program's title.
    static CString TitreApplication();

    BOOL OnInitDialog() override;

    CString m_strTitre;
    CString m_strMessage;
    CStringArray m_aLibelles;
    CWordArray m_aResultats;
    CObArray m_aBoutons;
    int m_nDefaut = -1;
    int m_nAnnuler = -1;
    int m_nIconeSysteme = 0;
    int m_nIconeRessource = 0;
    HICON m_hIcone = NULL;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    void layoutMessage(CDC& dc);
    void createButtons(CDC& dc);
    void loadIcon();
};
