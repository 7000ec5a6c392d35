// The keyboard layout: which characters each virtual key types. The layer starts with the
// US layout; a presenter installs the layout of the display's keyboard, so a person on a
// French or German keyboard types what the key caps show.
#include "input_state.h"

#include <memory>
#include <mutex>

namespace user32 {
namespace {

Win32KeyboardLayout makeUsLayout() {
    Win32KeyboardLayout l{};
    auto key = [&](UINT vk, char plain, char shifted) {
        l.characters[vk][0] = BYTE(plain);
        l.characters[vk][1] = BYTE(shifted);
    };
    for (UINT vk = 'A'; vk <= 'Z'; ++vk) {
        key(vk, char(vk - 'A' + 'a'), char(vk));
        l.capsLock[vk] = true;
    }
    const char shiftedDigits[] = ")!@#$%^&*(";
    for (UINT d = 0; d < 10; ++d) {
        key('0' + d, char('0' + d), shiftedDigits[d]);
        key(VK_NUMPAD0 + d, char('0' + d), char('0' + d));
    }
    const struct {
        UINT vk;
        char plain, shifted;
    } others[] = {
        {VK_SPACE, ' ', ' '},   {VK_RETURN, '\r', '\r'}, {VK_BACK, '\b', '\b'}, {VK_TAB, '\t', '\t'},
        {VK_ESCAPE, 0x1B, 0x1B}, {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'},  {VK_SUBTRACT, '-', '-'},
        {VK_DECIMAL, '.', '.'}, {VK_DIVIDE, '/', '/'},   {0xBA, ';', ':'},     {0xBB, '=', '+'},
        {0xBC, ',', '<'},       {0xBD, '-', '_'},        {0xBE, '.', '>'},     {0xBF, '/', '?'},
        {0xC0, '`', '~'},       {0xDB, '[', '{'},        {0xDC, '\\', '|'},    {0xDD, ']', '}'},
        {0xDE, '\'', '"'},
    };
    for (const auto& o : others) key(o.vk, o.plain, o.shifted);
    return l;
}

std::mutex layoutLock;
std::shared_ptr<const Win32KeyboardLayout>& installed() {
    static auto* layout = new std::shared_ptr<const Win32KeyboardLayout>(
        std::make_shared<const Win32KeyboardLayout>(makeUsLayout()));
    return *layout;
}

} // namespace

void installLayout(const Win32KeyboardLayout* layout) {
    auto next = std::make_shared<const Win32KeyboardLayout>(layout ? *layout : makeUsLayout());
    std::lock_guard<std::mutex> guard(layoutLock);
    installed() = std::move(next);
}

std::shared_ptr<const Win32KeyboardLayout> keyboardLayout() {
    std::lock_guard<std::mutex> guard(layoutLock);
    return installed();
}

} // namespace user32

void win32SetKeyboardLayout(const Win32KeyboardLayout* layout) { user32::installLayout(layout); }
