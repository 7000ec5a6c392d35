// The document-list files of GetData and GetPnbData: the documents of the multi-brand nodes
// of a result list's models and references, or of a part number, one line each: the file
// with the folder its kind is kept in, a tab, the label, CR LF.
#include "cnavi/session.h"

#include "cnavi/consult_catx.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"
#include "fixed_text.h"

#include <vector>

namespace {

struct Document {
    CString file, label;
};

// Takes the documents of the first valid node `make` gives for each opened base.
template <class MakeNode> bool keepDocumentsOfFirstNode(CConfigur& settings, std::vector<Document>& kept, MakeNode make)
{
    CObArray& bases = *settings.GetBases();
    for (int i = 0; i < bases.GetSize(); ++i) {
        CMMNode node = make(static_cast<CMMBase*>(bases[i])->GetHandle());
        if (!node.IsValid()) continue;
        CStringArray labels, files;
        CWordArray types;
        node.GetDocuments(labels, files, types, nullptr, settings.GetIniFile());
        for (int d = 0; d < files.GetSize(); ++d) kept.push_back({files[d], labels[d]});
        return true;
    }
    return false;
}

// The folder a document of this (upper-cased) file name is kept in; false for a name
// without extension, which is not listed.
bool folderOf(CConfigur& settings, const CString& file, CString& folder)
{
    const int dot = file.ReverseFind('.');
    if (dot < 0) return false;
    const CString extension = file.Mid(dot);
    if (extension.Find(".DXF") >= 0) folder = settings.GetPathDxf();
    else if (extension.Find(".BMP") >= 0) folder = settings.GetPathBmp();
    else if (extension.Find(".WMF") >= 0) folder = settings.GetPathWmf();
    else if (file.Find(".PDF") >= 0) folder = settings.GetPathPdf();
    else folder.Empty();
    return true;
}

// Writes the list aside and renames it over `path`: `cannotCreate` when the file cannot be
// written, -2 when no line was, else 0.
int writeDocumentList(CConfigur& settings, const std::vector<Document>& documents, LPCSTR path, int cannotCreate)
{
    CString text;
    int lines = 0;
    for (const Document& document : documents) {
        CString file = document.file;
        file.MakeUpper();
        CString folder;
        if (!folderOf(settings, file, folder)) continue;
        CString line;
        line.Format("%s\t%s\r\n", LPCSTR(folder + file), LPCSTR(document.label));
        text += line;
        ++lines;
    }
    CFile out;
    if (path == nullptr || !out.Open(path, CFile::modeCreate | CFile::modeWrite)) return cannotCreate;
    try {
        out.Write(LPCSTR(text), UINT(text.GetLength()));
        out.Close();
    } catch (CFileException* error) {
        error->Delete();
        out.Abort();
        return cannotCreate;
    }
    return lines > 0 ? 0 : -2;
}

} // namespace

// Contract: the documents of every result's first model node and of the nodes of its order
// lines' references, written once after every result (0; -2 when none or no result; -1 for
// a missing result file; -3 when the list cannot be written).
int CSession::GetData(LPCSTR resultFile, LPCSTR outputFile)
{
    CListResult loaded;
    CListResult* results = m_config.GetListResult();
    if (resultFile != nullptr) {
        if (loaded.LoadResFile(resultFile) == -1) return -1;
        results = &loaded;
    }
    if (results == nullptr || results->GetCount() == 0) return -2;
    OpenBasesIfNeeded();
    std::vector<Document> kept;
    for (int r = 0; r < results->GetCount(); ++r) {
        const CResult* result = results->GetAt(r);
        const CRequete* request = result != nullptr ? result->GetRequete() : nullptr;
        if (request == nullptr) continue;
        if (const CatxModelEntry* model = request->GetModel(0)) {
            const CString catalogue = cnavi::FixedText(request->GetModelBlock()->catCode);
            const WORD modelNumber = model->internalId;
            keepDocumentsOfFirstNode(m_config, kept, [&](int32_t base) { return CMMNode(base, catalogue, modelNumber); });
        }
        CDWordArray quantities;
        CStringArray references, texts;
        result->GetOrderLines(quantities, references, texts, FALSE);
        for (int i = 0; i < references.GetSize(); ++i)
            keepDocumentsOfFirstNode(m_config, kept, [&](int32_t base) { return CMMNode(base, references[i]); });
    }
    return writeDocumentList(m_config, kept, outputFile, -3);
}

// Contract: the documents of the model node of the catalogue that knows the part number and
// of the node the part number names: 0; 2 when no node was found (no file made); -2 when
// the list cannot be written or holds no line.
int CSession::GetPnbData(LPCSTR catalogueCode, LPCSTR partNumber, LPCSTR outputFile)
{
    OpenBasesIfNeeded();
    std::vector<Document> kept;
    bool found = false;
    {
        CTaskCATX task;
        openSettingsTask(task);
        CConsultCATX consult;
        CString catalogue = catalogueCode != nullptr ? catalogueCode : "";
        WORD model = 0;
        if (partNumber != nullptr && consult.FindRefCatalogue(catalogue, partNumber, model) == 1)
            found = keepDocumentsOfFirstNode(m_config, kept, [&](int32_t base) { return CMMNode(base, catalogue, model); });
        task.Close();
    }
    if (partNumber != nullptr)
        found = keepDocumentsOfFirstNode(m_config, kept, [&](int32_t base) { return CMMNode(base, partNumber); }) || found;
    if (!found) return 2;
    return writeDocumentList(m_config, kept, outputFile, -2);
}
