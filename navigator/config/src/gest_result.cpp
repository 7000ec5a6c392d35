// The result builder: results made from part numbers and nodes (see gest_result.h).
#include "cnavi/config/gest_result.h"

#include <catx/catx_maker.h>

#include <algorithm>

#include "catalogue_paths.h"
#include "cnavi/config/guide_texts.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"

namespace cnavi {

namespace {

constexpr WORD kPlainQuantityVisibility = 1371;
constexpr WORD kPlainInterfaceMode = 1280;
constexpr WORD kDocumentTemplate = 9, kDocumentScript = 10, kDocumentLink = 11;
constexpr WORD kGuidedNode = 4;

// A document's file as the base gives it (its folder in the base first): the name alone,
// which the dialogs look for in their own folder.
CString fileNameOf(const CString& file)
{
    const int slash = std::max(file.ReverseFind('\\'), file.ReverseFind('/'));
    return file.Mid(slash + 1);
}

} // namespace

ExpertDialogRunner& RegisteredExpertDialog()
{
    static ExpertDialogRunner runner = nullptr;
    return runner;
}

CGestResult::CGestResult(CConfigur* settings, CWnd* parent) : m_parent(parent) { SetSettings(settings); }

void CGestResult::SetSettings(CConfigur* settings)
{
    m_settings = settings;
    m_flag = 0;
    m_currentBase = nullptr;
    m_settingsFile = settings != nullptr ? settings->GetIniFile() : CString();
}

CResult* CGestResult::CreateFromReference(int quantity, CString& partNumber, CString& catalogueCode)
{
    if (m_settings == nullptr) return nullptr;
    WORD model = 0;
    int found = 0;
    {
        // A task the process already runs stays in use when this one does not open.
        CTaskCATX task;
        task.Open(m_settings->GetTask(), CTaskCATX::kDatabase, WORD(m_settings->GetQtyVisMode()),
                  WORD(m_settings->GetCatInterfaceMode()));
        CConsultCATX consult;
        if (partNumber.Find('*') >= 0) {
            const CStringArray& brands = m_settings->GetBrandCodes();
            for (int i = 0; i < brands.GetSize(); ++i) {
                WORD count = 0;
                CatxRefSearchRecord record{};
                if (CATX_CstrFindRefRes(brands[i], partNumber, "*", "0", 1, &count, &record) != 0 || count == 0)
                    continue;
                catalogueCode = brands[i];
                const CString returned(record.reference, int(strnlen(record.reference, sizeof record.reference)));
                found = consult.FindRefCatalogue(catalogueCode, returned, model);
                partNumber = returned;
                break;
            }
        } else {
            found = consult.FindRefCatalogue(catalogueCode, partNumber, model);
        }
        task.Close();
    }
    if (found == 1) {
        CObArray& bases = *m_settings->GetBases();
        for (int i = 0; i < bases.GetSize(); ++i) {
            auto* base = static_cast<CMMBase*>(bases[i]);
            CMMNode node(base->GetHandle(), catalogueCode, model);
            if (!node.IsValid()) continue;
            m_currentBase = base;
            CResult* result = CreateFromNode(node);
            if (result == nullptr) break;
            result->SetLabel(partNumber);
            result->SetQuantity(quantity);
            return result;
        }
    }
    // No catalogue knows it, no base has its model, or its node makes no result: the text
    // itself, so that a known part number is never lost.
    auto* result = new CResultReference(quantity, partNumber, catalogueCode);
    CTaskCATX plain;
    if (plain.Open(m_settings->GetTask(), CTaskCATX::kDatabase, kPlainQuantityVisibility, kPlainInterfaceMode) >= 0) {
        if (result->GetRequest() != nullptr) result->GetRequest()->ResolvePartTexts();
        plain.Close();
    }
    return result;
}

CResult* CGestResult::CreateFromNode(CMMNode& node)
{
    CDWordArray visited;
    return fromNode(node, visited);
}

CResult* CGestResult::fromNode(CMMNode& node, CDWordArray& visited)
{
    // A guided node that leads back to itself, or too far, gives no result.
    for (int i = 0; i < visited.GetSize(); ++i)
        if (visited[i] == DWORD(node.GetNodeNumber())) return nullptr;
    if (visited.GetSize() > kMaxLinks) return nullptr;
    visited.Add(DWORD(node.GetNodeNumber()));

    const WORD kind = node.GetType();
    if (kind < 1 || kind > kGuidedNode) return nullptr;
    CStringArray labels, files;
    CWordArray types;
    node.GetDocuments(labels, files, types, nullptr, m_settingsFile);
    CString modelCode;
    node.GetModelCode(modelCode);
    const short number = short(node.GetNumber());
    for (int i = 0; i < types.GetSize(); ++i) {
        if (types[i] == kDocumentTemplate) {
            auto* product = new CResultProd(modelCode, number);
            product->SetTemplate(fileNameOf(files[i]));
            return product;
        }
        if (kind != kGuidedNode) continue;
        if (types[i] == kDocumentScript) {
            auto* script = new CResultScript;
            script->SetTemplate(fileNameOf(files[i]));
            return script;
        }
        if (types[i] == kDocumentLink) return fromLinkText(labels[i], visited);
    }
    if (kind == kGuidedNode || modelCode.Find('*') >= 0) return nullptr;
    return new CResultCATX(modelCode, number);
}

CResult* CGestResult::fromLinkText(const CString& text, CDWordArray& visited)
{
    NodeLink link;
    int32_t handle = 0;
    if (!ReadNodeLink(text, link) || !findNode(link.entryName, handle)) return nullptr;
    CMMNode entry(handle, LPCSTR(link.entryName));
    CResult* result = fromNode(entry, visited);
    if (result != nullptr && link.hasLabel) result->SetLabel(link.label);
    return result;
}

bool CGestResult::findNode(LPCSTR name, int32_t& handle)
{
    if (m_settings == nullptr) return false;
    CObArray& bases = *m_settings->GetBases();
    for (int i = 0; i < bases.GetSize(); ++i) {
        auto* base = static_cast<CMMBase*>(bases[i]);
        if (CMMNode(base->GetHandle(), name).IsValid()) {
            m_currentBase = base;
            handle = base->GetHandle();
            return true;
        }
    }
    return false;
}

void CGestResult::cataloguePaths(CString& path, CString& resource) const
{
    CataloguePaths(m_settings != nullptr ? LPCSTR(m_settings->GetTask()) : "", path, resource);
}

CString CGestResult::settingsFolder(LPCSTR key) const
{
    char value[MAX_PATH] = {};
    ::GetPrivateProfileString("PATH", key, "", value, sizeof value, m_settingsFile);
    CString folder = value;
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] != '\\') folder += '\\';
    return folder;
}

} // namespace cnavi
