// The maker-catalogue choice: its seven record lists and model information, their data
// part, size, comparison, property dump, quantities, references and characteristic values.
#include <cstdlib>

#include "network/catalogue_choices.h"
#include "network/network_host.h"
#include "framework/utilities.h"
#include "record_fields.h"
#include "widgetry/list_hier.h"

using network::champ16;
using network::champ32;
using network::champTexte;

IMPLEMENT_SERIAL(CChoixConstructeur, CChoixCatalogue, 0)

const int CChoixConstructeur::kTailles[NbListes] = {kTailleHierarchie, kTailleVariable, kTailleModele,
                                                    kTailleCaract,     kTailleAccessoire, kTailleModelePiece,
                                                    kTailleSeptieme};

namespace {

// A string from the application's profile, or the default without an application.
CString profileString(LPCTSTR section, LPCTSTR key, LPCTSTR fallback) {
    CWinApp* app = AfxGetApp();
    return app ? app->GetProfileString(section, key, fallback) : CString(fallback);
}
int profileInt(LPCTSTR section, LPCTSTR key, int fallback) {
    CWinApp* app = AfxGetApp();
    return app ? int(app->GetProfileInt(section, key, fallback)) : fallback;
}
}  // namespace

CChoixConstructeur::CChoixConstructeur() { m_strType = " CST.1"; }

CChoixConstructeur::CChoixConstructeur(DWORD key, LPCTSTR) : CChoixCatalogue(key, " CST.1") {}

CChoixConstructeur::CChoixConstructeur(const CChoixConstructeur& source) : CChoixCatalogue(source) {
    m_strType = " CST.1";
    std::memcpy(m_infoModele, source.m_infoModele, sizeof m_infoModele);
    for (int l = 0; l < NbListes; ++l) {
        m_nNb[l] = source.m_nNb[l];
        if (source.m_pListes[l] && m_nNb[l] > 0) {
            size_t size = size_t(m_nNb[l]) * kTailles[l];
            m_pListes[l] = new BYTE[size];
            std::memcpy(m_pListes[l], source.m_pListes[l], size);
        }
    }
}

CChoixConstructeur::~CChoixConstructeur() { libererListes(); }

void CChoixConstructeur::libererListes() {
    for (BYTE*& list : m_pListes) {
        delete[] list;
        list = nullptr;
    }
}

void CChoixConstructeur::AllouerTableaux(short hierarchies, short variables, short models, short caracts,
                                         short accessories, short partModels, short seventh) {
    libererListes();
    const short counts[NbListes] = {hierarchies, variables, models, caracts, accessories, partModels, seventh};
    for (int l = 0; l < NbListes; ++l)
        if (counts[l] > 0) m_pListes[l] = new BYTE[size_t(counts[l]) * kTailles[l]]();
}

BYTE* CChoixConstructeur::Enregistrement(Liste list, int index) const {
    if (!m_pListes[list] || index < 0 || index >= Nombre(list)) return nullptr;
    return m_pListes[list] + size_t(index) * kTailles[list];
}

CChoixCatalogue* CChoixConstructeur::Dupliquer(BOOL copy) const {
    return copy ? new CChoixConstructeur(*this) : new CChoixConstructeur;
}

void CChoixConstructeur::Serialize(CArchive& ar) {
    CObjetInterface::Serialize(ar);
    serializeMaker(ar);
}

void CChoixConstructeur::SerializeDonnees(CArchive& ar, CRequeteInfos*) { serializeMaker(ar); }

// The seven counts, the model information, then each list whose count is above 0.
void CChoixConstructeur::serializeMaker(CArchive& ar) {
    if (ar.IsStoring()) {
        for (short count : m_nNb) ar << WORD(count);
        ar.Write(m_infoModele, kTailleInfoModele);
        for (int l = 0; l < NbListes; ++l)
            if (m_nNb[l] > 0 && m_pListes[l]) ar.Write(m_pListes[l], UINT(m_nNb[l]) * kTailles[l]);
            else if (m_nNb[l] > 0) {
                // A count without its records writes zeros, so that the part keeps its size.
                for (int i = 0; i < m_nNb[l] * kTailles[l]; ++i) ar << BYTE(0);
            }
        return;
    }
    for (short& count : m_nNb) {
        WORD value;
        ar >> value;
        count = short(value);
    }
    if (ar.Read(m_infoModele, kTailleInfoModele) != kTailleInfoModele)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    libererListes();
    for (int l = 0; l < NbListes; ++l)
        if (m_nNb[l] > 0) m_pListes[l] = network::lireBloc(ar, DWORD(m_nNb[l]) * kTailles[l]);
}

