// The held module result of the product-structure document, its text and file forms
// (see catx/product_struct_xml.h); the walks are in product_struct_write.cpp and
// product_struct_read.cpp.
#include "catx/product_struct_xml.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "file_aside.h"
#include "product_struct_walk.h"
#include "xml_text.h"

using catx::ComScope;

const UINT CProductStructXml::s_recordSize[CATX_LIST_COUNT] = {
    sizeof(CatxHierEntry), sizeof(CatxVarCalcEntry), sizeof(CatxModelEntry), sizeof(CatxCaractEntry),
    sizeof(CatxAccEntry),  sizeof(CatxRefEntry),     sizeof(CatxSeventhEntry), sizeof(StdAttrEntry)};

CProductStructXml::CProductStructXml()
{
    std::memset(m_counts, 0, sizeof m_counts);
    std::memset(&m_block, 0, sizeof m_block);
    for (BYTE*& list : m_lists) list = nullptr;
}

CProductStructXml::~CProductStructXml() { Reset(); }

void CProductStructXml::freeList(int list)
{
    std::free(m_lists[list]);
    m_lists[list] = nullptr;
}

bool CProductStructXml::allocateList(int list, UINT count)
{
    freeList(list);
    if (count == 0) return true;
    m_lists[list] = static_cast<BYTE*>(std::calloc(count, s_recordSize[list]));
    return m_lists[list] != nullptr;
}

void CProductStructXml::Reset()
{
    std::memset(m_counts, 0, sizeof m_counts);
    std::memset(&m_block, 0, sizeof m_block);
    for (int list = 0; list < CATX_LIST_COUNT; ++list) freeList(list);
}

void CProductStructXml::SetModRes(const WORD* counts, const CatxModelBlock* block, CatxHierEntry* const* hier,
                                  CatxVarCalcEntry* const* varCalc, CatxModelEntry* const* models,
                                  CatxCaractEntry* const* caracts, CatxAccEntry* const* accs,
                                  CatxRefEntry* const* refs, CatxSeventhEntry* const* seventh,
                                  StdAttrEntry* const* standards)
{
    const void* const* sources[CATX_LIST_COUNT] = {
        reinterpret_cast<const void* const*>(hier),    reinterpret_cast<const void* const*>(varCalc),
        reinterpret_cast<const void* const*>(models),  reinterpret_cast<const void* const*>(caracts),
        reinterpret_cast<const void* const*>(accs),    reinterpret_cast<const void* const*>(refs),
        reinterpret_cast<const void* const*>(seventh), reinterpret_cast<const void* const*>(standards)};
    if (!counts || !block) return;
    for (const void* const* source : sources)
        if (!source) return;
    std::memcpy(m_counts, counts, sizeof m_counts);
    std::memcpy(&m_block, block, sizeof m_block);
    for (int list = 0; list < CATX_LIST_COUNT; ++list) {
        const void* entries = *sources[list];
        // A list given without entries is empty whatever its count says.
        if (!entries || !allocateList(list, m_counts[list])) {
            freeList(list);
            m_counts[list] = 0;
            continue;
        }
        if (m_counts[list]) std::memcpy(m_lists[list], entries, size_t(m_counts[list]) * s_recordSize[list]);
    }
}

void CProductStructXml::GetModRes(WORD* counts, CatxModelBlock* block, CatxHierEntry** hier,
                                  CatxVarCalcEntry** varCalc, CatxModelEntry** models, CatxCaractEntry** caracts,
                                  CatxAccEntry** accs, CatxRefEntry** refs, CatxSeventhEntry** seventh,
                                  StdAttrEntry** standards) const
{
    if (!counts || !block || !hier || !varCalc || !models || !caracts || !accs || !refs || !seventh || !standards)
        return;
    std::memcpy(counts, m_counts, sizeof m_counts);
    std::memcpy(block, &m_block, sizeof m_block);
    *hier = reinterpret_cast<CatxHierEntry*>(m_lists[CATX_HIER]);
    *varCalc = reinterpret_cast<CatxVarCalcEntry*>(m_lists[CATX_VARCALC]);
    *models = reinterpret_cast<CatxModelEntry*>(m_lists[CATX_MODELS]);
    *caracts = reinterpret_cast<CatxCaractEntry*>(m_lists[CATX_CARACTS]);
    *accs = reinterpret_cast<CatxAccEntry*>(m_lists[CATX_ACCS]);
    *refs = reinterpret_cast<CatxRefEntry*>(m_lists[CATX_REFS]);
    *seventh = reinterpret_cast<CatxSeventhEntry*>(m_lists[CATX_SEVENTH]);
    *standards = reinterpret_cast<StdAttrEntry*>(m_lists[CATX_STD]);
}

namespace {

// The document's UTF-16 text, NULL when no document can be made; freed by the caller.
BSTR documentText(const CProductStructXml& result)
{
    ComScope com;
    CXmlDom dom;
    if (!dom.Create()) return nullptr;
    CProductStructWriter::Build(result, dom);
    dom.GoRoot();
    BSTR text = nullptr;
    dom.GetXml(text);
    return text;
}

int readDocument(CProductStructXml& result, BSTR text)
{
    ComScope com;
    CXmlDom dom;
    if (!dom.Create() || !dom.LoadXml(text)) return 0;
    CProductStructReader::Fill(result, dom);
    return 1;
}

// UTF-16 of a byte text in the given code page; false when it is not valid there.
bool wideOf(UINT codePage, const std::string& bytes, std::u16string& wide)
{
    wide.assign(bytes.size(), u'\0');
    if (bytes.empty()) return true;
    const int length = MultiByteToWideChar(codePage, codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0, bytes.data(),
                                           int(bytes.size()), wide.data(), int(wide.size()));
    if (length <= 0) return false;
    wide.resize(size_t(length));
    return true;
}

} // namespace

void CProductStructXml::Write(CString& text)
{
    BSTR document = documentText(*this);
    text = document ? catx::ansiOf(document) : CString();
    SysFreeString(document);
}

int CProductStructXml::Read(LPCSTR text) { return readDocument(*this, catx::AnsiBstr(text ? text : "")); }

BOOL CProductStructXml::WriteFile(LPCSTR path)
{
    BSTR document = documentText(*this);
    if (!document) return FALSE;
    const int length = int(SysStringLen(document));
    std::string utf8(size_t(length) * 3, '\0');
    const int bytes =
        length ? WideCharToMultiByte(CP_UTF8, 0, document, length, utf8.data(), int(utf8.size()), nullptr, nullptr)
               : 0;
    SysFreeString(document);
    if (length && bytes <= 0) return FALSE;
    utf8.resize(size_t(bytes));
    return catx::writeWholeFile(path, utf8);
}

int CProductStructXml::ReadFile(LPCSTR path)
{
    std::string bytes;
    if (!catx::readWholeFile(path, bytes)) return -1;
    static const char utf8Mark[] = "\xEF\xBB\xBF";
    if (bytes.compare(0, 3, utf8Mark) == 0) bytes.erase(0, 3);
    // Files of earlier versions hold Windows-1252 text without a declaration.
    std::u16string wide;
    if (!wideOf(CP_UTF8, bytes, wide)) wideOf(CP_ACP, bytes, wide);
    BSTR text = SysAllocStringLen(wide.data(), UINT(wide.size()));
    const int result = readDocument(*this, text);
    SysFreeString(text);
    return result;
}
