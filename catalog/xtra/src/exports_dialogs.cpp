// Exports that open the library's dialogs: the part list management and the part
// selections.
#include <cstring>

#include "export_checks.h"
#include "xtra/admin_dialogs.h"
#include "xtra/select_dialogs.h"
#include "xtra/xtra_app.h"

using namespace xtra;

namespace {
constexpr WORD threeLevels = 3;

bool threeListForm(const CAddCatalogue& catalogue)
{
    return catalogue.GetNbLevels() == threeLevels && catalogue.GetMinLevel() == threeLevels;
}

struct SelectionRequest {
    WORD resultMode;
    WORD quantityMode;
    LONG quantity;
    const char* groupText;
    short pathCapacity;
    WORD* levelCount;
    XtraLevelName* levelNames;
    XtraQuantityRecord* quantityRecord;
    XtraPartReference* partRecord;
};

// The selection dialog of the catalogue's form; 0 after OK, 1 otherwise.
short runSelection(CAddCatalogue& catalogue, HWND window, const SelectionRequest& request)
{
    auto run = [&](CPartSelectBase& dialog) -> short {
        dialog.SetQuantityMode(request.quantityMode);
        dialog.SetGroupText(request.groupText != nullptr
                                ? CString(request.groupText, int(boundedLength(request.groupText, 7)))
                                : CString());
        dialog.SetQuantity(request.quantity);
        dialog.SetPathCapacity(request.pathCapacity);
        dialog.SetLevelCountOutput(request.levelCount);
        dialog.SetLevelNamesOutput(reinterpret_cast<char*>(request.levelNames));
        dialog.SetQuantityRecord(reinterpret_cast<BYTE*>(request.quantityRecord));
        dialog.SetPartRecord(reinterpret_cast<BYTE*>(request.partRecord));
        dialog.SetResultMode(request.resultMode);
        return dialog.DoModal() == IDOK ? 0 : 1;
    };
    CWnd* parent = CWnd::FromHandle(window);
    if (threeListForm(catalogue)) {
        CPartSelect3Dlg dialog(catalogue.GetCaptionMap(), parent);
        return run(dialog);
    }
    CPartSelectDlg dialog(catalogue.GetCaptionMap(), parent);
    return run(dialog);
}

} // namespace

extern "C" {

short XTRA_RefSetAdmin(LONG key, HWND window)
{
    if (const short status = takeWindow(window)) return status;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status);
    if (catalogue == nullptr) return status;
    if (const short refused = checkWritable(*catalogue)) return refused;
    CWnd* parent = CWnd::FromHandle(window);
    if (threeListForm(*catalogue)) {
        CRefAdminDlg dialog(catalogue->GetCaptionMap(), parent);
        return dialog.DoModal() == IDOK ? 0 : 1;
    }
    CRefAdminHierDlg dialog(catalogue->GetCaptionMap(), parent);
    return dialog.DoModal() == IDOK ? 0 : 1;
}

short XTRA_RefGetHierRes(LONG key, HWND window, WORD resultMode, WORD presetCount, const XtraLevelName* presetNames,
                         WORD quantityMode, LONG quantity, const char* groupText, short pathCapacity,
                         WORD* levelCount, XtraLevelName* levelNames, XtraIdentRecord* ident,
                         XtraQuantityRecord* quantityRecord, XtraPartReference* partRecord)
{
    if (const short status = takeWindow(window)) return status;
    if (const short status = checkResultMode(resultMode)) return status;
    if (const short status = checkQuantityMode(quantityMode, groupText, XTRA_ERR_MOVE_KIND)) return status;
    if (const short status = checkPathCapacity(pathCapacity)) return status;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status, true);
    if (catalogue == nullptr) return status;
    if (ident != nullptr) catalogue->FillIdentification(reinterpret_cast<BYTE*>(ident));
    if (presetCount > 0 && presetNames == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    if (presetCount > 0)
        if (const short selected = catalogue->SelectPath(presetCount, reinterpret_cast<const char*>(presetNames)))
            return selected;
    return runSelection(*catalogue, window,
                        {resultMode, quantityMode, quantity, groupText, pathCapacity, levelCount, levelNames,
                         quantityRecord, partRecord});
}

