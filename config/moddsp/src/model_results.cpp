// The model logic's result and default values read back into a model instance, the items
// it hands the session, and the step-by-step choice record of the default values (see
// moddsp/ext_model.h).
#include "moddsp/ext_model.h"

#include <cstring>
#include <vector>

#include "blobex/blobex.h"
#include "decimal_text.h"
#include "moddsp/session.h"
#include "record_texts.h"

void CModExtModel::FreeResults()
{
    delete m_pResHeader;
    delete[] m_pResCaracts;
    delete[] m_pResAccs;
    delete[] m_pResRefs;
    m_pResHeader = NULL; m_pResCaracts = NULL; m_pResAccs = NULL; m_pResRefs = NULL;
}

void CModExtModel::CopyResult(const ModcorResult& res, bool references)
{
    FreeResults();
    m_pResHeader = new ModcorResult(res);
    m_pResHeader->nomFonc = m_pSession->Pooler(res.nomFonc);
    m_pResHeader->nbConditions = 0; m_pResHeader->conditions = NULL;
    m_pResHeader->caracts = NULL; m_pResHeader->accs = NULL; m_pResHeader->refs = NULL;
    if (!res.caracts) m_pResHeader->nbCaracts = 0;
    if (!res.accs) m_pResHeader->nbAccs = 0;
    if (!res.refs || !references) m_pResHeader->nbRefs = 0;
    if (m_pResHeader->nbCaracts) {
        m_pResCaracts = new ModcorCaractResult[m_pResHeader->nbCaracts];
        std::memcpy(static_cast<void*>(m_pResCaracts), res.caracts, sizeof(ModcorCaractResult) * res.nbCaracts);
        for (WORD i = 0; i < res.nbCaracts; ++i) {
            ModcorCaractResult& c = m_pResCaracts[i];
            c.value = m_pSession->Pooler(c.value);
            c.name = m_pSession->Pooler(c.name);
            m_choiceFlags.Ajouter(c.idLow, LONG(c.idHigh), c.code);
        }
    }
    if (m_pResHeader->nbAccs) {
        m_pResAccs = new ModcorAccState[m_pResHeader->nbAccs];
        std::memcpy(static_cast<void*>(m_pResAccs), res.accs, sizeof(ModcorAccState) * res.nbAccs);
    }
    if (m_pResHeader->nbRefs) {
        m_pResRefs = new ModcorRefEntry[m_pResHeader->nbRefs];
        std::memcpy(static_cast<void*>(m_pResRefs), res.refs, sizeof(ModcorRefEntry) * res.nbRefs);
        for (WORD i = 0; i < res.nbRefs; ++i) {
            m_pResRefs[i].reference = m_pSession->Pooler(m_pResRefs[i].reference);
            m_pResRefs[i].designation = m_pSession->Pooler(m_pResRefs[i].designation);
        }
    }
    m_pResHeader->caracts = m_pResCaracts; m_pResHeader->accs = m_pResAccs; m_pResHeader->refs = m_pResRefs;
}

WORD CModExtModel::ReadResult(DWORD hModel, WORD& nbAcc)
{
    nbAcc = 0;
    m_bResultRead = 1;
    ModcorResult* res = NULL;
    const WORD status = WORD(MODCOR_GetRes(hModel, &res));
    if (status != 0 || !res) {
        FreeResults();
        m_pResHeader = new ModcorResult{};
        return status ? status : WORD(MODCOR_NO_MODEL);
    }
    m_strNomFonc = res->nomFonc ? res->nomFonc : "";
    m_infoQte.SetQuantity(res->quantity);
    CopyResult(*res, true);
    nbAcc = CountProposed();
    m_nNextAcc = 0;
    // The condition values of the result seed the validation.
    m_regles.Valider(res->conditions ? res->nbConditions : 0, res->conditions, DWORD(res->quantity));
    return 0;
}

WORD CModExtModel::CountProposed() const
{
    WORD n = 0;
    for (WORD i = 0; m_pResHeader && m_pResAccs && i < m_pResHeader->nbAccs; ++i)
        if (m_pResAccs[i].state == 1 || m_pResAccs[i].state == 3) ++n;
    return n;
}

