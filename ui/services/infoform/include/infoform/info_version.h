// The version information of a program file for information boxes: versions, flags,
// system, type and subtype as words, the language name and the usual string values.
//
// The version functions here answer for the system's own loaded modules only: a file that
// no loaded module answers to reads as one without version information.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class BUSPLAN_EXPORT CInfoVersion {
public:
    CInfoVersion();
    explicit CInfoVersion(LPCTSTR lpszFichier);
    ~CInfoVersion();
    CInfoVersion(const CInfoVersion&) = delete;
    CInfoVersion& operator=(const CInfoVersion&) = delete;

    // Always TRUE; the information is read again at the next query.
    BOOL SetFichier(LPCTSTR lpszFichier);
    // Reads and parses the file's information: FALSE when it has none (every text empty).
    BOOL Lit();
    // Fills every text and the list of string values from a block as GetFileVersionInfo
    // hands it over; every text starts empty.
    void Analyse(const void* pBlock);

    // Each query reads the information first when it has not been read yet.
    void GetVersionFichier(CString& rTexte);
    void GetVersionProduit(CString& rTexte);
    void GetAttributs(CString& rTexte);
    void GetType(CString& rTexte);
    void GetSysteme(CString& rTexte);
    void GetSousType(CString& rTexte);
    void GetLangue(CString& rTexte);
    // The string value at that position of the list ("CompanyName", "FileDescription",
    // "FileVersion", "InternalName", "LegalCopyright", "LegalTrademarks", "ProductName",
    // "ProductVersion" as far as found: a missing one moves the later ones up); empty past
    // the list's end.
    void GetValeur(int nPosition, CString& rTexte);

private:
    void litSiBesoin();
    void vide();

    CString m_strFichier;
    CString m_strVersionFichier;
    CString m_strVersionProduit;
    CString m_strAttributs;
    CString m_strType;
    CString m_strSousType;
    CString m_strLangue;
    CString m_strSysteme;
    BOOL m_bLu = FALSE;
    CStringArray m_valeurs;
};
