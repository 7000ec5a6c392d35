// The "SubCatalogues" page of the consultation tab dialog: the article and symbol bases
// attached to what the contents page has selected (the maker catalogue or one of its
// chapters), or the article bases of an additional catalogue, with the information text
// of the selected line. In connect mode bases are connected and disconnected here. The
// selected line is kept per code in "<code>.h03".
#pragma once

#include "consult/catalogue_page.h"

class CSubCatPage : public CCataloguePage {
public:
    CSubCatPage();

    // Lists the bases of the contents page's line `key` (0: the catalogue itself).
    int Fill(DWORD key);
    int LoadSettings();
    void RefreshSelection() { OnSelChangeList(); }

    const CString& GetShownCode() const { return m_strCode; }
    BOOL IsMaker() const { return m_bMaker; }

    void OnSelChangeList() override;
    void OnDblClkList() override;
    void OnConnect() override;

protected:
    BOOL OnInitDialog() override;
    CString SettingsPath() const override;
    int DisconnectKind(const CCatInfo& record) const override;

private:
    CString m_strCode;
    BOOL m_bMaker = TRUE;
};
