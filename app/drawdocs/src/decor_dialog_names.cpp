// The decor names that run the decor's dialogs, open symbol palettes and keep the
// attribute buttons of the main frame's palettes.
#include "decor_dialog_names.h"

#include "drawdocs/decor_buttons.h"
#include "drawdocs/decor_dialogs.h"
#include "drawdocs/doc_names.h"
#include "drawdocs/doc_sketch.h"
#include "drawdocs/symbol_palette.h"
#include "name_cells.h"

#include <widgetry/bao_mdi.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace decor_dialog_names {
namespace {

using namespace name_cells;

constexpr int kTextBuffer = 250;
constexpr int kButtonWidth = 22;
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;

// Reads every cell; false (nothing read) when one is null.
template <size_t N> bool ReadAll(const MonitorCell (&cells)[N], int (&values)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (!ReadInt(cells[i], &values[i]))
            return false;
    return true;
}

template <size_t N> void WriteAll(const MonitorCell (&cells)[N], const int (&values)[N]) {
    for (size_t i = 0; i < N; ++i)
        WriteInt(cells[i], values[i]);
}

ActionStatus* EditAttributes(bool global, const MonitorCell (&cells)[4]) {
    int values[4] = {};
    if (!ReadAll(cells, values))
        return ActionEchouee();
    CDecorAttribDlg dialog(AfxGetMainWnd());
    if (global)
        dialog.SetValues(values[0], values[1], values[2], values[3]);
    else
        dialog.SetSelectionValues(values[0], values[1], values[2], values[3]);
    if (dialog.DoModal() != IDOK)
        return ActionEchouee();
    dialog.GetValues(&values[0], &values[1], &values[2], &values[3]);
    WriteAll(cells, values);
    return ActionReussie();
}

// The text attribute dialog over the sketch's sizes: five cells are a selection's values
// (colour, style, rotation, mask, same rotation), three the global ones (no mask).
template <size_t N> ActionStatus* EditTextAttributes(const MonitorCell (&cells)[N]) {
    static_assert(N == 3 || N == 5, "the global or the selection's text attributes");
    int values[N] = {};
    CDocSketch* document = ActiveSketch();
    if (document == nullptr || !ReadAll(cells, values))
        return ActionEchouee();
    CDecorTextAttribDlg dialog(document->GetTextFlag(), AfxGetMainWnd());
    BYTE sizes[8] = {};
    document->GetCharSizes(sizes);
    dialog.SetSizeTable(sizes);
    if constexpr (N == 5)
        dialog.SetSelectionValues(values[0], values[1], values[2], values[3], values[4]);
    else
        dialog.SetValues(values[0], values[1], values[2]);
    if (dialog.DoModal() != IDOK)
        return ActionEchouee();
    int all[5] = {};
    dialog.GetValues(&all[0], &all[1], &all[2], &all[3], &all[4]);
    std::copy(all, all + N, values);
    WriteAll(cells, values);
    return ActionReussie();
}

// The palette bar the number names (-1: the main frame's tool bar); null when none.
CPaletteToolBar* PaletteBar(int palette, CPaletteManager** manager) {
    auto* frame = dynamic_cast<CBaoMDIFrameWnd*>(AfxGetMainWnd());
    *manager = frame != nullptr ? frame->GetPaletteManager() : nullptr;
    if (*manager == nullptr)
        return nullptr;
    return palette == -1 ? (*manager)->GetBarreOutils() : (*manager)->GetPalette(palette);
}

// A new button of the class, placed in a 22-pixel place after a new separator of the
// palette when the palette exists; without it, a button without a window.
template <typename Button> ActionStatus* CreateButton(MonitorCell paletteCell, MonitorCell commandCell) {
    int palette = 0;
    int command = 0;
    if (!ReadInt(paletteCell, &palette) || !ReadInt(commandCell, &command))
        return ActionEchouee();
    Button* button = new (std::nothrow) Button;
    if (button == nullptr)
        return ActionValeur(0);
    CPaletteManager* manager = nullptr;
    if (CPaletteToolBar* bar = PaletteBar(palette, &manager); bar != nullptr && bar->GetSafeHwnd() != nullptr) {
        const int index = palette == -1 ? manager->AjouterSeparateurOutil() : manager->AjouterSeparateurPalette(palette);
        if (index >= 0) {
            bar->SetButtonInfo(index, UINT(command), TBBS_SEPARATOR, kButtonWidth);
            if (palette != -1)
                bar->LayoutPalette();
            CRect place;
            bar->GetItemRect(index, &place);
            button->Create("", kButtonStyle, place, bar, UINT(command));
        }
    }
    return ActionValeur(reinterpret_cast<MonitorCell>(button));
}

template <typename Button> ActionStatus* DestroyButton(MonitorCell cell) {
    Button* button = As<Button>(cell);
    if (button != nullptr) {
        if (button->GetSafeHwnd() != nullptr)
            button->DestroyWindow();
        delete button;
    }
    return ActionReussie();
}

template <typename Button> ActionStatus* Redraw(MonitorCell cell) {
    Button* button = As<Button>(cell);
    if (button != nullptr && button->GetSafeHwnd() != nullptr)
        button->Invalidate(TRUE);
    return ActionReussie();
}

// The title of a palette: "Symboles", or the string of that id (its second line when it
// has two).
CString PaletteTitle(MonitorCell titleCell) {
    int id = 0;
    CString title = "Symboles";
    if (ReadInt(titleCell, &id) && id != 0) {
        title.LoadString(UINT(id));
        const int lineFeed = title.Find('\n');
        if (lineFeed >= 0)
            title = title.Mid(lineFeed + 1);
    }
    return title;
}

template <BOOL (*Open)(const char*, const char*, int, int)>
ActionStatus* OpenDecorPalette(MonitorCell file, MonitorCell title, MonitorCell layout1, MonitorCell layout2) {
    int first = 0;
    int second = 0;
    if (file == 0 || !ReadInt(layout1, &first) || !ReadInt(layout2, &second))
        return ActionEchouee();
    Open(As<const char>(file), PaletteTitle(title), first, second);
    return ActionReussie();
}

} // namespace

