// The result builder as the navigator core reaches it: registered when the library loads.
#include "cnavi/config/gest_result.h"
#include "cnavi/navigator_parts.h"

namespace cnavi {

namespace {

class GestResultBuilder : public ResultBuilder {
public:
    explicit GestResultBuilder(CConfigur& settings) : m_builder(&settings, nullptr) {}
    CResult* CreateFromReference(int quantity, LPCSTR partNumber, LPCSTR brandCode) override
    {
        CString part = partNumber != nullptr ? partNumber : "";
        CString brand = brandCode != nullptr ? brandCode : "";
        return m_builder.CreateFromReference(quantity, part, brand);
    }
    int ModifyResult(CWnd* parent, CResult* result, int& confirmed) override
    {
        return m_builder.ModifyResult(parent, result, confirmed, nullptr, 0, "");
    }

private:
    CGestResult m_builder;
};

ResultBuilder* createBuilder(CConfigur& settings) { return new GestResultBuilder(settings); }

struct Registration {
    Registration() { RegisteredParts().createResultBuilder = createBuilder; }
    ~Registration()
    {
        if (RegisteredParts().createResultBuilder == createBuilder) RegisteredParts().createResultBuilder = nullptr;
    }
} registration;

} // namespace

} // namespace cnavi
