// The "Contents" page of the consultation tab dialog: the catalogue chosen on the first
// page as a root line with its chapters below, and the information text of the selected
// line. Selecting a line makes its code the task's current chapter code and feeds the
// sub-catalogue page; in connect mode chapters are connected to a maker catalogue and
// disconnected here. The selected line is kept per catalogue in "<code>.h02".
#pragma once

#include "consult/catalogue_page.h"

class CCatContentsPage : public CCataloguePage {
public:
    CCatContentsPage();

    // Lists the catalogue at position `index` of the task's catalogue list (maker, then
    // additional, then standard catalogues).
    int Fill(DWORD index);
    int LoadSettings();
    // Replays the selection change (the tab dialog shows this page).
    void RefreshSelection() { OnSelChangeList(); }

    const CString& GetShownCode() const { return m_strCatCode; }

    void OnSelChangeList() override;
    void OnDblClkList() override;
    void OnConnect() override;

protected:
    BOOL OnInitDialog() override;
    CString SettingsPath() const override;

private:
    CString m_strCatCode;
};
