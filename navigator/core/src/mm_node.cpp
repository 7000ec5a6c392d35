// A node of a multi-brand base: read once at construction, then its documents, picture,
// links, guides and brands through the base's member queries.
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
constexpr WORD kHeadingLevel = 8;      // the heading text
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

CMMNode::CMMNode(int32_t handle, int32_t nodeNumber, LPCSTR symbolName) : m_hSession(handle)
{
    m_info.nodeNumber = nodeNumber;
    const CString code = firstMemberCode(kLinkLevel);
    const CString name = symbolName != nullptr ? symbolName : "";
    if (code.Left(4) == "SYM_" && code.Mid(4).Left(name.GetLength()) == name) readNode(nodeNumber);
    else m_info.nodeNumber = 0;
}

CMMNode::CMMNode(int32_t handle, LPCSTR code) : m_hSession(handle)
{
    readNodeOfCode(code);
}

CMMNode::CMMNode(LPCSTR label, int32_t nodeNumber, WORD type) : m_bFound(1)
{
    m_info.label = label != nullptr ? label : "";
    m_info.nodeNumber = nodeNumber;
    m_info.nodeType = type;
    m_info.modelNumber = 1;
}

CMMNode::CMMNode(int32_t handle, DWORD secondValue, DWORD firstValue, LPCSTR callerCode, DWORD thirdValue)
    : m_dwFirstValue(firstValue), m_dwSecondValue(secondValue), m_strCallerCode(callerCode != nullptr ? callerCode : ""),
      m_dwThirdValue(thirdValue), m_hSession(handle)
{
    if (thirdValue != 0) readNodeOfCode(callerCode);
}

void CMMNode::readNodeOfCode(LPCSTR code)
{
    int32_t number = 0;
    if (code != nullptr && LBDMM_FindNodeByCode(m_hSession, code, number) == LBDMM_OK) readNode(number);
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

CString CMMNode::firstMemberCode(WORD level) const
{
    CStringArray codes;
    LBDMM_GetChildCodes(m_hSession, m_info.nodeNumber, codes, level, level);
    return codes.GetSize() > 0 ? codes[0] : CString();
}

int CMMNode::GetKindCode(CString& code) const
{
    return LBDMM_GetRecordCode(m_hSession, m_info.documentType, code);
}

int32_t CMMNode::GetParentNumber() const
{
    CDWordArray path;
    LBDMM_GetPath(m_hSession, m_info.nodeNumber, path);
    return path.GetSize() >= 2 ? int32_t(path[1]) : m_info.nodeNumber;
}

void CMMNode::GetPictureFile(CString& file) const
{
    file.Empty();
    const CString code = firstMemberCode(kMainDocumentType);
    if (code.IsEmpty()) return;
    CMMNodeData member;
    if (LBDMM_GetNodeData(m_hSession, code, member) == LBDMM_OK) file = member.filePath;
}

void CMMNode::GetLinkedFile(CString& file, CString& label) const
{
    file.Empty();
    label.Empty();
    const CString code = firstMemberCode(kLinkLevel);
    if (code.IsEmpty()) return;
    CMMNodeData member;
    if (LBDMM_GetNodeData(m_hSession, code, member) != LBDMM_OK) return;
    file = member.filePath;
    label = member.title;
}

int CMMNode::GetHeadingText(CString& text) const
{
    const CString code = firstMemberCode(kHeadingLevel);
    if (code.IsEmpty()) return 0;
    CMMNodeData member;
    LBDMM_GetNodeData(m_hSession, code, member);
    text = member.title;
    return 1;
}

int CMMNode::GetDataLabel(CString& label, LPCSTR memberCode) const
{
    CMMNodeData member;
    LBDMM_GetNodeData(m_hSession, memberCode != nullptr ? memberCode : "", member);
    label = member.title;
    return label.GetLength();
}

int CMMNode::GetTextByKey(LPCSTR key, CString& text) const
{
    text.Empty();
    if (key == nullptr || *key == '\0') return 0;
    CStringArray codes;
    LBDMM_GetChildCodes(m_hSession, m_info.nodeNumber, codes, 0, 0xFFFF);
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        if (codes[i] != key) continue;
        CMMNodeData member;
        if (LBDMM_GetNodeData(m_hSession, key, member) == LBDMM_OK) text = member.description;
        break;
    }
    return text.GetLength();
}

