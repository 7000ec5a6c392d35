// The 16-slot cache of translation blocks. A hit gains 16 points, every lookup wears the
// slots it passes by one, and a miss rebuilds the first weakest slot.
#include "langset_internal.h"

namespace langset {

HGLOBAL GetCachedBlock(WORD tag, WORD language, HINSTANCE module, WORD resourceId) {
    auto& slots = state().cache;
    CacheSlot* weakest = nullptr;
    for (CacheSlot& slot : slots) {
        if (slot.score > 1) --slot.score;
        if (slot.tag == tag && slot.resourceId == resourceId && slot.language == language && slot.module == module) {
            slot.score = WORD(std::min<unsigned>(0xFFFF, slot.score + 16u));
            return slot.block;
        }
        if (!weakest || slot.score < weakest->score) weakest = &slot;
    }
    if (weakest->block) GlobalFree(weakest->block);
    *weakest = CacheSlot{};
    HGLOBAL block = tag == NLS_TAG_MENU     ? BuildMenuBlock(language, NLS_GENERIC_LANGUAGE, module, resourceId)
                    : tag == NLS_TAG_DIALOG ? BuildDialogBlock(language, NLS_GENERIC_LANGUAGE, module, resourceId)
                    : tag == NLS_TAG_STRINGS ? BuildStringSetBlock(language, NLS_GENERIC_LANGUAGE, module, resourceId)
                                             : nullptr;
    if (block) *weakest = CacheSlot{module, tag, resourceId, language, block, 16};
    return block;
}

void dropCached(WORD tag, WORD resourceId, WORD language, HINSTANCE module) {
    for (CacheSlot& slot : state().cache) {
        if (slot.tag == tag && slot.resourceId == resourceId && slot.language == language && slot.module == module) {
            if (slot.block) GlobalFree(slot.block);
            slot = CacheSlot{};
        }
    }
}

void clearCache() {
    for (CacheSlot& slot : state().cache) {
        if (slot.block) GlobalFree(slot.block);
        slot = CacheSlot{};
    }
}

} // namespace langset
