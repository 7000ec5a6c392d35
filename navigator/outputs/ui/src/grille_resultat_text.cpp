// The result grid's text files: an import of part numbers (one a line, or one field of each
// line) and the tab-separated export other programs read (Windows-1252, CR LF lines).
#include "cnavi/grille_resultat.h"

#include <cstdio>
#include <map>
#include <string>

#include "cnavi/column_choice_dialog.h"
#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "cnavi/pbar_dlg.h"
#include "cnavi/program_start.h"
#include "cnavi/result_catalogue.h"
#include "cnavi/small_dialogs.h"
#include "cnavi/result_prices.h"
#include "navres_resultgrid_ids.h"

namespace cnavi {

namespace {

constexpr const char* kFieldSeparators = "@;\t\n\r";
constexpr const char* kLineSeparators = "@;\t";

// The part number a line of an imported file gives from field `field` (1-based); empty when
// it gives none.
CString importedPartNumber(const CString& line, int field)
{
    CString rest = line, token;
    bool reached = true;
    for (int f = 1; f <= field; ++f) {
        if (ExtractTokenAny(rest, token, kFieldSeparators)) continue;
        // No separator left: the rest is the line's last field.
        if (f == field) {
            token = rest;
        } else {
            token.Empty();
            reached = false;
        }
        break;
    }
    if (!reached) token.Empty();
    TrimBlanks(token);
    if (!token.IsEmpty()) return token;
    CString whole = line;
    TrimBlanks(whole);
    if (whole.FindOneOf(kLineSeparators) >= 0) return CString();
    return whole;
}

} // namespace

CResult* CGrilleResultat::CreateResultFromReference(int quantity, const char* partNumber)
{
    if (m_pBrandCodes == nullptr || m_pGestResult == nullptr || partNumber == nullptr) return nullptr;
    CatxRefSearchRecord record{};
    int brand;
    {
        CTaskCATX task;
        openTask(task);
        brand = FindReferenceInBrands(*m_pBrandCodes, partNumber, "*", record);
        task.Close();
    }
    if (brand < 0) return nullptr;
    CString reference = partNumber, code = (*m_pBrandCodes)[brand];
    CResult* result = m_pGestResult->CreateFromReference(quantity, reference, code);
    if (result == nullptr) return nullptr;
    ULONG_PTR attributes = 0;
    DWORD count = 0;
    if (m_pSettings->GetUseStandard()) m_pSettings->GetStdAttr(attributes, count);
    m_pGestResult->UpdateResult(result, reinterpret_cast<CatxStdAttrEntry*>(attributes), int(count), nullptr);
    return result;
}

int CGrilleResultat::ChooseImportField(const char* path)
{
    CColumnChoiceDialog choice(path, this);
    return choice.DoModal() == IDOK ? int(choice.m_nColumn) : 0;
}

int CGrilleResultat::ImportText(const char* path)
{
    CListResult* list = results();
    if (list == nullptr || path == nullptr) return 0;
    CStringArray lines;
    {
        CStdioFile file;
        if (!file.Open(path, CFile::modeRead | CFile::typeText)) return 0;
        CString line;
        while (file.ReadString(line)) lines.Add(line);
    }
    if (lines.GetSize() == 0) return 0;
    int field = 1;
    if (CountFileFields(path) > 1) {
        field = ChooseImportField(path);
        // A confirmation without a chosen field imports nothing, as a cancel does.
        if (field <= 0) return 0;
    }
    CStringArray partNumbers;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const CString part = importedPartNumber(lines[i], field);
        if (!part.IsEmpty()) partNumbers.Add(part);
    }
    if (CWnd* frame = GetParentFrame()) frame->UpdateWindow();
    {
        CPBarDlg progress(this);
        if (progress.GetSafeHwnd()) SetVariablePitchFont(&progress);
        progress.SetWindowText(LoadNavigatorString(IDS_NAV_IMPORT_TITLE));
        progress.SetMessage(LoadNavigatorString(IDS_NAV_CROSSREF_LOADING));
        progress.SetRange(int(partNumbers.GetSize()), 0xFF0000, 0xFFFFFF);
        for (INT_PTR i = 0; i < partNumbers.GetSize(); ++i) {
            progress.SetPos(int(i + 1), nullptr);
            if (CResult* result = CreateResultFromReference(1, partNumbers[i])) list->Add(result);
        }
    }
    loadReferenceData();
    Remplir();
    return list->GetCount();
}

int CGrilleResultat::ExportText(const char* path)
{
    CListResult* list = results();
    // An empty list leaves any file of that name as it was.
    if (list == nullptr || list->GetCount() == 0 || path == nullptr) return 0;
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        ::MessageBox(GetSafeHwnd(), LoadNavigatorString(IDS_NAV_FILE_NOT_WRITTEN), LoadNavigatorString(IDS_NAV_CAPTION),
                     MB_OK | MB_ICONSTOP);
        return 0;
    }
    CString currency;
    IniGetString(m_strIniFile, currency, "PARAM", "DEVISE", "FF");
    const bool prices = m_pSettings->IsQuotation() != 0;
    const bool delays = prices && IniGetInt(m_strIniFile, "PARAM", "VISUDELAI", 0) != 0;
    // One text for the whole file, written at once; each brand's name read once.
    std::string text;
    std::map<std::string, CString> brandNames;
    for (int i = 0; i < list->GetCount(); ++i) {
        CResult* result = list->GetAt(i);
        const std::string code(LPCSTR(result->GetModelCode().Left(2)));
        auto known = brandNames.find(code);
        if (known == brandNames.end()) {
            CString name;
            GetBrandName(name, code.c_str(), m_strIniFile);
            known = brandNames.emplace(code, name).first;
        }
        const CString& brand = known->second;
        CDWordArray quantities;
        CStringArray references, designations;
        result->GetReferences(quantities, references, designations, FALSE);
        for (INT_PTR line = 0; line < references.GetSize(); ++line) {
            char quantity[24];
            std::snprintf(quantity, sizeof quantity, "%li", long(quantities[line]));
            for (const char* field : {LPCSTR(brand), "\t", LPCSTR(quantity), "\t", LPCSTR(references[line]), "\t",
                                      LPCSTR(designations[line])})
                text += field;
            if (prices) {
                LONG price = 0;
                WORD second = 0, priceUnit = 1;
                result->GetRefValues(int(line), price, second, priceUnit);
                const CString unit = FormatPrice(UnitPrice(DWORD(price), priceUnit));
                const CString total = FormatPrice(LineTotal(long(quantities[line]), DWORD(price), priceUnit));
                for (const char* field : {"\t", LPCSTR(unit), "\t", LPCSTR(total), "\t", LPCSTR(currency)}) text += field;
                if (delays) (text += "\t") += LPCSTR(result->GetRefInfo(int(line)));
            }
            text += "\r\n";
        }
    }
    try {
        file.Write(text.data(), UINT(text.size()));
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return 0;
    }
    return 1;
}

} // namespace cnavi
