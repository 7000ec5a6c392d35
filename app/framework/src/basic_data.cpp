// Data objects: construction, copy, destruction, the tree links and the notifications that
// travel up the tree with every change. The tree is a forest of doubly linked sibling
// chains; every operation that could close a loop (an object made a child of its own
// descendant) is refused, so every walk ends.
#include <new>

#include <cstring>

#include "framework/network_objects.h"
#include "sketch/sketch.h"

IMPLEMENT_SERIAL(CBasicData, CObject, 0)

namespace {
// Module-wide values: plain numbers, safe before any constructor runs.
long liveObjects = 0;
int symbolScale = 1;
double symbolFactor = 1.0;
WORD choiceLanguage = 0;

BYTE* copyBuffer(const BYTE* source, DWORD size) {
    if (!source || !size) return nullptr;
    BYTE* copy = new BYTE[size];
    std::memcpy(copy, source, size);
    return copy;
}
}  // namespace

// A copy of a choice through its own clone operation; plain interface objects are copied
// into a new object of their own class.
CObjetInterface* CopierObjetInterface(const CObjetInterface* source) {
    if (!source) return nullptr;
    if (auto* choice = dynamic_cast<CChoixCatalogue*>(const_cast<CObjetInterface*>(source)))
        return choice->Dupliquer(TRUE);
    auto* copy = static_cast<CObjetInterface*>(source->GetRuntimeClass()->CreateObject());
    if (!copy) return new CObjetInterface(*source);
    copy->m_dwCle = source->m_dwCle;
    copy->m_strNomFonctionnel = source->m_strNomFonctionnel;
    copy->m_strLibelle = source->m_strLibelle;
    copy->m_strType = source->m_strType;
    copy->m_strOrigine = source->m_strOrigine;
    copy->m_dwTailleDonnees = source->m_dwTailleDonnees;
    copy->m_pDonnees = copyBuffer(source->m_pDonnees, source->m_dwTailleDonnees);
    return copy;
}

CBasicData::CBasicData() : m_strVersion("4") { ++liveObjects; }

CBasicData::CBasicData(WORD type, WORD subType) : CBasicData() {
    m_nType = type;
    m_nSousType = subType;
}

CBasicData::CBasicData(const CBasicData* source) : CBasicData() {
    if (!source) return;
    m_dwEtat = source->m_dwEtat;
    if (source->m_pGraf) {
        m_pGraf = copyBuffer(source->m_pGraf, source->m_dwTailleGraf);
        m_dwTailleGraf = m_pGraf ? source->m_dwTailleGraf : 0;
    }
    if (source->m_pGrafElec) {
        m_pGrafElec = copyBuffer(source->m_pGrafElec, source->m_dwTailleGrafElec);
        m_dwTailleGrafElec = m_pGrafElec ? source->m_dwTailleGrafElec : 0;
    }
    m_nType = source->m_nType;
    m_nSousType = source->m_nSousType;
    m_strLibelle = source->m_strLibelle;
    m_strFamille = source->m_strFamille;
    m_dwaObjets.Copy(source->m_dwaObjets);
    m_waValeurs.Copy(source->m_waValeurs);
    m_nCx = source->m_nCx;
    m_nCy = source->m_nCy;
    m_pChoix = CopierObjetInterface(source->m_pChoix);
    m_nNumero = source->m_nNumero;
    m_bPlacementLu = source->m_bPlacementLu;
    m_nX = source->m_nX;
    m_nY = source->m_nY;
    m_dwPlacement = source->m_dwPlacement;
    m_nAngle = source->m_nAngle;
    m_saReferences.Copy(source->m_saReferences);
}

void ForgetLoadedObject(CBasicData* object);   // basic_data_storage.cpp

CBasicData::~CBasicData() {
    ForgetLoadedObject(this);
    if (m_pEnfant) {
        m_pEnfant->SupprimerEnfants(FALSE);
        delete m_pEnfant;
        m_pEnfant = nullptr;
    }
    CBasicData* parent = m_pParent;
    delier();
    delete m_pChoix;
    m_pChoix = nullptr;
    if (m_hGraphisme) EG_FreeSketch(m_hGraphisme);
    delete[] m_pGraf;
    delete[] m_pGrafElec;
    if (parent) parent->MiseAJour();
    --liveObjects;
}

long CBasicData::GetNombreObjets() { return liveObjects; }

void CBasicData::SetEchelleSymboles(int percent, double factor) {
    symbolScale = percent;
    symbolFactor = factor;
}
int CBasicData::GetEchelleSymboles() { return symbolScale; }
double CBasicData::GetFacteurEchelle() { return symbolFactor; }
void CBasicData::SetCodeLangueChoix(WORD code) { choiceLanguage = code; }
WORD CBasicData::GetCodeLangueChoix() { return choiceLanguage; }

UINT CBasicData::GetMessageMiseAJour() {
    static const UINT message = ::RegisterWindowMessage("#DataMiseAJour");
    return message;
}

CBasicData* CBasicData::CreerObjetParNom(LPCTSTR family) {
    auto* object = new CBasicData;
    object->m_strFamille = family ? family : "";
    return object;
}

