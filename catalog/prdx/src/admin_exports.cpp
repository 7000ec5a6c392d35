// Opening and closing catalogues, their resource files and their transactions.
#include "export_support.h"

using namespace prdx;

SHORT PRDXCATX_AdmOpenCat(LONG number, SHORT mode, const void* description)
{
    CPrdxApp* app = prdxApp();
    if (app == nullptr) return PRDX_ERR_OPEN;
    return app->OpenCat(number, mode, 1, static_cast<const uint8_t*>(description), familyInquiry);
}

SHORT PRDXADD_AdmOpenCat(LONG number, SHORT mode, WORD count, const void* descriptions)
{
    CPrdxApp* app = prdxApp();
    if (app == nullptr) return PRDX_ERR_OPEN;
    return app->OpenCat(number, mode, count, static_cast<const uint8_t*>(descriptions), familyAdditional);
}

SHORT PRDXCATX_AdmCloseCat(LONG number)
{
    CPrdxApp* app = prdxApp();
    return app != nullptr ? app->CloseCat(number, familyInquiry) : PRDX_ERR_NOT_OPEN_CLOSE;
}

SHORT PRDXADD_AdmCloseCat(LONG number)
{
    CPrdxApp* app = prdxApp();
    return app != nullptr ? app->CloseCat(number, familyAdditional) : PRDX_ERR_NOT_OPEN_CLOSE;
}

SHORT PRDXCATX_SetResource(LONG number, const char* key, const char* path)
{
    CPrdxApp* app = prdxApp();
    return app != nullptr ? app->SetCatResource(number, key, path) : PRDX_ERR_NOT_OPEN_CLOSE;
}

SHORT PRDXADD_SetResource(LONG number, const char* key, const char* path)
{
    return PRDXCATX_SetResource(number, key, path);
}

SHORT PRDXCATX_Transaction(LONG number, SHORT kind)
{
    return withCatalogue(number, [&](CPrdxCat& cat) -> SHORT {
        if (kind == 0) cat.BeginTrans();
        else if (kind == 1) cat.CommitTrans();
        else if (kind == 2) cat.AbortTrans();
        return 0;
    });
}
