// Services over a data object's tree and catalogue choice: walks that collect objects,
// choices and reference lines; searches by key; the size and reference texts from the
// choice; changing the choice; splitting by quantity; the label shown; family levels; the
// graphic objects that stand for the object on the topology drawing; the debug dump; and
// the reference line's columns. Walks over siblings loop; only subtrees recurse.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/network_objects.h"
#include "framework/utilities.h"
#include "sketch/sketch.h"
#include "tracer/tracer.h"
#include "widgetry/list_hier.h"

namespace {
constexpr short kTextObject = 9;

CChoixCatalogue* choiceOf(const CBasicData* object) { return dynamic_cast<CChoixCatalogue*>(object->m_pChoix); }

// Forward order: siblings first to last, each followed by its subtree.
template <class Visit> void forwardWalk(CBasicData* first, Visit visit) {
    for (CBasicData* o = first; o; o = o->m_pSuivant) {
        visit(o);
        forwardWalk(o->m_pEnfant, visit);
    }
}

// Key order from `object`: previous siblings nearest first, the object, its subtree, next
// siblings nearest first, each with its subtree.
template <class Visit> void keyWalk(CBasicData* object, bool siblings, Visit visit) {
    auto withSubtree = [&](CBasicData* o) {
        visit(o);
        if (o->m_pEnfant) keyWalk(o->m_pEnfant, true, visit);
    };
    if (siblings)
        for (CBasicData* p = object->m_pPrecedent; p; p = p->m_pPrecedent) withSubtree(p);
    withSubtree(object);
    if (siblings)
        for (CBasicData* n = object->m_pSuivant; n; n = n->m_pSuivant) withSubtree(n);
}
}  // namespace

int CBasicData::GetDonneesArbre(CObArray& objects, BOOL empty, BOOL siblings) {
    if (empty) objects.RemoveAll();
    if (siblings) {
        CBasicData* first = this;
        while (first->m_pPrecedent) first = first->m_pPrecedent;
        forwardWalk(first, [&](CBasicData* o) { objects.Add(o); });
    } else {
        objects.Add(this);
        forwardWalk(m_pEnfant, [&](CBasicData* o) { objects.Add(o); });
    }
    return int(objects.GetSize());
}

// Reverse order: the siblings from the last to the first, each followed by its subtree.
int CBasicData::GetChoixArbre(CObArray& choices, WORD level, BOOL empty, BOOL siblings) {
    if (empty) choices.RemoveAll();
    auto visit = [&](CBasicData* o, WORD depth, auto& self) -> void {
        WORD below = depth;
        if (o->m_pChoix) {
            o->m_pChoix->m_wNiveau = depth;
            o->m_pChoix->m_strLibelle = o->m_strLibelle;
            choices.Add(o->m_pChoix);
            ++below;
        }
        if (o->m_pEnfant)
            for (CBasicData* c = o->m_pEnfant->GetDernierFrere(); c; c = c->m_pPrecedent) self(c, below, self);
    };
    if (siblings)
        for (CBasicData* o = GetDernierFrere(); o; o = o->m_pPrecedent) visit(o, level, visit);
    else
        visit(this, level, visit);
    return int(choices.GetSize());
}

int CBasicData::GetReferencesDetail(CObArray& lines, BOOL children, BOOL next, BOOL previous, BOOL own) {
    int added = 0;
    auto linesOf = [&](CBasicData* o) {
        CChoixCatalogue* choice = choiceOf(o);
        if (!choice) return;
        CStringArray partNumbers, labels, texts;
        CDWordArray quantities, batches;
        int count = choice->GetReferences(partNumbers, labels, quantities, batches);
        bool useOwn = own && choice->GetTextesReferences(texts, GetCodeLangueChoix()) >= 0 &&
                      texts.GetSize() == o->m_saReferences.GetSize();
        for (int i = 0; i < count && i < partNumbers.GetSize(); ++i) {
            auto* line = new CLigneRef(o);
            line->m_strReference = partNumbers[i];
            line->m_strLibelle = useOwn && i < o->m_saReferences.GetSize() ? o->m_saReferences[i] : labels[i];
            line->m_nQuantite = i < quantities.GetSize() ? LONG(quantities[i]) : 0;
            line->m_nQuantiteLot = i < batches.GetSize() ? LONG(batches[i]) : 1;
            lines.Add(line);
            ++added;
        }
    };
    auto visit = [&](CBasicData* o, auto& self) -> void {
        linesOf(o);
        if (o->m_pEnfant)
            for (CBasicData* c = o->m_pEnfant->GetDernierFrere(); c; c = c->m_pPrecedent) self(c, self);
    };
    if (next)
        for (CBasicData* n = GetDernierFrere(); n != this; n = n->m_pPrecedent) visit(n, visit);
    linesOf(this);
    if (children && m_pEnfant)
        for (CBasicData* c = m_pEnfant->GetDernierFrere(); c; c = c->m_pPrecedent) visit(c, visit);
    if (previous)
        for (CBasicData* p = m_pPrecedent; p; p = p->m_pPrecedent) visit(p, visit);
    return added;
}

