// Langset: run-time translation of the menus, dialogs, captions and strings of the modules
// that register with it, from one language file (".als"). Plain C exports.
//
// Language arguments are 16-bit language identifiers in 32-bit words; 1024 is the generic
// language, the one the modules' resources are written in, and is never translated.
#pragma once

#include <windows.h>

#define NLS_GENERIC_LANGUAGE 1024

#define NLS_TAG_LANGUAGES 0x7B01
#define NLS_TAG_MENU 0x7B02
#define NLS_TAG_DIALOG 0x7B03
#define NLS_TAG_STRINGS 0x7B04

#define NLS_NO_INSTANCE 0xFFFF
#define NLS_MAX_INSTANCES 8
#define NLS_MAX_LANGUAGES 9
#define NLS_TEXT_CHARS 256

#pragma pack(push, 2)
// The header of a translation block, in memory exactly as in the language file (14 bytes).
typedef struct NlsBlockHeader {
    WORD tag;
    WORD instance;    // position of the module among the registered ones
    WORD resourceId;  // menu, dialog or string-set id; 0 for the language list
    WORD language;    // 0 for the language list
    WORD count;       // entries that follow the header
    DWORD length;     // bytes the entries take in the file, set when the block is written
} NlsBlockHeader;

// One entry of a block: a fixed size, so that an entry is found by its position.
typedef struct NlsEntry {
    WORD id;
    WORD level;
    WCHAR text[NLS_TEXT_CHARS];  // zero-terminated: at most 255 characters
} NlsEntry;
#pragma pack(pop)

static_assert(sizeof(NlsBlockHeader) == 14, "the file's block header");

