// Pasted data comes from any program: any "VANTRIXRESULT" block and any plain text must
// paste whole results or nothing, without a crash, into a list that stays consistent.
// Input: byte 0 chooses the format (even: the results block, odd: plain text), the rest is
// the block.
#include "cnavi/config/gest_result.h"
#include "cnavi/grille_resultat.h"
#include "cnavi/list_result.h"
#include "result_fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    CFrameWnd& frame = resultfuzz::frame();
    cnavi::CatalogueCalls().findRefRes = resultfuzz::knowsEverything;
    CConfigur settings;
    resultfuzz::writeSettings(settings, "QUOTATION=1");
    settings.GetListResult()->Add(new CResultReference(1, "KEPT", "AS"));
    settings.AddGroupData(1, new CResultData);
    settings.GetListResult()->GetAt(0)->SetGroup(1);
    cnavi::CGestResult builder(&settings, nullptr);
    cnavi::CGrilleResultat grid;
    if (!grid.Create(&settings, &frame, cnavi::CGrilleResultat::kControlId, FALSE, FALSE)) return 0;
    grid.SetGestResult(&builder);
    const UINT format = data[0] % 2 == 0 ? cnavi::CGrilleResultat::ResultClipboardFormat() : UINT(CF_TEXT);
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size - 1 + (format == CF_TEXT ? 1 : 0));
    if (block == nullptr) return 0;
    char* bytes = static_cast<char*>(::GlobalLock(block));
    if (size > 1) std::memcpy(bytes, data + 1, size - 1);
    if (format == CF_TEXT) bytes[size - 1] = 0;
    ::GlobalUnlock(block);
    if (::OpenClipboard(nullptr)) {
        ::EmptyClipboard();
        ::SetClipboardData(format, block);
        ::CloseClipboard();
    } else {
        ::GlobalFree(block);
    }
    grid.Paste();
    // Every pasted group has its data, and the list's first result is still the one kept.
    CListResult& list = *settings.GetListResult();
    if (list.GetCount() < 1 || list.GetAt(0)->GetGroup() != 1) __builtin_trap();
    for (int i = 1; i < list.GetCount(); ++i) {
        const short group = list.GetAt(i)->GetGroup();
        if (group != 0 && (group == 1 || settings.GetGroupData(WORD(group)) == nullptr)) __builtin_trap();
    }
    grid.DestroyWindow();
    return 0;
}
