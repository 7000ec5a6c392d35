// The file format dialog's format files (load and save through the format file dialog),
// its preview of the file to import and its assistants.
#include <windows.h>

#include <algorithm>

#include <fstream>
#include <iterator>

#include "assist_dialogs.h"
#include "format_dialog.h"
#include "format_file_text.h"
#include "foundation/file_aside.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/format_field.h"

namespace {

constexpr UINT formatColLocation = 2, formatColLength = 3, formatColType = 4;
constexpr int previewEdit = 1252, formatAssistantButton = 1204;
// The dialog reads format-file lines of at most this many characters.
constexpr size_t dialogLineRoom = 254;
constexpr size_t previewRoom = 9191;

std::string cellText(CDataGridWnd& grid, UINT row, UINT col)
{
    CString text;
    grid.GetCellText(row, col, text);
    return std::string(text);
}

} // namespace

void CFormatDlg::OnLoad()
{
    CFormatFileDlg dialog(m_captions.GetMap(), TRUE, m_strFormatFile, m_strFormatFolder, this);
    if (dialog.DoModal() != IDOK) return;
    m_strFormatFile = dialog.m_strPath;
    LoadFormatFile(m_strFormatFile);
}

void CFormatDlg::OnSave()
{
    if (!UpdateData(TRUE)) return;
    CFormatFileDlg dialog(m_captions.GetMap(), FALSE, m_strFormatFile, m_strFormatFolder, this);
    if (dialog.DoModal() != IDOK) return;
    m_strFormatFile = dialog.m_strPath;
    SaveFormatFile(m_strFormatFile);
}

BOOL CFormatDlg::LoadFormatFile(const CString& path)
{
    std::ifstream in(win32HostPath(path), std::ios::binary);
    if (!in) return FALSE;
    std::string line;
    auto next = [&] { return xtra::nextFormatLine(in, line, dialogLineRoom); };
    if (!next()) return FALSE;
    const long version = xtra::formatNumberAt(line, 8);
    if (version != 100 && version != xtra::formatFileVersion) return FALSE;
    if (version == 100)
        MessageBox(xtra::captionText(m_captions, "IDS_VERIF_FORMAT", 2513),
                   xtra::captionText(m_captions, "IDS_STRING48", 2047), MB_OK | MB_ICONWARNING);
    if (!next()) return FALSE;
    const long type = xtra::formatNumberAt(line, 5);
    if (type == 1 || type == 2) {
        chooseType(int(type));
    } else {
        CheckRadioButton(1100, 1102, 1100);
        OnStandardType();
    }
    if (!next()) return FALSE;
    // Here "0" is an ordinary separator character.
    selectSeparator(line.size() > 4 ? line[4] : 0, false);
    if (!next()) return FALSE;
    m_nLength = int(std::max(0L, xtra::formatNumberAt(line, 7)));
    const int rows = m_pGrid != nullptr && m_pFields != nullptr ? int(m_pFields->GetSize()) : 0;
    for (int i = 0; i < rows && next(); ++i) {
        const CFormatField* f = field(i);
        const UINT row = UINT(i + 1);
        m_pGrid->SetCellText(row, formatColLocation, std::to_string(std::max(0L, xtra::formatNumberAt(line, xtra::formatLocationAt))).c_str(), FALSE);
        m_pGrid->SetCellText(row, formatColLength, std::to_string(std::max(0L, xtra::formatNumberAt(line, xtra::formatLengthAt))).c_str(), FALSE);
        if (f->m_nConversion == xtra::convertMoney || f->m_nConversion == xtra::convertTime) {
            const CStringArray* list = listOf(i);
            long index = xtra::formatNumberAt(line, xtra::formatThirdAt);
            if (index < 0 || index >= list->GetSize()) index = 0;
            m_pGrid->SetCellEnumIndex(row, formatColType, int(index), FALSE);
            m_pGrid->SetCellText(row, formatColType, list->GetAt(index), FALSE);
        } else if (f->m_nConversion == xtra::convertFilter) {
            m_pGrid->SetCellText(row, formatColType, xtra::formatFilterText(line).c_str(), FALSE);
        }
    }
    UpdateData(FALSE);
    if (m_pGrid != nullptr) m_pGrid->Invalidate();
    return TRUE;
}

BOOL CFormatDlg::SaveFormatFile(const CString& path)
{
    std::string text = xtra::formatHeader(m_nChosenType, GetSeparator(), m_nLength);
    for (const std::string& line : gridLines()) text += line;
    return foundation::writeBytesAside(path, text) ? TRUE : FALSE;
}