CBasicData* CBasicData::Cloner(BOOL copy) const {
    if (!copy) return static_cast<CBasicData*>(GetRuntimeClass()->CreateObject());
    return new CBasicData(this);
}

CBasicData* CBasicData::ClonerAvecEnfants() const {
    CBasicData* copy = Cloner(TRUE);
    for (CBasicData* child = m_pEnfant; child; child = child->m_pSuivant) copy->AjouterEnfant(child->Cloner(TRUE));
    return copy;
}

CObjetInterface* CBasicData::GetObjetChoix(BOOL copy) const { return copy ? CopierObjetInterface(m_pChoix) : m_pChoix; }

CChoixCatalogue* CBasicData::GetChoix(BOOL copy) const {
    auto* choice = dynamic_cast<CChoixCatalogue*>(m_pChoix);
    return choice && copy ? choice->Dupliquer(TRUE) : choice;
}

BOOL CBasicData::EstChoixActif() const {
    auto* choice = dynamic_cast<CChoixCatalogue*>(m_pChoix);
    return choice ? choice->EstChoixConstructeur() : FALSE;
}

BOOL CBasicData::SetEtat(DWORD bits, BOOL set) {
    BOOL before = (m_dwEtat & bits) != 0;
    if (set)
        m_dwEtat |= bits;
    else
        m_dwEtat &= ~bits;
    return before;
}

BOOL CBasicData::SetLiensSerialises(BOOL links) {
    BOOL before = (m_dwEtat & 1) == 0;
    SetEtat(1, !links);
    return before;
}

BOOL CBasicData::GetTexte(int index, CString& out) const {
    out.Empty();
    if (index != 3) return FALSE;
    GetNomFonctionnel(out);
    return TRUE;
}

void CBasicData::SetNomFonctionnel(LPCTSTR text) {
    if (auto* choice = dynamic_cast<CChoixCatalogue*>(m_pChoix))
        choice->SetNomFonctionnel(text);
    else if (m_pChoix)
        m_pChoix->m_strNomFonctionnel = text ? text : "";
}

void CBasicData::GetNomFonctionnel(CString& text) const {
    if (m_pChoix) text = m_pChoix->m_strNomFonctionnel;
}

// ---- notifications: each goes to the parent ----

void CBasicData::EnfantRetire(CBasicData* child) { if (m_pParent) m_pParent->EnfantRetire(child); }
void CBasicData::EnfantAjoute(CBasicData* child) { if (m_pParent) m_pParent->EnfantAjoute(child); }
void CBasicData::EnfantPlace(CBasicData* child) { if (m_pParent) m_pParent->EnfantPlace(child); }
void CBasicData::AvantModifChoix(CBasicData* child) { if (m_pParent) m_pParent->AvantModifChoix(child); }
void CBasicData::ApresModifChoix(CBasicData* child) { if (m_pParent) m_pParent->ApresModifChoix(child); }
void CBasicData::MiseAJour() { if (m_pParent) m_pParent->MiseAJour(); }

// ---- links ----

void CBasicData::setParent(CBasicData* parent) {
    if (parent == m_pParent) return;
    if (m_pParent) m_pParent->EnfantRetire(this);
    m_pParent = parent;
    if (parent) parent->EnfantAjoute(this);
}

CBasicData* CBasicData::lier(CBasicData* object, CBasicData* reference, BOOL after) {
    if (!reference || reference == object) return nullptr;
    object->setParent(reference->m_pParent);
    if (after) {
        object->m_pPrecedent = reference;
        object->m_pSuivant = reference->m_pSuivant;
        if (reference->m_pSuivant) reference->m_pSuivant->m_pPrecedent = object;
        reference->m_pSuivant = object;
    } else {
        object->m_pSuivant = reference;
        object->m_pPrecedent = reference->m_pPrecedent;
        if (reference->m_pPrecedent) reference->m_pPrecedent->m_pSuivant = object;
        reference->m_pPrecedent = object;
    }
    CBasicData* parent = object->m_pParent;
    // The head is found from the parent's first child where it is known, so that adding
    // after a sibling never walks the chain.
    CBasicData* head = object;
    if (parent && parent->m_pEnfant && !(reference == parent->m_pEnfant && !after))
        head = parent->m_pEnfant;
    else
        while (head->m_pPrecedent) head = head->m_pPrecedent;
    if (parent) {
        parent->m_pEnfant = head;
        parent->EnfantPlace(object);
    }
    return head;
}

void CBasicData::delier() {
    CBasicData* parent = m_pParent;
    setParent(nullptr);
    if (parent && parent->m_pEnfant == this) parent->m_pEnfant = m_pPrecedent ? m_pPrecedent : m_pSuivant;
    if (m_pPrecedent) m_pPrecedent->m_pSuivant = m_pSuivant;
    if (m_pSuivant) m_pSuivant->m_pPrecedent = m_pPrecedent;
    m_pPrecedent = m_pSuivant = nullptr;
}

