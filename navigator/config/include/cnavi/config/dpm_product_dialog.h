// The product form of the motor-starter assistant (template 30729): the same models, script
// protocol, synchronisation and finishing step as `CDPMAssistDialog`, in a larger dialog
// whose starter part shows three of its characteristics as pictures, with the "...Produit"
// host functions so that a script can tell which form runs it.
#pragma once

#include "cnavi/config/dpm_assist_dialog.h"

namespace cnavi {

class CDPMProductDialog : public CDPMAssistDialog {
    DECLARE_DYNAMIC(CDPMProductDialog)
public:
    CDPMProductDialog(CWnd* parent, CConfigur* settings);

protected:
    bool CreateControls() override;
    void LayOut() override;
    void AfterSyncMotorToStarter() override;
};

} // namespace cnavi