LONG CBasicData::MajReferences(WORD language, BOOL children, BOOL force, BOOL previous, BOOL next) {
    LONG total = 0;
    auto refresh = [&](CBasicData* o) {
        CChoixCatalogue* choice = choiceOf(o);
        if (choice && (force || o->m_nLangueReferences != language)) {
            total += choice->GetTextesReferences(o->m_saReferences, language);
            o->m_nLangueReferences = language;
        }
    };
    if (previous) {
        CBasicData* first = this;
        while (first->m_pPrecedent) first = first->m_pPrecedent;
        for (CBasicData* p = first; p != this; p = p->m_pSuivant) {
            refresh(p);
            forwardWalk(p->m_pEnfant, refresh);
        }
    }
    refresh(this);
    if (children) forwardWalk(m_pEnfant, refresh);
    if (next)
        for (CBasicData* n = m_pSuivant; n; n = n->m_pSuivant) {
            refresh(n);
            forwardWalk(n->m_pEnfant, refresh);
        }
    return total;
}

LONG CBasicData::MajTailleReferences() {
    CChoixCatalogue* choice = choiceOf(this);
    if (!choice) {
        m_nCx = m_nCy = 0;
        return 0;
    }
    // The size comes from the article data the host reads (two 16-bit values).
    WORD size[2] = {0, 0};
    LONG known = choice->LireDonneesArticle(LPARAM(size), 0);
    LONG count = choice->GetTextesReferences(m_saReferences, GetCodeLangueChoix());
    m_nLangueReferences = GetCodeLangueChoix();
    m_nCx = known ? size[0] : 0;
    m_nCy = known ? size[1] : 0;
    return count;
}

CBasicData* CBasicData::GetDataByCle(DWORD key, BOOL subtrees) {
    if (key == 0) return nullptr;
    if (m_dwCle == key) return this;
    auto searchSibling = [&](CBasicData* s) -> CBasicData* {
        if (s->m_dwCle == key) return s;
        return s->m_pEnfant ? s->m_pEnfant->GetDataByCle(key, TRUE) : nullptr;
    };
    for (CBasicData* p = m_pPrecedent; p; p = p->m_pPrecedent)
        if (CBasicData* found = searchSibling(p)) return found;
    for (CBasicData* n = m_pSuivant; n; n = n->m_pSuivant)
        if (CBasicData* found = searchSibling(n)) return found;
    if (subtrees && m_pEnfant) return m_pEnfant->GetDataByCle(key, TRUE);
    return nullptr;
}

int CBasicData::GetAllDataByCle(CMapPtrToPtr& map, CObArray& objects, BOOL empty, BOOL siblings) {
    if (empty) {
        map.RemoveAll();
        objects.RemoveAll();
    }
    keyWalk(this, siblings, [&](CBasicData* o) {
        if (!o->m_pChoix) return;
        DWORD key = o->m_pChoix->m_dwCle;
        void* existing = nullptr;
        if (key == 0) {
            objects.Add(o);
        } else if (map.Lookup(reinterpret_cast<void*>(uintptr_t(key)), existing)) {
            objects.Add(o);
            MSG_Debug("!!!\tCBasicData::GetAllDataByCle - cl\xE9 non unique 0x%08lx\n", (unsigned long)key);
        } else {
            map.SetAt(reinterpret_cast<void*>(uintptr_t(key)), o);
        }
    });
    return int(objects.GetSize());
}

int CBasicData::GetIdsChoix(CDWordArray& keys, BOOL empty, BOOL siblings) {
    if (empty) keys.RemoveAll();
    keyWalk(this, siblings, [&](CBasicData* o) {
        if (o->m_pChoix) keys.Add(o->m_pChoix->m_dwCle);
    });
    return int(keys.GetSize());
}

