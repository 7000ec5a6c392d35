// The lists a model UI hands out, each rebuilt from the model by its own call and kept
// until the same call again or the close.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model_reading.h"
#include "modgui/ihm.h"

namespace modgui {

class CModelLists {
public:
    explicit CModelLists(DWORD session) : m_session(session) {}

    const std::vector<IhmCaractRecord>& Caracts();
    // The characteristics with graphic values.
    const std::vector<IhmCaractRecord>& GraphCaracts();
    const std::vector<IhmTabRecord>& Tabs();
    // False when the model has no such characteristic.
    bool Values(WORD caractId, std::vector<IhmValueRecord>*& out);
    bool GraphValues(WORD caractId, std::vector<IhmValueRecord>*& out);
    const std::vector<IhmAccRecord>& Accessories();
    const std::vector<IhmCombiRecord>& Combis();
    const std::vector<IhmRefRecord>& References();
    void CurrentValues(WORD& count, WORD*& ids, WORD*& codes);

private:
    // The codes and texts of a characteristic's values.
    using ValueTexts = std::function<std::vector<std::pair<BYTE, std::string>>(DWORD caractId)>;
    bool valueRecords(WORD caractId, std::vector<IhmValueRecord>& records, std::vector<IhmValueRecord>*& out,
                      const ValueTexts& texts);

    DWORD m_session;
    std::vector<IhmCaractRecord> m_caracts, m_graphCaracts;
    std::vector<IhmTabRecord> m_tabs;
    std::vector<IhmValueRecord> m_values, m_graphValues;
    std::vector<IhmAccRecord> m_accs;
    std::vector<IhmCombiRecord> m_combis;
    std::vector<std::vector<WORD>> m_combiCodes;
    std::vector<std::string> m_combiRefs;
    std::vector<IhmRefRecord> m_refs;
    std::vector<WORD> m_currentIds, m_currentCodes;
};

// A text copied into a fixed place, cut to fit and always terminated.
template <size_t N> void copyText(char (&place)[N], const std::string& text)
{
    const size_t n = text.size() < N - 1 ? text.size() : N - 1;
    text.copy(place, n);
    place[n] = '\0';
}

} // namespace modgui
