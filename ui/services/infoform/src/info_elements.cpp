// The list's two kinds of object: groups and items, with their archive form.
#include "infoform/info_gen.h"

IMPLEMENT_SERIAL(CInfoGroupe, CObject, 0)
IMPLEMENT_SERIAL(CInfoGenElem, CObject, 0)

CInfoGroupe::CInfoGroupe(LPCTSTR lpszLibelle, LPCTSTR lpszCode) : m_strLibelle(lpszLibelle), m_strCode(lpszCode) {}

CInfoGroupe::CInfoGroupe(const CInfoGroupe& other) : CObject(), m_strLibelle(other.m_strLibelle), m_strCode(other.m_strCode)
{
}

CInfoGroupe& CInfoGroupe::operator=(const CInfoGroupe& other)
{
    m_strLibelle = other.m_strLibelle;
    m_strCode = other.m_strCode;
    return *this;
}

void CInfoGroupe::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strLibelle << m_strCode;
    else
        ar >> m_strLibelle >> m_strCode;
}

CInfoGenElem::CInfoGenElem(const CInfoGenElem& other)
    : CObject(), m_strCode(other.m_strCode), m_strLibelle(other.m_strLibelle), m_strValeur(other.m_strValeur),
      m_strGroupe(other.m_strGroupe), m_bProtege(other.m_bProtege)
{
}

CInfoGenElem& CInfoGenElem::operator=(const CInfoGenElem& other)
{
    m_strCode = other.m_strCode;
    m_strLibelle = other.m_strLibelle;
    m_strValeur = other.m_strValeur;
    m_strGroupe = other.m_strGroupe;
    m_bProtege = other.m_bProtege;
    return *this;
}

void CInfoGenElem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strCode << m_strLibelle << m_strValeur << m_strGroupe << WORD(m_bProtege);
    } else {
        WORD protege = 0;
        ar >> m_strCode >> m_strLibelle >> m_strValeur >> m_strGroupe >> protege;
        m_bProtege = protege;
    }
}
