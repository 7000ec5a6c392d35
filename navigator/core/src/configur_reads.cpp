// The values the settings read from their file on demand: cached texts and integers, the
// grid icon size, and the comma-separated lists of markets and brands.
#include "cnavi/configur.h"

#include "cnavi/mm_base.h"
#include "cnavi/nav_utils.h"

namespace cnavi {

void SplitSettingsList(const CString& text, CStringArray& elements)
{
    cnavi::TokenCursor cursor(text);
    while (!cursor.AtEnd()) {
        CString element;
        if (!cursor.Next(element, ',')) continue;
        cnavi::TrimBlanks(element);
        if (!element.IsEmpty()) elements.Add(element);
    }
}

} // namespace cnavi

namespace {

using cnavi::SplitSettingsList;

CString readText(LPCSTR file, LPCSTR section, LPCSTR key, LPCSTR defaultText)
{
    CString value;
    cnavi::IniGetString(file, value, section, key, defaultText);
    return value;
}

} // namespace

const CString& CConfigur::GetTask()
{
    if (m_strTask.IsEmpty()) m_strTask = readText(m_strIniFile, "PARAM", "TASK", "CNAVI");
    return m_strTask;
}

const CString& CConfigur::cachedPath(CString& cache, LPCSTR key)
{
    if (cache.IsEmpty()) cache = readText(m_strIniFile, "PATH", key, "");
    return cache;
}

const CString& CConfigur::GetPathBmp() { return cachedPath(m_strPathBmp, "BMP"); }
const CString& CConfigur::GetPathDxf() { return cachedPath(m_strPathDxf, "DXF"); }
const CString& CConfigur::GetPathWmf() { return cachedPath(m_strPathWmf, "WMF"); }
const CString& CConfigur::GetPathPdf() { return cachedPath(m_strPathPdf, "PDF"); }

CString CConfigur::GetLogoPath()
{
    return GetPathBmp() + readText(m_strIniFile, "PARAM", "LOGO", "");
}

int CConfigur::cachedParam(int& cache, LPCSTR key)
{
    if (cache == -1) cache = cnavi::IniGetInt(m_strIniFile, "PARAM", key, 0);
    return cache;
}

int CConfigur::IsVisuPriceSearch() const { return cnavi::IniGetInt(m_strIniFile, "PARAM", "VISU_PRICE_SEARCH", 0); }
int CConfigur::IsVisuDelaySearch() const { return cnavi::IniGetInt(m_strIniFile, "PARAM", "VISU_DELAY_SEARCH", 0); }

BYTE CConfigur::GetGridIconSize()
{
    if (m_nGridIconSize == -1) m_nGridIconSize = BYTE(cnavi::IniGetInt(m_strIniFile, "GRID_ICON", "SIZE", 140));
    return BYTE(m_nGridIconSize);
}

// ---- Markets ----

namespace {

// BASES/CODES: each element cut to its first two characters and upper-cased.
void readMarketCodes(LPCSTR file, CStringArray& codes)
{
    CStringArray elements;
    SplitSettingsList(readText(file, "BASES", "CODES", "DE,CI"), elements);
    codes.RemoveAll();
    for (int i = 0; i < elements.GetSize(); ++i) {
        CString code = elements[i].Left(2);
        code.MakeUpper();
        codes.Add(code);
    }
}

CString basesFolder(LPCSTR file)
{
    CString folder = readText(file, "PATH", "BASES", "BASES");
    if (folder.IsEmpty() || (folder.Right(1) != "\\" && folder.Right(1) != "/")) folder += "\\";
    return folder;
}

} // namespace

bool CConfigur::openBase(const CString& folder, const CString& code, const CString& filter, BOOL visibleKind,
                         int keyNumber)
{
    CMMBase* base = new CMMBase;
    base->SetKeyNumber(keyNumber);
    m_arrBases.Add(base);
    return base->Open(folder + code, code, filter.IsEmpty() ? nullptr : LPCSTR(filter), visibleKind ? 1 : 0) != 0;
}

