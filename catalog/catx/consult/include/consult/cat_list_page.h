// The "Catalogues" page of the consultation tab dialog: every catalogue connected to the
// task (maker, then additional, then standard catalogues) at the root of one list.
// Selecting one makes it the task's current catalogue and refills the contents page; in
// connect mode catalogues are connected and disconnected here. The selected line is kept
// in "cat.h01".
#pragma once

#include "consult/catalogue_page.h"

class CCatListPage : public CCataloguePage {
public:
    CCatListPage();

    int Fill();
    int LoadSettings();

    void OnSelChangeList() override;
    void OnDblClkList() override;
    void OnConnect() override;

protected:
    BOOL OnInitDialog() override;
    CString SettingsPath() const override;
};
