// Opening a model instance in the model logic: the model description built from the block,
// the model's pools and the prepared rules, and the message when the model logic refuses
// the model after the earlier choices (see moddsp/ext_model.h).
#include "moddsp/ext_model.h"

#include <afxwin.h>

#include <memory>
#include <vector>

#include "moddsp/session.h"

namespace {

// Every part of a description, freed together when the model logic has taken it.
struct Description {
    ModelDescr descr{};
    ModelDescrInfo info{};
    ModelDescrQte qte{};
    ModelDescrNomFonc nomFonc{};
    std::vector<ModelDescrCaract> caracts;
    std::vector<std::vector<ModelDescrValue>> values;
    std::vector<ModelDescrTab> tabs;
    std::vector<ModelDescrAccGroup> groups;
    std::vector<std::vector<ModelDescrAcc>> accs;
    std::vector<RegleLogique> rules;
    std::unique_ptr<WORD[]> conditions;
};

template <class T> T* firstOrNull(std::vector<T>& v) { return v.empty() ? nullptr : v.data(); }

} // namespace

WORD CModExtModel::Open(WORD flag)
{
    const ExtModelHeader* h = Entete();
    if (!h) return 1;
    auto d = std::make_unique<Description>();
    ModelDescr& descr = d->descr;
    descr.info = &d->info;
    d->info.catCode = h->catCode;
    d->info.modelCode = h->modelCode;
    d->info.modelId = m_nModelId;
    d->info.modelName = PoolText(PoolIndex(m_strName));
    d->info.modVis = h->modVis;
    CString texte;
    if (GetText40(texte)) d->info.modelText = m_pSession->Pooler(texte);

    m_bSymbolRef = IsSymbolRef();
    descr.logicKind = m_bSymbolRef ? (h->modeIhm == 5 ? 5 : 3) : h->modeIhm;
    const bool helpWanted = h->helpType == 2;
    bool hasHelp = false;
    if (helpWanted && GetText36(texte)) {
        d->info.helpText = PoolText(PoolIndex(texte));
        hasHelp = true;
    }
    descr.helpFile = h->helpText;

    const ExtModelState* etat = Etat();
    descr.nomFonc = &d->nomFonc;
    if (etat && etat->nomFonc) d->nomFonc.word0 = etat->nomFonc->word8;
    d->nomFonc.name = PoolText(PoolIndex(m_strNomFonc));
    if (etat && etat->nomFonc) { d->nomFonc.word6 = etat->nomFonc->word0; d->nomFonc.word8 = etat->nomFonc->word2; }
    descr.cancelPossible = 1;

    // Characteristics with their values, parameters and comments.
    CaractTable t;
    const int nc = GetCaracts(t);
    CWordArray pIds, words2, p1, p2, p3, p4, p5;
    const int np = GetCaractParams(pIds, words2, p1, p2, p3, p4, p5);
    CWordArray commentIds;
    CStringArray comments;
    if (helpWanted) GetCaractComments(commentIds, comments);
    d->caracts.resize(size_t(nc));
    d->values.resize(size_t(nc));
    for (int i = 0; i < nc; ++i) {
        ModelDescrCaract& c = d->caracts[size_t(i)];
        const WORD word2 = i < np ? words2[i] : 0;
        c.id = DWORD(t.ids[i]) | DWORD(word2) << 16;
        c.name = PoolText(PoolIndex(t.names[i]));
        c.display = t.words8[i];
        c.type = t.types[i] == 1 ? t.words6[i] : (h->modVis == 5 && t.types[i] == 2) ? 101 : 100;
        if (i < np) { c.x = p2[i]; c.y = p3[i]; c.width = p4[i]; c.height = p5[i]; }
        c.outOfTable = t.words4[i];
        c.groupId = t.words0[i];
        CWordArray valeurs, flags;
        CStringArray textes;
        const int nv = GetCaractValues(t.ids[i], valeurs, flags, textes);
        std::vector<ModelDescrValue>& values = d->values[size_t(i)];
        values.resize(size_t(nv));
        for (int v = 0; v < nv; ++v)
            values[size_t(v)] = ModelDescrValue{BYTE(valeurs[v]), PoolText(PoolIndex(textes[v])), flags[v]};
        c.nbValues = WORD(nv);
        c.values = firstOrNull(values);
        if (helpWanted && i < comments.GetSize() && i < commentIds.GetSize() && commentIds[i] != 0 &&
            !comments[i].IsEmpty()) {
            c.help = PoolText(PoolIndex(comments[i]));
            hasHelp = true;
        }
    }
    descr.nbCaracts = WORD(nc);
    descr.caracts = firstOrNull(d->caracts);
    descr.helpType = h->helpType == 2 && !hasHelp ? 1 : h->helpType;

    // Tabs and accessory groups.
    CWordArray index, kinds;
    CStringArray textes;
    const int nb = GetListB(index, kinds, textes);
    d->tabs.resize(size_t(nb));
    for (int i = 0; i < nb; ++i) {
        ModelDescrTab& tab = d->tabs[size_t(i)];
        tab.id = index[i]; tab.title = PoolText(PoolIndex(textes[i])); tab.unused[0] = 1;
    }
    descr.nbTabs = WORD(nb);
    descr.tabs = firstOrNull(d->tabs);

    const int na = GetListA(index, kinds, textes);
    CWordArray aIndex, a1, a2, a3, a4, a5;
    const int nap = GetListAParams(aIndex, a1, a2, a3, a4, a5);
    AccTable acc;
    const int nacc = GetAccessories(acc);
    CString pLettres;
    CWordArray q1, q2, q3, q4;
    const int nq = GetAccParams(pLettres, q1, q2, q3, q4);
    d->groups.resize(size_t(na));
    d->accs.resize(size_t(na));
    for (int g = 0; g < na; ++g) {
        ModelDescrAccGroup& group = d->groups[size_t(g)];
        group.id = index[g]; group.title = PoolText(PoolIndex(textes[g])); group.word = 1;
        if (g < nap) { group.x = a2[g]; group.y = a3[g]; group.width = a4[g]; group.height = a5[g]; }
        std::vector<ModelDescrAcc>& accs = d->accs[size_t(g)];
        for (int k = 0; k < nacc && k < acc.letters.GetLength(); ++k) {
            if (acc.words0[k] != index[g]) continue;
            ModelDescrAcc a{};
            a.letter = BYTE(acc.letters[k]);
            a.label = PoolText(PoolIndex(acc.names[k]));
            a.word = acc.kinds[k];
            if (k < nq) { a.x = q1[k]; a.y = q2[k]; a.width = q3[k]; a.height = q4[k]; }
            accs.push_back(a);
        }
        group.nbAccs = WORD(accs.size());
        group.accs = firstOrNull(accs);
    }
    descr.nbAccGroups = WORD(na);
    descr.accGroups = firstOrNull(d->groups);

    // Combinations: pointers into the block, with the extents the model logic checks.
    WORD width = 0, count = 0;
    const BYTE *combis = nullptr, *matrix = nullptr, *refs = nullptr;
    LPCSTR pool = nullptr;
    if (GetCombiTables(width, count, combis, matrix, refs, pool)) {
        descr.nbCombis = count;
        descr.combis = reinterpret_cast<ModelDescrCombi*>(const_cast<BYTE*>(combis));
        descr.refTable = reinterpret_cast<const ModelDescrRef*>(refs);
        descr.codeMatrix = matrix;
        descr.textPool = pool;
        descr.nbCodeRows = GetCodeRowCount();
        descr.nbRefs = WORD(GetRefCount());
        descr.textPoolSize = GetTextPoolSize();
    }

    PrepareRules();
    descr.hasDefaults = m_bHasDefaults;
    d->rules.reserve(size_t(m_logicRules.GetSize()));
    for (int i = 0; i < m_logicRules.GetSize(); ++i) d->rules.push_back(*m_logicRules.Regle(i));
    descr.nbRules = WORD(d->rules.size());
    descr.rules = firstOrNull(d->rules);

    descr.qte = &d->qte;
    d->qte.editable = m_infoQte.GetEditable() ? 1 : 2;
    d->qte.kind = m_infoQte.GetKind();
    d->qte.minimum = m_infoQte.GetMin();
    d->qte.maximum = m_infoQte.GetMax();
    d->qte.third = m_infoQte.GetQte3();
    d->qte.quantity = m_infoQte.GetQuantity();
    d->qte.title = PoolText(PoolIndex(m_infoQte.GetTitle()));
    d->qte.proportional = LONG(m_infoQte.GetProportional());
    d->qte.flag = LONG(m_infoQte.GetQuantityFlag());
    const bool parentHidden = m_pPrevModel && !m_pPrevModel->m_bShowDialog;
    descr.visQteNF = m_infoQte.GetQuantityFlag() == 0 ? 7 : (m_bFirst || parentHidden) ? h->visQteNF : 2;

    WORD* conditions = nullptr;
    descr.nbConditions = m_regles.ExporterResultats(&conditions);
    d->conditions.reset(conditions);
    descr.conditions = conditions;

    m_bShowDialog = 1;
    switch (h->modVis) {
    case 2: m_bShowDialog = IsDialogVisible(); break;
    case 3: m_bShowDialog = m_infoQte.GetQuantityFlag() && !IsSymbolModel() ? IsDialogVisible() : 0; break;
    case 4: m_bShowDialog = 0; m_bShowQuantity = m_infoQte.GetQuantityFlag(); break;
    default: break;
    }
    descr.descrLib = DWORD_PTR(m_pSession->GetDesignation().GetBlock());

    WORD status = 0;
    if (m_regles.GetOuverture()) {
        const CModExtModel* courant = m_pSession->GetModele();
        status = WORD(MODCOR_InitModel(m_pSession->GetHandle(), &descr, courant ? courant->m_pResCaracts : nullptr));
    }
    if (status == MODCOR_NO_VALID_COMBI && m_pSession->GetAfficherMessages() && flag != 0) ShowRefusal();
    return status;
}

void CModExtModel::ShowRefusal()
{
    CString lignes[3];
    m_pSession->Parametre("LIB_PLUS_COMBI1", lignes[0]);
    m_pSession->Parametre("LIB_PLUS_COMBI2", lignes[1]);
    m_pSession->Parametre("LIB_PLUS_COMBI3", lignes[2]);
    if (lignes[0].IsEmpty()) lignes[0] = "model can't be opened following precedent choices.";
    // Built whole, whatever the lengths of the name and the texts.
    const CString message = m_strName + " \n " + lignes[0] + "\n" + lignes[1] + "\n" + lignes[2];
    if (m_hWndParent && IsWindowEnabled(m_hWndParent)) MessageBox(m_hWndParent, message, " ", MB_OK);
    else AfxMessageBox(message, MB_OK, 0);
}
