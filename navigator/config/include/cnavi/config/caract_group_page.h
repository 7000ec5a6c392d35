// A page on which a model dialog lays out one group of characteristic controls when a
// model's characteristics are spread over tabs. The owner creates it from template 130;
// the choice guide creates the controls in it. Every command that reaches the page is
// taken and dropped, so neither Enter nor Escape inside it closes it.
#pragma once

#include <afxwin.h>

namespace cnavi {

class CCaractGroupPage : public CDialog {
    DECLARE_DYNAMIC(CCaractGroupPage)
public:
    CCaractGroupPage() = default;

protected:
    // Child controls still get their reflected notifications, which come first.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
};

} // namespace cnavi