int CMMNode::HasDocuments(LPCSTR reference, LPCSTR settingsFile) const
{
    CStringArray codes;
    LBDMM_GetChildCodes(m_hSession, m_info.nodeNumber, codes, kFirstDocumentLevel, kLastDocumentLevel);
    if (codes.GetSize() > 0) return 1;
    if (reference == nullptr) return 0;
    CString folder;
    cnavi::IniGetString(settingsFile, folder, "PATH", "PDF", "");
    CFile probe;
    if (!probe.Open(folder + reference + ".PDF", CFile::modeRead)) return 0;
    probe.Close();
    return 1;
}

namespace {

// Bit i for brand code i; brand codes beyond the 32nd have no bit.
DWORD brandBit(const CStringArray& brandCodes, const CString& brand)
{
    const INT_PTR count = brandCodes.GetSize() < 32 ? brandCodes.GetSize() : 32;
    for (INT_PTR i = 0; i < count; ++i)
        if (brandCodes[i] == brand) return DWORD(1) << i;
    return 0;
}

// A member's path names a file when something follows its folder.
bool namesFile(const CString& path)
{
    const int n = path.GetLength();
    return n > 0 && path[n - 1] != '\\' && path[n - 1] != '/';
}

} // namespace

DWORD CMMNode::GetBrandMask(const CStringArray& brandCodes, CString& file) const
{
    if (HasModel()) {
        CString kind;
        GetKindCode(kind);
        const CString brand = kind == "MOD" ? CString("MD") : m_info.modelCode.Left(2);
        return brandBit(brandCodes, brand);
    }
    const CString code = firstMemberCode(kMainDocumentType);
    if (code.IsEmpty()) return 0;
    CMMNodeData member;
    LBDMM_GetNodeData(m_hSession, code, member);
    if (namesFile(member.filePath)) {
        file = member.filePath;
        return 0;
    }
    // The member's code lists the brands two characters each after its first two.
    DWORD mask = 0;
    for (CString rest = member.code; rest.GetLength() >= 4;) {
        rest = rest.Mid(2);
        mask |= brandBit(brandCodes, rest.Left(2));
    }
    return mask;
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

int CMMNode::GetCrossRef(CString& text, CString& file) const
{
    CString label, found;
    if (!firstProgramLink(label, found) || label.Find("CROSSREF") < 0) return 0;
    CString fields = label, field;
    cnavi::ExtractToken(fields, field, '=');
    field.Empty();
    cnavi::ExtractToken(fields, field, '=');
    // The splitter leaves a last field as it stands: its blanks go too.
    field.TrimLeft();
    field.TrimRight();
    text = field;
    file = found;
    return 1;
}

int CMMNode::guideNamed(LPCSTR first, LPCSTR second, CString& file) const
{
    CString label, found;
    if (!firstProgramLink(label, found)) return 0;
    if (label.Find(first) < 0 || label.Find(second) < 0) return 0;
    file = found;
    return 1;
}

int CMMNode::GetLumoraGuide(CString& file) const
{
    return guideNamed("LUMORA", "GUIDE", file);
}

int CMMNode::GetProductGuide(CString& file) const
{
    return guideNamed("DPM_PRODUIT", "GUIDE", file);
}

int CMMNode::GetAssistantGuide(CString& file) const
{
    return guideNamed("DPM_ASSISTANT", "GUIDE", file);
}

int CMMNode::GetStandardTable(CString& table, CString& label) const
{
    const CString code = firstMemberCode(kLinkLevel);
    const int dollar = code.Find('$');
    if (code.GetLength() <= 5 || code.Left(6) != "GDCSTD" || dollar < 0) return 0;
    table = code.Mid(dollar + 1);
    label = m_info.label;
    return 1;
}

int CMMNode::GetSymbol(CString& symbol, CString& label) const
{
    const CString code = firstMemberCode(kLinkLevel);
    if (code.GetLength() <= 3 || code.Left(4) != "SYM_") return 0;
    symbol = code.Mid(4);
    label = m_info.label;
    return 1;
}
