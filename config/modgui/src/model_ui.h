// The model-UI manager: one per model-UI id, bound to a catalogue session that is also the
// model logic's handle of the session's current model. It records the choices made through
// it in order, owns the areas, picture rows and components it built, and hands out lists.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model_lists.h"
#include "ui_part.h"
#include "qryset/requete.h"

namespace modgui {

class CGraphRow;

class CModelUi {
public:
    CModelUi(DWORD session, HWND parent);
    ~CModelUi();
    CModelUi(const CModelUi&) = delete;
    CModelUi& operator=(const CModelUi&) = delete;

    DWORD Session() const { return m_session; }
    HWND Parent() const { return m_parent; }
    WORD LogicType() const { return m_logicType; }
    void SetLogicType(WORD type) { m_logicType = type; }

    // Choices from callers; refusals are skipped.
    void AddChoices(const ChoixGroup& choices);
    void AddAccessoryChoices(const ChoixGroup& choices);
    // Withdraws a characteristic's choice; false when it names none of the model's.
    bool Withdraw(DWORD caractId);
    void RemoveAllChoices();
    // After the model logic reset itself (rules added or removed): nothing is chosen.
    void ForgetChoices() { m_choices.clear(); }
    ChoixGroup* Choices();
    // Chosen through this model UI, or confirmed in the model; a value the model merely
    // shows is not a choice.
    bool IsChosen(DWORD caractId) const;
    DWORD LastChoice(DWORD input) const;

    // User input from a control: applied to the model, every part refreshed, then the
    // notify window told. A refused choice beeps and shows the model's state.
    void UserChoosesValue(DWORD caractId, BYTE code, HWND notify);
    void UserSetsAccessory(BYTE letter, bool select, HWND notify);
    void UserSetsFreeValue(DWORD caractId, float value, HWND notify);
    void UserDoubleClicksPicture(DWORD caractId, BYTE code, HWND notify);

    void RefreshAll();

    // Parts.
    DWORD CreateArea(HWND window, const RECT& rect, HWND notify, LONG first, LONG last, UINT firstId, DWORD columns);
    CUiPart* Area(DWORD n) const { return n < m_areas.size() ? m_areas[n].get() : nullptr; }
    DWORD CreateGraph(HWND window, const RECT& rect, HWND notify, LONG caractIndex, UINT firstId);
    // Adopts a picture row; its graphic number.
    DWORD AddGraph(std::unique_ptr<CGraphRow> row);
    CGraphRow* Graph(DWORD n) const { return n < m_graphs.size() ? m_graphs[n].get() : nullptr; }
    DWORD CreateComponent(WORD kind, HWND window, const RECT& rect, HWND notify, UINT firstId);
    CUiPart* Component(WORD kind) const;
    // The quantity components (kinds 7 and 13) check and apply their fields.
    bool QuantityAndNameValid();
    void ShowQuantity(DWORD quantity);
    void SetShowDefault(DWORD area, bool show);

    void SetDialog(HWND dialog) { m_dialog = dialog; }
    HWND Dialog() const { return m_dialog; }
    // Lays the dialog out around every part: its push buttons in a centred row below the
    // lowest part, 10-pixel margins.
    bool LayOutDialog();

    CModelLists& Lists() { return m_lists; }
    // The shown characteristics with indexes cut to the list (-1 or past the end: the last).
    std::vector<CaractView> CaractRange(LONG first, LONG last) const;

private:
    void record(DWORD caractId, BYTE code);
    void forget(DWORD caractId);
    // Applies a choice to the model: 0 withdraws; false when the model refused.
    bool apply(DWORD caractId, BYTE code);
    void replayWithout(DWORD caractId);

    DWORD m_session;
    HWND m_parent;
    HWND m_dialog = nullptr;
    WORD m_logicType = 0;
    std::vector<ChoixEntry> m_choices;
    ChoixGroup m_choiceGroup{};
    std::vector<std::unique_ptr<CUiPart>> m_areas;
    // Picture rows, made by IHM_CreateCaractGraph and by picture areas, in creation order.
    std::vector<std::unique_ptr<CGraphRow>> m_graphs;
    std::map<WORD, std::unique_ptr<CUiPart>> m_components;
    CModelLists m_lists;
    bool m_refreshing = false;
    // The model's characteristics as the refresh in progress found them.
    std::vector<CaractView> m_refreshCaracts;
};

} // namespace modgui
