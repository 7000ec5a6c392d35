// The consultation dialogs as the task code sees them. The dialog library registers one
// implementation on the application object; the dialogs call back into CAdminTask
// directly. Without one, the interactive exports act as if the user cancelled.
#pragma once

#include "catx/admin_task.h"

// What the consultation tab dialog is shown with.
struct CatxConsultRequest {
    CAdminTask* task;
    CString title;
    CString treeDir;
    BOOL modify;  // the user may change the catalogue selection
    BOOL connect; // the connection pages are offered
};

// What the "Get model" dialog leaves: the chosen model's catalogue code and number.
struct CatxGetModelRequest {
    CAdminTask* task;
    CString treeDir;
    CString title;
};

// The part-number dialog's inputs; on OK it has written one part model entry and the
// model block into the caller's buffers.
struct CatxPartNumberRequest {
    CAdminTask* task;
    CString treeDir;
    CString title;
    CString reference;
    void* partModels;
    void* modelBlock;
    WORD quantityVisibility;
    CString presetCatalogue;
    CString presetGroup;
};

class CCatxConsultDialogs {
public:
    virtual ~CCatxConsultDialogs() = default;
    // Shows the consultation tab dialog modally on the application's main window.
    virtual int Consult(const CatxConsultRequest& request) = 0;
    // 1 on OK with the task's last module text and number set.
    virtual int GetModel(const CatxGetModelRequest& request) = 0;
    // 1 on OK.
    virtual int GetPartNumber(const CatxPartNumberRequest& request) = 0;
};
