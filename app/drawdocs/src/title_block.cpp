// The title-block records: texts made on the plan symbols of each page, rebuilt when a value
// changes, and their archive forms. An attribute owns its instances; reading refuses an
// instance that was read before elsewhere in the file, since it would then have two owners.
#include "drawdocs/title_block.h"

#include "framework/project_file.h"

#include <sketch/sketch.h>

#include <new>

IMPLEMENT_SERIAL(CInstanceAttribut, CObject, 0)
IMPLEMENT_SERIAL(CInstanceAttributNew, CInstanceAttribut, 0)
IMPLEMENT_SERIAL(CAttributFondPlan, CObject, 0)

namespace {

// The engine's text colour of title-block texts.
constexpr BYTE kTitleBlockColour = 10;

// The kind as the index rules read it: a signed 16-bit value.
int SignedKind(WORD kind) { return short(kind); }

void AddObjectRect(WORD drawing, DWORD id, CPointArray* area) {
    RECT r{0, 0, 0, 0};
    if (area != nullptr && EG_GetRectObject(drawing, id, TRUE, &r)) {
        area->Add(r.left, r.top);
        area->Add(r.right, r.bottom);
    }
}

} // namespace

void CInstanceAttribut::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_nNumero << m_x << m_y << m_dwTexte << m_dwSymbole;
    else
        ar >> m_nNumero >> m_x >> m_y >> m_dwTexte >> m_dwSymbole;
}

void CInstanceAttributNew::Serialize(CArchive& ar) {
    CInstanceAttribut::Serialize(ar);
    if (ar.IsStoring())
        ar << m_wVersion << m_wKind;
    else
        ar >> m_wVersion >> m_wKind;
}

CAttributFondPlan::CAttributFondPlan(LPCSTR name, LPCSTR label)
    : m_strNom(name != nullptr ? name : ""), m_strLibelle(label != nullptr ? label : "") {}

CAttributFondPlan::~CAttributFondPlan() { deleteInstances(); }

void CAttributFondPlan::deleteInstances() {
    for (int i = 0; i < m_aInstances.GetSize(); ++i)
        delete m_aInstances[i];
    m_aInstances.RemoveAll();
}

void CAttributFondPlan::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strNom << m_strLibelle << m_strValeur << m_nDx << m_nDy << m_dwStyle << m_nOrientation
           << m_bNumerote;
        ar.WriteCount(DWORD(m_aInstances.GetSize()));
        for (int i = 0; i < m_aInstances.GetSize(); ++i)
            ar.WriteObject(m_aInstances[i]);
        return;
    }
    deleteInstances();
    ar >> m_strNom >> m_strLibelle >> m_strValeur >> m_nDx >> m_nDy >> m_dwStyle >> m_nOrientation >> m_bNumerote;
    // One instance at a time: a count larger than the file runs out of data, never of memory.
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i) {
        CObject* instance = framework::ReadOwnedObject(ar, RUNTIME_CLASS(CInstanceAttribut));
        m_aInstances.Add(instance);
    }
}

void CAttributFondPlan::SetPosition(LONG x, LONG y, DWORD style, BYTE orientation) {
    m_nDx = x;
    m_nDy = y;
    m_dwStyle = style;
    m_nOrientation = orientation;
}

CInstanceAttribut* CAttributFondPlan::GetInstance(int index) const {
    if (index < 0 || index >= m_aInstances.GetSize())
        return nullptr;
    return static_cast<CInstanceAttribut*>(m_aInstances[index]);
}

CString CAttributFondPlan::TexteAffiche(int number) const {
    if (!m_bNumerote)
        return m_strValeur;
    CString text;
    text.Format("%d", number);
    return text;
}

DWORD CAttributFondPlan::createText(WORD drawing, int number, DWORD symbol, LONG x, LONG y) const {
    const CString shown = TexteAffiche(number);
    POINT at{x, y};
    return EG_CreateAttribut(drawing, nullptr, symbol, m_strNom, shown, m_strLibelle, &at,
                             short(m_nOrientation * 90), m_dwStyle, kTitleBlockColour, FALSE, 0);
}

DWORD CAttributFondPlan::AjouterInstance(WORD drawing, int number, DWORD symbol, LONG x, LONG y, WORD kind) {
    const int index = SignedKind(kind) > 0 ? number + SignedKind(kind) : number;
    if (index < 0)
        return 0;
    auto* instance = new (std::nothrow) CInstanceAttributNew(kind);
    if (instance == nullptr)
        return 0;
    if (CInstanceAttribut* old = GetInstance(index)) {
        if (old->m_dwTexte != 0)
            EG_DestroyObject(drawing, old->m_dwTexte);
        delete old;
        m_aInstances[index] = nullptr;
    }
    instance->m_nNumero = index;
    instance->m_x = x + m_nDx;
    instance->m_y = y + m_nDy;
    instance->m_dwSymbole = symbol;
    instance->m_dwTexte = createText(drawing, number, symbol, instance->m_x, instance->m_y);
    m_aInstances.SetAtGrow(index, instance);
    return instance->m_dwTexte;
}

void CAttributFondPlan::MajInstances(WORD drawing, WORD kindFilter, CPointArray* area) {
    for (int index = 0; index < m_aInstances.GetSize(); ++index) {
        CInstanceAttribut* instance = GetInstance(index);
        if (instance == nullptr)
            continue;
        const WORD kind = instance->GetKind();
        if (kindFilter < 0xFFFF && kind != kindFilter)
            continue;
        if (instance->m_dwTexte != 0) {
            AddObjectRect(drawing, instance->m_dwTexte, area);
            EG_DestroyObject(drawing, instance->m_dwTexte);
        }
        const int number = SignedKind(kind) > 0 ? index - SignedKind(kind) : index;
        instance->m_dwTexte = createText(drawing, number, instance->m_dwSymbole, instance->m_x, instance->m_y);
        if (instance->m_dwTexte != 0)
            AddObjectRect(drawing, instance->m_dwTexte, area);
    }
}
