// Catalogue interface objects: the fields every object exchanged with the catalogue world
// carries, their archive form, their comparison and property lines, and the choice base
// whose catalogue work goes through the registered host.
#include "framework/network_objects.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "framework/utilities.h"
#include "widgetry/list_hier.h"

IMPLEMENT_SERIAL(CObjetInterface, CObject, 0)
IMPLEMENT_SERIAL(CChoixCatalogue, CObjetInterface, 0)

namespace {
// The origin every new object takes; built on first use (see the load order rules).
CString& defaultOrigin() {
    static CString& origin = *new CString;
    return origin;
}

ChoiceHost* registeredHost = nullptr;

// The field between the first ';' and the next one (or the end).
CString secondField(const CString& origin, int first) {
    int second = origin.Find(';', first + 1);
    return second < 0 ? origin.Mid(first + 1) : origin.Mid(first + 1, second - first - 1);
}
}  // namespace

namespace framework {
void SetChoiceHost(ChoiceHost* host) { registeredHost = host; }
ChoiceHost& ChoiceHostOf() {
    static ChoiceHost& none = *new ChoiceHost;
    return registeredHost ? *registeredHost : none;
}
}  // namespace framework

CObjetInterface::CObjetInterface() : m_strOrigine(defaultOrigin()) {}

CObjetInterface::CObjetInterface(DWORD key, LPCTSTR classTag) : CObjetInterface() {
    m_dwCle = key;
    if (classTag) m_strType = classTag;
}

CObjetInterface::CObjetInterface(const CObjetInterface& source)
    : CObject(), m_dwCle(source.m_dwCle), m_strNomFonctionnel(source.m_strNomFonctionnel),
      m_strLibelle(source.m_strLibelle), m_strType(source.m_strType), m_strOrigine(source.m_strOrigine),
      m_dwTailleDonnees(source.m_dwTailleDonnees) {
    if (source.m_pDonnees && source.m_dwTailleDonnees > 0) {
        m_pDonnees = new (std::nothrow) BYTE[source.m_dwTailleDonnees];
        if (m_pDonnees) std::memcpy(m_pDonnees, source.m_pDonnees, source.m_dwTailleDonnees);
    }
}

CObjetInterface::~CObjetInterface() { delete[] m_pDonnees; }

void CObjetInterface::SetOrigineParDefaut(LPCTSTR origin) { defaultOrigin() = origin ? origin : ""; }

// Reads a block of m_dwTailleDonnees bytes in place of the old one. The size comes from
// outside: it is weighed against what the archive's file still holds before anything is
// allocated, so a damaged size is the archive's end-of-file error, not a huge allocation.
void CObjetInterface::readBlock(CArchive& ar) {
    delete[] m_pDonnees;
    m_pDonnees = nullptr;
    if (m_dwTailleDonnees == 0) return;
    CFile* file = ar.GetFile();
    if (file && m_dwTailleDonnees > file->GetLength())
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    m_pDonnees = new (std::nothrow) BYTE[m_dwTailleDonnees];
    if (!m_pDonnees) AfxThrowMemoryException();
    if (ar.Read(m_pDonnees, m_dwTailleDonnees) != m_dwTailleDonnees)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
}

void CObjetInterface::serializeOwnData(CArchive& ar) {
    if (ar.IsStoring()) {
        DWORD size = m_pDonnees ? m_dwTailleDonnees : 0;
        ar << size;
        if (size) ar.Write(m_pDonnees, size);
    } else {
        ar >> m_dwTailleDonnees;
        readBlock(ar);
    }
}

void CObjetInterface::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_dwCle << m_strNomFonctionnel << m_strLibelle << m_strType << m_strOrigine;
    } else {
        ar >> m_dwCle >> m_strNomFonctionnel >> m_strLibelle >> m_strType >> m_strOrigine;
        m_wNiveau = 0xFFFF;
    }
    serializeOwnData(ar);
}

void CObjetInterface::SerializeDonnees(CArchive& ar, CRequeteInfos* record) {
    if (!record) {
        serializeOwnData(ar);
    } else if (ar.IsStoring()) {
        if (m_pDonnees && m_dwTailleDonnees) ar.Write(m_pDonnees, m_dwTailleDonnees);
    } else {
        readBlock(ar);
    }
}

void CObjetInterface::RemplirRequete(CRequeteInfos* record) const {
    if (!record) return;
    record->m_dwCle = m_dwCle;
    record->m_strTexte1 = m_strNomFonctionnel;
    record->m_strTexte2 = m_strLibelle;
    record->m_strTexte3 = m_strOrigine;
    record->m_strTexte4 = m_strType;
    record->m_dwTaille = GetTailleDonnees();
    record->m_wNiveau = m_wNiveau;
}

void CObjetInterface::LireRequete(const CRequeteInfos* record) {
    if (!record) return;
    m_dwCle = record->m_dwCle;
    m_strNomFonctionnel = record->m_strTexte1;
    m_strLibelle = record->m_strTexte2;
    m_strType = record->m_strTexte4;
    m_strOrigine = record->m_strTexte3;
    m_dwTailleDonnees = record->m_dwTaille;
    m_wNiveau = record->m_wNiveau;
}

