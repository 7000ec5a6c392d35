// The connection rule record: for one connection type of the catalogue, whether an element
// needs a connector and an extension cable, and the catalogue model and criteria by which
// each is chosen. The catalogue-information layer creates, fills and files the records.
#pragma once

#include <afxcoll.h>

// A criterion: a product meets it when its value of the characteristic is the value.
struct CritereRaccord {
    WORD wCaracteristique;
    WORD wValeur;
};

class CInfoRaccord {
public:
    // Rules of m_wModeConnecteur and m_wModeRallonge.
    enum { AVEC = 0, SANS = 1, OPT = 2 };

    explicit CInfoRaccord(WORD wValeur);
    ~CInfoRaccord();
    CInfoRaccord(const CInfoRaccord&) = delete;
    CInfoRaccord& operator=(const CInfoRaccord&) = delete;

    // Deletes every criterion pair of the array and empties it, releasing its storage.
    void DeletePtrArrayContents(CPtrArray& array);

    WORD m_wValeur;
    WORD m_wModeConnecteur = AVEC;
    WORD m_wModeRallonge = AVEC;
    WORD m_wModeleConnecteur = 0;
    WORD m_wModeleRallonge = 0;
    CPtrArray m_aCritConnecteur;
    CPtrArray m_aCritRallonge;
};
