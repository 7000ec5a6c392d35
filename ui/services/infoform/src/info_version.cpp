// The version reader: the file's information read through the version functions, then the
// fixed part, the translation and the string values turned into texts.
#include "infoform/info_version.h"

#include <cstdio>
#include <cstring>

namespace {

// A 32-bit version half as two 16-bit numbers.
CString versionText(DWORD mostSignificant, DWORD leastSignificant)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", int(HIWORD(mostSignificant)), int(LOWORD(mostSignificant)),
                  int(HIWORD(leastSignificant)), int(LOWORD(leastSignificant)));
    return text;
}

// Seven words, each present or empty, always separated by their spaces.
CString flagsText(DWORD flags)
{
    auto word = [flags](DWORD bit, const char* name) { return (flags & bit) != 0 ? name : ""; };
    CString text;
    text.Format("%s %s %s %s %s %s %s", word(VS_FF_DEBUG, "Debug"), word(VS_FF_PRERELEASE, "PreRel"),
                word(VS_FF_PATCHED, "Patched"), word(VS_FF_PRIVATEBUILD, "Private"), word(VS_FF_INFOINFERRED, "Info"),
                word(VS_FF_SPECIALBUILD, "Special"), (flags & ~DWORD(0xFF)) != 0 ? "Unknown" : "");
    return text;
}

const char* systemText(DWORD os)
{
    switch (os) {
    case 0x00010001: return "DOS-Win16";
    case 0x00010004: return "DOS-Win32";
    case 0x00020002: return "OS/2-16 PM-16";
    case 0x00030003: return "OS/2-32 PM-32";
    case 0x00040004: return "NT-Win32";
    default: return "Unknown";
    }
}

const char* typeText(DWORD type)
{
    switch (type) {
    case 1: return "App";
    case 2: return "DLL";
    case 3: return "Driver";
    case 4: return "Font";
    case 5: return "VxD";
    case 7: return "Lib";
    default: return "Unknown";
    }
}

const DWORD driverType = 3;
const DWORD fontType = 4;

// The subtype's text; for a font of a subtype without a name, none (the text stays empty).
const char* subtypeText(DWORD type, DWORD subtype)
{
    static const char* const drivers[] = {"Printer drv", "Keyboard drv", "Language drv", "Display drv", "Mouse drv",
                                          "Network drv", "System drv", "Installable", "Sound drv", "Comm drv"};
    static const char* const fonts[] = {"Raster font", "Vector font", "TrueType font"};
    if (type == driverType) return subtype >= 1 && subtype <= 10 ? drivers[subtype - 1] : "Unknown";
    if (type == fontType) return subtype >= 1 && subtype <= 3 ? fonts[subtype - 1] : nullptr;
    return " ";
}

const char* const stringKeys[] = {"CompanyName",    "FileDescription", "FileVersion", "InternalName",
                                  "LegalCopyright", "LegalTrademarks", "ProductName", "ProductVersion"};

// The string values under one language and code page; FALSE when "CompanyName" is not
// there, in which case nothing is added.
BOOL readStrings(const void* block, const char* prefix, CStringArray& values)
{
    for (const char* key : stringKeys) {
        const CString path = CString(prefix) + key;
        LPVOID value = nullptr;
        UINT length = 0;
        const BOOL found = VerQueryValue(block, path, &value, &length);
        if (!found && key == stringKeys[0]) return FALSE;
        if (found && length != 0) values.Add(static_cast<LPCSTR>(value));
    }
    return TRUE;
}

} // namespace

CInfoVersion::CInfoVersion() = default;

CInfoVersion::CInfoVersion(LPCTSTR lpszFichier) : m_strFichier(lpszFichier) {}

CInfoVersion::~CInfoVersion() = default;

BOOL CInfoVersion::SetFichier(LPCTSTR lpszFichier)
{
    m_strFichier = lpszFichier;
    m_bLu = FALSE;
    return TRUE;
}

void CInfoVersion::vide()
{
    m_strVersionFichier.Empty();
    m_strVersionProduit.Empty();
    m_strAttributs.Empty();
    m_strType.Empty();
    m_strSousType.Empty();
    m_strLangue.Empty();
    m_strSysteme.Empty();
    m_valeurs.RemoveAll();
}

BOOL CInfoVersion::Lit()
{
    vide();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(m_strFichier, &handle);
    if (size == 0) return FALSE;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) return FALSE;
    if (void* block = GlobalLock(memory)) {
        if (GetFileVersionInfo(m_strFichier, handle, size, block)) Analyse(block);
        GlobalUnlock(memory);
    }
    GlobalFree(memory);
    return TRUE;
}

void CInfoVersion::Analyse(const void* pBlock)
{
    vide();
    LPVOID value = nullptr;
    UINT length = 0;
    // The fixed part is asked of the query rather than taken at an offset: where it lies
    // depends on the block's layout.
    if (VerQueryValue(pBlock, "\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        VS_FIXEDFILEINFO fixed;
        memcpy(&fixed, value, sizeof fixed);
        m_strVersionFichier = versionText(fixed.dwFileVersionMS, fixed.dwFileVersionLS);
        m_strVersionProduit = versionText(fixed.dwProductVersionMS, fixed.dwProductVersionLS);
        m_strAttributs = flagsText(fixed.dwFileFlags);
        m_strSysteme = systemText(fixed.dwFileOS);
        m_strType = typeText(fixed.dwFileType);
        if (const char* subtype = subtypeText(fixed.dwFileType, fixed.dwFileSubtype)) m_strSousType = subtype;
    }
    if (VerQueryValue(pBlock, "\\VarFileInfo\\Translation", &value, &length) && length >= sizeof(WORD)) {
        WORD language;
        memcpy(&language, value, sizeof language);
        char name[256] = {};
        VerLanguageName(language, name, sizeof name);
        m_strLangue = name;
    }
    if (!readStrings(pBlock, "\\StringFileInfo\\040904E4\\", m_valeurs))
        readStrings(pBlock, "\\StringFileInfo\\04090000\\", m_valeurs);
}

void CInfoVersion::litSiBesoin()
{
    if (m_bLu) return;
    Lit();
    m_bLu = TRUE;
}

void CInfoVersion::GetVersionFichier(CString& rTexte)
{
    litSiBesoin();
    rTexte = m_strVersionFichier;
}

void CInfoVersion::GetVersionProduit(CString& rTexte)
{
    litSiBesoin();
    rTexte = m_strVersionProduit;
}

void CInfoVersion::GetAttributs(CString& rTexte)
{
    litSiBesoin();
    rTexte = m_strAttributs;
}

void CInfoVersion::GetType(CString& rTexte)
{
    litSiBesoin();
    rTexte = m_strType;
}

void CInfoVersion::GetSysteme(CString& rTexte)
{
    litSiBesoin();
    rTexte = m_strSysteme;
}

void CInfoVersion::GetSousType(CString& rTexte)
{
    litSiBesoin();
    rTexte = m_strSousType;
}

void CInfoVersion::GetLangue(CString& rTexte)
{
    litSiBesoin();
    rTexte = m_strLangue;
}

void CInfoVersion::GetValeur(int nPosition, CString& rTexte)
{
    litSiBesoin();
    rTexte = nPosition >= 0 && nPosition < m_valeurs.GetSize() ? m_valeurs[nPosition] : CString();
}
