// The AS-i addresses of one network: which are free, which are taken by a standard slave,
// and which halves (A, B) are taken by slaves with extended addressing. Addresses are
// exchanged as text ("12", "12A", "12B") and run from 1 to the table's size.
#pragma once

#include <afxcoll.h>

#include <vector>

class CAsiData;

class CTableAdresses {
public:
    enum Etat : DWORD { Libre = 0, Simple = 1, MoitieA = 2, MoitieB = 3, Pleine = 4 };

    explicit CTableAdresses(int size);
    virtual ~CTableAdresses() = default;

    void Initialiser(int size);
    int AffecterAdresse(const CString& address);
    int LibererAdresse(const CString& address);
    int AffecterPremiereLibre(CString& address, BOOL ab);
    void GetAdressesLibres(CStringArray& list, BOOL ab) const;
    int ConvertirAdresse(const CString& address, CString& newAddress, BOOL toAB);
    static int GetIndexAdresse(const CString& address);
    double GetTempsCycle(const CAsiData* element) const;

    int GetTaille() const { return int(m_etats.size()); }
    DWORD GetEtat(int number) const { return number >= 1 && number <= GetTaille() ? m_etats[size_t(number - 1)] : Libre; }
    int GetNbUtilisees() const { return m_nUtilisees; }
    int GetNbA() const { return m_nA; }
    int GetNbB() const { return m_nB; }

    BOOL m_bAdressageAB = TRUE;

private:
    // Takes the address `number` whole (half 0) or its half 'A' or 'B': 0, or 1 when it is
    // not free.
    int Affecter(int number, char half);

    std::vector<DWORD> m_etats;
    int m_nUtilisees = 0;
    int m_nA = 0;
    int m_nB = 0;
};
