// Reads any bytes as the hardware part and as the consumption part of an AS-i document,
// then fills a network tree from what was read (the address table is rebuilt by the load).
// Damage must end in the archive's exception with nothing left behind.
#include <cstdint>

#include <afxcmn.h>

#include "network/hardware_part.h"
#include "network/network_tree.h"

namespace {
template <class Read> void readAll(const uint8_t* data, size_t size, Read read) {
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    try {
        CArchive ar(&file, CArchive::load, 512);
        read(ar);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    static CWinApp app("HardwarePartFuzzer");
    CAsiDocMat hardware;
    readAll(data, size, [&](CArchive& ar) { hardware.Serialize(ar); });
    CStringArray summary;
    hardware.CalculerResume(summary, 0.5, 1.0);
    CTreeCtrl tree;
    CWnd host;
    if (host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 200, 200), NULL, 0) &&
        tree.Create(WS_CHILD, CRect(0, 0, 200, 200), &host, 1)) {
        CArbreReseau arbre(&tree);
        arbre.Init(&hardware);
        tree.DestroyWindow();
    }
    host.DestroyWindow();
    CWnd::DeleteTempMap();
    CAsiDocConso conso;
    readAll(data, size, [&](CArchive& ar) { conso.Serialize(ar); });
    return 0;
}
