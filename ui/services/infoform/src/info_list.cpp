// The title-block list: its two owning arrays, the adding operations that keep its
// invariants, the lookups and the archive form.
#include <cstring>

#include <mfc/owned_object.h>

#include "clockfmt/clockfmt.h"
#include "infoform/info_gen.h"
#include "infoform/infoform.h"
#include "info_adding.h"
#include "infoform_ids.h"

IMPLEMENT_SERIAL(CInfoGenListe, CObject, 0)

namespace {
bool same(const CString& text, LPCTSTR other) { return std::strcmp(text, other != nullptr ? other : "") == 0; }

template <class T>
T* at(const CObArray& array, int i)
{
    return static_cast<T*>(array.GetAt(i));
}
} // namespace

CInfoGenListe::CInfoGenListe(const CInfoGenListe& other) : CObject() { appendCopies(other); }

CInfoGenListe::~CInfoGenListe() { deleteAll(); }

CInfoGenListe& CInfoGenListe::operator=(const CInfoGenListe& other)
{
    if (this != &other) {
        deleteAll();
        appendCopies(other);
    }
    return *this;
}

void CInfoGenListe::appendCopies(const CInfoGenListe& other)
{
    for (int i = 0; i < other.m_elems.GetSize(); ++i) m_elems.Add(new CInfoGenElem(*at<CInfoGenElem>(other.m_elems, i)));
    for (int i = 0; i < other.m_groupes.GetSize(); ++i)
        m_groupes.Add(new CInfoGroupe(*at<CInfoGroupe>(other.m_groupes, i)));
}

void CInfoGenListe::deleteAll()
{
    for (int i = 0; i < m_elems.GetSize(); ++i) delete m_elems.GetAt(i);
    for (int i = 0; i < m_groupes.GetSize(); ++i) delete m_groupes.GetAt(i);
    Vide();
}

void CInfoGenListe::Vide()
{
    m_elems.RemoveAll();
    m_groupes.RemoveAll();
}

CInfoGroupe* CInfoGenListe::FindGroupe(LPCTSTR lpszCode) const
{
    for (int i = 0; i < m_groupes.GetSize(); ++i)
        if (same(at<CInfoGroupe>(m_groupes, i)->GetCode(), lpszCode)) return at<CInfoGroupe>(m_groupes, i);
    return nullptr;
}

int CInfoGenListe::GetElemsGroupe(LPCTSTR lpszGroupe, CObArray& rElems) const
{
    rElems.RemoveAll();
    for (int i = 0; i < m_elems.GetSize(); ++i)
        if (same(at<CInfoGenElem>(m_elems, i)->GetGroupe(), lpszGroupe)) rElems.Add(m_elems.GetAt(i));
    return int(m_elems.GetSize());
}

CInfoGroupe* infoform::AddGroup(CInfoGenListe& liste, const CInfoGroupe& groupe, bool present)
{
    if (present) {
        infoform::InfoformMessage(IDS_GROUPE_EXISTE, groupe.GetCode(), MB_ICONEXCLAMATION);
        return nullptr;
    }
    CInfoGroupe* copy = new CInfoGroupe(groupe);
    liste.GetGroupes().Add(copy);
    return copy;
}

CInfoGenElem* infoform::AddItem(CInfoGenListe& liste, const CInfoGenElem& elem, bool groupKnown, bool present)
{
    if (!groupKnown) return nullptr;
    if (present) {
        infoform::InfoformMessage(IDS_INFO_EXISTE, elem.GetLibelle(), MB_ICONEXCLAMATION);
        return nullptr;
    }
    CInfoGenElem* copy = new CInfoGenElem(elem);
    liste.GetElems().Add(copy);
    return copy;
}

CInfoGroupe* CInfoGenListe::AjouteGroupe(const CInfoGroupe& groupe)
{
    return infoform::AddGroup(*this, groupe, FindGroupe(groupe.GetCode()) != nullptr);
}

