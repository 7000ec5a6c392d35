// Translated texts: a string that loads resource strings in the current (or a given)
// language through the translation library, and a menu whose items are translated.
#pragma once

#include <afxwin.h>

// The language in which nothing is replaced: texts stay as the resources hold them.
constexpr WORD kGenericLanguage = 1024;

// Texts that replace the parameters $0 to $9 of a translated string.
struct NlsParameters {
    int count = 0;
    LPCTSTR texts[10] = {};
};

class CNlsString {
public:
    CNlsString() = default;
    CNlsString(const CNlsString& other) : m_strTexte(other.m_strTexte) {}
    CNlsString(char ch, int repeat) : m_strTexte(ch, repeat) {}
    CNlsString(LPCTSTR text) : m_strTexte(text ? text : "") {}
    CNlsString(const CString& text) : m_strTexte(text) {}
    CNlsString(LPCTSTR text, int length) : m_strTexte(text, length) {}
    virtual ~CNlsString() = default;

    CNlsString& operator=(char ch);
    CNlsString& operator=(const CNlsString& other);
    CNlsString& operator=(LPCTSTR text);
    CNlsString& operator=(const CString& text);

    // The eight loaders, in this order. Each makes the text what was loaded (at most 255
    // characters) and answers 1 when at least one character came back, else 0.
    virtual int LoadString(UINT id);
    virtual int LoadString(HINSTANCE instance, UINT id);
    virtual int LoadString(UINT id, WORD language);
    virtual int LoadStringInst(WORD language, HINSTANCE instance, UINT id);
    virtual int LoadString(UINT id, const NlsParameters& parameters);
    virtual int LoadString(HINSTANCE instance, UINT id, const NlsParameters& parameters);
    virtual int LoadString(UINT id, WORD language, const NlsParameters& parameters);
    virtual int LoadStringInst(WORD language, HINSTANCE instance, UINT id, const NlsParameters& parameters);

    // Load into a given string, with the same answers as the loaders.
    static int ChargerTexte(UINT id, WORD language, CString& out);
    static int ChargerTexte(UINT id, CString& out);
    static int ChargerTexte(HINSTANCE instance, UINT id, CString& out);
    static int ChargerTexte(UINT id, WORD language, HINSTANCE instance, CString& out);

    operator LPCTSTR() const { return m_strTexte; }
    const CString& GetText() const { return m_strTexte; }

    CString m_strTexte;

private:
    int take(const char* buffer, int length);
};

// The translated text of string `id`, else the resource text itself (the class library's
// own strings have no translation).
CString TexteTraduit(UINT id);

class CNlsMenu {
public:
    explicit CNlsMenu(CMenu* menu) : m_pMenu(menu) {}
    int NlsDefTranslateMenu(UINT id);
    int NlsTranslateMenu(WORD language, UINT id);
    int NlsDefTranslateMenuInst(HINSTANCE instance, UINT id);
    int NlsTranslateMenuInst(HINSTANCE instance, WORD language, UINT id);

    // Translates the menu `handle`, which stays the caller's.
    static int TraduireMenu(HMENU handle, HINSTANCE instance, UINT id);

private:
    HMENU handle() const { return m_pMenu ? m_pMenu->GetSafeHmenu() : NULL; }
    CMenu* m_pMenu;
};
