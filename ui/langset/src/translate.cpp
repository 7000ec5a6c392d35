// Translating live menus and dialogs, captions, strings with parameters and message boxes
// through the cached block of each resource.
#include "langset_internal.h"

#include <cstring>

namespace langset {
namespace {

// Buttons a maximised MDI child puts on the frame's menu bar.
constexpr UINT minimiseCommand = 0xF020, restoreCommand = 0xF120, closeCommand = 0xF060;
constexpr size_t deepestMenu = 32;  // a menu that holds itself still ends

bool isBarButton(UINT id) { return id == minimiseCommand || id == restoreCommand || id == closeCommand; }

void translateMenu(const LockedBlock& block, HMENU bar) {
    const int barItems = GetMenuItemCount(bar);
    int counted = 0, level0 = 0;
    for (int i = 0; i < barItems; ++i) {
        const UINT id = GetMenuItemID(bar, i);
        if (id != 0 && !isBarButton(id)) ++counted;
    }
    for (size_t i = 0; i < block.count; ++i)
        if (block.entries[i].level == 0) ++level0;
    const int start = counted - level0;
    if (start < 0) return;  // the live bar lacks items of the resource: left as it is

    struct Level {
        HMENU menu;
        int count;
        int position;
    };
    std::vector<Level> stack{{bar, barItems, start}};
    WORD nested = 0;
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.position >= level.count) {
            stack.pop_back();
            continue;
        }
        const int position = level.position++;
        HMENU menu = level.menu;
        const WORD depth = WORD(stack.size() - 1);
        HMENU sub = GetSubMenu(menu, position);
        if (sub) {
            const NlsEntry* entry = depth == 0 ? nullptr : block.find(nested, depth);
            if (depth == 0) {
                for (size_t i = 0; i < block.count && !entry; ++i)
                    if (block.entries[i].level == 0 && int(block.entries[i].id) + start == position) entry = &block.entries[i];
            } else {
                ++nested;
            }
            if (entry)
                ModifyMenu(menu, UINT(position), MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub),
                           ansiOf(*entry).c_str());
            if (stack.size() < deepestMenu) stack.push_back({sub, GetMenuItemCount(sub), 0});
            continue;
        }
        const UINT id = GetMenuItemID(menu, position);
        if (id == 0 || id == UINT(-1)) continue;  // a separator
        if (const NlsEntry* entry = block.find(WORD(id)))
            ModifyMenu(menu, UINT(position), MF_BYPOSITION | MF_STRING | MF_ENABLED, id, ansiOf(*entry).c_str());
    }
}

// Parameter n of a parameter block: a 16-bit count, then the text addresses at once.
const char* parameterAt(const void* parameters, unsigned n) {
    if (!parameters) return nullptr;
    WORD count = 0;
    std::memcpy(&count, parameters, sizeof count);
    if (n >= count) return nullptr;
    const char* address = nullptr;
    std::memcpy(&address, static_cast<const uint8_t*>(parameters) + sizeof count + n * sizeof(address), sizeof address);
    return address;
}

} // namespace
} // namespace langset

using namespace langset;

extern "C" {

int NlsTranslateMenuInst(DWORD language, HINSTANCE module, UINT menuId, HMENU menu) {
    if (isUntranslated(WORD(language))) return 1;
    const LockedBlock block = LockedBlock::ofCache(GetCachedBlock(NLS_TAG_MENU, WORD(language), module, WORD(menuId)));
    if (!block.ok()) return 0;
    translateMenu(block, menu);
    return 1;
}

int NlsTranslateDialogInst(DWORD language, HINSTANCE module, UINT dialogId, HWND dialog) {
    if (isUntranslated(WORD(language))) return 1;
    const LockedBlock block = LockedBlock::ofCache(GetCachedBlock(NLS_TAG_DIALOG, WORD(language), module, WORD(dialogId)));
    if (!block.ok()) return 0;
    for (size_t i = 0; i < block.count; ++i) {
        const NlsEntry& e = block.entries[i];
        HWND target = e.id == 0 ? dialog : GetDlgItem(dialog, e.id);
        if (target) SetWindowText(target, ansiOf(e).c_str());
    }
    return 1;
}

int NlsLoadTranslatedDialogTitleInst(DWORD language, HINSTANCE module, UINT dialogId, LPSTR buffer, int size) {
    copyCut("", buffer, size);
    if (isUntranslated(WORD(language))) return 1;
    const LockedBlock block = LockedBlock::ofCache(GetCachedBlock(NLS_TAG_DIALOG, WORD(language), module, WORD(dialogId)));
    if (!block.ok()) return 0;
    const NlsEntry* caption = block.find(0);
    if (!caption) return 0;
    copyAnsi(*caption, buffer, size);
    return 1;
}

int NlsLoadTranslatedStringInst(DWORD language, HINSTANCE module, UINT stringId, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    const int loaded = LoadString(module, stringId, buffer, size);
    if (isUntranslated(WORD(language))) return loaded;
    const StringSet* set = stringSetHolding(module, WORD(stringId));
    if (!set) return 0;
    const LockedBlock block = LockedBlock::ofCache(GetCachedBlock(NLS_TAG_STRINGS, WORD(language), module, set->id));
    if (!block.ok()) return 0;
    const NlsEntry* entry = block.find(WORD(stringId));
    return entry ? copyAnsi(*entry, buffer, size) : 0;
}

int NlsLoadTranslatedStringParamInst(DWORD language, HINSTANCE module, UINT stringId, LPSTR buffer, int size,
                                     const void* parameters) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    char work[NLS_TEXT_CHARS] = "";
    if (!NlsLoadTranslatedStringInst(language, module, stringId, work, sizeof work)) return 0;
    const size_t room = size_t(size - 1);
    size_t out = 0;
    for (const char* p = work; *p && out < room; ++p) {
        if (p[0] == '$' && p[1] >= '0' && p[1] <= '9') {
            const char* value = parameterAt(parameters, unsigned(p[1] - '0'));
            for (; value && *value && out < room; ++value) buffer[out++] = *value;
            ++p;
            continue;
        }
        buffer[out++] = *p;
    }
    buffer[out] = '\0';
    return int(out);
}

