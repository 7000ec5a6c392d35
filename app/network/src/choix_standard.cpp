// The maker choice with standard attributes: the sixteen-byte standard block and the
// 68-byte attribute records after the maker part, their comparison, dump and selection.

#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"
#include "network/network_host.h"
#include "framework/utilities.h"
#include "record_fields.h"
#include "widgetry/list_hier.h"

using network::champ16;
using network::champ32;
using network::champTexte;

IMPLEMENT_SERIAL(CChoixConstStandard, CChoixConstructeur, 0)

namespace {
constexpr int kCompteAttributs = 14;   // the last of the block's eight counts

// The block's first seven counts are those of the maker lists. A refresh of the maker part
// alone (the symbol refresh of a navigator's result adds its symbol model, characteristic,
// link and reference) changes the lists, not the block: the lists' own counts are put back
// before the block is written or used, so a file holds no count its lists disagree with
// and a project opened and saved again is the same file.
void comptesDesListes(BYTE* block, const short* counts) {
    for (int l = 0; l < CChoixConstructeur::NbListes; ++l) network::poser16(block, 2 * l, WORD(counts[l]));
}

bool selected(const BYTE* record, LPCTSTR prefix, const CStringArray* excluded) {
    if (prefix && *prefix && champTexte(record, 4, 10).Left(int(strlen(prefix))) != prefix) return false;
    if (excluded) {
        CString name = champTexte(record, 14, 12);
        for (int i = 0; i < excluded->GetSize(); ++i)
            if ((*excluded)[i] == name) return false;
    }
    return true;
}
}  // namespace

CChoixConstStandard::CChoixConstStandard() { m_strType = " CST;STD.1"; }

CChoixConstStandard::CChoixConstStandard(const CChoixConstStandard& source) : CChoixConstructeur(source) {
    m_strType = " CST;STD.1";
    std::memcpy(m_blocStandard, source.m_blocStandard, sizeof m_blocStandard);
    if (int count = source.NombreAttributs()) {
        m_pAttributs = new BYTE[size_t(count) * kTailleAttributStandard];
        std::memcpy(m_pAttributs, source.m_pAttributs, size_t(count) * kTailleAttributStandard);
    }
}

CChoixConstStandard::CChoixConstStandard(const CChoixConstructeur& maker) : CChoixConstructeur(maker) {
    m_strType = " CST;STD.1";
}

CChoixConstStandard::~CChoixConstStandard() { delete[] m_pAttributs; }

int CChoixConstStandard::NombreAttributs() const {
    short count = short(champ16(m_blocStandard, kCompteAttributs));
    return m_pAttributs && count > 0 ? count : 0;
}

void CChoixConstStandard::AllouerTableaux(short hierarchies, short variables, short models, short caracts,
                                          short accessories, short partModels, short seventh, short attributes) {
    CChoixConstructeur::AllouerTableaux(hierarchies, variables, models, caracts, accessories, partModels, seventh);
    delete[] m_pAttributs;
    m_pAttributs = attributes > 0 ? new BYTE[size_t(attributes) * kTailleAttributStandard]() : nullptr;
}

CChoixCatalogue* CChoixConstStandard::Dupliquer(BOOL copy) const {
    return copy ? new CChoixConstStandard(*this) : new CChoixConstStandard;
}

void CChoixConstStandard::Serialize(CArchive& ar) {
    CChoixConstructeur::Serialize(ar);
    serializeStandard(ar);
}

void CChoixConstStandard::SerializeDonnees(CArchive& ar, CRequeteInfos* record) {
    CChoixConstructeur::SerializeDonnees(ar, record);
    serializeStandard(ar);
}

void CChoixConstStandard::serializeStandard(CArchive& ar) {
    if (ar.IsStoring()) {
        comptesDesListes(m_blocStandard, m_nNb);
        ar.Write(m_blocStandard, sizeof m_blocStandard);
        if (int count = NombreAttributs()) ar.Write(m_pAttributs, UINT(count) * kTailleAttributStandard);
        return;
    }
    if (ar.Read(m_blocStandard, sizeof m_blocStandard) != sizeof m_blocStandard)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    comptesDesListes(m_blocStandard, m_nNb);
    delete[] m_pAttributs;
    m_pAttributs = nullptr;
    short count = short(champ16(m_blocStandard, kCompteAttributs));
    if (count > 0) m_pAttributs = network::lireBloc(ar, DWORD(count) * kTailleAttributStandard);
}

