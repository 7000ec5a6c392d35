// The import of an exchange file: the entry with its silent and interactive paths, and the
// reader that splits the file into lines (delimited, fixed-width) or records, applies the
// filter, fills the format fields, asks for confirmation and hands each line on. Lines and
// records are read whole, whatever their length.
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "xtra/add_catalogue.h"
#include "xtra/format_field.h"
#include "xtra/xtra_app.h"

namespace {

constexpr int filterRoom = 15;
// Lines whose commits wait in one batch (see ImportBatch).
constexpr int linesPerBatch = 256;

// One line or record of the file, and how its items are found.
struct Line {
    std::string text;     // without its line end
    bool lineEnd = false; // delimited and fixed-width lines: a line end followed
    size_t length = 0;    // bytes counted for the progress
};

std::vector<Line> splitFile(const std::string& content, WORD layout, WORD recordLength)
{
    std::vector<Line> lines;
    if (layout == xtra::layoutFixedRecords) {
        for (size_t at = 0; recordLength > 0 && at + recordLength <= content.size(); at += recordLength)
            lines.push_back({content.substr(at, recordLength), false, recordLength});
        return lines;
    }
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        const bool lineEnd = end != std::string::npos;
        if (!lineEnd) end = content.size();
        std::string text = content.substr(start, end - start);
        // Text mode: a carriage return before the line feed belongs to the line end.
        if (lineEnd && !text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back({text, lineEnd, text.size() + 1});
        start = end + 1;
    }
    return lines;
}

// The item at position p (1-based) of a line; false when the line lacks it.
bool itemAt(const Line& line, WORD layout, char separator, WORD position, WORD fileLength, std::string& item)
{
    if (position == 0) return false;
    if (layout == xtra::layoutDelimited) {
        size_t start = 0;
        for (WORD p = 1; p < position; ++p) {
            const size_t next = line.text.find(separator, start);
            if (next == std::string::npos) return false;
            start = next + 1;
        }
        const size_t end = line.text.find(separator, start);
        if (end == std::string::npos && !line.lineEnd) return false;
        item = line.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        return true;
    }
    const size_t extent = line.text.size() + (line.lineEnd ? 1 : 0);
    if (size_t(position - 1) >= extent) return false;
    item = size_t(position - 1) < line.text.size() ? line.text.substr(position - 1, fileLength) : std::string();
    return true;
}

// The commits of the catalogue's task and of its article catalogue's tasks wait in one
// batch for a run of lines, so that an import reaches the disk once per run instead of
// once per record. Every record operation still succeeds or is undone on its own, as
// without the batch: what a refused line leaves and what the lines before keep is the
// same. The batch ends (all imported so far is in the files) after a run of lines,
// before any question to the user and at the end of the import, however it ends.
class ImportBatch {
public:
    ImportBatch(VistaAppTask* task, LONG articleCatalogue) : task_(task), articleCatalogue_(articleCatalogue) {}

    // Before a line is imported. A task that cannot join (its caller holds a transaction
    // open on it) commits as it would without the batch.
    void beforeLine()
    {
        if (lines_++ > 0) return;
        batch_.Add(task_);
        batch_.AddCatalogue(articleCatalogue_);
    }
    // After a line: false when a batch ended here and its commit failed.
    bool afterLine() { return lines_ < linesPerBatch || end(); }
    // False when the commit failed: the lines of this batch are not in the files.
    bool end()
    {
        lines_ = 0;
        return batch_.End() == 0;
    }

private:
    VistaAppTask* task_;
    LONG articleCatalogue_;
    VistaCommitBatch batch_;
    int lines_ = 0;
};

} // namespace

short CAddCatalogue::ImportRef(HWND window, const char* file, const char* formatFile)
{
    BuildStandardFormat();
    if (m_pDialogs != nullptr) m_pDialogs->UseCaptions(GetCaptionMap());
    if (formatFile != nullptr && !ReadFormatFile(formatFile)) return xtra::formatFileFailed;
    if (file != nullptr && formatFile != nullptr) return ImportFile(window, file, FALSE) ? 0 : xtra::exchangeFailed;
    BOOL last = TRUE;
    m_bRetry = TRUE;
    while (m_bRetry) {
        m_bRetry = FALSE;
        if (m_pDialogs == nullptr) return 1;
        xtra::CXtraFileChoice choice = exchangeChoice(file, "PATH_IMPORT");
        if (m_pDialogs->ChooseImportFile(window, m_fields, GetCaptionMap(), captionOf("IDS_OPEN_FILTER", 2500),
                                         captionOf("IDS_FILTER", 2502), choice) != IDOK)
            return 1;
        takeLayout(choice);
        last = ImportFile(window, choice.path, TRUE);
    }
    return last ? 0 : xtra::exchangeFailed;
}