LONG CBasicData::SetChoix(CObjetInterface* choice, BOOL destroy) {
    CObjetInterface* old = m_pChoix;
    if (old && m_pParent) m_pParent->AvantModifChoix(this);
    if (old && destroy && old != choice) delete old;
    m_pChoix = choice;
    if (old && m_pParent) m_pParent->ApresModifChoix(this);
    InitialiserGraphismes();
    return MajTailleReferences();
}

LONG CBasicData::ModifierChoixCatalogue(LPARAM context) {
    CChoixCatalogue* choice = choiceOf(this);
    if (!m_pChoix) return 1;
    return choice ? LONG(short(choice->Modifier(context))) : 1;
}

LONG CBasicData::ModifierChoix(LPARAM context, LONG& result) {
    result = 0;
    if (!m_pChoix) return 1;
    if (m_pParent) m_pParent->AvantModifChoix(this);
    LONG status = ModifierChoixCatalogue(context);
    if (LOWORD(status)) return LOWORD(status);
    InitialiserGraphismes();
    MajTailleReferences();
    if (m_pParent) m_pParent->ApresModifChoix(this);
    return 0;
}

int CBasicData::Eclater(CObArray& objects) {
    LONG quantity = 0;
    if (CChoixCatalogue* choice = choiceOf(this)) {
        quantity = choice->GetQuantite();
        choice->RamenerALUnite();
    }
    objects.Add(this);
    for (LONG i = 1; i < quantity; ++i) objects.Add(Cloner(TRUE));
    return int(objects.GetSize());
}

void CBasicData::GetLibelleAffiche(CString& text, int) const {
    text = m_strLibelle;
    if (!text.IsEmpty() || !m_pChoix) return;
    text = m_pChoix->m_strLibelle;
    CChoixCatalogue* choice = choiceOf(this);
    if (!text.IsEmpty() || !choice) return;
    choice->GetNomModele(text);
    if (!text.IsEmpty() || !choice->EstChoixConstructeur()) return;
    CStringArray partNumbers, labels;
    CDWordArray quantities, batches;
    if (choice->GetReferences(partNumbers, labels, quantities, batches) > 0 && partNumbers.GetSize() > 0)
        text = labels[0].IsEmpty() ? partNumbers[0] : labels[0];
}

int CBasicData::NiveauxCommunsFamille(LPCTSTR family) const {
    auto split = [](const CString& text, std::vector<CString>& pieces) {
        int start = 0;
        while (start <= text.GetLength()) {
            int semicolon = start;
            while (semicolon < text.GetLength() && text[semicolon] != ';') ++semicolon;
            pieces.push_back(text.Mid(start, semicolon - start));
            start = semicolon + 1;
        }
        while (!pieces.empty() && pieces.back().IsEmpty()) pieces.pop_back();
    };
    std::vector<CString> mine, theirs;
    split(m_strFamille, mine);
    split(CString(family ? family : ""), theirs);
    int common = int(std::min(mine.size(), theirs.size()));
    for (int i = 0; i < common; ++i)
        if (mine[i].CompareNoCase(theirs[i]) != 0) return i;
    return common;
}

// ---- graphic objects ----

LONG CBasicData::SetAttribut(int code, LONG value) {
    switch (code) {
    case -5:
        SetEtat(0x200, value != 0);
        return 1;
    case -4:
        if (value)
            for (int i = 0; i < m_dwaObjets.GetSize(); ++i)
                if (m_dwaObjets[i] == DWORD(value)) m_dwaObjets[i] = 0;
        return 1;
    case -3:
        if (value && !(m_dwEtat & 0x100)) return 0;
        SetEtat(0x4000, value != 0);
        return 1;
    case -2:
        return 1;
    case -1:
        SetEtat(0x2000, value != 0);
        for (CBasicData* c = m_pEnfant; c; c = c->m_pSuivant) c->SetAttribut(code, value);
        if (!value) EffacerObjetsGraphiques();
        return 1;
    default:
        return 0;
    }
}

BOOL CBasicData::EffacerObjetsGraphiques() {
    m_dwEtat &= ~DWORD(0x2000);
    if (m_dwEtat & 0x100) m_dwEtat &= ~DWORD(0x4000);
    m_dwaObjets.RemoveAll();
    return TRUE;
}

