// Translated strings and menus: thin calls into the translation library, which falls back
// to the resource texts when it has no translation.
#include <cstdint>
#include <cstring>
#include <vector>

#include <langset/langset.h>

#include "framework/nls_string.h"

namespace {

constexpr int kBufferSize = 256;

// The translation library's parameter block: a 16-bit count, then the text addresses.
std::vector<uint8_t> parameterBlock(const NlsParameters& parameters) {
    uint16_t count = uint16_t(parameters.count < 0 ? 0 : parameters.count > 10 ? 10 : parameters.count);
    std::vector<uint8_t> block(sizeof count + count * sizeof(LPCTSTR));
    std::memcpy(block.data(), &count, sizeof count);
    for (uint16_t i = 0; i < count; ++i)
        std::memcpy(block.data() + sizeof count + i * sizeof(LPCTSTR), &parameters.texts[i], sizeof(LPCTSTR));
    return block;
}

int result(CString& out, const char* buffer, int length) {
    out = length > 0 ? CString(buffer, length) : CString();
    return length > 0 ? 1 : 0;
}

}  // namespace

CNlsString& CNlsString::operator=(char ch) { m_strTexte = ch; return *this; }
CNlsString& CNlsString::operator=(const CNlsString& other) { m_strTexte = other.m_strTexte; return *this; }
CNlsString& CNlsString::operator=(LPCTSTR text) { m_strTexte = text ? text : ""; return *this; }
CNlsString& CNlsString::operator=(const CString& text) { m_strTexte = text; return *this; }

CString TexteTraduit(UINT id) {
    CNlsString traduit;
    if (traduit.LoadString(id)) return traduit.GetText();
    CString texte;
    texte.LoadString(id);
    return texte;
}

int CNlsString::take(const char* buffer, int length) { return result(m_strTexte, buffer, length); }

int CNlsString::LoadString(UINT id) {
    char buffer[kBufferSize] = "";
    return take(buffer, NlsDefLoadTranslatedString(id, buffer, kBufferSize));
}

int CNlsString::LoadString(HINSTANCE instance, UINT id) {
    char buffer[kBufferSize] = "";
    return take(buffer, NlsDefLoadTranslatedStringInst(instance, id, buffer, kBufferSize));
}

int CNlsString::LoadString(UINT id, WORD language) {
    char buffer[kBufferSize] = "";
    return take(buffer, NlsLoadTranslatedString(language, id, buffer, kBufferSize));
}

int CNlsString::LoadStringInst(WORD language, HINSTANCE instance, UINT id) {
    char buffer[kBufferSize] = "";
    return take(buffer, NlsLoadTranslatedStringInst(language, instance, id, buffer, kBufferSize));
}

int CNlsString::LoadString(UINT id, const NlsParameters& parameters) {
    char buffer[kBufferSize] = "";
    std::vector<uint8_t> block = parameterBlock(parameters);
    return take(buffer, NlsDefLoadTranslatedStringParam(id, buffer, kBufferSize, block.data()));
}

int CNlsString::LoadString(HINSTANCE instance, UINT id, const NlsParameters& parameters) {
    char buffer[kBufferSize] = "";
    std::vector<uint8_t> block = parameterBlock(parameters);
    return take(buffer, NlsDefLoadTranslatedStringParamInst(instance, id, buffer, kBufferSize, block.data()));
}

int CNlsString::LoadString(UINT id, WORD language, const NlsParameters& parameters) {
    char buffer[kBufferSize] = "";
    std::vector<uint8_t> block = parameterBlock(parameters);
    return take(buffer, NlsLoadTranslatedStringParam(language, id, buffer, kBufferSize, block.data()));
}

int CNlsString::LoadStringInst(WORD language, HINSTANCE instance, UINT id, const NlsParameters& parameters) {
    char buffer[kBufferSize] = "";
    std::vector<uint8_t> block = parameterBlock(parameters);
    return take(buffer, NlsLoadTranslatedStringParamInst(language, instance, id, buffer, kBufferSize, block.data()));
}

int CNlsString::ChargerTexte(UINT id, WORD language, CString& out) {
    char buffer[kBufferSize] = "";
    return result(out, buffer, NlsLoadTranslatedString(language, id, buffer, kBufferSize));
}

int CNlsString::ChargerTexte(UINT id, CString& out) {
    char buffer[kBufferSize] = "";
    return result(out, buffer, NlsDefLoadTranslatedString(id, buffer, kBufferSize));
}

int CNlsString::ChargerTexte(HINSTANCE instance, UINT id, CString& out) {
    char buffer[kBufferSize] = "";
    return result(out, buffer, NlsDefLoadTranslatedStringInst(instance, id, buffer, kBufferSize));
}

int CNlsString::ChargerTexte(UINT id, WORD language, HINSTANCE instance, CString& out) {
    char buffer[kBufferSize] = "";
    return result(out, buffer, NlsLoadTranslatedStringInst(language, instance, id, buffer, kBufferSize));
}

int CNlsMenu::NlsDefTranslateMenu(UINT id) { return ::NlsDefTranslateMenu(id, handle()); }
int CNlsMenu::NlsTranslateMenu(WORD language, UINT id) { return ::NlsTranslateMenu(language, id, handle()); }
int CNlsMenu::TraduireMenu(HMENU handle, HINSTANCE instance, UINT id) {
    CMenu menu;
    if (!menu.Attach(handle)) return 0;
    int traduit = CNlsMenu(&menu).NlsDefTranslateMenuInst(instance, id);
    menu.Detach();
    return traduit;
}

int CNlsMenu::NlsDefTranslateMenuInst(HINSTANCE instance, UINT id) {
    return ::NlsDefTranslateMenuInst(instance, id, handle());
}
int CNlsMenu::NlsTranslateMenuInst(HINSTANCE instance, WORD language, UINT id) {
    return ::NlsTranslateMenuInst(language, instance, id, handle());
}