BOOL CObjetInterface::EstIdentique(const CObjetInterface* other, DWORD flags, CString* reason) const {
    if (reason) reason->Empty();
    BOOL same = other != nullptr;
    if (same && (flags & 2)) same = strcmp(GetRuntimeClass()->m_lpszClassName, other->GetRuntimeClass()->m_lpszClassName) == 0;
    if (flags & 1) {
        same = same && m_dwCle == other->m_dwCle && m_strNomFonctionnel == other->m_strNomFonctionnel &&
               m_strLibelle == other->m_strLibelle && m_strType == other->m_strType &&
               m_strOrigine == other->m_strOrigine;
    }
    if (same) {
        if (m_pDonnees)
            same = other->m_pDonnees && other->m_dwTailleDonnees == m_dwTailleDonnees &&
                   std::memcmp(other->m_pDonnees, m_pDonnees, m_dwTailleDonnees) == 0;
        else
            same = other->m_pDonnees == nullptr;
    }
    if (!same && reason) *reason = "???";
    return same;
}

void CObjetInterface::AfficherProprietes(CListHier* list, WORD parent) const {
    if (!list) return;
    int general = list->InsertItem("Général", 17, short(parent), -1, -1);
    const CString lines[] = {
        DumpLine("classe \"%s\"", GetRuntimeClass()->m_lpszClassName),
        DumpLine("clé : 0x%08lx", (unsigned long)m_dwCle),
        DumpLine("nom fonctionnel : \"%s\"", (LPCTSTR)m_strNomFonctionnel),
        DumpLine("libellé : \"%s\"", (LPCTSTR)m_strLibelle),
        DumpLine("type : \"%s\"", (LPCTSTR)m_strType),
        DumpLine("origine : %s", (LPCTSTR)m_strOrigine),
        DumpLine("Niveau hierarchique : %d", int(m_wNiveau)),
        DumpLine("taille mémoire : %lu", (unsigned long)GetTailleDonnees()),
        DumpLine("données %lu octets @ 0x%08lx", (unsigned long)m_dwTailleDonnees, (unsigned long)(uintptr_t)m_pDonnees),
    };
    for (const CString& text : lines) list->InsertItem(text, 33, general, -1, -1);
}

BOOL CObjetInterface::EstConfigure(CString& first) const {
    int semicolon = m_strOrigine.Find(';');
    if (semicolon < 0) {
        first = m_strOrigine;
        return FALSE;
    }
    first = m_strOrigine.Left(semicolon);
    return secondField(m_strOrigine, semicolon).CompareNoCase("cfg") == 0;
}

BOOL CObjetInterface::MarquerConfigure() {
    int first = m_strOrigine.Find(';');
    if (first < 0) {
        m_strOrigine += ";CFG";
        return TRUE;
    }
    if (secondField(m_strOrigine, first).CompareNoCase("cfg") == 0) return TRUE;
    int second = m_strOrigine.Find(';', first + 1);
    CString head = m_strOrigine.Left(first);
    m_strOrigine = second < 0 ? head + ";CFG" : head + ";CFG;" + m_strOrigine.Mid(second + 1);
    return FALSE;
}

CChoixCatalogue* CChoixCatalogue::Dupliquer(BOOL copy) const {
    if (copy) return new CChoixCatalogue(*this);
    return static_cast<CChoixCatalogue*>(GetRuntimeClass()->CreateObject());
}

WORD CChoixCatalogue::Modifier(LPARAM value) { return framework::ChoiceHostOf().Modifier(*this, value); }

LONG CChoixCatalogue::LireDonneesArticle(LPARAM first, LPARAM second) {
    return framework::ChoiceHostOf().LireDonneesArticle(*this, first, second);
}

void CChoixCatalogue::EcrireXml(LPVOID document, LPVOID parent) const {
    framework::ChoiceHostOf().EcrireXml(*this, document, parent);
}

void CChoixCatalogue::LireXml(LPVOID document, LPVOID node) { framework::ChoiceHostOf().LireXml(*this, document, node); }

int CChoixCatalogue::GetTextesReferences(CStringArray& texts, WORD) const {
    texts.RemoveAll();
    return 0;
}

int CChoixCatalogue::GetReferences(CStringArray& partNumbers, CStringArray& labels, CDWordArray& quantities,
                                   CDWordArray& batchQuantities) const {
    partNumbers.RemoveAll();
    labels.RemoveAll();
    quantities.RemoveAll();
    batchQuantities.RemoveAll();
    return 0;
}

int CChoixCatalogue::GetListeReferences(CStringArray& partNumbers) const {
    partNumbers.RemoveAll();
    return 0;
}

int CChoixCatalogue::GetReferencesSymboles(CStringArray& partNumbers, CStringArray& labels, CStringArray& thirds,
                                           char) const {
    partNumbers.RemoveAll();
    labels.RemoveAll();
    thirds.RemoveAll();
    return 0;
}

// The framework's reference lines: the part numbers with their labels and quantities.
void CChoixCatalogue::GetReferencesChoix(CArray<ReferenceChoix, const ReferenceChoix&>& out) const {
    out.RemoveAll();
    CStringArray partNumbers, labels;
    CDWordArray quantities, batches;
    GetReferences(partNumbers, labels, quantities, batches);
    for (int i = 0; i < partNumbers.GetSize(); ++i)
        out.Add(ReferenceChoix{long(quantities[i]), partNumbers[i], labels[i]});
}

void CChoixCatalogue::AfficherProprietes(CListHier* list, WORD parent) const {
    CObjetInterface::AfficherProprietes(list, parent);
    if (!list) return;
    CString model, name, code;
    GetNomModele(model);
    GetNomCatalogue(name);
    GetCodeCatalogue(code);
    int node = list->InsertItem("Modèle", 17, short(parent), -1, -1);
    list->InsertItem(DumpLine("\"%s\" (%hu)", (LPCTSTR)model, GetNumeroModele()), 33, node, -1, -1);
    list->InsertItem(DumpLine("catalogue \"%s\" (%s)", (LPCTSTR)name, (LPCTSTR)code), 33, node, -1, -1);
}
