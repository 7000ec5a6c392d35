// The session operations over its result list: the navigator result file handed to the
// caller, and the entry modes that re-open results (the result builder) or show them
// (the validation dialog in its information state).
#include "cnavi/session.h"

#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/navigator_parts.h"
#include "fixed_text.h"

#include <cstring>
#include <memory>

namespace {

constexpr short kReferenceResult = 1;  // a plain part-number result

} // namespace

int CSession::GetResFile(LPCSTR path)
{
    CListResult& results = *m_config.GetListResult();
    if (results.GetCount() == 0) return -2;
    const int written = results.SaveResFile(path);
    if (written > 0) m_config.SetLastResFile(path);
    return written;
}

int CSession::LoadResFile(LPCSTR path)
{
    if (path == nullptr || *path == '\0') return -1;
    CListResult& results = *m_config.GetListResult();
    results.RemoveAll();
    return results.LoadResFile(path) > 0 ? 1 : -1;
}

int CSession::GetNbConfiguration()
{
    CListResult* results = m_config.GetListResult();
    return results != nullptr ? results->GetCount() : -1;
}

int CSession::PnbConfigure(LPCSTR brandCode, LPCSTR partNumber)
{
    std::unique_ptr<cnavi::ResultBuilder> builder(cnavi::CreateResultBuilder(m_config));
    if (!builder) return 2;
    OpenBasesIfNeeded();
    CResult* result = nullptr;
    if (brandCode == nullptr || *brandCode == '\0') {
        const CStringArray& brands = m_config.GetBrandCodes();
        for (int i = 0; i < brands.GetSize() && result == nullptr; ++i) {
            result = builder->CreateFromReference(1, partNumber, brands[i]);
            // A plain reference result found on the way is no configurable product.
            if (result != nullptr && result->GetType() == kReferenceResult) {
                delete result;
                result = nullptr;
            }
        }
    } else {
        result = builder->CreateFromReference(1, partNumber, brandCode);
    }
    if (result == nullptr) return 2;
    if (result->GetType() == kReferenceResult) {
        delete result;
        return 2;
    }
    int confirmed = 0;
    if (builder->ModifyResult(CWnd::FromHandle(::GetActiveWindow()), result, confirmed) && confirmed) {
        CListResult& results = *m_config.GetListResult();
        results.RemoveAll();
        results.Add(result);
        return 1;
    }
    delete result;
    return 0;
}

int CSession::Update(LPCSTR resultFile)
{
    const bool fromFile = resultFile != nullptr && *resultFile != '\0';
    std::unique_ptr<CListResult> loaded;
    CListResult* results = m_config.GetListResult();
    if (fromFile) {
        loaded = std::make_unique<CListResult>();
        const int read = loaded->LoadResFile(resultFile);
        if (read < 1) return read;
        results = loaded.get();
    }
    if (results->GetCount() == 0) return -3;
    CResult* result = results->GetAt(results->GetCount() - 1);
    if (result == nullptr) return -1;
    result->SetUpdateFlag(1);
    int confirmed = 0;
    std::unique_ptr<cnavi::ResultBuilder> builder(cnavi::CreateResultBuilder(m_config));
    if (builder) builder->ModifyResult(CWnd::FromHandle(::GetActiveWindow()), result, confirmed);
    if (!confirmed || !fromFile) return confirmed ? 0 : 1;
    return results->SaveResFile(resultFile) > 0 ? 0 : -1;
}

int CSession::CallDlgInfos(LPCSTR resultFile, LPCSTR title, DWORD mode)
{
    CListResult loaded;
    const int read = loaded.LoadResFile(resultFile);
    if (read < 0) return read;
    OpenBasesIfNeeded();
    // The first result's first model names the node to show.
    const CResult* first = loaded.GetAt(0);
    const CRequete* request = first != nullptr ? first->GetRequete() : nullptr;
    const CatxModelEntry* model = request != nullptr ? request->GetModel(0) : nullptr;
    if (model == nullptr) return -2;
    const CString catalogue = cnavi::FixedText(request->GetModelBlock()->catCode);
    bool known = false;
    CObArray& bases = *m_config.GetBases();
    for (int i = 0; i < bases.GetSize() && !known; ++i)
        known = CMMNode(static_cast<CMMBase*>(bases[i])->GetHandle(), catalogue, model->internalId).IsValid() != 0;
    if (!known) return -2;
    ReloadResources();
    CListResult output;
    cnavi::RunValidationDialog({&m_config, &loaded, CWnd::FromHandle(::GetActiveWindow()), mode, title, &output, TRUE});
    return 1;
}
