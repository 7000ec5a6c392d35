// The inquiries about a session's catalogue landscape: the markets and brands its settings
// file declares, and the model code and label of a node of its multi-brand bases.
#include "cnavi/session.h"

#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"

#include <cstring>
#include <functional>

namespace {

constexpr int kMarketCountOnly = -1;
constexpr int kCodeLength = 2;

// Contract: the codes of `section`/CODES read from the file itself (empty default), each cut
// to two characters and left in its case; -1 counts them; at an index, the code and the
// value of <code> in the same section, and 1; -1 for any other index.
int inquireCodeList(LPCSTR settingsFile, LPCSTR section, int index, LPSTR code, LPSTR name)
{
    CString list;
    cnavi::IniGetString(settingsFile, list, section, "CODES", "");
    CStringArray codes;
    cnavi::SplitSettingsList(list, codes);
    if (index == kMarketCountOnly) return int(codes.GetSize());
    if (index < 0 || index >= codes.GetSize()) return -1;
    const CString chosen = codes[index].Left(kCodeLength);
    CString value;
    cnavi::IniGetString(settingsFile, value, section, chosen, "");
    if (code != nullptr) std::strcpy(code, chosen);
    if (name != nullptr) std::strcpy(name, value);
    return 1;
}

// The first valid node named `code` in the base of `market` (a market given) or in each
// opened base in order; `use` reads it while it exists. False when none is valid.
bool withNamedNode(CConfigur& settings, LPCSTR code, const CString& market, const std::function<void(CMMNode&)>& use)
{
    if (!market.IsEmpty()) {
        CMMNode node(settings.GetBaseHandle(market), code);
        if (!node.IsValid()) return false;
        use(node);
        return true;
    }
    CObArray& bases = *settings.GetBases();
    for (int i = 0; i < bases.GetSize(); ++i) {
        CMMNode node(static_cast<CMMBase*>(bases[i])->GetHandle(), code);
        if (!node.IsValid()) continue;
        use(node);
        return true;
    }
    return false;
}

} // namespace

int CSession::InqMarket(int index, LPSTR code, LPSTR name)
{
    return inquireCodeList(m_config.GetIniFile(), "BASES", index, code, name);
}

int CSession::InqBrand(int index, LPSTR code, LPSTR name)
{
    return inquireCodeList(m_config.GetIniFile(), "BRANDS", index, code, name);
}

// Contract: 1 with the model code (at most `size` characters) and the model number of the
// node named `code`; -1 for no code or no such node, -6 for a market the settings do not
// list, -3 when the model code is longer than `size`, -7 (0 stored) for a node without a
// model number.
int CSession::GetModelCodeFromBDMM(LPCSTR code, LPCSTR market, LONG* modelNumber, LPSTR modelCode, WORD size)
{
    if (code == nullptr || *code == '\0') return -1;
    OpenBasesIfNeeded();
    CString marketCode = market != nullptr ? market : "";
    if (market != nullptr) {
        marketCode.MakeUpper();
        const CStringArray& codes = m_config.GetBaseCodes();
        bool listed = false;
        for (int i = 0; i < codes.GetSize() && !listed; ++i) listed = codes[i] == marketCode;
        if (!listed) return -6;
    }
    int answer = -1;
    withNamedNode(m_config, code, marketCode, [&](CMMNode& node) {
        CString model;
        node.GetModelCode(model);
        if (model.GetLength() > size) {
            answer = -3;
            return;
        }
        if (modelCode != nullptr) std::strcpy(modelCode, model);
        answer = 1;
        if (modelNumber == nullptr) return;
        // A node that stands for no product model has no model code.
        const bool numbered = !model.IsEmpty();
        *modelNumber = numbered ? LONG(node.GetNumber()) : 0;
        if (!numbered) answer = -7;
    });
    return answer;
}

// Contract: 1 with the label of the node named `code` (in the base of a market given, else
// the first base that has it); -1 when none has it; -3 when the label is longer than `size`.
int CSession::GetEnterPointName(LPCSTR code, LPCSTR market, LPSTR label, WORD size)
{
    OpenBasesIfNeeded();
    const CString marketCode = market != nullptr ? market : "";
    int answer = -1;
    withNamedNode(m_config, code != nullptr ? code : "", marketCode, [&](CMMNode& node) {
        CString text;
        node.GetLabel(text);
        if (label != nullptr && size < text.GetLength()) {
            answer = -3;
            return;
        }
        if (label != nullptr) std::strcpy(label, text);
        answer = 1;
    });
    return answer;
}