short XTRA_RefGetRes(LONG key, HWND window, WORD quantityMode, LONG quantity, const char* groupText,
                     short pathCapacity, WORD* levelCount, XtraLevelName* levelNames, XtraIdentRecord* ident,
                     XtraQuantityRecord* quantityRecord, XtraPartReference* partRecord)
{
    return XTRA_RefGetHierRes(key, window, XTRA_RESULT_PART, 0, nullptr, quantityMode, quantity, groupText,
                              pathCapacity, levelCount, levelNames, ident, quantityRecord, partRecord);
}

short XTRA_RefUpdateRes(LONG key, XtraOpenRecord* open, WORD baseCount, const XtraArticleBaseRecord* bases,
                        HWND window, WORD resultMode, short pathCapacity, XtraIdentRecord* ident,
                        XtraQuantityRecord* quantityRecord, XtraPartReference* partRecord, WORD* levelCount,
                        XtraLevelName* levelNames)
{
    if (const short status = takeWindow(window)) return status;
    if (const short status = checkResultMode(resultMode)) return status;
    if (quantityRecord == nullptr || partRecord == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    const WORD mode = quantityRecord->mode;
    if (mode < XTRA_QTY_FIRST || mode > XTRA_QTY_LAST) return XTRA_ERR_QTY_MODE;
    const bool showsGroup = mode == 1370 || mode == 1372 || mode == 1373 || mode == 1375;
    if ((showsGroup && boundedLength(quantityRecord->groupText, 7) >= 8) ||
        boundedLength(quantityRecord->groupPrefix, 3) >= 4)
        return XTRA_ERR_QTY_TEXT;
    if (const short status = checkPathCapacity(pathCapacity)) return status;
    CatalogueSwitch switched(key);
    if (const short status = switched.SwitchTo(open, baseCount, bases)) return status;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status, true);
    if (catalogue == nullptr) return status;
    if (ident != nullptr) catalogue->FillIdentification(reinterpret_cast<BYTE*>(ident));
    if (const short located = catalogue->LocatePart(reinterpret_cast<BYTE*>(partRecord), pathCapacity, levelCount,
                                                     reinterpret_cast<char*>(levelNames)))
        return located;
    char groupText[8] = {};
    std::memcpy(groupText, quantityRecord->groupText, sizeof groupText - 1);
    const short result = runSelection(*catalogue, window,
                                      {resultMode, mode, quantityRecord->quantity, groupText, pathCapacity,
                                       levelCount, pathCapacity > 0 ? levelNames : nullptr, quantityRecord,
                                       partRecord});
    if (const short restored = switched.Restore()) return restored;
    return result;
}

short XTRA_RefSearchRes(LONG key, HWND window, WORD quantityMode, LONG quantity, const char* groupText,
                        short pathCapacity, WORD* levelCount, XtraLevelName* levelNames, XtraIdentRecord* ident,
                        XtraQuantityRecord* quantityRecord, XtraPartReference* partRecord)
{
    if (const short status = takeWindow(window)) return status;
    if (const short status = checkQuantityMode(quantityMode, groupText, XTRA_ERR_MODE)) return status;
    if (const short status = checkPathCapacity(pathCapacity)) return status;
    short status = 0;
    CAddCatalogue* catalogue = openCatalogue(key, status, true);
    if (catalogue == nullptr) return status;
    if (ident != nullptr) catalogue->FillIdentification(reinterpret_cast<BYTE*>(ident));
    if (quantityRecord == nullptr || partRecord == nullptr) return XTRA_ERR_LEVEL_ENTRY;
    {
        CPartSearchDlg dialog(catalogue->GetCaptionMap(), CWnd::FromHandle(window));
        dialog.SetQuantityMode(quantityMode);
        dialog.SetGroupText(groupText != nullptr ? CString(groupText, int(boundedLength(groupText, 7))) : CString());
        dialog.SetQuantity(quantity);
        dialog.SetQuantityRecord(reinterpret_cast<BYTE*>(quantityRecord));
        dialog.SetPartRecord(reinterpret_cast<BYTE*>(partRecord));
        if (dialog.DoModal() != IDOK) return 1;
    }
    // The location completes the records; the text and mode chosen in the dialog stay.
    char keptText[sizeof quantityRecord->groupText];
    std::memcpy(keptText, quantityRecord->groupText, sizeof keptText);
    const WORD keptMode = quantityRecord->mode;
    const short located = XTRA_RefGetInvisRes(key, nullptr, 0, nullptr, pathCapacity, quantityRecord, partRecord,
                                              levelCount, levelNames, ident);
    std::memcpy(quantityRecord->groupText, keptText, sizeof keptText);
    quantityRecord->mode = keptMode;
    return located;
}

} // extern "C"
