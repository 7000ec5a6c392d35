// Hardware elements: their own current and consumption from the product's
// characteristics, the black-cable flag, channels, and the hardware view's text block.
#include <cmath>
#include <cstdlib>

#include "bpres_network_ids.h"
#include "framework/upward_services.h"
#include "network/app_profile.h"
#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/network_host.h"

IMPLEMENT_SERIAL(CAsiDataMat, CAsiData, 0)
IMPLEMENT_SERIAL(CAsiDataVueMat, CAsiDataMat, 0)

namespace {
// A characteristic's value as a number; FALSE when the product has none.
BOOL valueNumber(const CAsiData& element, LPCTSTR name, LONG& number) {
    CString text;
    if (!element.GetValeurCaract(name, text)) return FALSE;
    number = atol(text);
    return TRUE;
}
}  // namespace

CAsiDataMat::CAsiDataMat() = default;

CAsiDataMat::CAsiDataMat(WORD type) : CAsiData(type) {}

// Built from another element: its shown label, family, type, a copy of its choice, its
// currents one by one (a copied hardware element keeps the auxiliary current it had, so
// the black-cable flag of a product of another maker is its own) and its profile.
CAsiDataMat::CAsiDataMat(const CBasicData* source) {
    if (!source) return;
    CString text;
    source->GetLibelleAffiche(text);
    m_strLibelle = text;
    source->GetFamille(text);
    m_strFamille = text;
    m_nType = source->m_nType;
    SetChoix(source->GetObjetChoix(TRUE), TRUE);
    if (auto* element = dynamic_cast<const CAsiData*>(source)) {
        m_strFamillePrecedente = element->m_strFamillePrecedente;
        auto* hardware = dynamic_cast<const CAsiDataMat*>(source);
        m_nCourantAsi = hardware ? hardware->m_nCourantAsi : element->GetCourant(FALSE);
        m_nCourantAux = hardware ? hardware->m_nCourantAux : element->GetCourant(TRUE);
        m_strProfil = element->m_strProfil;
    }
    m_nSegment = 1;
    m_bFilNoir = CalculerFilNoir();
}

void CAsiDataMat::Serialize(CArchive& ar) {
    CAsiData::Serialize(ar);
    if (ar.IsStoring())
        ar << DWORD(m_bFilNoir) << m_nSegment << m_strAdresse;
    else {
        DWORD flag;
        ar >> flag >> m_nSegment >> m_strAdresse;
        m_bFilNoir = flag;
    }
}

BOOL CAsiDataMat::CalculerFilNoir() const {
    if (m_nType == kTypeAsiTiers) return m_nCourantAux != 0;
    if (m_nType == kTypeEsclave || m_nType == kTypeRepActif) {
        CString value;
        return GetValeurCaract("CONSO_FIL_NOIR", value) && value != "0";
    }
    return FALSE;
}

BOOL CAsiDataMat::AlimentableFilNoir() const {
    if (m_nType == kTypeAsiTiers) return m_nCourantAux != 0;
    if (m_nType == kTypeEsclave || m_nType == kTypeRepActif) {
        CString value;
        return GetValeurCaract("CONSO_FIL_NOIR", value) && !value.IsEmpty();
    }
    return FALSE;
}

BOOL CAsiDataMat::courantDuProduit() const {
    return m_nType == kTypeAlim || m_nType == kTypeEsclave || m_nType == kTypeRepeteur || m_nType == kTypeRepActif ||
           m_nType == kTypeMaitre;
}

LONG CAsiDataMat::GetCourant(BOOL) const {
    if (courantDuProduit()) {
        LONG current = 0;
        return valueNumber(*this, m_bFilNoir ? "CONSO_FIL_NOIR" : "CONSO", current) ? current : 0;
    }
    return m_bFilNoir ? m_nCourantAux : m_nCourantAsi;
}

LONG CAsiDataMat::GetCourantConso(double factor) const {
    LONG constant = 0, variable;
    if (courantDuProduit()) {
        if (!valueNumber(*this, "CONSO_CST", constant)) constant = 0;
        LONG total = 0;
        if (!valueNumber(*this, m_bFilNoir ? "CONSO_FIL_NOIR" : "CONSO", total)) return constant;
        variable = total - constant;
    } else {
        variable = m_bFilNoir ? m_nCourantAux : m_nCourantAsi;
    }
    return constant + LONG(std::trunc(double(variable) * factor));
}

// ---- the hardware view's element ----

CAsiDataVueMat::CAsiDataVueMat() { MajNbVoies(); }

CAsiDataVueMat::CAsiDataVueMat(const CBasicData* source) : CAsiDataMat(source) { MajNbVoies(); }

void CAsiDataVueMat::Serialize(CArchive& ar) {
    CAsiDataMat::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nNbVoies;
    else
        ar >> m_nNbVoies;
}