ActionStatus* DlgEditText(MonitorCell text, MonitorCell useText) {
    int use = 0;
    if (text == 0 || !ReadInt(useText, &use))
        return ActionEchouee();
    char* buffer = As<char>(text);
    CDecorTextDlg dialog(AfxGetMainWnd());
    if (use)
        dialog.m_strText = CString(buffer).Left(kTextBuffer - 1);
    if (dialog.DoModal() != IDOK || dialog.m_strText.IsEmpty())
        return ActionEchouee();
    std::strncpy(buffer, dialog.m_strText, kTextBuffer - 1);
    buffer[kTextBuffer - 1] = '\0';
    return ActionReussie();
}

ActionStatus* DlgEditGlobalAttributes(MonitorCell lineType, MonitorCell lineColour, MonitorCell fillPattern,
                                      MonitorCell fillColour) {
    return EditAttributes(true, {lineType, lineColour, fillPattern, fillColour});
}

ActionStatus* DlgEditSelAtt(MonitorCell lineType, MonitorCell lineColour, MonitorCell fillPattern,
                            MonitorCell fillColour) {
    return EditAttributes(false, {lineType, lineColour, fillPattern, fillColour});
}

ActionStatus* DlgEditTxtSelAtt(MonitorCell colour, MonitorCell style, MonitorCell rotation, MonitorCell mask,
                               MonitorCell sameRotation) {
    return EditTextAttributes({colour, style, rotation, mask, sameRotation});
}

ActionStatus* DlgEditGlobalTxtAtt(MonitorCell colour, MonitorCell style, MonitorCell rotation) {
    return EditTextAttributes({colour, style, rotation});
}

ActionStatus* DlgEditArrowAttributes(MonitorCell kind, MonitorCell size) {
    const MonitorCell cells[2] = {kind, size};
    int values[2] = {};
    if (!ReadAll(cells, values))
        return ActionEchouee();
    CDecorArrowDlg dialog(AfxGetMainWnd());
    dialog.SetValues(values[0], values[1]);
    if (dialog.DoModal() != IDOK)
        return ActionEchouee();
    dialog.GetValues(&values[0], &values[1]);
    WriteAll(cells, values);
    return ActionReussie();
}

ActionStatus* OpenBib(MonitorCell library, MonitorCell title, MonitorCell layout1, MonitorCell layout2) {
    return OpenDecorPalette<&OpenSymbolPalette>(library, title, layout1, layout2);
}

ActionStatus* OpenBibIndirect(MonitorCell file, MonitorCell title, MonitorCell layout1, MonitorCell layout2) {
    return OpenDecorPalette<&OpenIndirectSymbolPalette>(file, title, layout1, layout2);
}