CInfoGenElem* CInfoGenListe::AjouteElem(const CInfoGenElem& elem)
{
    bool present = false;
    for (int i = 0; i < m_elems.GetSize() && !present; ++i) {
        const CInfoGenElem* other = at<CInfoGenElem>(m_elems, i);
        present = same(other->GetGroupe(), elem.GetGroupe()) && same(other->GetLibelle(), elem.GetLibelle());
    }
    return infoform::AddItem(*this, elem, FindGroupe(elem.GetGroupe()) != nullptr, present);
}

void CInfoGenListe::SupprimeGroupe(const CInfoGroupe& groupe)
{
    for (int i = 0; i < m_groupes.GetSize(); ++i)
        if (same(at<CInfoGroupe>(m_groupes, i)->GetCode(), groupe.GetCode())) {
            delete m_groupes.GetAt(i);
            m_groupes.RemoveAt(i);
            return;
        }
}

void CInfoGenListe::SupprimeElem(const CInfoGenElem& elem)
{
    for (int i = 0; i < m_elems.GetSize(); ++i) {
        const CInfoGenElem* other = at<CInfoGenElem>(m_elems, i);
        if (same(other->GetCode(), elem.GetCode()) && same(other->GetGroupe(), elem.GetGroupe())) {
            delete m_elems.GetAt(i);
            m_elems.RemoveAt(i);
            return;
        }
    }
}

BOOL CInfoGenListe::GetValeurInfo(LPCTSTR lpszCode, LPCTSTR lpszGroupe, CString& rValeur) const
{
    rValeur.Empty();
    if (lpszCode == nullptr || lpszGroupe == nullptr) return FALSE;
    if (std::strcmp(lpszGroupe, INFOGEN_GROUPE_INTERNE) == 0) {
        if (std::strcmp(lpszCode, "NUMPAGE") != 0) return FALSE;
        rValeur = INFOGEN_NUMPAGE;
        return TRUE;
    }
    if (std::strcmp(lpszGroupe, INFOGEN_GROUPE_SYSTEME) == 0) {
        char text[CLOCKFMT_RESULT_SIZE] = {};
        if (std::strcmp(lpszCode, "DATE") == 0)
            TimeGetCurDate(text, CLOCKFMT_SHORT_DATE | CLOCKFMT_NO_DAY_NAME);
        else if (std::strcmp(lpszCode, "TIME") == 0)
            TimeGetCurTime(text, CLOCKFMT_24_HOUR | CLOCKFMT_NO_SECONDS);
        else
            return FALSE;
        rValeur = text;
        return TRUE;
    }
    for (int i = 0; i < m_elems.GetSize(); ++i) {
        const CInfoGenElem* elem = at<CInfoGenElem>(m_elems, i);
        if (same(elem->GetCode(), lpszCode) && same(elem->GetGroupe(), lpszGroupe)) {
            rValeur = elem->GetValeur();
            return TRUE;
        }
    }
    return FALSE;
}

CInfoGenListe CInfoGenListe::Fusionne(const CInfoGenListe& first, const CInfoGenListe& second)
{
    CInfoGenListe merged(first);
    for (int i = 0; i < second.m_groupes.GetSize(); ++i) merged.AjouteGroupe(*at<CInfoGroupe>(second.m_groupes, i));
    for (int i = 0; i < second.m_elems.GetSize(); ++i) merged.AjouteElem(*at<CInfoGenElem>(second.m_elems, i));
    return CInfoGenListe(merged);
}

namespace {
// Reads a count and that many objects of `kind` into `array`. Each must be a new object of
// its own: a null, or a mention of one already read (here or by another owner), would leave
// two owners. What was read before a failure stays in the array, for its owner to delete.
void readOwned(CArchive& ar, CObArray& array, const CRuntimeClass* kind)
{
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i) {
        CObject* object = mfc::ReadOwnedObject(ar, kind);
        if (object == nullptr) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        array.Add(object);
    }
}
} // namespace

void CInfoGenListe::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_elems.Serialize(ar);
        m_groupes.Serialize(ar);
        return;
    }
    deleteAll();
    readOwned(ar, m_elems, RUNTIME_CLASS(CInfoGenElem));
    readOwned(ar, m_groupes, RUNTIME_CLASS(CInfoGroupe));
}
