// The head and body configurator (template 30727): the head's and the body's models side
// by side; OK checks that they fit (the coherence rules of the guide file), lets the user
// choose between the pair and a complete product the catalogue sells, runs the remaining
// models of the chosen side and ends with 1047 (completed) or 1046 (cancelled).
#pragma once

#include <afxwin.h>

#include <vector>

#include "blobex/blobex.h"
#include "qryset/requete.h"

class CConfigur;
class CProdComplet;

namespace cnavi {

class CHeadBodyDialog : public CDialog {
    DECLARE_DYNAMIC(CHeadBodyDialog)
public:
    static constexpr int kCompleted = 1047;
    static constexpr int kCancelled = 1046;

    // The list and the settings belong to the caller.
    CHeadBodyDialog(const CProdComplet* completeProducts, CConfigur* settings, CWnd* parent);
    ~CHeadBodyDialog() override;

    void SetCoherenceFile(LPCSTR path) { m_coherenceFile = path != nullptr ? path : ""; }
    void SetQuantityVisibility(WORD code) { m_quantityVisibility = code; }

    // Creates the three requests and begins the three consultations: 1 when all exist.
    int BeginConsult(LPCSTR path, LPCSTR resource, LPCSTR headCode, WORD headNumber, LPCSTR bodyCode,
                     WORD bodyNumber);

    Requete* GetHeadRequest() const { return m_headRequest; }
    Requete* GetBodyRequest() const { return m_bodyRequest; }
    Requete* GetComplementRequest() const { return m_complementRequest; }
    // 1 when the complete product was chosen and completed.
    int GetOutcome() const { return m_outcome; }
    // The completion sequence's states, in the order the last OK visited them.
    const std::vector<int>& GetVisitedStates() const { return m_visited; }

    // A characteristic's current value in a session's model; `value` unchanged without one.
    static void CurrentValue(BLBXSESSION session, WORD caract, WORD& value);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnAccept();
    DECLARE_MESSAGE_MAP()

private:
    // Opens a model's characteristics and quantity component in the dialog; false when the
    // choice guide refused.
    bool openModel(BLBXSESSION session);
    // Lays a model out in its frame from (x, y); the y below it.
    int layOutBlock(BLBXSESSION session, int frame, int x, int y);
    bool coherent();
    bool ask(UINT text, UINT caption, UINT icon);
    void complete();
    void reopenHead();

    const CProdComplet* m_completeProducts;
    CConfigur* m_settings;
    CString m_coherenceFile;
    WORD m_quantityVisibility = 0;
    BLBXSESSION m_head = 0, m_body = 0, m_complement = 0;
    Requete* m_headRequest = nullptr;
    Requete* m_bodyRequest = nullptr;
    Requete* m_complementRequest = nullptr;
    DWORD m_previous[2] = {};
    int m_outcome = 0;
    std::vector<int> m_visited;
};

} // namespace cnavi
