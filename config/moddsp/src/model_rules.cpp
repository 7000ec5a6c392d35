// Preparing the logic rule records of a model before it opens: default values, accessory
// rules, the state's choices and accessory states, the characteristic states known, an
// earlier result, and the translated internal rules (see moddsp/ext_model.h).
#include "moddsp/ext_model.h"

#include <cstring>

#include "catx/res_bloc_mod.h"
#include "moddsp/session.h"
#include "numeric_choice.h"
#include "record_texts.h"

namespace {

using moddsp::textOrEmpty;

// Code of a characteristic's value rule: 220 when it has no matrix marker, else 300.
WORD valueCode(WORD marker) { return marker == 0 ? 220 : 300; }

int findCaract(const CaractTable& t, WORD id)
{
    for (int i = 0; i < t.ids.GetSize(); ++i)
        if (t.ids[i] == id) return i;
    return -1;
}

DWORD withExtra(WORD extra, WORD low) { return DWORD(extra) << 16 | low; }

} // namespace

BOOL CModExtModel::AddModelRules()
{
    m_bHasDefaults = 0;
    CaractTable t;
    const int n = GetCaracts(t);
    for (int i = 0; i < n; ++i) {
        if (t.words14[i] == 0) continue;
        m_bHasDefaults = 1;
        if (t.words8[i] == 1 && LONG(t.defaults[i]) != RESBLOC_NO_DEFAULT)
            m_logicRules.Ajouter(1, 700, 7, t.ids[i], t.defaults[i]);
        else
            m_logicRules.Ajouter(0, valueCode(t.words4[i]), 7, t.ids[i], t.words14[i]);
    }
    AccessoryRules(TRUE);
    return TRUE;
}

BOOL CModExtSymbModel::AddModelRules()
{
    AccessoryRules(TRUE);
    return TRUE;
}

void CModExtModel::AccessoryRules(BOOL flag)
{
    AccTable t;
    const int n = GetAccessories(t);
    for (int i = 0; i < n && i < t.letters.GetLength(); ++i) {
        const WORD lettre = BYTE(t.letters[i]);
        if (t.words6[i] != 0) m_logicRules.Ajouter(0, 500, 1, lettre, 0);
        else if (flag) m_logicRules.Ajouter(0, 240, t.words10[i] == 2 ? 2 : 1, lettre, 0);
    }
}

void CModExtModel::NumericRule(WORD id, WORD op, LPCSTR texte)
{
    moddsp::NumericChoice choix;
    if (moddsp::readNumericChoice(texte, choix)) m_logicRules.Ajouter(choix.scale, 700, op, id, DWORD(choix.value));
}

void CModExtModel::StateChoiceRules(const CaractTable& t)
{
    const ExtModelState* etat = Etat();
    for (WORD i = 0; etat && etat->caracts && i < etat->nbCaracts; ++i) {
        const ExtCaractEntry& e = etat->caracts[i];
        if (std::strcmp(textOrEmpty(e.hierarchy), m_strCode) != 0) continue;
        const int c = findCaract(t, e.id);
        // The entries after one the model does not have are the choices of another model.
        if (c < 0) break;
        const WORD code = valueCode(t.words4[c]), extra = t.extras[c];
        WORD op = 0;
        switch (e.choiceKind) {
        case 1: op = 7; break;
        case 3: op = 1; break;
        case 4: op = 2; break;
        case 5: op = 5; break;
        case 6: op = 3; break;
        case 7:
            m_logicRules.Ajouter(0, code, 5, e.id, withExtra(extra, e.valIndex2));
            op = 3;
            break;
        default: continue;  // no operator for this kind of choice
        }
        if (t.words8[c] == 1 && e.value && *e.value) NumericRule(e.id, op, e.value);
        m_logicRules.Ajouter(0, code, op, e.id, withExtra(extra, e.valIndex1));
    }
}