int CBasicData::AjouterObjetGraphique(DWORD id, int index) {
    if (id == 0) return -1;
    if (!(m_dwEtat & 0x2000)) SetAttribut(-1, TRUE);
    if (index < 0) return int(m_dwaObjets.Add(id));
    m_dwaObjets.SetAtGrow(index, id);
    return index;
}

int CBasicData::GetObjetsGraphiques(int kind, DWORD id, CDWordArray& objects) {
    if (kind > 8 || kind == 3 || kind == 4) return 0;
    if ((kind == 1 || kind == 5) && ((id && EG_GetObjectType(id) == kTextObject) || (m_dwEtat & 0x4000))) {
        objects.Add(id);
        return 1;
    }
    if (kind == 2 && (m_dwEtat & 0x4000)) {
        objects.Add(id);
        return 1;
    }
    if (kind != 0 && id == 0) return 1;
    for (int i = 0; i < m_dwaObjets.GetSize(); ++i) {
        if ((kind == 6 || kind == 7) && m_dwaObjets[i] && EG_GetObjectType(m_dwaObjets[i]) == kTextObject) continue;
        objects.Add(m_dwaObjets[i]);
    }
    return 1;
}

void CBasicData::GetTextes(CDWordArray& ids) const {
    ids.RemoveAll();
    for (int i = 0; i < m_dwaObjets.GetSize(); ++i)
        if (m_dwaObjets[i] && EG_GetObjectType(m_dwaObjets[i]) == kTextObject) ids.Add(m_dwaObjets[i]);
}

int CBasicData::GetRectGraphique(WORD drawing, RECT& rect) const {
    ::SetRectEmpty(&rect);
    for (int i = 0; i < m_dwaObjets.GetSize(); ++i) {
        DWORD id = m_dwaObjets[i];
        RECT one;
        if (!id || EG_GetObjectType(id) == kTextObject) continue;
        if (EG_GetRectObject(drawing, id, TRUE, &one) < 0) continue;
        ::UnionRect(&rect, &rect, &one);
    }
    return int(m_dwaObjets.GetSize());
}

LONG CBasicData::DebutCollecte(LPARAM, CDWordArray* created, CDWordArray* removed) {
    m_bCollecte = TRUE;
    if (created) created->RemoveAll();
    if (removed) removed->RemoveAll();
    m_pdwaCrees = created;
    m_pdwaSupprimes = removed;
    return 0;
}

LONG CBasicData::FinCollecte() {
    m_bCollecte = FALSE;
    m_pdwaCrees = m_pdwaSupprimes = nullptr;
    return 0;
}

void CBasicData::ObjetCree(WORD, DWORD id, int, LONG, LONG, int) {
    if (m_bCollecte && m_pdwaCrees) m_pdwaCrees->Add(id);
}

void CBasicData::ObjetSupprime(WORD drawing, DWORD id, int index, int) {
    if (index >= 0 && index < m_dwaObjets.GetSize()) m_dwaObjets.RemoveAt(index);
    if (m_bCollecte) {
        if (m_pdwaSupprimes) m_pdwaSupprimes->Add(id);
    } else {
        EG_DestroyObject(drawing, id);
    }
}

BOOL CBasicData::DebutRenumerotation() {
    if (m_bRenumerotation) return FALSE;
    m_dwaNouveauxObjets.RemoveAll();
    m_dwaNouveauxObjets.SetSize(m_dwaObjets.GetSize());
    for (int i = 0; i < m_dwaNouveauxObjets.GetSize(); ++i) m_dwaNouveauxObjets[i] = 0;
    m_bRenumerotation = TRUE;
    return TRUE;
}

BOOL CBasicData::Renumeroter(DWORD oldId, DWORD newId, BOOL key) {
    if (key && m_dwCle == oldId) m_dwCle = newId;
    for (int i = 0; i < m_dwaObjets.GetSize(); ++i) {
        if (m_dwaObjets[i] != oldId) continue;
        if (i < m_dwaNouveauxObjets.GetSize()) m_dwaNouveauxObjets[i] = newId;
        return TRUE;
    }
    return FALSE;
}

BOOL CBasicData::FinRenumerotation() {
    if (!m_bRenumerotation) return FALSE;
    m_dwaObjets.Copy(m_dwaNouveauxObjets);
    m_dwaNouveauxObjets.RemoveAll();
    m_bRenumerotation = FALSE;
    return TRUE;
}

// ---- the debug dump ----

