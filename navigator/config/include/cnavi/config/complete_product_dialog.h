// The choice between a complete product and its head and body (template 136): after the
// head and body configurator accepted a pair, the pair is looked up in the complete-product
// list; when the catalogue sells it as one product, the user chooses between the two, each
// shown with the choice guide's references. The sessions and requests are the
// configurator's.
#pragma once

#include <afxwin.h>

#include "blobex/blobex.h"
#include "qryset/requete.h"

class CConfigur;
class CProdComplet;

namespace cnavi {

class CCompleteProductDialog : public CDialog {
    DECLARE_DYNAMIC(CCompleteProductDialog)
public:
    CCompleteProductDialog(BLBXSESSION head, BLBXSESSION body, BLBXSESSION complement, Requete* headRequest,
                           Requete* bodyRequest, Requete* complementRequest, CWnd* parent);

    // Fills the labels and the found flag: 1, or 0 when the choice guide fails.
    int FindCompleteProduct(const CProdComplet& list, CConfigur* settings);
    int IsFound() const { return m_found; }
    int IsChosen() const { return m_chosen; }

    // A reference area sized from its accessory groups: 370 wide, 130 a row of two groups.
    static CSize AreaForGroups(int groups);
    // The accessory groups of a session's model: a group begins where the group text
    // differs from the previous accessory's (the first compared with an empty text).
    static int CountAccessoryGroups(BLBXSESSION session);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnCompleteChoice();
    afx_msg void OnHeadBodyChoice();
    DECLARE_MESSAGE_MAP()

private:
    int createCompleteProduct(const CString& reference, CConfigur* settings);
    void createReferences(BLBXSESSION session, CRect& area);
    void layOut();

    BLBXSESSION m_head, m_body, m_complement;
    Requete* m_complementRequest;
    CString m_headLabel, m_bodyLabel, m_completeLabel;
    CRect m_headArea, m_bodyArea, m_completeArea;
    int m_found = 0;
    int m_chosen = 0;
};

} // namespace cnavi
