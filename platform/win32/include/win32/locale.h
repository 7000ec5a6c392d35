// NLS: language and locale identifiers, and the locale table's queries.
//
// A LANGID holds the primary language in its low 10 bits and the sub-language in its upper
// 6; an LCID adds a sort identifier above the LANGID. Names are given in English, as an
// English Windows shows them (0x040C is "French (France)"), whatever the user's language.
#pragma once

#include "win32/types.h"

typedef WORD LANGID;
typedef DWORD LCTYPE;
typedef BOOL(CALLBACK* LOCALE_ENUMPROC)(LPSTR localeText);

#define MAKELANGID(primary, sub) ((LANGID)((((WORD)(sub)) << 10) | (WORD)(primary)))
#define PRIMARYLANGID(lang) ((WORD)(lang) & 0x3FF)
#define SUBLANGID(lang) ((WORD)(lang) >> 10)
#define MAKELCID(lang, sort) ((LCID)((((DWORD)((WORD)(sort))) << 16) | (DWORD)((WORD)(lang))))
#define LANGIDFROMLCID(lcid) ((LANGID)(lcid))
#define SORTIDFROMLCID(lcid) ((WORD)((((DWORD)(lcid)) >> 16) & 0xF))

#define SORT_DEFAULT 0x0

#define LANG_NEUTRAL 0x00
#define LANG_ARABIC 0x01
#define LANG_BULGARIAN 0x02
#define LANG_CATALAN 0x03
#define LANG_CHINESE 0x04
#define LANG_CZECH 0x05
#define LANG_DANISH 0x06
#define LANG_GERMAN 0x07
#define LANG_GREEK 0x08
#define LANG_ENGLISH 0x09
#define LANG_SPANISH 0x0A
#define LANG_FINNISH 0x0B
#define LANG_FRENCH 0x0C
#define LANG_HEBREW 0x0D
#define LANG_HUNGARIAN 0x0E
#define LANG_ICELANDIC 0x0F
#define LANG_ITALIAN 0x10
#define LANG_JAPANESE 0x11
#define LANG_KOREAN 0x12
#define LANG_DUTCH 0x13
#define LANG_NORWEGIAN 0x14
#define LANG_POLISH 0x15
#define LANG_PORTUGUESE 0x16
#define LANG_ROMANIAN 0x18
#define LANG_RUSSIAN 0x19
#define LANG_CROATIAN 0x1A
#define LANG_SLOVAK 0x1B
#define LANG_ALBANIAN 0x1C
#define LANG_SWEDISH 0x1D
#define LANG_THAI 0x1E
#define LANG_TURKISH 0x1F
#define LANG_INDONESIAN 0x21
#define LANG_UKRAINIAN 0x22
#define LANG_SLOVENIAN 0x24
#define LANG_ESTONIAN 0x25
#define LANG_LATVIAN 0x26
#define LANG_LITHUANIAN 0x27
#define LANG_BASQUE 0x2D
#define LANG_AFRIKAANS 0x36
#define LANG_FAEROESE 0x38
#define LANG_MALAY 0x3E
#define LANG_SWAHILI 0x41
#define LANG_GALICIAN 0x56

#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_SYS_DEFAULT 0x02
#define SUBLANG_ENGLISH_US 0x01
#define SUBLANG_ENGLISH_UK 0x02
#define SUBLANG_ENGLISH_AUS 0x03
#define SUBLANG_ENGLISH_CAN 0x04
#define SUBLANG_ENGLISH_NZ 0x05
#define SUBLANG_ENGLISH_EIRE 0x06
#define SUBLANG_ENGLISH_SOUTH_AFRICA 0x07
#define SUBLANG_ENGLISH_JAMAICA 0x08
#define SUBLANG_ENGLISH_INDIA 0x10
#define SUBLANG_FRENCH 0x01
#define SUBLANG_FRENCH_BELGIAN 0x02
#define SUBLANG_FRENCH_CANADIAN 0x03
#define SUBLANG_FRENCH_SWISS 0x04
#define SUBLANG_FRENCH_LUXEMBOURG 0x05
#define SUBLANG_FRENCH_MONACO 0x06
#define SUBLANG_GERMAN 0x01
#define SUBLANG_GERMAN_SWISS 0x02
#define SUBLANG_GERMAN_AUSTRIAN 0x03
#define SUBLANG_GERMAN_LUXEMBOURG 0x04
#define SUBLANG_GERMAN_LIECHTENSTEIN 0x05
#define SUBLANG_ITALIAN 0x01
#define SUBLANG_ITALIAN_SWISS 0x02
#define SUBLANG_SPANISH 0x01
#define SUBLANG_SPANISH_MEXICAN 0x02
#define SUBLANG_SPANISH_MODERN 0x03
#define SUBLANG_SPANISH_ARGENTINA 0x0B
#define SUBLANG_DUTCH 0x01
#define SUBLANG_DUTCH_BELGIAN 0x02
#define SUBLANG_PORTUGUESE_BRAZILIAN 0x01
#define SUBLANG_PORTUGUESE 0x02
#define SUBLANG_SWEDISH 0x01
#define SUBLANG_SWEDISH_FINLAND 0x02
#define SUBLANG_NORWEGIAN_BOKMAL 0x01
#define SUBLANG_NORWEGIAN_NYNORSK 0x02

#define LANG_SYSTEM_DEFAULT MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT)
#define LANG_USER_DEFAULT MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT)
#define LOCALE_SYSTEM_DEFAULT MAKELCID(LANG_SYSTEM_DEFAULT, SORT_DEFAULT)
#define LOCALE_USER_DEFAULT MAKELCID(LANG_USER_DEFAULT, SORT_DEFAULT)
#define LOCALE_NEUTRAL MAKELCID(MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), SORT_DEFAULT)

// What GetLocaleInfo answers: the identifier as 4 hex digits ("040c"), the display name
// ("French (France)") and the language's English name ("French").
#define LOCALE_ILANGUAGE 0x00000001
#define LOCALE_SLANGUAGE 0x00000002
#define LOCALE_SENGLANGUAGE 0x00001001
#define LOCALE_NOUSEROVERRIDE 0x80000000
#define LOCALE_USE_CP_ACP 0x40000000

#define LCID_INSTALLED 0x00000001
#define LCID_SUPPORTED 0x00000002

extern "C" {

// `data` receives the text in Windows-1252 and its length with the NUL is returned; with
// `size` 0 nothing is written and the length needed is returned. 0 with
// ERROR_INSUFFICIENT_BUFFER when the text does not fit (nothing written),
// ERROR_INVALID_PARAMETER for an unknown locale, ERROR_INVALID_FLAGS for an unknown type.
// A locale of neutral sub-language stands for the language's default one; the user and
// system default locales (and LOCALE_NEUTRAL) stand for French (France).
int WINAPI GetLocaleInfo(LCID locale, LCTYPE type, LPSTR data, int size);
// Calls `callback` with each locale as 8 upper-case hex digits ("0000040C") in increasing
// order until it answers FALSE. Installed locales are those whose texts Windows-1252
// holds; supported ones are the whole table. 0 as flags enumerates the supported ones.
BOOL WINAPI EnumSystemLocales(LOCALE_ENUMPROC callback, DWORD flags);
// TRUE for a locale of the table (LCID_SUPPORTED) or one of its installed ones
// (LCID_INSTALLED), with the default sort; the default locales are not valid here.
BOOL WINAPI IsValidLocale(LCID locale, DWORD flags);

} // extern "C"