int NlsMessageBoxParamInst(DWORD language, HWND owner, HINSTANCE module, UINT textId, UINT captionId, UINT style,
                           const void* parameters) {
    if (!owner) owner = GetActiveWindow();
    char caption[NLS_TEXT_CHARS] = "";
    char text[NLS_TEXT_CHARS] = "";
    NlsLoadTranslatedStringInst(language, module, (captionId & 0xFFFF) ? captionId : 100, caption, sizeof caption);
    NlsLoadTranslatedStringParamInst(language, module, textId, text, sizeof text, parameters);
    return MessageBox(owner, text, caption, style);
}

int NlsTranslateMenu(DWORD language, UINT menuId, HMENU menu) {
    return NlsTranslateMenuInst(language, state().defaultInstance, menuId, menu);
}
int NlsDefTranslateMenu(UINT menuId, HMENU menu) {
    return NlsTranslateMenuInst(state().currentLanguage, state().defaultInstance, menuId, menu);
}
int NlsDefTranslateMenuInst(HINSTANCE module, UINT menuId, HMENU menu) {
    return NlsTranslateMenuInst(state().currentLanguage, module, menuId, menu);
}
int NlsTranslateDialog(DWORD language, UINT dialogId, HWND dialog) {
    return NlsTranslateDialogInst(language, state().defaultInstance, dialogId, dialog);
}
int NlsDefTranslateDialog(UINT dialogId, HWND dialog) {
    return NlsTranslateDialogInst(state().currentLanguage, state().defaultInstance, dialogId, dialog);
}
int NlsDefTranslateDialogInst(HINSTANCE module, UINT dialogId, HWND dialog) {
    return NlsTranslateDialogInst(state().currentLanguage, module, dialogId, dialog);
}
int NlsLoadTranslatedDialogTitle(DWORD language, UINT dialogId, LPSTR buffer, int size) {
    return NlsLoadTranslatedDialogTitleInst(language, state().defaultInstance, dialogId, buffer, size);
}
int NlsLoadTranslatedString(DWORD language, UINT stringId, LPSTR buffer, int size) {
    return NlsLoadTranslatedStringInst(language, state().defaultInstance, stringId, buffer, size);
}
int NlsDefLoadTranslatedString(UINT stringId, LPSTR buffer, int size) {
    return NlsLoadTranslatedStringInst(state().currentLanguage, state().defaultInstance, stringId, buffer, size);
}
int NlsDefLoadTranslatedStringInst(HINSTANCE module, UINT stringId, LPSTR buffer, int size) {
    return NlsLoadTranslatedStringInst(state().currentLanguage, module, stringId, buffer, size);
}
int NlsLoadTranslatedStringParam(DWORD language, UINT stringId, LPSTR buffer, int size, const void* parameters) {
    return NlsLoadTranslatedStringParamInst(language, state().defaultInstance, stringId, buffer, size, parameters);
}
int NlsDefLoadTranslatedStringParam(UINT stringId, LPSTR buffer, int size, const void* parameters) {
    return NlsLoadTranslatedStringParamInst(state().currentLanguage, state().defaultInstance, stringId, buffer, size,
                                            parameters);
}
int NlsDefLoadTranslatedStringParamInst(HINSTANCE module, UINT stringId, LPSTR buffer, int size, const void* parameters) {
    return NlsLoadTranslatedStringParamInst(state().currentLanguage, module, stringId, buffer, size, parameters);
}
int NlsMessageBoxParam(DWORD language, HWND owner, UINT textId, UINT captionId, UINT style, const void* parameters) {
    return NlsMessageBoxParamInst(language, owner, state().defaultInstance, textId, captionId, style, parameters);
}
int NlsDefMessageBoxParam(HWND owner, UINT textId, UINT captionId, UINT style, const void* parameters) {
    return NlsMessageBoxParamInst(state().currentLanguage, owner, state().defaultInstance, textId, captionId, style,
                                  parameters);
}
int NlsDefMessageBoxParamInst(HWND owner, HINSTANCE module, UINT textId, UINT captionId, UINT style,
                              const void* parameters) {
    return NlsMessageBoxParamInst(state().currentLanguage, owner, module, textId, captionId, style, parameters);
}

} // extern "C"
