// The real progress and waiting dialogs, registered in the core's factories when the
// library loads, so that the core's long operations show them.
#include "cnavi/navigator_parts.h"
#include "cnavi/pbar_dlg.h"
#include "cnavi/small_dialogs.h"

namespace cnavi {

namespace {

class RealProgressDialog : public ProgressDialog {
public:
    explicit RealProgressDialog(CWnd* parent) : dialog_(parent)
    {
        if (dialog_.GetSafeHwnd()) SetVariablePitchFont(&dialog_);
    }
    void SetMessage(LPCSTR text) override { dialog_.SetMessage(text); }
    void SetRange(int range, COLORREF barColour, COLORREF textColour) override
    {
        dialog_.SetRange(range, barColour, textColour);
    }
    void SetPos(int position) override { dialog_.SetPos(position, nullptr); }

private:
    CPBarDlg dialog_;
};

class RealWaitingDialog : public WaitingDialog {
public:
    explicit RealWaitingDialog(CWnd* parent) : dialog_(parent) {}
    ~RealWaitingDialog() override
    {
        if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
    }

private:
    CWaitDialog dialog_;
};

ProgressDialog* createProgressDialog(CWnd* parent) { return new RealProgressDialog(parent); }
WaitingDialog* createWaitingDialog(CWnd* parent) { return new RealWaitingDialog(parent); }

__attribute__((constructor)) void registerDialogs()
{
    RegisteredParts().createProgressDialog = createProgressDialog;
    RegisteredParts().createWaitingDialog = createWaitingDialog;
}

__attribute__((destructor)) void unregisterDialogs()
{
    if (RegisteredParts().createProgressDialog == createProgressDialog) RegisteredParts().createProgressDialog = nullptr;
    if (RegisteredParts().createWaitingDialog == createWaitingDialog) RegisteredParts().createWaitingDialog = nullptr;
}

} // namespace

} // namespace cnavi
