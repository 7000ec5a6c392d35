// The summary record and its holder.
#include <ctime>

#include "infoform/resume.h"

IMPLEMENT_SERIAL(CFileVelisse, CObject, 0)

CFileVelisse::CFileVelisse(const CFileVelisse& other) : CObject() { *this = other; }

CFileVelisse& CFileVelisse::operator=(const CFileVelisse& other)
{
    m_strFichier = other.m_strFichier;
    m_strTitre = other.m_strTitre;
    m_strCommentaire = other.m_strCommentaire;
    m_strVersion = other.m_strVersion;
    m_strAuteur = other.m_strAuteur;
    m_tCreation = other.m_tCreation;
    m_tModification = other.m_tModification;
    m_strSupplement = other.m_strSupplement;
    return *this;
}

void CFileVelisse::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strFichier << m_strAuteur << m_strTitre << m_strVersion << m_strCommentaire << m_tCreation
           << m_tModification << m_strSupplement;
    else
        ar >> m_strFichier >> m_strAuteur >> m_strTitre >> m_strVersion >> m_strCommentaire >> m_tCreation >>
            m_tModification >> m_strSupplement;
}

void CFileVelisse::Reinitialise()
{
    m_strFichier.Empty();
    m_strTitre.Empty();
    m_strAuteur.Empty();
    m_strCommentaire.Empty();
    m_strVersion.Empty();
    m_tCreation = DWORD(std::time(nullptr));
}

void CResumeFichier::Prend(const CFileVelisse& fichier)
{
    m_strAuteur = fichier.GetAuteur();
    m_strTitre = fichier.GetTitre();
    m_strVersion = fichier.GetVersion();
    m_strCommentaire = fichier.GetCommentaire();
    m_strFichier = fichier.GetFichier();
    m_tCreation = fichier.GetDateCreation();
    m_tModification = fichier.GetDateModification();
}

void CResumeFichier::Donne(CFileVelisse& fichier) const
{
    fichier.SetAuteur(m_strAuteur);
    fichier.SetTitre(m_strTitre);
    fichier.SetCommentaire(m_strCommentaire);
    fichier.SetVersion(m_strVersion);
}