DWORD CChoixConstructeur::GetTailleDonnees() const {
    DWORD size = CObjetInterface::GetTailleDonnees() + 114;
    for (int l = 0; l < NbListes; ++l)
        if (m_nNb[l] > 0) size += DWORD(m_nNb[l]) * kTailles[l];
    return size;
}

WORD CChoixConstructeur::GetNumeroModele() const {
    const BYTE* model = Enregistrement(Modeles, 0);
    return model ? champ16(model, 10) : 0;
}

void CChoixConstructeur::GetNomModele(CString& out) const {
    const BYTE* model = Enregistrement(Modeles, 0);
    out = model ? champTexte(model, 26, 32) : CString();
}

void CChoixConstructeur::GetCodeCatalogue(CString& out) const { out = champTexte(m_infoModele, 8, 4); }
void CChoixConstructeur::GetNomCatalogue(CString& out) const { out = champTexte(m_infoModele, 32, 32); }

LONG CChoixConstructeur::GetQuantite() const {
    if (Nombre(Modeles) == 0 && Nombre(ModelesPieces) == 1) return LONG(champ32(Enregistrement(ModelesPieces, 0), 10));
    if (m_pListes[Modeles] && m_pListes[ModelesPieces] && Nombre(ModelesPieces) > 0) {
        CString hierarchy = champTexte(Enregistrement(ModelesPieces, 0), 0, 10);
        LONG quantity = network::Catalogue().QuantiteDivisee(m_pListes[Modeles], Nombre(Modeles), hierarchy);
        return quantity < 0 ? 0 : quantity;
    }
    return 0;
}

LONG CChoixConstructeur::RamenerALUnite() {
    const LONG q = GetQuantite();
    if (q <= 1) return q;
    auto divide = [q](BYTE* record, int offset) {
        LONG n = LONG(champ32(record, offset));
        network::poser32(record, offset, DWORD((n + q - 1) / q));
    };
    for (int i = 0; i < Nombre(Modeles); ++i) divide(Enregistrement(Modeles, i), 12);
    for (int i = 0; i < Nombre(ModelesPieces); ++i) divide(Enregistrement(ModelesPieces, i), 10);
    return q;
}

void CChoixConstructeur::SetNomFonctionnel(LPCTSTR name) {
    CChoixCatalogue::SetNomFonctionnel(name);
    network::poserTexte(m_infoModele, kInfoNomFonctionnel, 8, name);
}

int CChoixConstructeur::GetReferences(CStringArray& partNumbers, CStringArray& labels, CDWordArray& quantities,
                                      CDWordArray& batchQuantities) const {
    CChoixCatalogue::GetReferences(partNumbers, labels, quantities, batchQuantities);
    const CString articleCatalogue = profileString("Settings", "CodeCatArticle", "TF");
    const int maxSubType = profileInt("Settings", "MaxSousTypeRefOK", 1);
    const CString group = champTexte(m_infoModele, 64, 4);
    for (int i = 0; i < Nombre(ModelesPieces); ++i) {
        const BYTE* record = Enregistrement(ModelesPieces, i);
        if (champ16(record, 18) != kRefCommerciale) continue;
        const CString partNumber = champTexte(record, 20, 20);
        LONG subType = 0;
        if (!network::Catalogue().DonneeArticle(group, articleCatalogue, group, partNumber, 150, subType)) subType = 0;
        if (subType > maxSubType) continue;
        partNumbers.Add(partNumber);
        labels.Add(champTexte(record, 40, 60));
        quantities.Add(champ32(record, 10));
        batchQuantities.Add(champ16(record, 16));
    }
    return int(partNumbers.GetSize());
}

int CChoixConstructeur::GetTextesReferences(CStringArray& texts, WORD language) const {
    texts.RemoveAll();
    CString code;
    GetCodeCatalogue(code);
    int missing = 0;
    for (int i = 0; i < Nombre(ModelesPieces); ++i) {
        const BYTE* record = Enregistrement(ModelesPieces, i);
        if (champ16(record, 18) != kRefCommerciale) continue;
        CString text;
        if (!network::Catalogue().TexteReference(code.Left(2), champTexte(record, 20, 20), language, text)) {
            text.Empty();
            ++missing;
        }
        texts.Add(text);
    }
    return missing;
}

