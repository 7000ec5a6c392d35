// Blocks of a module's menus, dialogs and string sets, with the stored translations merged
// in, or marked for what is still untranslated.
#include "langset_internal.h"

namespace langset {
namespace {

// The bytes of a resource and their size; null when the module has none.
const uint8_t* resourceBytes(HINSTANCE module, WORD id, LPCSTR type, size_t& size) {
    HRSRC found = FindResource(module, MAKEINTRESOURCE(id), type);
    if (!found) return nullptr;
    size = SizeofResource(module, found);
    return static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
}

Block resourceBlock(WORD tag, WORD language, HINSTANCE module, WORD id) {
    const WORD instance = FindInstanceIndex(module);
    Block block = newBlock(tag, instance, id, language);
    if (instance == NLS_NO_INSTANCE) return block;
    size_t size = 0;
    if (tag == NLS_TAG_MENU) {
        if (const uint8_t* data = resourceBytes(module, id, RT_MENU, size)) walkMenuTemplate(data, size, block);
    } else if (tag == NLS_TAG_DIALOG) {
        if (const uint8_t* data = resourceBytes(module, id, RT_DIALOG, size)) walkDialogTemplate(data, size, block);
    } else if (const StringSet* set = findStringSet(module, id)) {
        for (const auto& [first, last] : set->intervals) {
            // Counted in 32 bits: an interval ending at 0xFFFF does not wrap.
            for (uint32_t stringId = first; stringId <= last; ++stringId) {
                char text[NLS_TEXT_CHARS] = "";
                if (LoadString(module, stringId, text, sizeof text) <= 0 || !text[0]) continue;
                NlsEntry entry{};
                setEntryTextAnsi(entry, text);
                appendEntry(block, WORD(stringId), 0, entry);
            }
        }
    }
    return block;
}

HGLOBAL built(WORD tag, WORD language, WORD fallback, HINSTANCE module, WORD id) {
    Block block = resourceBlock(tag, language, module, id);
    if (block.header.instance != NLS_NO_INSTANCE) MergeStoredTranslation(language, fallback, block);
    return toHandle(block);
}

HGLOBAL marked(WORD tag, WORD language, HINSTANCE module, WORD id) {
    Block block = resourceBlock(tag, language, module, id);
    if (block.header.instance != NLS_NO_INSTANCE) MarkUntranslated(language, block);
    return toHandle(block);
}

} // namespace

HGLOBAL BuildMenuBlock(WORD language, WORD fallback, HINSTANCE module, WORD menuId) {
    return built(NLS_TAG_MENU, language, fallback, module, menuId);
}
HGLOBAL BuildDialogBlock(WORD language, WORD fallback, HINSTANCE module, WORD dialogId) {
    return built(NLS_TAG_DIALOG, language, fallback, module, dialogId);
}
HGLOBAL BuildStringSetBlock(WORD language, WORD fallback, HINSTANCE module, WORD setId) {
    return built(NLS_TAG_STRINGS, language, fallback, module, setId);
}
HGLOBAL BuildMenuMarkBlock(WORD language, HINSTANCE module, WORD menuId) {
    return marked(NLS_TAG_MENU, language, module, menuId);
}
HGLOBAL BuildDialogMarkBlock(WORD language, HINSTANCE module, WORD dialogId) {
    return marked(NLS_TAG_DIALOG, language, module, dialogId);
}
HGLOBAL BuildStringSetMarkBlock(WORD language, HINSTANCE module, WORD setId) {
    return marked(NLS_TAG_STRINGS, language, module, setId);
}

} // namespace langset