void CModExtModel::StateAccessoryRules()
{
    const ExtModelState* etat = Etat();
    for (WORD i = 0; etat && etat->valeurs && i < etat->nbValeurs; ++i) {
        const ExtAccStateEntry& v = etat->valeurs[i];
        if (std::strcmp(textOrEmpty(v.hierarchy), m_strCode) != 0) continue;
        const WORD lettre = BYTE(v.letter);
        switch (v.state) {
        case 1: m_logicRules.Ajouter(0, 240, 1, lettre, 0); break;
        case 2: m_logicRules.Ajouter(0, 240, 2, lettre, 0); break;
        case 3: m_logicRules.Ajouter(0, 500, 1, lettre, 0); break;
        case 4: m_logicRules.Ajouter(0, 500, 2, lettre, 0); break;
        default: break;
        }
    }
}

void CModExtModel::KnownStateRules(const CaractTable& t)
{
    for (int i = 0; i < t.ids.GetSize(); ++i) {
        BYTE etat = 0;
        if (!m_choiceFlags.Chercher(t.ids[i], t.extras[i], etat)) continue;
        const WORD op = m_regles.EstMarquee(t.ids[i]) ? 7 : 1;
        m_logicRules.Ajouter(0, valueCode(t.words4[i]), op, t.ids[i], withExtra(t.extras[i], etat));
    }
}

void CModExtModel::EarlierResultRules(const CaractTable& t)
{
    if (!m_pResHeader) return;
    for (WORD i = 0; m_pResCaracts && i < m_pResHeader->nbCaracts; ++i) {
        const ModcorCaractResult& r = m_pResCaracts[i];
        const int c = findCaract(t, r.idLow);
        if (c < 0) continue;  // not a characteristic of this model
        if (r.freeEntry && r.value && *r.value) NumericRule(r.idLow, 7, r.value);
        else m_logicRules.Ajouter(0, valueCode(t.words4[c]), 7, r.idLow, r.code);
    }
    for (WORD i = 0; m_pResAccs && i < m_pResHeader->nbAccs; ++i)
        m_logicRules.Ajouter(0, 240, m_pResAccs[i].state, BYTE(m_pResAccs[i].letter), 0);
}

void CModExtModel::PrepareRules()
{
    m_logicRules.Vider();
    if (!m_bResultRead) AddModelRules();
    else AccessoryRules(FALSE);

    m_choiceFlags.Vider();
    if (m_bFirst) LoadCaractStates();
    else if (m_pPrevModel) m_choiceFlags.AjouterListe(&m_pPrevModel->m_choiceFlags);

    m_regles.Charger();
    m_regles.ExecuterPreOuverture();
    if (!m_regles.GetOuverture()) return;

    m_regles.ExecuterInit();
    const ExtModelState* etat = Etat();
    const ExtModelEntry* entree = NULL;
    for (WORD i = 0; etat && etat->modeles && i < etat->nbModeles; ++i)
        if (std::strcmp(textOrEmpty(etat->modeles[i].hierarchy), m_strCode) == 0) entree = &etat->modeles[i];
    InitQuantity(entree);
    ApplyAttributes(etat);
    m_regles.TraduireInitInternes(m_logicRules);
    CaractTable t;
    GetCaracts(t);
    if (!m_bResultRead) {
        StateChoiceRules(t);
        StateAccessoryRules();
    }
    KnownStateRules(t);
    if (m_bResultRead) EarlierResultRules(t);
    m_regles.TraduireInternes(m_logicRules);
}

void CModExtModel::Reinitialiser()
{
    m_logicRules.Vider();
    m_regles.Vider();
}

BOOL CModExtModel::InitQuantity(const ExtModelEntry* entree)
{
    if (m_bFirst || !m_pPrevModel)
        return m_infoQte.Init(*this, *this, m_strCode, m_regles.GetQuantite(), entree, 0, 1);
    const int n = m_strCode.GetLength();
    const CString dernier = n ? m_strCode.Mid(n - 1) : CString();
    const CInfoQte& parent = m_pPrevModel->GetInfoQte();
    return m_infoQte.Init(*m_pPrevModel, *this, dernier, m_regles.GetQuantite(), entree, parent.GetQuantity(),
                          parent.GetFactor());
}

BOOL CModExtSymbModel::InitQuantity(const ExtModelEntry* entree)
{
    if (m_bFirst || !m_pPrevModel) return m_infoQte.Init(*this, *this, "", m_regles.GetQuantite(), entree, 0, 1);
    return CModExtModel::InitQuantity(entree);
}
