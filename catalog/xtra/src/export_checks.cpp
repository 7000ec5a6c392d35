// The shared checks of the exported functions and the catalogue switch.
#include "export_checks.h"

#include <cstring>

#include "part_layouts.h"
#include "xtra/xtra_app.h"

namespace xtra {

CAddCatalogue* openCatalogue(LONG key, short& status, bool refuseClosed)
{
    CAddCatalogue* catalogue = xtraApp() != nullptr ? xtraApp()->FindCatalogue(key) : nullptr;
    if (catalogue == nullptr || catalogue->GetDb() == nullptr ||
        (refuseClosed && catalogue->GetOpenMode() == modeClosed)) {
        status = notOpen;
        return nullptr;
    }
    status = 0;
    return catalogue;
}

short checkWritable(const CAddCatalogue& catalogue)
{
    return catalogue.GetOpenMode() == modeWritable ? 0 : XTRA_ERR_READ_ONLY;
}

short takeWindow(HWND window)
{
    if (window == NULL) return XTRA_ERR_WINDOW;
    if (xtraApp() != nullptr) xtraApp()->SetCallerWindow(window);
    return 0;
}

short checkPathCapacity(short capacity) { return capacity == 0 || capacity < -1 ? XTRA_ERR_CAPACITY : 0; }

short checkResultMode(WORD mode)
{
    return mode == XTRA_RESULT_PART || mode == XTRA_RESULT_HIER || mode == XTRA_RESULT_BOTH ? 0 : XTRA_ERR_MODE;
}

short checkQuantityMode(WORD mode, const char* groupText, short code)
{
    if (mode < XTRA_QTY_FIRST || mode > XTRA_QTY_LAST) return code;
    const bool showsGroup = mode == 1370 || mode == 1372 || mode == 1373 || mode == 1375;
    return showsGroup && boundedLength(groupText, 7) >= 8 ? XTRA_ERR_GROUP_TEXT : 0;
}

size_t boundedLength(const char* text, size_t most) { return text != nullptr ? strnlen(text, most + 1) : 0; }

short openWith(LONG key, const BYTE* open, WORD baseCount, const BYTE* bases, WORD mode, const char* taskName)
{
    CXtraApp* app = xtraApp();
    if (app == nullptr) return notOpen;
    const char* letter = mode == modeWritable ? "x" : "r";
    const short status = app->OpenCatalogue(key, open, bases != nullptr ? baseCount : 0, bases, letter);
    if (status != 0) {
        app->CloseCatalogue(key);
        return status;
    }
    if (taskName != nullptr && taskName[0] != 0)
        app->FindCatalogue(key)->SetOwnerTaskName(CString(taskName, int(boundedLength(taskName, 255))));
    return 0;
}

short CatalogueSwitch::SwitchTo(XtraOpenRecord* open, WORD baseCount, const XtraArticleBaseRecord* bases)
{
    if (open == nullptr) return 0;
    short status = 0;
    CAddCatalogue* current = openCatalogue(m_key, status);
    const CString currentCode = current != nullptr ? current->GetIdentity().m_strCode : CString();
    if (fieldText(reinterpret_cast<const BYTE*>(open->code), sizeof open->code).IsEmpty())
        setFieldText(reinterpret_cast<BYTE*>(open->code), sizeof open->code, currentCode);
    const CString wanted = fieldText(reinterpret_cast<const BYTE*>(open->code), sizeof open->code);
    if (current != nullptr && wanted == currentCode) return 0;
    WORD mode = modeWritable;
    CString taskName;
    if (current != nullptr) {
        m_hadOpen = true;
        m_mode = mode = current->GetOpenMode();
        m_open.assign(current->GetOpenRequest(), current->GetOpenRequest() + openRequestSize);
        m_base.assign(current->GetArticleBlock(), current->GetArticleBlock() + articleBlockSize);
        m_baseCount = current->GetArticleCount();
        m_taskName = taskName = current->GetOwnerTaskName();
        xtraApp()->CloseCatalogue(m_key);
    }
    m_switched = true;
    return openWith(m_key, reinterpret_cast<const BYTE*>(open), baseCount, reinterpret_cast<const BYTE*>(bases), mode,
                    taskName);
}

short CatalogueSwitch::Restore()
{
    if (!m_switched) return 0;
    m_switched = false;
    if (xtraApp() == nullptr) return notOpen;
    xtraApp()->CloseCatalogue(m_key);
    if (!m_hadOpen) return 0;
    return openWith(m_key, m_open.data(), m_baseCount, m_baseCount != 0 ? m_base.data() : nullptr, m_mode,
                    m_taskName);
}

} // namespace xtra