ActionStatus* AfficherBib(MonitorCell show) {
    int shown = 0;
    if (!ReadInt(show, &shown))
        return ActionEchouee();
    ShowSymbolPalettes(shown);
    return ActionReussie();
}

ActionStatus* SetEntreeBib(MonitorCell command) {
    if (command == 0)
        return ActionEchouee();
    SetSymbolEntryCommand(*As<const WORD>(command));
    return ActionReussie();
}

ActionStatus* GetCompactSymbole() { return ActionValeur(MonitorCell(BuildSelectedSymbolModel())); }

ActionStatus* CreateButtonAttributes(MonitorCell palette, MonitorCell command) {
    return CreateButton<CDecorAttribButton>(palette, command);
}

ActionStatus* CreateButtonTextAttributes(MonitorCell palette, MonitorCell command) {
    return CreateButton<CDecorTextAttribButton>(palette, command);
}

ActionStatus* CreateButtonArrowAttributes(MonitorCell palette, MonitorCell command) {
    return CreateButton<CDecorArrowButton>(palette, command);
}

ActionStatus* SetButtonAttributes(MonitorCell button, MonitorCell lineType, MonitorCell lineColour,
                                  MonitorCell fillPattern, MonitorCell fillColour) {
    const MonitorCell cells[4] = {lineType, lineColour, fillPattern, fillColour};
    int values[4] = {};
    if (!ReadAll(cells, values))
        return ActionEchouee();
    if (auto* target = As<CDecorAttribButton>(button); target != nullptr)
        target->SetValues(values[0], values[1], values[2], values[3]);
    return ActionReussie();
}

ActionStatus* SetButtonTextAttributes(MonitorCell button, MonitorCell colour, MonitorCell style) {
    const MonitorCell cells[2] = {colour, style};
    int values[2] = {};
    if (!ReadAll(cells, values))
        return ActionEchouee();
    if (auto* target = As<CDecorTextAttribButton>(button); target != nullptr)
        target->SetValues(values[0], values[1]);
    return ActionReussie();
}

ActionStatus* SetButtonArrowAttributes(MonitorCell button, MonitorCell kind) {
    int value = 0;
    if (!ReadInt(kind, &value))
        return ActionEchouee();
    if (auto* target = As<CDecorArrowButton>(button); target != nullptr)
        target->SetKind(value);
    return ActionReussie();
}

ActionStatus* DestroyButtonAttributes(MonitorCell button) { return DestroyButton<CDecorAttribButton>(button); }
ActionStatus* DestroyButtonTextAttributes(MonitorCell button) { return DestroyButton<CDecorTextAttribButton>(button); }
ActionStatus* DestroyButtonArrowAttributes(MonitorCell button) { return DestroyButton<CDecorArrowButton>(button); }
ActionStatus* RedrawButtonAttributes(MonitorCell button) { return Redraw<CDecorAttribButton>(button); }
ActionStatus* RedrawButtonTextAttributes(MonitorCell button) { return Redraw<CDecorTextAttribButton>(button); }
ActionStatus* RedrawButtonArrowAttributes(MonitorCell button) { return Redraw<CDecorArrowButton>(button); }

ActionStatus* DlgCalque(MonitorCell active, MonitorCell visible, MonitorCell option1, MonitorCell option2) {
    const MonitorCell cells[4] = {active, visible, option1, option2};
    int values[4] = {};
    if (!ReadAll(cells, values))
        return ActionEchouee();
    CDecorLayerDlg dialog(nullptr);
    dialog.m_dwActive = DWORD(values[0]);
    dialog.m_dwVisible = DWORD(values[1]);
    dialog.m_dwOption1 = DWORD(values[2]);
    dialog.m_dwOption2 = DWORD(values[3]);
    if (dialog.DoModal() != IDOK)
        return ActionEchouee();
    const int out[4] = {int(dialog.m_dwActive), int(dialog.m_dwVisible), int(dialog.m_dwOption1),
                        int(dialog.m_dwOption2)};
    WriteAll(cells, out);
    return ActionReussie();
}

ActionStatus* DlgCalqueDest(MonitorCell layer) {
    int mask = 0;
    if (!ReadInt(layer, &mask))
        return ActionEchouee();
    CDecorLayerDestDlg dialog(nullptr);
    dialog.m_dwLayer = DWORD(mask);
    if (dialog.DoModal() != IDOK)
        return ActionEchouee();
    WriteInt(layer, int(dialog.m_dwLayer));
    return ActionReussie();
}

} // namespace decor_dialog_names
