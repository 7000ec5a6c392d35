// The model-UI exports that build and drive controls in the caller's windows.
#include "modgui/ihm.h"

#include "caract_area.h"
#include "graph_row.h"
#include "model_ui.h"
#include "registry.h"

using namespace modgui;

namespace {

bool validRect(const RECT* rect) { return rect && rect->right >= rect->left && rect->bottom >= rect->top; }

// The model's name as the caption of a window.
bool showModelName(CModelUi& ui, HWND window)
{
    ModelDescrInfo info{};
    if (!window || !::IsWindow(window) || (MODCOR_GetInfoModele(ui.Session(), &info) & 0xFFFF) != 0) return false;
    ::SetWindowText(window, info.modelName ? info.modelName : "");
    return true;
}

} // namespace

extern "C" {

DWORD IHM_AreAllCarSelectedInRect(DWORD id, DWORD area)
{
    CModelUi* ui = findModelUi(id);
    auto* a = ui ? dynamic_cast<CCaractArea*>(ui->Area(area)) : nullptr;
    return a && a->AllChosen() ? 1 : 0;
}

DWORD IHM_SetDialogModel(DWORD id, HWND dialog)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 1;
    if (!dialog || !::IsWindow(dialog)) return 0;
    ui->SetDialog(dialog);
    return 1;
}

DWORD IHM_SetModelTitle(DWORD id, HWND window)
{
    CModelUi* ui = findModelUi(id);
    return ui && showModelName(*ui, window) ? 1 : 0;
}

DWORD IHM_BuildDialogModel(DWORD id)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || !showModelName(*ui, ui->Dialog())) return 0;
    ui->RefreshAll();
    return 1;
}

DWORD IHM_BuildDialogModelDiscover(DWORD id)
{
    CModelUi* ui = findModelUi(id);
    if (!IHM_BuildDialogModel(id)) return 0;
    return ui->LayOutDialog() ? 1 : 0;
}

DWORD IHM_CreateComposant(DWORD id, WORD kind, HWND window, const RECT* rect, HWND notify, DWORD firstControlId)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || kind < 2 || kind > 16 || !validRect(rect)) return 0;
    return ui->CreateComponent(kind, window, *rect, notify, UINT(firstControlId));
}

void IHM_MoveComposant(DWORD id, WORD kind, LONG x, LONG y, LONG width, LONG height)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || kind < 2 || kind > 15 || width < 0 || height < 0) return;
    if (CUiPart* part = ui->Component(kind)) part->Move(CRect(x, y, x + width, y + height));
}

void IHM_EnableComposant(DWORD id, WORD kind, DWORD enable)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || kind != IHM_COMPO_REFERENCES) return;
    if (CUiPart* part = ui->Component(kind)) part->Enable(enable != 0);
}

DWORD IHM_CreateCaractInRect(DWORD id, HWND window, const RECT* rect, HWND notify, LONG firstIndex, LONG lastIndex,
                             DWORD firstControlId, DWORD columns)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || !validRect(rect)) return 0;
    return ui->CreateArea(window, *rect, notify, firstIndex, lastIndex, UINT(firstControlId), columns);
}

DWORD IHM_MoveCaractInRect(DWORD id, DWORD area, LONG x, LONG y, LONG width, LONG height)
{
    CModelUi* ui = findModelUi(id);
    CUiPart* part = ui ? ui->Area(area) : nullptr;
    if (!part || width < 0 || height < 0) return 0;
    part->Move(CRect(x, y, x + width, y + height));
    return 1;
}

void IHM_EnableCaractInRect(DWORD id, DWORD area, WORD enable)
{
    CModelUi* ui = findModelUi(id);
    if (CUiPart* part = ui ? ui->Area(area) : nullptr) part->Enable(enable != 0);
}

void IHM_ShowDefaultCarInRect(DWORD id, DWORD area, DWORD value)
{
    if (CModelUi* ui = findModelUi(id)) ui->SetShowDefault(area, value != 0);
}

DWORD IHM_CreateCaractGraph(DWORD id, HWND window, const RECT* rect, HWND notify, LONG caractIndex)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || !validRect(rect)) return 0;
    return ui->CreateGraph(window, *rect, notify, caractIndex, UINT(caractIndex >= 0 ? 6000 + caractIndex * 64 : 0));
}

DWORD IHM_EnableCaractGraph(DWORD id, DWORD graph, WORD enable)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 1;
    CGraphRow* row = ui->Graph(graph);
    if (!row) return 0;
    row->Enable(enable != 0);
    return 1;
}

DWORD IHM_ShowDefaultCarGraph(DWORD id, DWORD graph, DWORD value)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 1;
    CGraphRow* row = ui->Graph(graph);
    if (!row) return 0;
    row->SetShowDefault(value != 0);
    row->Refresh();
    return 1;
}

void IHM_UpdateAllCompo(DWORD id, DWORD, DWORD)
{
    if (CModelUi* ui = findModelUi(id)) ui->RefreshAll();
}

} // extern "C"
