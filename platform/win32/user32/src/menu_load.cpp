// Menus from templates: LoadMenuIndirect from a template in memory, LoadMenu from the
// RT_MENU resource of a module.
#include "menus.h"
#include "resource_bytes.h"

#include "template_reader.h"

namespace user32 {
namespace {

void fillMenu(HMENU menu, const std::vector<MenuTemplateItem>& items) {
    for (const MenuTemplateItem& item : items) {
        if (item.popup) {
            HMENU sub = CreatePopupMenu();
            fillMenu(sub, item.children);
            AppendMenu(menu, MF_POPUP | item.state | (item.type & ~MF_SEPARATOR), reinterpret_cast<UINT_PTR>(sub),
                       item.text.c_str());
        } else if (item.type & MF_SEPARATOR) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(menu, MF_STRING | item.state | (item.type & (MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP)), item.id,
                       item.text.c_str());
        }
    }
}

} // namespace

HMENU menuFromTemplate(const BYTE* data, size_t size) {
    auto items = readMenuTemplate(data, size);
    if (!items) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    HMENU menu = CreateMenu();
    fillMenu(menu, *items);
    return menu;
}

} // namespace user32

using namespace user32;

HMENU WINAPI LoadMenuIndirect(const void* menuTemplate) {
    return menuFromTemplate(static_cast<const BYTE*>(menuTemplate), kUnsizedTemplateLimit);
}

HMENU WINAPI LoadMenu(HINSTANCE instance, LPCSTR name) {
    ResourceBytes r;
    if (!name || !resourceBytes(instance, name, RT_MENU, r)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return menuFromTemplate(r.data, r.size);
}
