// Pastes any bytes, as the store's clipboard block, into an AS-i store with a document: the
// network reader, the paste's preparation, the additions under the groups and the
// refreshes must end with the objects read before the damage in the store (or deleted),
// never in a crash, an overrun, a hang or a leak. The first byte chooses the topology mode.
#include <cstdint>
#include <cstring>

#include "views/asi_store.h"

#include "network/asi_document.h"

namespace {
int answerBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

struct Window {
    CWnd window;
    Window() {
        win32SetMessageBoxHook(answerBox);
        window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0);
    }
};

void putOnClipboard(HWND owner, const uint8_t* data, size_t size) {
    if (!::OpenClipboard(owner)) return;
    ::EmptyClipboard();
    if (HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size ? size : 1)) {
        if (size) std::memcpy(::GlobalLock(block), data, size), ::GlobalUnlock(block);
        if (!::SetClipboardData(CListeMagasin::FormatDonnees(), block)) ::GlobalFree(block);
    }
    ::CloseClipboard();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static Window host;
    putOnClipboard(host.window.m_hWnd, data + 1, size - 1);
    CAsiDoc document;
    CAsiMagasin store;
    if (!store.Create(1, &host.window, CRect(0, 0, 300, 400), nullptr, LHS_BUTTONS, FALSE)) return 0;
    store.m_pDocument = &document;
    CBasicData* root = document.GetRacineMagasin(0);
    store.SetRacine(root);
    if (data[0] & 1) store.SetTopoActive(TRUE);
    store.Editer(3);
    CObArray children;
    if (root && root->m_pEnfant) root->m_pEnfant->GetDonneesArbre(children, TRUE, TRUE);
    for (INT_PTR i = 0; i < children.GetSize(); ++i) store.Rafraichir(static_cast<CBasicData*>(children[i]));
    store.SetTopoActive(FALSE);
    store.SetRacine(root);
    store.DestroyWindow();
    return 0;
}
