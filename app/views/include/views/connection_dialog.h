// The connector and extension cable of an element (template 382), with the new-project
// defaults the main frame keeps. The network model decides whether it is shown; either
// way it takes the connector and the cable from it afterwards.
#pragma once

#include "afxwin.h"

class CAsiData;

// What the connection dialog reads of the new-project defaults: their first value (0:
// the connection defaults apply) and new copies of a connection type's default connector
// and extension cable, owned by the caller (null when none). The main window gives them
// when it implements this interface.
class DefautsRaccordement {
public:
    virtual ~DefautsRaccordement() = default;
    virtual int GetDefaut() = 0;
    virtual CAsiData* GetConnecteurParDefaut(WORD wModele) = 0;
    virtual CAsiData* GetRallongeParDefaut(WORD wModele) = 0;
};

class CAsiDlgRaccordement : public CDialog {
public:
    explicit CAsiDlgRaccordement(CWnd* pParent = nullptr);
    ~CAsiDlgRaccordement() override;

    // The connection type and the element's connector (or null); FALSE without a main
    // window.
    BOOL Init(WORD wModele, const CAsiData* pConnecteur);
    BOOL UtiliseDefauts() const;
    // New objects, owned by the caller, or null.
    CAsiData* GetConnecteur() const;
    CAsiData* GetRallonge() const;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void AfficherLigne(int nControle, const CAsiData* pObjet);

    DefautsRaccordement* m_pDefauts;
    CWnd* m_pCadre;
    BOOL m_bAvaitConnecteur;
    WORD m_wModele;
    CAsiData* m_pConnecteur;
    CAsiData* m_pRallonge;
};
