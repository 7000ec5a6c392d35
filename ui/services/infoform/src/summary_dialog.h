// The summary dialog: file name, folder and dates shown, title, version, author and
// comment edited.
#pragma once

#include "infoform/resume.h"

class CDlgResume : public CDialog {
public:
    CDlgResume(const CResumeFichier& resume, BOOL bLectureSeule);

    // The texts as the dialog ended (edited on OK).
    CResumeFichier m_resume;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    BOOL m_bLectureSeule;
};