int CChoixConstructeur::GetReferencesSymboles(CStringArray& partNumbers, CStringArray& labels, CStringArray& thirds,
                                              char level) const {
    CChoixCatalogue::GetReferencesSymboles(partNumbers, labels, thirds, level);
    for (int i = 0; i < Nombre(ModelesPieces); ++i) {
        const BYTE* record = Enregistrement(ModelesPieces, i);
        if (champ16(record, 18) != kRefSymbole || char(record[0]) != level) continue;
        partNumbers.Add(champTexte(record, 20, 20));
        labels.Add(champTexte(record, 40, 60));
        thirds.Add("");
    }
    return int(partNumbers.GetSize());
}

BOOL CChoixConstructeur::GetHierarchieModele(WORD model, CString& out) const {
    out.Empty();
    for (int i = 0; i < Nombre(Modeles); ++i) {
        const BYTE* record = Enregistrement(Modeles, i);
        if (champ16(record, 10) == model) {
            out = champTexte(record, 0, 10);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CChoixConstructeur::GetValeurCaract(WORD caract, CString& value, WORD& valueIndex, WORD model) const {
    CString hierarchy;
    if (model && !GetHierarchieModele(model, hierarchy)) return FALSE;
    for (int i = 0; i < Nombre(Caracts); ++i) {
        const BYTE* record = Enregistrement(Caracts, i);
        if (champ16(record, 10) != caract) continue;
        if (model && champTexte(record, 0, 10) != hierarchy) continue;
        value = champTexte(record, 18, 32);
        valueIndex = champ16(record, 16);
        return TRUE;
    }
    return FALSE;
}

// ---- comparison ----

BOOL CChoixConstructeur::memeConstructeur(const CChoixConstructeur& b, DWORD flags) const {
    auto sameRecords = [&](Liste list, auto same) {
        for (int i = 0; i < Nombre(list); ++i)
            if (!same(Enregistrement(list, i), b.Enregistrement(list, i))) return false;
        return true;
    };
    auto sameCaract = [](const BYTE* x, const BYTE* y) { return champ16(x, 10) == champ16(y, 10) && champ16(x, 16) == champ16(y, 16); };
    auto samePart = [](const BYTE* x, const BYTE* y) {
        return champ32(x, 10) == champ32(y, 10) && champTexte(x, 20, 20) == champTexte(y, 20, 20);
    };
    if (flags & 16) {
        if (Nombre(Caracts) != b.Nombre(Caracts) || Nombre(ModelesPieces) != b.Nombre(ModelesPieces)) return FALSE;
        if ((flags & 8) && (Nombre(Modeles) != b.Nombre(Modeles) || Nombre(Accessoires) != b.Nombre(Accessoires)))
            return FALSE;
        if (!sameRecords(Caracts, sameCaract) || !sameRecords(ModelesPieces, samePart)) return FALSE;
        if (flags & 8) {
            auto sameModel = [](const BYTE* x, const BYTE* y) {
                return champ16(x, 10) == champ16(y, 10) && champTexte(x, 0, 10) == champTexte(y, 0, 10);
            };
            auto sameAccessory = [](const BYTE* x, const BYTE* y) { return champTexte(x, 10, 22) == champTexte(y, 10, 22); };
            if (!sameRecords(Modeles, sameModel) || !sameRecords(Accessoires, sameAccessory)) return FALSE;
        }
        return TRUE;
    }
    // Without order: the records that count, taken in order on both sides, pair up one to one.
    auto pairUp = [&](Liste list, auto counts, auto same) {
        int i = 0, j = 0;
        for (;;) {
            while (i < Nombre(list) && !counts(Enregistrement(list, i))) ++i;
            while (j < b.Nombre(list) && !counts(b.Enregistrement(list, j))) ++j;
            bool endA = i >= Nombre(list), endB = j >= b.Nombre(list);
            if (endA || endB) return endA && endB;
            if (!same(Enregistrement(list, i), b.Enregistrement(list, j))) return false;
            ++i;
            ++j;
        }
    };
    return pairUp(ModelesPieces, [](const BYTE* r) { return champ16(r, 18) == kRefCommerciale; }, samePart) &&
           pairUp(Caracts, [](const BYTE* r) { return champ16(r, 14) != kValeurSymbole; }, sameCaract);
}

BOOL CChoixConstructeur::EstIdentique(const CObjetInterface* other, DWORD flags, CString* reason) const {
    auto* maker = dynamic_cast<const CChoixConstructeur*>(other);
    BOOL same = CObjetInterface::EstIdentique(other, flags, reason) && maker && memeConstructeur(*maker, flags);
    if (!same && reason) *reason = " CST.1";
    return same;
}

// ---- property dump ----

void CChoixConstructeur::AfficherProprietes(CListHier* list, WORD parent) const {
    CChoixCatalogue::AfficherProprietes(list, parent);
    if (!list) return;
    const int root = short(parent);
    int refs = list->InsertItem("R\xE9" "f\xE9rences", 16, root, -1, -1);
    for (int i = 0; i < Nombre(ModelesPieces); ++i) {
        const BYTE* r = Enregistrement(ModelesPieces, i);
        int item = list->InsertItem(DumpLine("%s : %s", (LPCTSTR)champTexte(r, 20, 20), (LPCTSTR)champTexte(r, 40, 60)), 0, refs, -1, -1);
        WORD type = champ16(r, 18);
        LPCTSTR kind = type == kRefCommerciale ? "commerciale" : type == kRefSymbole ? "symbole" : type == kRefCoherence ? "coh\xE9rence" : "???";
        list->InsertItem(DumpLine("type : '%u' (%s)", unsigned(type), kind), 32, item, -1, -1);
        list->InsertItem(DumpLine("qt\xE9 : %ld", long(LONG(champ32(r, 10)))), 32, item, -1, -1);
        list->InsertItem(DumpLine("hier : '%s'", (LPCTSTR)champTexte(r, 0, 10)), 32, item, -1, -1);
    }
    int caracts = list->InsertItem("Caract\xE9ristiques", 16, root, -1, -1);
    CString group;
    int groupItem = -1;
    for (int i = 0; i < Nombre(Caracts); ++i) {
        const BYTE* r = Enregistrement(Caracts, i);
        CString hierarchy = champTexte(r, 0, 10);
        if (groupItem < 0 || hierarchy != group) {
            group = hierarchy;
            groupItem = list->InsertItem(DumpLine("Mod\xE8le '%s'", (LPCTSTR)hierarchy), 16, caracts, -1, -1);
        }
        int item = list->InsertItem(DumpLine("%s : %s", (LPCTSTR)champTexte(r, 50, 32), (LPCTSTR)champTexte(r, 18, 32)), 0, groupItem, -1, -1);
        WORD type = champ16(r, 14);
        LPCTSTR kind = type == 1300 ? "liste" : type == 1301 ? "saisie libre" : type == kValeurSymbole ? "symbole" : "???";
        list->InsertItem(DumpLine("id : %u", unsigned(champ16(r, 10))), 32, item, -1, -1);
        list->InsertItem(DumpLine("type : '%u' (%s)", unsigned(type), kind), 32, item, -1, -1);
        list->InsertItem(DumpLine("idx : %u", unsigned(champ16(r, 16))), 32, item, -1, -1);
        list->InsertItem(DumpLine("val : %s", (LPCTSTR)champTexte(r, 18, 32)), 32, item, -1, -1);
    }
    int models = list->InsertItem("Mod\xE8les", 16, root, -1, -1);
    for (int i = 0; i < Nombre(Modeles); ++i) {
        const BYTE* r = Enregistrement(Modeles, i);
        int item = list->InsertItem(DumpLine("%s : %s", (LPCTSTR)champTexte(r, 0, 10), (LPCTSTR)champTexte(r, 26, 32)), 0, models, -1, -1);
        list->InsertItem(DumpLine("id : '%u'", unsigned(champ16(r, 10))), 32, item, -1, -1);
        list->InsertItem(DumpLine("qt\xE9 : '%ld'", long(LONG(champ32(r, 12)))), 32, item, -1, -1);
        list->InsertItem(DumpLine("hier : '%s'", (LPCTSTR)champTexte(r, 0, 10)), 32, item, -1, -1);
    }
}
