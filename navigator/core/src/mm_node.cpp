// A node of a multi-brand base: read once at construction, then its documents, symbol and
// assistant guide through the base's member queries.
#include "cnavi/mm_node.h"

#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "navres_ids.h"

#include <afxwin.h>

namespace {

// A node's members are documents of a level (their category in the base); the document
// lists show the level as the document's type.
constexpr WORD kFirstDocumentLevel = 1;
constexpr WORD kLastDocumentLevel = 999;
constexpr WORD kMainDocumentType = 1;  // the node's picture, labelled by string 1051
constexpr WORD kLinkLevel = 3;         // symbol, standard-table and linked-file codes
constexpr WORD kProgramLinkType = 10;  // cross references, guides, assistants
constexpr char kLabelEnd = char(164);  // '¤' ends the shown part of a document label

CString mainDocumentLabel()
{
    char text[256] = {};
    if (HINSTANCE resources = cnavi::NavigatorResources())
        ::LoadString(resources, IDS_NAV_MAIN_DOCUMENT, text, sizeof text);
    return text;
}

} // namespace

CMMNode::CMMNode(int32_t handle, int32_t nodeNumber) : m_hSession(handle)
{
    readNode(nodeNumber);
}

CMMNode::CMMNode(int32_t handle, LPCSTR code) : m_hSession(handle)
{
    int32_t number = 0;
    if (code != nullptr && LBDMM_FindNodeByCode(handle, code, number) == LBDMM_OK) readNode(number);
}

CMMNode::CMMNode(int32_t handle, LPCSTR modelCode, WORD modelNumber) : m_hSession(handle)
{
    int32_t number = 0;
    if (modelCode != nullptr && LBDMM_FindNodeByModel(handle, modelCode, modelNumber, number) == LBDMM_OK)
        readNode(number);
}

void CMMNode::readNode(int32_t nodeNumber)
{
    CMMNodeInfo info;
    if (LBDMM_GetNodeInfo(m_hSession, nodeNumber, info) != LBDMM_OK) return;
    m_info = info;
    m_bFound = 1;
}

int CMMNode::GetDocuments(CStringArray& labels, CStringArray& files, CWordArray& types, LPCSTR reference,
                          LPCSTR settingsFile) const
{
    CStringArray codes;
    LBDMM_GetChildCodes(m_hSession, m_info.nodeNumber, codes, kFirstDocumentLevel, kLastDocumentLevel);
    const int count = int(codes.GetSize());
    labels.SetSize(count);
    files.SetSize(count);
    types.SetSize(count);
    int lastMain = -1;
    for (int i = 0; i < count; ++i) {
        CMMNodeData member;
        LBDMM_GetNodeData(m_hSession, codes[i], member);
        CString label = member.title;
        if (const int end = label.Find(kLabelEnd); end >= 0) label = label.Left(end);
        if (member.category == kMainDocumentType) {
            label = mainDocumentLabel();
            lastMain = i;
        }
        CString file = member.filePath;
        file.MakeUpper();
        labels[i] = label;
        files[i] = file;
        types[i] = member.category;
    }
    if (reference != nullptr && *reference != '\0') {
        CString folder;
        cnavi::IniGetString(settingsFile, folder, "PATH", "PDF", "");
        const CString sheet = CString(reference) + ".PDF";
        CFile probe;
        if (probe.Open(folder + sheet, CFile::modeRead)) {
            probe.Close();
            labels.InsertAt(lastMain + 1, "Datasheet");
            files.InsertAt(lastMain + 1, sheet);
            types.InsertAt(lastMain + 1, kMainDocumentType);
        }
    }
    return count;
}

int CMMNode::GetSymbol(CString& symbol, CString& label) const
{
    CStringArray codes;
    LBDMM_GetChildCodes(m_hSession, m_info.nodeNumber, codes, kLinkLevel, kLinkLevel);
    if (codes.GetSize() == 0) return 0;
    const CString& code = codes[0];
    if (code.GetLength() <= 3 || code.Left(4) != "SYM_") return 0;
    symbol = code.Mid(4);
    label = m_info.label;
    return 1;
}

bool CMMNode::firstProgramLink(CString& label, CString& file) const
{
    CStringArray labels, files;
    CWordArray types;
    GetDocuments(labels, files, types, nullptr, nullptr);
    for (int i = 0; i < types.GetSize(); ++i)
        if (types[i] == kProgramLinkType) {
            label = labels[i];
            file = files[i];
            return true;
        }
    return false;
}

int CMMNode::GetAssistantGuide(CString& file) const
{
    CString label, found;
    if (!firstProgramLink(label, found)) return 0;
    if (label.Find("DPM_ASSISTANT") < 0 || label.Find("GUIDE") < 0) return 0;
    file = found;
    return 1;
}
