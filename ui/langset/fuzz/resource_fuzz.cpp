// Any bytes as a catalogue, a menu template or a dialog template (chosen by the first
// byte) through the walks: every walk ends inside the bytes, whatever they say.
#include "langset_internal.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t kind = data[0] % 3;
    std::vector<uint8_t> copy(data + 1, data + size);  // exactly the bytes: any overrun is seen
    langset::Block block = langset::newBlock(NLS_TAG_MENU, 1, 1, 0x040C);
    if (kind == 0) {
        langset::walkMenuTemplate(copy.data(), copy.size(), block);
    } else if (kind == 1) {
        langset::walkDialogTemplate(copy.data(), copy.size(), block);
    } else {
        static int quiet = (win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }), 0);
        (void)quiet;
        bool limitHit = false;
        langset::walkCatalogue(nullptr, copy.data(), copy.size(), limitHit);
        langset::State& s = langset::state();
        s.dialogs.clear(), s.menus.clear(), s.stringSets.clear();
    }
    if (block.entries.size() > copy.size() / 4 + 1) abort();  // an entry takes at least 4 bytes
    HGLOBAL handle = langset::toHandle(block);
    langset::Block back;
    if (handle && (!langset::fromHandle(handle, back) || back.entries.size() != block.entries.size())) abort();
    GlobalFree(handle);
    return 0;
}