BOOL CBasicData::IsDescendantDe(const CBasicData* object) const {
    if (!object) return FALSE;
    for (const CBasicData* p = m_pParent; p; p = p->m_pParent)
        if (p == object) return TRUE;
    return FALSE;
}

void CBasicData::AjouterEnfant(CBasicData* object, BOOL enTete) {
    // An ancestor made a child of its descendant would close a loop: refused like null.
    if (!object || object == this || IsDescendantDe(object)) return;
    CBasicData* oldParent = object->m_pParent;
    object->delier();
    if (m_pEnfant) {
        lier(object, enTete ? m_pEnfant : m_pEnfant->GetDernierFrere(), !enTete);
    } else {
        object->setParent(this);
        m_pEnfant = object;
        EnfantPlace(object);
    }
    if (oldParent) oldParent->MiseAJour();
    if (oldParent != this) MiseAJour();
}

void CBasicData::InsererApres(CBasicData* object) {
    if (!object || object == this || IsDescendantDe(object)) return;
    CBasicData* oldParent = object->m_pParent;
    object->delier();
    lier(object, this, TRUE);
    if (oldParent) oldParent->MiseAJour();
    if (m_pParent && m_pParent != oldParent) m_pParent->MiseAJour();
}

void CBasicData::Detacher() {
    CBasicData* parent = m_pParent;
    delier();
    if (parent) parent->MiseAJour();
}

void CBasicData::SupprimerEnfants(BOOL precedents) {
    auto deleteWithSubtree = [](CBasicData* object) {
        if (CBasicData* child = object->m_pEnfant) {
            child->SupprimerEnfants(TRUE);
            delete child;
        }
        delete object;   // its destructor unlinks it, so the next one becomes the nearest
    };
    while (m_pSuivant) deleteWithSubtree(m_pSuivant);
    if (precedents)
        while (m_pPrecedent) deleteWithSubtree(m_pPrecedent);
    if (CBasicData* child = m_pEnfant) {
        child->SupprimerEnfants(TRUE);
        delete child;
    }
}

CBasicData* CBasicData::GetDernierFrere() const {
    const CBasicData* last = this;
    while (last->m_pSuivant) last = last->m_pSuivant;
    return const_cast<CBasicData*>(last);
}

int CBasicData::GetNombreEnfants() const {
    int count = 0;
    for (CBasicData* child = m_pEnfant; child; child = child->m_pSuivant) ++count;
    return count;
}

CBasicData* CBasicData::GetEnfant(int index, BOOL depuisFin) const {
    if (index < 0 || !m_pEnfant) return nullptr;
    CBasicData* child = depuisFin ? m_pEnfant->GetDernierFrere() : m_pEnfant;
    for (int i = 0; child && i < index; ++i) child = depuisFin ? child->m_pPrecedent : child->m_pSuivant;
    return child;
}

void CBasicData::Echanger(CBasicData* other, BOOL children) {
    if (!other || other == this || IsDescendantDe(other) || other->IsDescendantDe(this)) return;
    CBasicData* parentA = m_pParent;
    CBasicData* parentB = other->m_pParent;
    if (parentA) {
        parentA->EnfantRetire(this);
        parentA->EnfantAjoute(other);
    }
    if (parentB) {
        parentB->EnfantRetire(other);
        parentB->EnfantAjoute(this);
    }
    BOOL aFirst = parentA && parentA->m_pEnfant == this;
    BOOL bFirst = parentB && parentB->m_pEnfant == other;
    // Neighbours of each point at the other (adjacent siblings point at each other).
    CBasicData* prevA = m_pPrecedent == other ? this : m_pPrecedent;
    CBasicData* nextA = m_pSuivant == other ? this : m_pSuivant;
    CBasicData* prevB = other->m_pPrecedent == this ? other : other->m_pPrecedent;
    CBasicData* nextB = other->m_pSuivant == this ? other : other->m_pSuivant;
    if (m_pPrecedent && m_pPrecedent != other) m_pPrecedent->m_pSuivant = other;
    if (m_pSuivant && m_pSuivant != other) m_pSuivant->m_pPrecedent = other;
    if (other->m_pPrecedent && other->m_pPrecedent != this) other->m_pPrecedent->m_pSuivant = this;
    if (other->m_pSuivant && other->m_pSuivant != this) other->m_pSuivant->m_pPrecedent = this;
    m_pPrecedent = prevB;
    m_pSuivant = nextB;
    other->m_pPrecedent = prevA;
    other->m_pSuivant = nextA;
    if (aFirst) parentA->m_pEnfant = other;
    if (bFirst) parentB->m_pEnfant = this;
    m_pParent = parentB;
    other->m_pParent = parentA;
    if (children) {
        std::swap(m_pEnfant, other->m_pEnfant);
        for (CBasicData* c = m_pEnfant; c; c = c->m_pSuivant) c->m_pParent = this;
        for (CBasicData* c = other->m_pEnfant; c; c = c->m_pSuivant) c->m_pParent = other;
    }
    if (parentB) {
        parentB->EnfantPlace(this);
        parentB->MiseAJour();
    }
    if (parentA) {
        parentA->EnfantPlace(other);
        parentA->MiseAJour();
    }
}