extern "C" {

// Settings, registered modules and enabling.
BUSPLAN_EXPORT int NlsSetAlsFileName(LPCSTR path);
BUSPLAN_EXPORT int NlsAddResourceInstance(HINSTANCE module);
BUSPLAN_EXPORT int NlsSetDefaultResourceInstance(HINSTANCE module);
BUSPLAN_EXPORT HINSTANCE NlsGetDefaultResourceInstance(void);
BUSPLAN_EXPORT WORD NlsEnableTranslation(void);

// Languages.
BUSPLAN_EXPORT int NlsGetLanguage(DWORD language, LPDWORD inOut, LPSTR name, int size);
BUSPLAN_EXPORT WORD NlsGetDefaultLanguage(void);
BUSPLAN_EXPORT int NlsSetDefaultLanguage(DWORD language);
BUSPLAN_EXPORT int NlsSetGenericLanguage(DWORD language);
BUSPLAN_EXPORT int NlsAddLanguage(LPCSTR path, DWORD language);
BUSPLAN_EXPORT int NlsRemoveLanguage(LPCSTR path, DWORD language);
BUSPLAN_EXPORT int NlsScanForTranslation(LPCSTR commandLine, LPDWORD language);

// Translating menus, dialogs and strings: full forms, then the short forms.
BUSPLAN_EXPORT int NlsTranslateMenuInst(DWORD language, HINSTANCE module, UINT menuId, HMENU menu);
BUSPLAN_EXPORT int NlsTranslateDialogInst(DWORD language, HINSTANCE module, UINT dialogId, HWND dialog);
BUSPLAN_EXPORT int NlsLoadTranslatedDialogTitleInst(DWORD language, HINSTANCE module, UINT dialogId, LPSTR buffer, int size);
BUSPLAN_EXPORT int NlsLoadTranslatedStringInst(DWORD language, HINSTANCE module, UINT stringId, LPSTR buffer, int size);
BUSPLAN_EXPORT int NlsLoadTranslatedStringParamInst(DWORD language, HINSTANCE module, UINT stringId, LPSTR buffer,
                                                    int size, const void* parameters);
BUSPLAN_EXPORT int NlsMessageBoxParamInst(DWORD language, HWND owner, HINSTANCE module, UINT textId, UINT captionId,
                                          UINT style, const void* parameters);

BUSPLAN_EXPORT int NlsTranslateMenu(DWORD language, UINT menuId, HMENU menu);
BUSPLAN_EXPORT int NlsDefTranslateMenu(UINT menuId, HMENU menu);
BUSPLAN_EXPORT int NlsDefTranslateMenuInst(HINSTANCE module, UINT menuId, HMENU menu);
BUSPLAN_EXPORT int NlsTranslateDialog(DWORD language, UINT dialogId, HWND dialog);
BUSPLAN_EXPORT int NlsDefTranslateDialog(UINT dialogId, HWND dialog);
BUSPLAN_EXPORT int NlsDefTranslateDialogInst(HINSTANCE module, UINT dialogId, HWND dialog);
BUSPLAN_EXPORT int NlsLoadTranslatedDialogTitle(DWORD language, UINT dialogId, LPSTR buffer, int size);
BUSPLAN_EXPORT int NlsLoadTranslatedString(DWORD language, UINT stringId, LPSTR buffer, int size);
BUSPLAN_EXPORT int NlsDefLoadTranslatedString(UINT stringId, LPSTR buffer, int size);
BUSPLAN_EXPORT int NlsDefLoadTranslatedStringInst(HINSTANCE module, UINT stringId, LPSTR buffer, int size);
BUSPLAN_EXPORT int NlsLoadTranslatedStringParam(DWORD language, UINT stringId, LPSTR buffer, int size,
                                                const void* parameters);
BUSPLAN_EXPORT int NlsDefLoadTranslatedStringParam(UINT stringId, LPSTR buffer, int size, const void* parameters);
BUSPLAN_EXPORT int NlsDefLoadTranslatedStringParamInst(HINSTANCE module, UINT stringId, LPSTR buffer, int size,
                                                       const void* parameters);
BUSPLAN_EXPORT int NlsMessageBoxParam(DWORD language, HWND owner, UINT textId, UINT captionId, UINT style,
                                      const void* parameters);
BUSPLAN_EXPORT int NlsDefMessageBoxParam(HWND owner, UINT textId, UINT captionId, UINT style, const void* parameters);
BUSPLAN_EXPORT int NlsDefMessageBoxParamInst(HWND owner, HINSTANCE module, UINT textId, UINT captionId, UINT style,
                                             const void* parameters);

// The translation dialogs. Their parameter block travels in memory only.
typedef struct NlsTranslateParams {
    WORD language;  // the reference language
    DWORD options;  // NLS_OPTION_...
    WORD override;  // not 0: "Nouvelle traduction" opens even when the list is full
} NlsTranslateParams;

#define NLS_OPTION_PRIMARY_ONLY 1
#define NLS_OPTION_SYSTEM_ONLY 2
#define NLS_OPTION_EXCHANGE_ALL 4
#define NLS_OPTION_MODULE 8

BUSPLAN_EXPORT int NlsTranslateApplicationEx(DWORD language, HWND parent, DWORD options);
BUSPLAN_EXPORT int NlsTranslateApplication(DWORD language, HWND parent);
BUSPLAN_EXPORT int NlsDefTranslateApplicationEx(HWND parent, DWORD options);
BUSPLAN_EXPORT int NlsDefTranslateApplication(HWND parent);
BUSPLAN_EXPORT int NlsTranslateModule(LPCSTR path, HINSTANCE module);
BUSPLAN_EXPORT INT_PTR CALLBACK NlsTranslateLanguageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BUSPLAN_EXPORT INT_PTR CALLBACK NlsTranslateLanguageDlgProcEx(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BUSPLAN_EXPORT INT_PTR CALLBACK NlsTranslateTestDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Escapes: bell, backspace, tab, line feed, vertical tab, form feed, carriage return and
// backslash are written as a backslash and a, b, t, n, v, f, r or a backslash. `out`
// holds twice the text's length plus one for the escaped form; the plain form is never
// longer than the escaped one. Both return `out`; a null text gives an empty one.
BUSPLAN_EXPORT char* strAsciiToEscape(char* out, const char* text);
BUSPLAN_EXPORT char* strEscapeToAscii(char* out, const char* text);

} // extern "C"
#include <langset/gauge.h>
