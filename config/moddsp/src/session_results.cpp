// The result collection of the session: each validated model's records, the records
// forgotten on a step back, and the one result record built from them (see
// moddsp/session.h).
#include "moddsp/session.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include "record_texts.h"

namespace {

using moddsp::textOrEmpty;

using moddsp::beginsWithDigit;

template <class Record> void removeOf(std::vector<std::unique_ptr<Record>>& list, LPCSTR hierarchie)
{
    std::erase_if(list, [&](const std::unique_ptr<Record>& r) { return std::strcmp(textOrEmpty(r->hierarchy), hierarchie) == 0; });
}

template <class Record> void removeBelow(std::vector<std::unique_ptr<Record>>& list, LPCSTR prefixe)
{
    const size_t n = std::strlen(prefixe);
    std::erase_if(list, [&](const std::unique_ptr<Record>& r) { return std::strncmp(textOrEmpty(r->hierarchy), prefixe, n) == 0; });
}

// Moves the records into a new zeroed array; with `filtre`, only the records it keeps
// are copied. The count is the number written, or the list's size with `vide`.
template <class Record, class Keep>
Record* moveList(std::vector<std::unique_ptr<Record>>& list, WORD& count, Keep keep, bool copy = true)
{
    count = 0;
    Record* array = NULL;
    const size_t n = std::min<size_t>(list.size(), 0xFFFF);
    if (n != 0) {
        array = new Record[n]();
        if (!copy) count = WORD(n);
        for (size_t i = 0; copy && i < n; ++i)
            if (keep(*list[i])) array[count++] = *list[i];
    }
    list.clear();
    if (copy && count == 0) {
        delete[] array;
        array = NULL;
    }
    return array;
}

} // namespace

void CExtModelSession::FreeEntete()
{
    if (m_pResultat && m_pResultat->header == m_entete) m_pResultat->header = NULL;
    delete m_entete;
    m_entete = NULL;
}

BOOL CExtModelSession::CollecterResultats()
{
    CModExtModel* m = m_pModele;
    if (!m) return TRUE;
    const ModcorResult* res = m->GetResHeader();
    if (m->IsFirst() && !m->IsSymbolModel()) {
        FreeEntete();
        m_entete = new ExtResultHeader{};
        WORD version = 0;
        if (m->GetBloc()) m->GetBloc()->GetHeader(version, m_entete->day, m_entete->month, m_entete->year);
        m_entete->catCode = Pooler(m_pEtat && m_pEtat->entete ? m_pEtat->entete->catCode : "");
        m_entete->modelCode = Pooler(m_pEtat && m_pEtat->entete ? m_pEtat->entete->modelCode : "");
        m_entete->functionalName = Pooler(res ? res->nomFonc : "");
        CString prefixe;
        m->GetModCode(prefixe);
        m_entete->functionalPrefix = Pooler(prefixe);
    }
    LPCSTR hierarchie = Pooler(m->GetCode());
    const bool again = !m_collectes.insert(hierarchie).second;

    if (again) removeOf(modelesRes, hierarchie);
    auto model = std::make_unique<ExtResModel>();
    *model = ExtResModel{};
    const CInfoQte& q = m->GetInfoQte();
    model->hierarchy = hierarchie;
    model->symbolCode = Pooler(m_codeSymbole);
    model->name = Pooler(m->GetName());
    model->modelType = m->GetModelKind();
    model->internalId = m->GetModelId();
    model->viewLevel = m->GetModVis();
    model->dialogVisible = m->GetShowDialog() || m->GetShowQuantity() ? 1 : 0;
    model->quantityType = q.GetKind();
    model->quantityInherit = q.GetFactor();
    model->dependency = !q.GetProportional() ? 2 : q.GetQuantityFlag() ? 1 : 0;
    model->quantityFlag = q.GetQuantityFlag();
    model->quantity = res ? res->quantity : 0;
    model->quantityTitle = Pooler(q.GetTitle());
    modelesRes.push_back(std::move(model));

    if (again) removeOf(caractsRes, hierarchie);
    CaractTable t;
    const int nc = m->GetCaracts(t);
    for (int i = 0; i < nc; ++i) {
        auto c = std::make_unique<ExtResCaract>();
        if (!m->GetCaractItem(i, *c)) continue;
        c->matrixMarker = t.words4[i];
        c->valueKind = t.words6[i];
        c->word14 = t.words8[i];
        c->type = t.types[i];
        caractsRes.push_back(std::move(c));
    }

    if (again) removeOf(valeursRes, hierarchie);
    AccTable a;
    const int na = m->GetAccessories(a);
    for (int i = 0; i < na; ++i) {
        auto v = std::make_unique<ExtResAcc>();
        if (!m->GetAccItem(i, *v)) continue;
        v->accKind = i < a.kinds.GetSize() ? a.kinds[i] : 0;
        valeursRes.push_back(std::move(v));
    }

    if (again) removeOf(listeRes4, hierarchie);
    for (int i = 0; res && i < res->nbRefs; ++i) {
        auto r = std::make_unique<ExtResRef>();
        if (m->GetRefItem(i, *r)) listeRes4.push_back(std::move(r));
    }
    return TRUE;
}

BOOL CExtModelSession::OublierResultats(LPCSTR hierarchie)
{
    if (m_pModele && m_pModele->IsFirst()) FreeEntete();
    const LPCSTR h = textOrEmpty(hierarchie);
    removeBelow(modelesRes, h);
    removeBelow(caractsRes, h);
    removeBelow(valeursRes, h);
    removeBelow(listeRes4, h);
    const size_t n = std::strlen(h);
    std::erase_if(m_collectes, [&](LPCSTR c) { return std::strncmp(c, h, n) == 0; });
    return TRUE;
}

BOOL CExtModelSession::ConstruireResultat(ExtModelResult& r)
{
    m_pResultat = &r;
    m_collectes.clear();
    r = ExtModelResult{};
    r.header = m_entete;
    if (m_entete) m_entete->modelType = 1;
    const bool symbole = m_modeSymbole != 0;
    auto chiffre = [&](const auto& record) { return !symbole || beginsWithDigit(record.hierarchy); };
    auto tous = [](const auto&) { return true; };

    r.models = moveList(modelesRes, r.nbModels, chiffre);
    for (WORD i = 0; m_entete && i < r.nbModels; ++i)
        if (r.models[i].modelType != 1) m_entete->modelType = r.models[i].modelType;
    r.caracts = moveList(caractsRes, r.nbCaracts, chiffre);
    r.accs = moveList(valeursRes, r.nbAccs, chiffre);
    r.refs = moveList(listeRes4, r.nbRefs, chiffre);
    r.varCalc = moveList(varCalcRes, r.nbVarCalc, tous, !symbole);
    r.symbolVarCalc = moveList(varCalcSymbRes, r.nbSymbolVarCalc, tous);
    r.stdFamilies = moveList(listeRes5, r.nbStdFamilies, tous, !symbole);
    r.stdAttrs = moveList(listeRes6, r.nbStdAttrs, tous, !symbole);
    return TRUE;
}

int CExtModelSession::NbModelesSymbole() const
{
    return int(std::count_if(modelesRes.begin(), modelesRes.end(),
                             [](const auto& m) { return *textOrEmpty(m->symbolCode) == 0; }));
}

BOOL CExtModelSession::GetCaractRes(int index, const ExtResCaract*& record) const
{
    if (index < 0 || size_t(index) >= caractsRes.size()) return FALSE;
    record = caractsRes[size_t(index)].get();
    return TRUE;
}
