// The connection rule record owns its criteria arrays and every pair in them.
#include "framework/info_raccord.h"

CInfoRaccord::CInfoRaccord(WORD wValeur) : m_wValeur(wValeur) {}

CInfoRaccord::~CInfoRaccord() {
    DeletePtrArrayContents(m_aCritConnecteur);
    DeletePtrArrayContents(m_aCritRallonge);
}

void CInfoRaccord::DeletePtrArrayContents(CPtrArray& array) {
    for (int i = 0; i < array.GetSize(); ++i) delete static_cast<CritereRaccord*>(array[i]);
    array.SetSize(0);
}