void CBasicData::AfficherDebug(CListHier* list, int parent) const {
    if (!list) return;
    int header = list->InsertItem("G\xE9n\xE9ral", 16, parent, -1, -1);
    const CString lines[] = {
        DumpLine("classe \"%s\"", GetRuntimeClass()->m_lpszClassName),
        DumpLine("version \"%s\"", (LPCTSTR)m_strVersion),
        DumpLine("id : 0x%08lx", (unsigned long)m_dwCle),
        DumpLine("\xE9tat : 0x%08lx", (unsigned long)m_dwEtat),
        DumpLine("graf @ 0x%08lx (taille %u)", (unsigned long)(uintptr_t)m_pGraf, unsigned(m_dwTailleGraf)),
        DumpLine("graf \xE9lec @ 0x%08lx (taille %u)", (unsigned long)(uintptr_t)m_pGrafElec, unsigned(m_dwTailleGrafElec)),
        DumpLine("type : %d - %d", int(m_nType), int(m_nSousType)),
        DumpLine("libell\xE9 : '%s'", (LPCTSTR)m_strLibelle),
        DumpLine("famille : '%s'", (LPCTSTR)m_strFamille),
        DumpLine("taille : %d x %d", int(m_nCx), int(m_nCy)),
    };
    for (const CString& text : lines) list->InsertItem(text, 32, header, -1, -1);
    const int count = int(m_saReferences.GetSize());
    int references = list->InsertItem(DumpLine("%d r\xE9" "f\xE9rences", count), count > 0 ? 0 : 32, header, -1, -1);
    for (int i = 0; i < count; ++i)
        list->InsertItem(DumpLine("%d : %s", i, (LPCTSTR)m_saReferences[i]), 0, references, -1, -1);
    int choice = list->InsertItem(DumpLine("Choix catalogue @ 0x%08lx", (unsigned long)(uintptr_t)m_pChoix),
                                  m_pChoix ? 16 : 32, parent, -1, -1);
    if (m_pChoix) m_pChoix->AfficherProprietes(list, WORD(choice));
}

// ---- graphics kept as bytes; building them from symbols is in symbol_graphics.cpp ----

void CBasicData::SetGraf(char kind, BYTE* buffer, DWORD size) {
    if (kind == '4') {
        delete[] m_pGraf;
        m_pGraf = buffer;
        m_dwTailleGraf = buffer ? size : 0;
    } else if (kind == '6') {
        delete[] m_pGrafElec;
        m_pGrafElec = buffer;
        m_dwTailleGrafElec = buffer ? size : 0;
    } else {
        delete[] buffer;
    }
}

BOOL CBasicData::GetGraf(char kind, BYTE*& buffer, DWORD& size) const {
    if (kind == '4') {
        buffer = m_pGraf;
        size = m_dwTailleGraf;
        return TRUE;
    }
    if (kind == '6') {
        buffer = m_pGrafElec;
        size = m_dwTailleGrafElec;
        return TRUE;
    }
    buffer = nullptr;
    size = 0;
    return FALSE;
}

// ---- reference lines ----

char CLigneRef::GetCodeType() const {
    if (!m_pDonnee) return ' ';
    if (m_pDonnee->m_dwEtat & 0x2000) return 'g';
    if (m_pDonnee->m_dwEtat & 0x10) return 'm';
    return 'i';
}

BOOL CLigneRef::GetTexteColonne(int column, CString& out) const {
    out.Empty();
    switch (column) {
    case 0: out = m_strReference; return TRUE;
    case 1: out = m_strLibelle; return TRUE;
    case 2: out.Format("%ld", (long)m_nQuantite); return TRUE;
    case 4: if (m_pDonnee) m_pDonnee->GetLibelleAffiche(out); return TRUE;
    case 5: out = CString(GetCodeType(), 1); return TRUE;
    case 6: if (m_pDonnee) m_pDonnee->GetNomFonctionnel(out); return TRUE;
    default: return FALSE;
    }
}

short CLigneRef::Comparer(int column, const CLigneRef& other) const {
    auto sign = [](int v) -> short { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    switch (column) {
    case 2:
        return sign(m_nQuantite < other.m_nQuantite ? -1 : m_nQuantite > other.m_nQuantite ? 1 : 0);
    case 5:
        return sign(int(BYTE(other.GetCodeType())) - int(BYTE(GetCodeType())));
    case 0: case 1: case 4: case 6: {
        CString a, b;
        GetTexteColonne(column, a);
        other.GetTexteColonne(column, b);
        return sign(a.CompareNoCase(b));
    }
    default:
        return 0;
    }
}