std::vector<std::string> CFormatDlg::gridLines()
{
    std::vector<std::string> lines;
    const int rows = m_pGrid != nullptr && m_pFields != nullptr ? int(m_pFields->GetSize()) : 0;
    for (int i = 0; i < rows; ++i) {
        const CFormatField* f = field(i);
        const UINT row = UINT(i + 1);
        const long location = xtra::formatNumberAt(cellText(*m_pGrid, row, formatColLocation), 0);
        const long length = xtra::formatNumberAt(cellText(*m_pGrid, row, formatColLength), 0);
        xtra::FormatThird third = xtra::FormatThird::text;
        long index = 0;
        CString filter;
        if (f->m_nConversion == xtra::convertMoney || f->m_nConversion == xtra::convertTime) {
            // The index in the full table of four formats.
            third = xtra::FormatThird::index;
            const CStringArray& all = f->m_nConversion == xtra::convertTime ? m_allTimeNames : m_allMoneyNames;
            const CString shown = cellText(*m_pGrid, row, formatColType).c_str();
            for (int k = 0; k < all.GetSize(); ++k)
                if (all[k] == shown) index = k;
        } else if (f->m_nConversion == xtra::convertFilter) {
            third = xtra::FormatThird::filter;
            filter = cellText(*m_pGrid, row, formatColType).c_str();
        }
        lines.push_back(xtra::formatFieldLine(f->m_strName, location, length, third, index, filter));
    }
    return lines;
}

void CFormatDlg::loadPreview()
{
    GetDlgItem(formatAssistantButton)->EnableWindow(FALSE);
    if (m_strImportPath.IsEmpty()) return;
    std::ifstream in(win32HostPath(m_strImportPath), std::ios::binary);
    if (!in) return;
    std::string bytes(previewRoom, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(size_t(in.gcount()));
    if (bytes.empty()) return;
    SetDlgItemText(previewEdit, xtra::previewText(bytes).c_str());
    GetDlgItem(formatAssistantButton)->EnableWindow(TRUE);
}

void CFormatDlg::OnAssistant()
{
    if (!UpdateData(TRUE)) return;
    if (m_pGrid != nullptr) m_pGrid->CommitEdit();
    const int type = m_nChosenType;
    char separator = GetSeparator();
    if (separator == 0) separator = '0';
    m_separations.RemoveAll();
    ShowWindow(SW_HIDE);
    const int rows = m_pGrid != nullptr && m_pFields != nullptr ? int(m_pFields->GetSize()) : 0;
    if (type != 0) {
        CAssistDlg assistant(m_captions.GetMap(), this);
        assistant.m_strPath = m_strImportPath;
        assistant.m_nRecordLength = type == 2 ? WORD(std::clamp(m_nLength, 0, 0xFFFF)) : 0;
        for (int i = 0; i < rows; ++i) {
            const long location = xtra::formatNumberAt(cellText(*m_pGrid, UINT(i + 1), formatColLocation), 0);
            const long length = xtra::formatNumberAt(cellText(*m_pGrid, UINT(i + 1), formatColLength), 0);
            if (location >= 2) assistant.m_initial.Add(WORD(location - 1));
            if (location != 0 && length != 0) assistant.m_initial.Add(WORD(location - 1 + length));
        }
        if (assistant.DoModal() != IDOK) {
            ShowWindow(SW_SHOW);
            return;
        }
        for (int k = 0; k < assistant.m_result.GetSize(); ++k) {
            const WORD at = assistant.m_result[k];
            int place = 0;
            while (place < m_separations.GetSize() && m_separations[place] <= at) ++place;
            m_separations.InsertAt(place, at);
        }
    }
    CAssistDefDlg definition(m_captions.GetMap(), this);
    definition.m_strPath = m_strImportPath;
    definition.m_pFields = m_pFields;
    definition.m_nLayout = type == 0 ? 0 : 1;
    definition.m_cSeparator = separator;
    definition.m_nRecordLength = type == 2 ? WORD(std::clamp(m_nLength, 0, 0xFFFF)) : 0;
    definition.m_pSeparations = &m_separations;
    if (definition.DoModal() == IDOK) {
        for (int i = 0; i < rows; ++i) {
            m_pGrid->SetCellText(UINT(i + 1), formatColLocation, "0", FALSE);
            m_pGrid->SetCellText(UINT(i + 1), formatColLength, "0", FALSE);
        }
        for (int i = 0; i < definition.m_links.GetSize() && i < rows; ++i) {
            const std::string link(definition.m_links[i]);
            if (link.empty()) continue;
            m_pGrid->SetCellText(UINT(i + 1), formatColLocation, std::to_string(xtra::formatNumberAt(link.substr(0, 3), 0)).c_str(), FALSE);
            m_pGrid->SetCellText(UINT(i + 1), formatColLength, std::to_string(xtra::formatNumberAt(link, 4)).c_str(), FALSE);
        }
        m_pGrid->Invalidate();
    }
    ShowWindow(SW_SHOW);
}