DWORD CChoixConstStandard::GetTailleDonnees() const {
    DWORD size = CChoixConstructeur::GetTailleDonnees() + 16;
    short count = short(champ16(m_blocStandard, kCompteAttributs));
    if (count > 0 && m_pAttributs) size += DWORD(count) * kTailleAttributStandard;
    return size;
}

BOOL CChoixConstStandard::EstIdentique(const CObjetInterface* other, DWORD flags, CString* reason) const {
    if (!CChoixConstructeur::EstIdentique(other, flags, reason)) return FALSE;
    auto* standard = dynamic_cast<const CChoixConstStandard*>(other);
    if (!standard) return FALSE;
    if (!(flags & 4)) return TRUE;
    if (NombreAttributs() != standard->NombreAttributs()) return FALSE;
    for (int i = 0; i < NombreAttributs(); ++i) {
        const BYTE* a = m_pAttributs + size_t(i) * kTailleAttributStandard;
        const BYTE* b = standard->m_pAttributs + size_t(i) * kTailleAttributStandard;
        CString va = champTexte(a, 36, 32), vb = champTexte(b, 36, 32);
        bool same = !va.IsEmpty() ? (!vb.IsEmpty() && va == vb)
                                  : (vb.IsEmpty() && champ32(a, 28) == champ32(b, 28) && champ32(a, 32) == champ32(b, 32));
        if (!same) return FALSE;
    }
    return TRUE;
}

int CChoixConstStandard::ExtraireAttributsStandards(BYTE** out, LPCTSTR prefix, const CStringArray* excluded) const {
    *out = nullptr;
    int count = 0;
    for (int i = 0; i < NombreAttributs(); ++i)
        if (selected(m_pAttributs + size_t(i) * kTailleAttributStandard, prefix, excluded)) ++count;
    if (!count) return 0;
    *out = new BYTE[size_t(count) * kTailleAttributStandard];
    int at = 0;
    for (int i = 0; i < NombreAttributs(); ++i) {
        const BYTE* record = m_pAttributs + size_t(i) * kTailleAttributStandard;
        if (selected(record, prefix, excluded))
            std::memcpy(*out + size_t(at++) * kTailleAttributStandard, record, kTailleAttributStandard);
    }
    return count;
}

int CChoixConstStandard::FiltrerAttributsStandards(LPCTSTR prefix, const CStringArray* excluded) {
    BYTE* kept = nullptr;
    int count = ExtraireAttributsStandards(&kept, prefix, excluded);
    delete[] m_pAttributs;
    m_pAttributs = kept;
    network::poser16(m_blocStandard, kCompteAttributs, WORD(count));
    return count;
}

void CChoixConstStandard::AfficherProprietes(CListHier* list, WORD parent) const {
    CTacheCatalogue guard;
    CChoixConstructeur::AfficherProprietes(list, parent);
    if (!list) return;
    int node = list->InsertItem("Attributs standards", 16, short(parent), -1, -1);
    for (int i = 0; i < NombreAttributs(); ++i) {
        const BYTE* r = m_pAttributs + size_t(i) * kTailleAttributStandard;
        int item = list->InsertItem(champTexte(r, 14, 12), 0, node, -1, -1);
        list->InsertItem(DumpLine("famille : %s", (LPCTSTR)champTexte(r, 4, 10)), 32, item, -1, -1);
        CString value = champTexte(r, 36, 32);
        if (value.IsEmpty()) {
            WORD field = 0;
            double divisor = 1;
            if (network::Catalogue().InfoAttribut(champTexte(r, 0, 4), champTexte(r, 14, 12), field))
                divisor = field == 11 || field == 21 ? 10 : field == 12 || field == 22 ? 100 : field == 13 || field == 23 ? 1000 : 1;
            list->InsertItem(DumpLine("min : %.2lf", double(LONG(champ32(r, 28))) / divisor), 32, item, -1, -1);
            list->InsertItem(DumpLine("max : %.2lf", double(LONG(champ32(r, 32))) / divisor), 32, item, -1, -1);
        } else {
            list->InsertItem(DumpLine("valeur : %s", (LPCTSTR)value), 32, item, -1, -1);
        }
        WORD choice = champ16(r, 26);
        LPCTSTR text = choice == 1 ? "propos\xE9" : choice == 2 ? "interdit" : choice == 3 ? "oblig\xE9" : "inconnu";
        list->InsertItem(DumpLine("choix : %s", text), 32, item, -1, -1);
    }
}
