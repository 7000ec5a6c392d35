// The additional-catalogue choice: the three blocks the additional catalogue returns and
// up to sixteen hierarchy texts, their data part, comparison and dump; its catalogue work
// goes through the host. Also the costing unit and the multimedia object.

#include "network/catalogue_choices.h"
#include "network/network_host.h"
#include "framework/utilities.h"
#include "record_fields.h"
#include "widgetry/list_hier.h"

using network::champ16;
using network::champ32;
using network::champTexte;

IMPLEMENT_SERIAL(CChoixAdditionnel, CChoixCatalogue, 0)
IMPLEMENT_SERIAL(CUniteChiffrage, CObjetInterface, 0)
IMPLEMENT_SERIAL(CMultimedia, CObjetInterface, 0)

namespace {
// Offsets in the 116-byte reference block.
constexpr int kLot = 0, kCodeFabricant = 2, kNomFabricant = 6, kReference = 38, kLibelle = 56;
}  // namespace

CChoixAdditionnel::CChoixAdditionnel() { m_strType = " AddREF.1"; }

CChoixAdditionnel::CChoixAdditionnel(const CChoixAdditionnel& source)
    : CChoixCatalogue(source), m_nNbHierarchies(source.m_nNbHierarchies) {
    std::memcpy(m_blocCatalogue, source.m_blocCatalogue, sizeof m_blocCatalogue);
    std::memcpy(m_blocQuantite, source.m_blocQuantite, sizeof m_blocQuantite);
    std::memcpy(m_blocReference, source.m_blocReference, sizeof m_blocReference);
    std::memcpy(m_szHierarchie, source.m_szHierarchie, sizeof m_szHierarchie);
}

CChoixCatalogue* CChoixAdditionnel::Dupliquer(BOOL copy) const {
    return copy ? new CChoixAdditionnel(*this) : new CChoixAdditionnel;
}

void CChoixAdditionnel::Serialize(CArchive& ar) {
    CObjetInterface::Serialize(ar);
    SerializeDonnees(ar, nullptr);
}

// The hierarchy count, its texts, then the three blocks. A count above sixteen cannot be
// held: the load fails rather than reading texts into someone else's memory.
void CChoixAdditionnel::SerializeDonnees(CArchive& ar, CRequeteInfos*) {
    if (ar.IsStoring()) {
        WORD count = std::min<WORD>(m_nNbHierarchies, kMaxHierarchies);
        ar << count;
        if (count) ar.Write(m_szHierarchie, UINT(count) * 32);
        ar.Write(m_blocCatalogue, sizeof m_blocCatalogue);
        ar.Write(m_blocQuantite, sizeof m_blocQuantite);
        ar.Write(m_blocReference, sizeof m_blocReference);
        return;
    }
    WORD count;
    ar >> count;
    if (count > kMaxHierarchies) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    m_nNbHierarchies = count;
    auto readAll = [&](void* to, UINT size) {
        if (ar.Read(to, size) != size) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    };
    std::memset(m_szHierarchie, 0, sizeof m_szHierarchie);
    if (count) readAll(m_szHierarchie, UINT(count) * 32);
    readAll(m_blocCatalogue, sizeof m_blocCatalogue);
    readAll(m_blocQuantite, sizeof m_blocQuantite);
    readAll(m_blocReference, sizeof m_blocReference);
}

DWORD CChoixAdditionnel::GetTailleDonnees() const {
    return CObjetInterface::GetTailleDonnees() + 192 + 32 * DWORD(std::min<WORD>(m_nNbHierarchies, kMaxHierarchies));
}

WORD CChoixAdditionnel::Modifier(LPARAM value) { return CChoixCatalogue::Modifier(value); }

void CChoixAdditionnel::GetNomModele(CString& out) const { out = champTexte(m_blocReference, kLibelle, 60); }
void CChoixAdditionnel::GetCodeCatalogue(CString& out) const { out = champTexte(m_blocCatalogue, 0, 4); }
void CChoixAdditionnel::GetNomCatalogue(CString& out) const { out = champTexte(m_blocCatalogue, 4, 44); }
LONG CChoixAdditionnel::GetQuantite() const { return LONG(champ32(m_blocQuantite, 0)); }
void CChoixAdditionnel::SetQuantite(LONG quantity) { network::poser32(m_blocQuantite, 0, DWORD(quantity)); }
WORD CChoixAdditionnel::GetQuantiteLot() const { return champ16(m_blocReference, kLot); }
CString CChoixAdditionnel::Texte(int offset, int width) const { return champTexte(m_blocReference, offset, width); }
void CChoixAdditionnel::SetTexte(int offset, int width, LPCTSTR text) { network::poserTexte(m_blocReference, offset, width, text); }