int CConfigur::LoadBases()
{
    const CString folder = basesFolder(m_strIniFile);
    readMarketCodes(m_strIniFile, m_arrMarketCodes);
    for (int i = 0; i < m_arrMarketCodes.GetSize(); ++i) {
        const CString& code = m_arrMarketCodes[i];
        const CString filter = readText(m_strIniFile, "BASES", "FILTRE_" + code, "");
        CString kind = readText(m_strIniFile, "BASES", "TYPEFILTRE_" + code, "");
        kind.MakeUpper();
        // Without a filter a market opens whole, in the visible kind, whatever its TYPEFILTRE_.
        const BOOL visible = filter.IsEmpty() || kind != "INVISIBLE";
        if (!openBase(folder, code, filter, visible, i + 1)) return -1;
    }
    loadMarks("HIDEMODEL", &CMMBase::LoadHiddenModels);
    loadMarks("NEWS", &CMMBase::LoadNews);
    return 1;
}

void CConfigur::loadMarks(LPCSTR section, int (CMMBase::*load)(LPCSTR, LPCSTR))
{
    CStringArray codes;
    SplitSettingsList(readText(m_strIniFile, section, "CODES", ""), codes);
    for (int c = 0; c < codes.GetSize(); ++c)
        for (int i = 0; i < m_arrBases.GetSize(); ++i) {
            auto* base = static_cast<CMMBase*>(m_arrBases[i]);
            if (base->GetCode() == codes[c]) (base->*load)(m_strIniFile, readText(m_strIniFile, section, codes[c], ""));
        }
}

int CConfigur::LoadBase(LPCSTR code)
{
    CString wanted = code != nullptr ? code : "";
    wanted.MakeUpper();
    const CString folder = basesFolder(m_strIniFile);
    CStringArray listed;
    readMarketCodes(m_strIniFile, listed);
    for (int i = 0; i < listed.GetSize(); ++i) {
        if (listed[i] != wanted) continue;
        m_arrMarketCodes.Add(listed[i]);
        if (!openBase(folder, listed[i], CString(), TRUE, i + 1)) return -1;
    }
    return 1;
}

void CConfigur::deleteBases()
{
    for (int i = 0; i < m_arrBases.GetSize(); ++i) delete static_cast<CMMBase*>(m_arrBases[i]);
    m_arrBases.RemoveAll();
}

int CConfigur::CloseBases()
{
    int result = 1;
    for (int i = 0; i < m_arrBases.GetSize(); ++i)
        if (!static_cast<CMMBase*>(m_arrBases[i])->Close()) result = 0;
    deleteBases();
    m_arrMarketCodes.RemoveAll();
    return result;
}

CStringArray& CConfigur::GetBaseNames()
{
    if (m_arrMarketNames.GetSize() == 0)
        for (int i = 0; i < m_arrMarketCodes.GetSize(); ++i)
            m_arrMarketNames.Add(readText(m_strIniFile, "BASES", m_arrMarketCodes[i], ""));
    return m_arrMarketNames;
}

int32_t CConfigur::GetBaseHandle(LPCSTR code) const
{
    for (int i = 0; i < m_arrMarketCodes.GetSize() && i < m_arrBases.GetSize(); ++i)
        if (m_arrMarketCodes[i] == code) return static_cast<CMMBase*>(m_arrBases[i])->GetHandle();
    return 0;
}

// ---- Brands ----

CStringArray& CConfigur::GetBrandCodes()
{
    if (m_arrBrandCodes.GetSize() == 0) {
        CStringArray elements;
        SplitSettingsList(readText(m_strIniFile, "BRANDS", "CODES", "KX,KY"), elements);
        // Cut to two characters; brand codes keep their case.
        for (int i = 0; i < elements.GetSize(); ++i) m_arrBrandCodes.Add(elements[i].Left(2));
    }
    return m_arrBrandCodes;
}

CStringArray& CConfigur::GetBrandNames()
{
    if (m_arrBrandNames.GetSize() == 0) {
        const CStringArray& codes = GetBrandCodes();
        for (int i = 0; i < codes.GetSize(); ++i) m_arrBrandNames.Add(readText(m_strIniFile, "BRANDS", codes[i], ""));
    }
    return m_arrBrandNames;
}

CStringArray& CConfigur::GetEanPrefixes()
{
    if (m_arrEanPrefixes.GetSize() == 0) {
        const CStringArray& codes = GetBrandCodes();
        for (int i = 0; i < codes.GetSize(); ++i)
            m_arrEanPrefixes.Add(readText(m_strIniFile, "BRANDS", "DEBEAN" + codes[i], "2071830"));
    }
    return m_arrEanPrefixes;
}

CString CConfigur::GetDebEan(int index)
{
    const CStringArray& prefixes = GetEanPrefixes();
    return index >= 0 && index < prefixes.GetSize() ? prefixes[index] : CString();
}