BOOL CAddCatalogue::ImportFile(HWND window, const char* path, BOOL interactive)
{
    if (path == nullptr || m_nLayoutKind > xtra::layoutFixedRecords) return FALSE;
    if (m_nLayoutKind == xtra::layoutFixedRecords && m_nRecordLength == 0) return FALSE;
    std::ifstream in(win32HostPath(path), std::ios::binary);
    if (!in) return FALSE;
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (xtraApp() != nullptr) xtraApp()->DoWaitCursor(1);
    const BOOL result = importLines(window, content, interactive);
    if (xtraApp() != nullptr) xtraApp()->DoWaitCursor(-1);
    if (m_pDialogs != nullptr) m_pDialogs->EndProgress();
    return result;
}

// Asks whether to go on after line `number` failed; without dialogs a failed line stops.
bool CAddCatalogue::confirmLineError(HWND window, long number)
{
    return m_pDialogs != nullptr && m_pDialogs->VerifyImport(window, m_fields, m_nLayoutKind, int(number)) == IDOK;
}

BOOL CAddCatalogue::importLines(HWND window, const std::string& content, BOOL interactive)
{
    const WORD layout = m_nLayoutKind;
    const char separator = m_strSeparator.IsEmpty() ? '@' : m_strSeparator[0];
    const long long total = std::max<long long>(1, (long long)content.size());
    long long processed = 0;
    CFormatField* filter = GetFormatField(0);
    const bool filterActive = filter != nullptr && filter->m_nPosition != 0;
    const CString filterText = filterActive ? TrimmedValue(filter->m_strFilter, filterRoom) : CString();

    // Defaults for lines that give no manufacturer, asked once.
    const CFormatField* fabrName = nullptr;
    for (int i = 1; i < int(m_fields.GetSize()) && fabrName == nullptr; ++i)
        if (GetFormatField(i)->m_nKind == xtra::fieldFabr && GetFormatField(i)->m_nItem == xtra::itemName)
            fabrName = GetFormatField(i);
    if (interactive && m_pDialogs != nullptr && (fabrName == nullptr || fabrName->m_nPosition == 0) &&
        m_nNbLevels == 3 && m_nMinLevel == 3) {
        CString answers[5];
        if (m_pDialogs->AskImportDefaults(window, answers) == IDOK)
            for (int i = 0; i < 5; ++i)
                if (!answers[i].IsEmpty()) m_importDefaults[i] = answers[i];
    }

    ImportBatch batch(m_pTask, m_nKey);
    bool firstLine = true;
    long number = 0;
    auto showProgress = [&] {
        if (firstLine && m_pDialogs != nullptr) m_pDialogs->BeginProgress(window, captionOf("IDS_STRING48", 2047));
        firstLine = false;
    };
    for (const Line& line : splitFile(content, layout, m_nRecordLength)) {
        ++number;
        std::string item;
        if (filterActive) {
            if (!itemAt(line, layout, separator, filter->m_nPosition, filter->m_nFileLength, item)) {
                batch.end();
                CString message;
                message.Format(captionOf("IDS_STRING81", 2080), int(number));
                MessageBox(window, message, captionOf("IDS_STRING48", 2047), MB_OK | MB_ICONSTOP);
                return FALSE;
            }
            if (TrimmedValue(item.c_str(), filterRoom) != filterText) continue;
        }
        bool coherent = true;
        for (int i = 1; i < int(m_fields.GetSize()); ++i) {
            CFormatField* field = GetFormatField(i);
            if (field->m_nPosition == 0) continue;
            if (!itemAt(line, layout, separator, field->m_nPosition, field->m_nFileLength, item)) {
                field->m_strValue = captionOf("IDS_STRING82", 2081);
                coherent = false;
                continue;
            }
            ConvertFieldValue(*field, TrimmedValue(item.c_str(), field->m_nMaxLength));
        }
        if (coherent) {
            if (firstLine && interactive &&
                (m_pDialogs == nullptr || m_pDialogs->VerifyImport(window, m_fields, layout, 0) != IDOK)) {
                m_bRetry = TRUE;
                return TRUE;
            }
            showProgress();
            if (m_pDialogs != nullptr) m_pDialogs->SetProgressLine(number);
            batch.beforeLine();
            const short status = ImportLine(window);
            if (!batch.afterLine()) return FALSE;
            if (status != 0) {
                if (!batch.end()) return FALSE;
                if (!confirmLineError(window, number)) {
                    m_bRetry = TRUE;
                    return FALSE;
                }
            }
        } else {
            if (!batch.end()) return FALSE;
            if (!confirmLineError(window, number)) {
                m_bRetry = TRUE;
                return FALSE;
            }
            showProgress();
        }
        processed += layout == xtra::layoutFixedRecords ? m_nRecordLength : (long long)line.length;
        if (m_pDialogs != nullptr) {
            m_pDialogs->SetProgressPercent(int(std::min<long long>(processed * 100 / total, 99)));
            m_pDialogs->SetProgressLine(number);
        }
    }
    if (!batch.end()) return FALSE;
    if (m_pDialogs != nullptr) m_pDialogs->SetProgressPercent(100);
    return TRUE;
}
