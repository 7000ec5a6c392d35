// Langset's state and internal operations, shared by its source files.
#pragma once

#include <langset/langset.h>

#include "block_index.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace langset {

// A block while it is being built or read: the header and its entries.
struct Block {
    NlsBlockHeader header{};
    std::vector<NlsEntry> entries;
};

struct ResourceRef {
    HINSTANCE module;
    WORD id;
};

struct StringSet {
    HINSTANCE module;
    WORD id;
    std::vector<std::pair<WORD, WORD>> intervals;  // closed, first to last
};

struct CacheSlot {
    HINSTANCE module = nullptr;
    WORD tag = 0;  // 0: empty
    WORD resourceId = 0;
    WORD language = 0;
    HGLOBAL block = nullptr;
    WORD score = 0;
};

struct State {
    WORD currentLanguage = NLS_GENERIC_LANGUAGE;
    WORD genericLanguage = 0;
    bool languageChosen = false;
    std::string path;  // lower-cased
    std::vector<HINSTANCE> instances;
    HINSTANCE defaultInstance = nullptr;
    std::vector<ResourceRef> dialogs;
    std::vector<ResourceRef> menus;
    std::vector<StringSet> stringSets;
    BlockIndex index;  // grows with the file: no block is left out
    std::array<CacheSlot, 16> cache{};
};

State& state();
// Langset's own module, the first registered: its resources hold the library's dialogs.
inline HINSTANCE ownInstance() { return state().instances[0]; }

// Limits of the catalogue.
constexpr size_t maxDialogs = 256;
constexpr size_t maxMenus = 32;
constexpr size_t maxStringSets = 32;
constexpr size_t maxIntervals = 16;

// Text helpers: UTF-16 entry texts and Windows-1252 texts, both cut to 255 characters.
void setEntryText(NlsEntry& entry, const char16_t* text, size_t length);
void setEntryTextAnsi(NlsEntry& entry, const char* text);
size_t entryTextLength(const NlsEntry& entry);
std::string ansiOf(const NlsEntry& entry);
// Copies `text` into `buffer` cut to `size` - 1 characters with a NUL; nothing for size 0.
int copyCut(const std::string& text, char* buffer, int size);
void showError(const char* text);
std::string lowerCased(const char* text);
// `path` with the extension of its last name replaced by `extension` (or added).
std::string withExtension(const std::string& path, const char* extension);
std::string defaultAlsPath();

// Blocks in movable global memory, owned by whoever receives the handle.
Block newBlock(WORD tag, WORD instance, WORD resourceId, WORD language);
void appendEntry(Block& block, WORD id, WORD level, const NlsEntry& text);
HGLOBAL toHandle(const Block& block);
bool fromHandle(HGLOBAL handle, Block& block);

// A block handle locked for reading in place while the object lives; `count` is held to
// what the memory holds.
class LockedBlock {
public:
    explicit LockedBlock(HGLOBAL handle);
    // A block of the cache: made here, its count matches its memory.
    static LockedBlock ofCache(HGLOBAL handle);
    ~LockedBlock();
    LockedBlock(LockedBlock&& other) noexcept;
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    bool ok() const { return header != nullptr; }
    const NlsEntry* find(WORD id) const;
    const NlsEntry* find(WORD id, WORD level) const;
    HGLOBAL handle = nullptr;
    const NlsBlockHeader* header = nullptr;
    const NlsEntry* entries = nullptr;
    size_t count = 0;

private:
    LockedBlock() = default;
};

// The entry's text in Windows-1252 into `buffer`, cut to `size` - 1 characters; its length.
int copyAnsi(const NlsEntry& entry, char* buffer, int size);

// Instances and catalogue.
WORD FindInstanceIndex(HINSTANCE module);
HINSTANCE instanceAt(WORD index);  // null when none is registered there
bool readCatalogue();
const StringSet* findStringSet(HINSTANCE module, WORD setId);
const StringSet* stringSetHolding(HINSTANCE module, WORD stringId);
bool isUntranslated(WORD language);

// The language file.
HGLOBAL ReadLanguageList();
int IndexLanguageFile();
int StoreBlock(HGLOBAL block);
int RebuildLanguageFile();
int MergeStoredTranslation(WORD language, WORD fallback, Block& block);
int MarkUntranslated(WORD language, Block& block);

// Blocks of resources.
HGLOBAL BuildMenuBlock(WORD language, WORD fallback, HINSTANCE module, WORD menuId);
HGLOBAL BuildDialogBlock(WORD language, WORD fallback, HINSTANCE module, WORD dialogId);
HGLOBAL BuildStringSetBlock(WORD language, WORD fallback, HINSTANCE module, WORD setId);
HGLOBAL BuildMenuMarkBlock(WORD language, HINSTANCE module, WORD menuId);
HGLOBAL BuildDialogMarkBlock(WORD language, HINSTANCE module, WORD dialogId);
HGLOBAL BuildStringSetMarkBlock(WORD language, HINSTANCE module, WORD setId);
// The entries of a resource's template, read within `size` bytes (the walks alone).
void walkMenuTemplate(const uint8_t* data, size_t size, Block& block);
void walkDialogTemplate(const uint8_t* data, size_t size, Block& block);
void walkCatalogue(HINSTANCE module, const uint8_t* data, size_t size, bool& limitHit);

// Text exchange with a ".tlt" file (the file dialog is the caller's). An export writes
// the file only; an import stores every catalogued resource's block.
int ExportImportAll(bool exporting, WORD reference, WORD language, const char* path);
int ExportImportUntranslated(bool exporting, WORD reference, WORD language, const char* path);

// The dialogs.
INT_PTR CALLBACK TranslationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WORD FindFreeUserLanguage(WORD language);

// The cache.
HGLOBAL GetCachedBlock(WORD tag, WORD language, HINSTANCE module, WORD resourceId);
void dropCached(WORD tag, WORD resourceId, WORD language, HINSTANCE module);
void clearCache();

} // namespace langset
