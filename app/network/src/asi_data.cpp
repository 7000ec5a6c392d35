// Network elements: their stored currents and profile, family while they serve as a
// connection, questions answered from the catalogue choice, and their archive form.
#include <cstdlib>

#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"

IMPLEMENT_SERIAL(CAsiData, CBasicData, 0)

CAsiData::CAsiData() { m_strVersion = "-1"; }

CAsiData::CAsiData(WORD type) : CAsiData() {
    m_nType = type;
    if (type == kTypeAsiTiers) m_strFamille = "ASI TIERS";
    if (type == kTypeNonAsi) m_strFamille = "NON ASI";
    if (type == kTypeNonAsiTiers) m_strFamille = "NON ASI TIERS";
}

CAsiData::CAsiData(const CBasicData* source) : CBasicData(source) {
    m_strVersion = "-1";
    if (auto* element = dynamic_cast<const CAsiData*>(source)) {
        m_nCourantAsi = element->m_nCourantAsi;
        m_nCourantAux = element->m_nCourantAux;
        m_strProfil = element->m_strProfil;
        m_strVersion = element->m_strVersion;
        m_strFamillePrecedente = element->m_strFamillePrecedente;
    }
}

CBasicData* CAsiData::Cloner(BOOL copy) const { return copy ? new CAsiData(this) : new CAsiData; }

void CAsiData::Serialize(CArchive& ar) {
    CBasicData::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nPositionTopo << m_nCourantAsi << m_nCourantAux << m_strFamillePrecedente << m_strProfil;
    } else {
        ar >> m_nPositionTopo >> m_nCourantAsi >> m_nCourantAux >> m_strFamillePrecedente >> m_strProfil;
    }
}

void CAsiData::SetCourants(LPCTSTR asi, LPCTSTR aux) {
    m_nCourantAsi = asi ? atol(asi) : 0;
    m_nCourantAux = aux ? atol(aux) : 0;
}

BOOL CAsiData::GetValeurCaract(LPCTSTR name, CString& value) const {
    auto* maker = dynamic_cast<const CChoixConstructeur*>(m_pChoix);
    WORD index = 0;
    return maker && maker->GetValeurCaract(CInfoCat::GetIdCaract(name), value, index);
}

BOOL CAsiData::lireProfil() {
    CString profile;
    if (!GetValeurCaract("PROFIL", profile)) return FALSE;
    m_strProfil = profile;
    return TRUE;
}

LONG CAsiData::SetChoix(CObjetInterface* choice, BOOL destroy) {
    CBasicData::SetChoix(choice, destroy);
    return dynamic_cast<CChoixConstructeur*>(m_pChoix) ? lireProfil() : 0;
}

WORD CAsiData::ModifierChoixProfil(LPARAM context, LONG& result, WORD flag) {
    (void)context;
    WORD status = CInfoCat::ModifierDonneesModele(this, flag);
    result = 0;
    if (dynamic_cast<CChoixConstructeur*>(m_pChoix)) lireProfil();
    MajTailleReferences();
    return status;
}

void CAsiData::GetFamille(CString& text) const {
    text.Empty();
    if (m_strFamille == "CONNEXION" || (m_dwEtat & 0x1000)) {
        text = m_strFamille;
        return;
    }
    auto* choice = dynamic_cast<const CChoixCatalogue*>(m_pChoix);
    if (choice && choice->GetNumeroModele()) text = CInfoCat::GetFamilleModele(choice->GetNumeroModele());
    if (text.IsEmpty()) text = m_strFamille;
}

void CAsiData::SetFamilleConnexion() {
    m_strFamillePrecedente = m_strFamille;
    m_strFamille = "CONNEXION";
}

void CAsiData::RestaurerFamille() {
    if (m_strFamille == "CONNEXION") m_strFamille = m_strFamillePrecedente;
}

BOOL CAsiData::GetReferences(CStringArray& texts) const {
    texts.RemoveAll();
    auto* choice = dynamic_cast<const CChoixCatalogue*>(m_pChoix);
    if (!choice) return FALSE;
    CStringArray labels;
    CDWordArray quantities, batches;
    choice->GetReferences(texts, labels, quantities, batches);
    return TRUE;
}

BOOL CAsiData::GetTextesReferences(CStringArray& texts) const {
    texts.RemoveAll();
    auto* choice = dynamic_cast<const CChoixCatalogue*>(m_pChoix);
    if (!choice) return FALSE;
    CStringArray numbers;
    CDWordArray quantities, batches;
    choice->GetReferences(numbers, texts, quantities, batches);
    return TRUE;
}

BOOL CAsiData::GetDesignation(CString& text) const {
    auto* choice = dynamic_cast<const CChoixCatalogue*>(m_pChoix);
    if (!choice) return FALSE;
    choice->GetNomModele(text);
    return TRUE;
}

void CAsiData::GetNomSymbole(CString& text) const {
    text.Empty();
    if (m_nType == kTypeNonAsi || m_nType == kTypeNonAsiTiers) return;
    text = "ASDEF";
    auto* choice = dynamic_cast<const CChoixCatalogue*>(m_pChoix);
    if (!choice) return;
    CStringArray names, labels, thirds;
    if (choice->GetReferencesSymboles(names, labels, thirds, '4') > 0 && !names[0].IsEmpty()) text = names[0];
}

BOOL CAsiData::EstAdressageAB() const {
    const CString& p = m_strProfil;
    if (m_nType == kTypeMaitre) {
        if (p.IsEmpty() || p == "M3") return TRUE;
        char last = p[p.GetLength() - 1];
        return last == 'E' || last == 'e';
    }
    if (m_nType == kTypeEsclave || m_nType == kTypeAsiTiers || m_nType == kTypeRepActif)
        return p.GetLength() >= 4 && p[1] == '.' && p[2] == 'A' && p[3] == '.' && p.Find('.') == 1 && p.Find('A') == 2;
    return FALSE;
}

BOOL CAsiData::EstProfilAnalogique() const { return CInfoCat::EstProfilAnalogique(m_strProfil); }
BOOL CAsiData::EstMoniteurSecurite() const { return CInfoCat::EstMoniteurSecurite(this); }
BOOL CAsiData::EstProduitSecurite() const { return CInfoCat::EstProduitSecurite(this); }

WORD CAsiData::GetVersionProduit() const {
    auto* maker = dynamic_cast<const CChoixConstructeur*>(m_pChoix);
    CString value;
    WORD index = 0;
    if (!maker || !maker->GetValeurCaract(CInfoCat::GetIdCaract("VERSION"), value, index)) return 0xFFFF;
    return index;
}
