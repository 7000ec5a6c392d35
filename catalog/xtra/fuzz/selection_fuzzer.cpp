// Any caller records through the dialog exports: a quantity record, a part reference
// record and preset level names (without terminators when the bytes say so), any modes and
// capacities, with every dialog answered by OK or the close box. Each export ends with a
// status and writes only within the records and the room given.
#include <cstring>

#include "scratch_catalogue.h"
#include "xtra/xtra_app.h"

namespace {

constexpr LONG key = 0;
constexpr size_t quantitySize = 24, partSize = 116, namesSize = 3 * 32, headerSize = 6;
bool answerOk = true;

// At each idle moment the active dialog of the library is answered.
void answer(void*)
{
    HWND window = GetActiveWindow();
    if (window == NULL) return;
    if (answerOk) PostMessage(window, WM_COMMAND, IDOK, 0);
    PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool setUp(const std::string& folder)
{
    if (!xtrascratch::createCatalogue(folder) || !xtrascratch::openThroughExport(key, folder)) return false;
    const XtraPathEntry path[3] = {{XTRA_LEVEL_FABR, "Maker", "MP", "M1", {}},
                                   {XTRA_LEVEL_GROUP, "Group", "GP", "", {}},
                                   {XTRA_LEVEL_DIRECTORY, "Dir", "DP", "", {}}};
    XtraQuantityRules q{1, 10, 1, "pce", "GP"};
    XtraPartRecord p{1, "M1", "P1", "Part"};
    return XTRA_RefCreate(key, 3, path, &q, &p) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = setUp(xtrascratch::scratchFolder() + "/selection");
    if (!ready) __builtin_trap();
    static CWnd* caller = [] {
        auto* window = new CWnd;
        window->CreateEx(0, AfxRegisterWndClass(0), "Fuzz", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0);
        win32SetIdleHook(answer, nullptr);
        return window;
    }();
    if (size < headerSize) return 0;
    const uint8_t which = data[0] % 5;
    answerOk = (data[1] & 1) != 0;
    WORD mode;
    short capacity;
    std::memcpy(&mode, data + 2, 2);
    std::memcpy(&capacity, data + 4, 2);
    // The records, with a guard after each: nothing may be written past them.
    constexpr uint8_t guard = 0xA5;
    std::vector<uint8_t> quantity(quantitySize + 8, guard), part(partSize + 8, guard), names(namesSize, 0),
        out(namesSize + 32, guard);
    size_t at = headerSize;
    auto take = [&](std::vector<uint8_t>& into, size_t n) {
        const size_t k = std::min(n, size > at ? size - at : 0);
        if (k > 0) std::memcpy(into.data(), data + at, k);
        at += k;
    };
    take(quantity, quantitySize);
    take(part, partSize);
    take(names, namesSize);
    auto* q = reinterpret_cast<XtraQuantityRecord*>(quantity.data());
    auto* p = reinterpret_cast<XtraPartReference*>(part.data());
    auto* preset = reinterpret_cast<const XtraLevelName*>(names.data());
    auto* levelNames = reinterpret_cast<XtraLevelName*>(out.data());
    // The room the names output has: the capacity when positive and within the buffer.
    const short room = capacity > 0 && capacity <= 3 ? capacity : short(-1);
    WORD count = 0;
    XtraIdentRecord ident{};
    HWND window = caller->m_hWnd;
    char groupText[8] = {};
    std::memcpy(groupText, q->groupText, 7);
    switch (which) {
    case 0: XTRA_RefGetRes(key, window, mode, q->quantity, groupText, room, &count, levelNames, &ident, q, p); break;
    case 1:
        XTRA_RefGetHierRes(key, window, WORD(1540 + (data[1] >> 1) % 4), WORD(data[1] >> 4) % 4, preset, mode,
                           q->quantity, groupText, room, &count, levelNames, &ident, q, p);
        break;
    case 2: XTRA_RefUpdateRes(key, nullptr, 0, nullptr, window, 1540, room, &ident, q, p, &count, levelNames); break;
    case 3: XTRA_RefSearchRes(key, window, mode, q->quantity, groupText, room, &count, levelNames, &ident, q, p); break;
    default: XTRA_RefSetAdmin(key, window); break;
    }
    for (size_t i = quantitySize; i < quantity.size(); ++i)
        if (quantity[i] != guard) __builtin_trap();
    for (size_t i = partSize; i < part.size(); ++i)
        if (part[i] != guard) __builtin_trap();
    const size_t written = room > 0 ? size_t(room) * 32 : 0;
    for (size_t i = written; i < out.size(); ++i)
        if (out[i] != guard) __builtin_trap();
    return 0;
}
