// The New command's dialog: the user chooses one of several document types by its
// new-file name.
#pragma once

#include "afxwin.h"

namespace mfc {

class NewTypeDialog : public CDialog {
public:
    // `templates` are the application's; only those with a new-file name are offered.
    explicit NewTypeDialog(CPtrList* templates);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CDocTemplate* m_pSelectedTemplate;

protected:
    afx_msg void OnListDoubleClick();
    DECLARE_MESSAGE_MAP()

private:
    CPtrList* m_pList;
    CListBox m_list;  // the dialog's list box, while the dialog is up
};

} // namespace mfc
