// The document summary: a serialisable record of a document's path, texts and times, a
// holder of the same texts for editing, and the summary dialog that edits them.
#pragma once

#include <afxwin.h>

// Times are seconds since 1 January 1970 as the C library's time() gives them, kept in 32
// bits (unsigned, so that they run to 2106); 0 is "never".
class BUSPLAN_EXPORT CFileVelisse : public CObject {
    DECLARE_SERIAL(CFileVelisse)
public:
    CFileVelisse() = default;
    CFileVelisse(const CFileVelisse& other);
    ~CFileVelisse() override = default;
    CFileVelisse& operator=(const CFileVelisse& other);

    // Path, author, title, version, comment, creation and modification times (4 bytes
    // each), then the extra text.
    void Serialize(CArchive& ar) override;

    const CString& GetTitre() const { return m_strTitre; }
    const CString& GetAuteur() const { return m_strAuteur; }
    const CString& GetVersion() const { return m_strVersion; }
    const CString& GetCommentaire() const { return m_strCommentaire; }
    const CString& GetFichier() const { return m_strFichier; }
    DWORD GetDateCreation() const { return m_tCreation; }
    DWORD GetDateModification() const { return m_tModification; }
    const CString& GetSupplement() const { return m_strSupplement; }

    void SetTitre(LPCTSTR lpszTitre) { m_strTitre = lpszTitre; }
    void SetAuteur(LPCTSTR lpszAuteur) { m_strAuteur = lpszAuteur; }
    void SetCommentaire(LPCTSTR lpszCommentaire) { m_strCommentaire = lpszCommentaire; }
    void SetVersion(LPCTSTR lpszVersion) { m_strVersion = lpszVersion; }
    void SetDateCreation(DWORD tCreation) { m_tCreation = tCreation; }
    void SetDateModification(DWORD tModification) { m_tModification = tModification; }
    void SetFichier(LPCTSTR lpszFichier) { m_strFichier = lpszFichier; }
    void SetSupplement(LPCTSTR lpszSupplement) { m_strSupplement = lpszSupplement; }

    // Path, title, author, comment and version emptied; created now.
    void Reinitialise();

private:
    CString m_strFichier;
    CString m_strTitre;
    CString m_strCommentaire;
    CString m_strVersion;
    CString m_strAuteur;
    DWORD m_tCreation = 0;
    DWORD m_tModification = 0;
    CString m_strSupplement;
};

class BUSPLAN_EXPORT CResumeFichier {
public:
    CResumeFichier() = default;
    CResumeFichier(const CResumeFichier& other) = default;
    CResumeFichier& operator=(const CResumeFichier& other) = default;
    ~CResumeFichier() = default;

    // Runs the summary dialog on copies of the texts; on OK the edited texts are kept and
    // the answer is 1, otherwise nothing changes and the answer is 0. Read-only: nothing
    // can be edited and only OK is offered.
    int DoModal(BOOL bLectureSeule);

    // The five texts and both times of a record / the four edited texts into a record.
    void Prend(const CFileVelisse& fichier);
    void Donne(CFileVelisse& fichier) const;

    CString m_strAuteur;
    CString m_strTitre;
    CString m_strVersion;
    CString m_strCommentaire;
    CString m_strFichier;
    DWORD m_tCreation = 0;
    DWORD m_tModification = 0;
};