LONG CAsiDataVueMat::SetChoix(CObjetInterface* choice, BOOL destroy) {
    LONG found = CAsiData::SetChoix(choice, destroy);
    MajNbVoies();
    return found;
}

LONG CAsiDataVueMat::MajNbVoies() { return m_nNbVoies = CalculerNbVoies(); }

LONG CAsiDataVueMat::CalculerNbVoies() const {
    if (m_nType == kTypeConnecteur) {
        LONG channels = 0;
        return valueNumber(*this, "NB_VOIES", channels) ? channels : 1000;
    }
    if (m_nType == kTypeRepActif) {
        LONG channels = CInfoCat::GetNbVoiesActif(this);
        return channels == LONG(0xFFFFFFFF) ? 0 : channels;
    }
    return 0;
}

BOOL CAsiDataVueMat::GetImage(int kind, UINT& id) {
    if (m_strFamille != "CONNEXION" || (kind != 1 && kind != 2)) return FALSE;
    id = kind == 1 ? 384 : 385;
    return TRUE;
}

CAsiDataVueMat::ReglagesTexte CAsiDataVueMat::ReglagesTexte::Lire() {
    ReglagesTexte settings;
    CString infoCat;
    network::GetIniPathname("InfoCat", infoCat);
    settings.connecteur = WORD(::GetPrivateProfileInt("MODELES", "CONNECTEUR", 0, infoCat));
    char code[64] = {};
    ::GetPrivateProfileString("CATALOGUES", "ASI", "VKD", code, sizeof code, infoCat);
    settings.catalogue = code;
    settings.ligneLibelle.LoadString(IDS_LIGNE_LIBELLE);
    settings.ligneLibelleAdresse.LoadString(IDS_LIGNE_LIBELLE_ADRESSE);
    return settings;
}

void CAsiDataVueMat::MajTexteVue() { MajTexteVue(ReglagesTexte::Lire()); }

void CAsiDataVueMat::MajTexteVue(const ReglagesTexte& settings) {
    CTacheCatalogue::SetNomTache(framework::Configuration().GetNomTache());
    CTacheCatalogue guard;
    CStringArray numbers;
    GetReferences(numbers);
    // The text is built in one string: each sum of two texts would be a string of its own,
    // made and freed for every element of every fill of the tree.
    CString text;
    for (int i = 0; i < numbers.GetSize(); ++i)
        if (i == 0 || network::Catalogue().ModeleReference(settings.catalogue, numbers[i]) != settings.connecteur) {
            text += numbers[i];
            text += ' ';
        }
    text += '\n';
    CString second;
    const LPCTSTR texts[] = {m_strLibelle, m_strAdresse};
    if (IsEsclave())
        AfxFormatStrings(second, settings.ligneLibelleAdresse, texts, 2);
    else
        AfxFormatStrings(second, settings.ligneLibelle, texts, 1);
    text += second;
    m_strTexteVue = text;
}

void CAsiDataVueMat::Dessiner(CDC* dc, const CRect& rect, BOOL selection) {
    if (!dc) return;
    CFont font;
    font.CreateFont(10 * dc->GetDeviceCaps(LOGPIXELSY) / 72, 0, 0, 0, m_nType == kTypeMaitre ? 900 : 400, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "MS Sans Serif");
    CFont* previous = dc->SelectObject(&font);
    CRect area(rect.left + 2, rect.top + 5, rect.left + dc->GetTextExtent(m_strTexteVue).cx, rect.bottom);
    // Texts are measured on the attribute DC; a print preview draws them on the screen,
    // where they may come out wider than measured: they are not clipped to the measure.
    const UINT format = DT_LEFT | DT_TOP | DT_NOCLIP;
    if (!IsEsclave()) {
        dc->DrawText(m_strTexteVue, area, format);
    } else {
        int feed = m_strTexteVue.Find('\n');
        CString first = feed < 0 ? m_strTexteVue : m_strTexteVue.Left(feed);
        dc->DrawText(first, area, format);
        area.top += dc->GetTextExtent(first.IsEmpty() ? CString(" ") : first).cy;
        COLORREF colour = dc->SetTextColor(selection ? RGB(0x3C, 0xF0, 0xFA) : RGB(0, 0, 0xFF));
        CString address;
        AfxFormatString2(address, IDS_LIGNE_LIBELLE_ADRESSE, "", m_strAdresse);
        CRect addressArea(area.left, area.top, area.left + dc->GetTextExtent(address).cx, area.bottom);
        dc->DrawText(address, addressArea, format);
        // A blank's width between the address and the label, whatever the resolution: two
        // device pixels joined them on a printer's page.
        area.left += dc->GetTextExtent(address).cx + dc->GetTextExtent(" ", 1).cx;
        area.right = std::max(area.right, area.left + dc->GetTextExtent(m_strLibelle).cx);
        dc->SetTextColor(colour);
        dc->DrawText(m_strLibelle, area, format);
    }
    dc->SelectObject(previous);
    font.DeleteObject();
}