LONG CChoixAdditionnel::RamenerALUnite() {
    LONG previous = GetQuantite();
    if (previous > 1) SetQuantite(1);
    return previous;
}

void CChoixAdditionnel::SetNomFonctionnel(LPCTSTR name) {
    CChoixCatalogue::SetNomFonctionnel(name);
    network::poserTexte(m_blocQuantite, 12, 8, name);
}

int CChoixAdditionnel::GetReferences(CStringArray& partNumbers, CStringArray& labels, CDWordArray& quantities,
                                     CDWordArray& batchQuantities) const {
    CChoixCatalogue::GetReferences(partNumbers, labels, quantities, batchQuantities);
    partNumbers.Add(Texte(kReference, 18));
    labels.Add(Texte(kLibelle, 60));
    quantities.Add(1);
    batchQuantities.Add(GetQuantiteLot());
    return 1;
}

int CChoixAdditionnel::GetListeReferences(CStringArray& partNumbers) const {
    partNumbers.RemoveAll();
    partNumbers.Add(Texte(kReference, 18));
    return 0;
}

LONG CChoixAdditionnel::LireDonneesArticle(LPARAM first, LPARAM second) {
    return CChoixCatalogue::LireDonneesArticle(first, second);
}

void CChoixAdditionnel::EcrireXml(LPVOID document, LPVOID parent) const { CChoixCatalogue::EcrireXml(document, parent); }

LONG CChoixAdditionnel::MettreAJourDonneeArticle(LPARAM first, LPARAM second) {
    return network::Host().MettreAJourDonneeArticle(*this, first, second);
}

BOOL CChoixAdditionnel::GetDonneeArticle(WORD item, CString& value) { return network::Host().GetDonneeArticle(*this, item, value); }

BOOL CChoixAdditionnel::EstIdentique(const CObjetInterface* other, DWORD flags, CString* reason) const {
    auto* b = dynamic_cast<const CChoixAdditionnel*>(other);
    BOOL same = CObjetInterface::EstIdentique(other, flags, reason) && b && GetQuantiteLot() == b->GetQuantiteLot() &&
                Texte(kCodeFabricant, 4) == b->Texte(kCodeFabricant, 4) &&
                Texte(kNomFabricant, 32) == b->Texte(kNomFabricant, 32) && Texte(kReference, 18) == b->Texte(kReference, 18);
    if (!same && reason) *reason = " AddREF.1";
    return same;
}

void CChoixAdditionnel::AfficherProprietes(CListHier* list, WORD parent) const {
    CChoixCatalogue::AfficherProprietes(list, parent);
    if (!list) return;
    const int root = short(parent);
    int node = list->InsertItem(DumpLine("R\xE9" "f\xE9rence : %s", (LPCTSTR)Texte(kReference, 18)), 16, root, -1, -1);
    list->InsertItem(DumpLine("libell\xE9 : %s", (LPCTSTR)Texte(kLibelle, 60)), 32, node, -1, -1);
    list->InsertItem(DumpLine("fabricant : %s (code %s)", (LPCTSTR)Texte(kNomFabricant, 32), (LPCTSTR)Texte(kCodeFabricant, 4)), 32, node, -1, -1);
    list->InsertItem(DumpLine("qt\xE9 par lot : %hu", GetQuantiteLot()), 32, node, -1, -1);
    list->InsertItem(DumpLine("Quantit\xE9 : %ld", long(GetQuantite())), 32, root, -1, -1);
    list->InsertItem(DumpLine("Nom fonctionnel : %s", (LPCTSTR)champTexte(m_blocQuantite, 12, 8)), 32, root, -1, -1);
    int hierarchy = list->InsertItem("Hi\xE9rarchie", 16, root, -1, -1);
    for (int i = 0; i < std::min<int>(m_nNbHierarchies, kMaxHierarchies); ++i)
        list->InsertItem(champTexte(reinterpret_cast<const BYTE*>(m_szHierarchie[i]), 0, 32), 32, hierarchy, -1, -1);
}

void CUniteChiffrage::Serialize(CArchive& ar) {
    CObjetInterface::Serialize(ar);
    SerializeDonnees(ar, nullptr);
}

void CMultimedia::Serialize(CArchive& ar) {
    CObjetInterface::Serialize(ar);
    SerializeDonnees(ar, nullptr);
}