BOOL CModExtModel::NextAccessory(char& lettre)
{
    while (m_pResHeader && m_pResAccs && m_nNextAcc < m_pResHeader->nbAccs) {
        const ModcorAccState& a = m_pResAccs[m_nNextAcc++];
        if (a.state == 1 || a.state == 3) {
            lettre = char(a.letter);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CModExtModel::ValeurResultat(WORD id, LONG& valeur) const
{
    for (WORD i = 0; m_pResHeader && m_pResCaracts && i < m_pResHeader->nbCaracts; ++i)
        if (m_pResCaracts[i].idLow == id) {
            valeur = moddsp::decimalValue(m_pResCaracts[i].value);
            return TRUE;
        }
    return FALSE;
}

BOOL CModExtModel::GetCaractItem(int index, ExtResCaract& item) const
{
    if (!m_pResHeader || !m_pResCaracts || index < 0 || index >= m_pResHeader->nbCaracts) return FALSE;
    const ModcorCaractResult& c = m_pResCaracts[index];
    item = ExtResCaract{};
    item.hierarchy = m_pSession->Pooler(m_strCode);
    item.id = c.idLow;
    item.valueWordLow = WORD(c.idHigh);
    item.valIndex = c.code;
    item.name = c.name;
    item.value = c.value;
    return TRUE;
}

BOOL CModExtModel::GetAccItem(int index, ExtResAcc& item) const
{
    if (!m_pResHeader || !m_pResAccs || index < 0 || index >= m_pResHeader->nbAccs) return FALSE;
    const ModcorAccState& a = m_pResAccs[index];
    item = ExtResAcc{};
    item.hierarchy = m_pSession->Pooler(m_strCode);
    item.letter = char(a.letter);
    WORD modele = 0, mot12 = 0, mode = 0;
    DWORD minimum, maximum, troisieme;
    GetAccInfo(char(a.letter), modele, mot12, minimum, maximum, troisieme, mode);
    item.accModel = modele;
    item.state = a.state;
    return TRUE;
}

BOOL CModExtModel::GetRefItem(int index, ExtResRef& item) const
{
    if (!m_pResHeader || !m_pResRefs || index < 0 || index >= m_pResHeader->nbRefs) return FALSE;
    const ModcorRefEntry& r = m_pResRefs[index];
    item = ExtResRef{};
    item.hierarchy = m_pSession->Pooler(m_strCode);
    item.text4 = m_pSession->Pooler("");
    item.kind = GetModelKind();
    item.quantityKind = m_infoQte.GetKind();
    const DWORD facteur = m_regles.GetFacteurQuantite();
    LONG base = LONG(r.lineValue2);
    WORD multiple = r.lineValue;
    if (facteur >= 2) {
        multiple = WORD(multiple * facteur);
        base = moddsp::wrapMul(base, LONG(facteur));
    }
    item.globalQuantity = moddsp::wrapMul(base, m_infoQte.GetQuantity());
    item.multiple = multiple;
    item.batch = r.refValue;
    item.code = r.reference;
    item.designation = r.designation;
    return TRUE;
}

namespace {

// The step-by-step state of an accessory from its result state.
BYTE vpdState(WORD state)
{
    switch (state) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 1;
    case 4: case 5: case 6: return 4;
    default: return 2;
    }
}

using moddsp::codeWithin;

} // namespace

BOOL CModExtModel::ReadDefaults(DWORD hModel, WORD modeleParent, BOOL construire)
{
    ModcorResult* res = NULL;
    const WORD status = WORD(MODCOR_GetDefaultValues(hModel, &res));
    if (status == 0 && res) CopyResult(*res, false);
    else FreeResults(), m_pResHeader = new ModcorResult{};

    BLBX_VPD_LIST list{};
    BLBX_VPD_ENTRY entry{};
    std::vector<BLBX_VPD_ITEM> items;
    std::vector<BLBX_VPD_CHARACTERISTIC> characteristics;
    if (construire) {
        LPCSTR code = m_pSession->Pooler(m_strCode);
        entry.name = code;
        entry.model = m_nModelId;
        entry.value = DWORD(m_pResHeader->quantity);
        AccTable acc;
        const int na = GetAccessories(acc);
        for (int i = 0; i < na && i < m_pResHeader->nbAccs; ++i) {
            ExtResAcc a;
            GetAccItem(i, a);
            BLBX_VPD_ITEM item{};
            item.name = code; item.model = a.accModel; item.spare = BYTE(a.letter); item.mark = vpdState(a.state);
            items.push_back(item);
        }
        CaractTable t;
        const int nc = GetCaracts(t);
        for (int i = 0; i < nc && i < m_pResHeader->nbCaracts; ++i) {
            ExtResCaract c;
            GetCaractItem(i, c);
            const WORD kind = t.words6[i];
            const WORD index = kind == 1 || kind == 2 || kind == 11 || kind == 12 ? c.valIndex : 0;
            BLBX_VPD_CHARACTERISTIC v{};
            v.name = code; v.number = c.id; v.mark = BYTE(index); v.spare = BYTE(index >> 8);
            v.value = codeWithin(kind, 3, 10) || codeWithin(kind, 20, 23) ? moddsp::decimalValue(c.value) : 0;
            characteristics.push_back(v);
        }
        list.entryCount = 1;
        list.entries = &entry;
        list.itemCount = WORD(items.size());
        list.items = items.empty() ? NULL : items.data();
        list.characteristicCount = WORD(characteristics.size());
        list.characteristics = characteristics.empty() ? NULL : characteristics.data();
    }
    const WORD modele = modeleParent == 0 ? m_nModelId : modeleParent;
    const short written = BLBX_CstrSetVpdAcc(m_hCatSession, "", m_strModelCode, modele, m_nModelId, &list);
    FreeResults();
    m_pResHeader = new ModcorResult{};
    return written == 0;
}
