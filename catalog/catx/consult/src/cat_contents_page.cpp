// The contents page: a catalogue with its chapters, the information text of the selected
// line, the remembered selection per catalogue, connecting and disconnecting chapters.
#include "consult/cat_contents_page.h"

#include "consult/cat_consult_dlg.h"
#include "consult/consult_settings.h"
#include "consult/task_codes.h"
#include "consult_pages.h"

#include "catx/catx_app.h"

using namespace catx::consult;

namespace {
constexpr UINT pageTemplate = 4001;
// Only division catalogues are connected to a maker catalogue.
constexpr DWORD connectKinds = 0x40;

enum : int {
    rootFlags = 0x11,         // root level, expanded
    chapterFlags = 0x02,      // last child of the root
    plainChapterFlags = 0x22, // the same, marked: a chapter without bases
};
} // namespace

CCatContentsPage::CCatContentsPage() : CCataloguePage(pageTemplate, true) {}

BOOL CCatContentsPage::OnInitDialog()
{
    const UINT pictures[] = {shelfPicture,      bookPicture,           openBookPicture, pagePicture,
                             hiddenBookPicture, hiddenOpenBookPicture, redPagePicture};
    return InitPage(pictures, int(std::size(pictures)), true);
}

int CCatContentsPage::Fill(DWORD index)
{
    CAdminTask* task = Task();
    const InfoLabels labels = InfoLabels::Load(ResourceFileOf(task));
    CCatxWait wait;
    Clear();
    CResBlocCat* list = task ? task->GetCatBloc() : nullptr;
    if (list) {
        CStringArray codes, names, addCodes, addNames, stdCodes, stdNames;
        const DWORD makers = DWORD(list->GetCatList(codes, names));
        const DWORD additionals = DWORD(list->GetAddList(addCodes, addNames));
        const DWORD standards = DWORD(list->GetStdList(stdCodes, stdNames));
        CString name, path;
        BOOL visible = FALSE, addOn = FALSE, standard = FALSE;
        CatalogueDate date;
        auto addRoot = [&](DWORD kind, const CString& code, const CString& text) {
            m_strCatCode = code;
            m_records.Add(new CCatInfo(kind, code, code, code, name, path, text, DWORD(visible)));
            m_list.InsertItem(name, rootFlags, -1, shelfPicture, -1);
            SelectLine(m_list, 0);
        };
        if (index < makers) {
            const CString code = codes[INT_PTR(index)];
            list->GetCatInfo(code, name, path, visible, date.d1, date.d2, date.d3, addOn, standard);
            addRoot(CATX_KIND_CATALOGUE, code, MakerText(labels, name, path, date, code, code, standard, visible));
            CStringArray chapters, chapterNames, bases, baseNames;
            list->GetChapList(code, chapters, chapterNames);
            for (INT_PTR j = 0; j < chapters.GetSize(); ++j) {
                const CString& chapter = chapters[j];
                list->GetChapInfo(code, chapter, name, path, visible, date.d1, date.d2, date.d3, standard);
                const CString text = MakerText(labels, name, path, date, chapter, code, standard, visible);
                m_records.Add(new CCatInfo(CATX_KIND_CHAPTER, chapter, code, code, name, path, text, DWORD(visible)));
                const int withBases = list->GetArtList(bases, baseNames, code, RESBLOC_BASE_OF_CHAPTER, chapter) +
                                      list->GetSymbList(bases, baseNames, code, RESBLOC_BASE_OF_CHAPTER, chapter);
                if (withBases > 0)
                    m_list.InsertItem(name, chapterFlags, 0, visible ? bookPicture : hiddenBookPicture,
                                      visible ? openBookPicture : hiddenOpenBookPicture);
                else
                    m_list.InsertItem(name, plainChapterFlags, 0, visible ? pagePicture : hiddenBookPicture, -1);
            }
        } else if (index < makers + additionals) {
            const CString code = addCodes[INT_PTR(index - makers)];
            list->GetAddInfo(code, name, path, visible, date.d1, date.d2, date.d3);
            addRoot(CATX_KIND_ADDITIONAL, code, CatalogueText(labels, name, path, date, code, visible));
        } else if (index < makers + additionals + standards) {
            const CString code = stdCodes[INT_PTR(index - makers - additionals)];
            list->GetStdInfo(code, name, path, date.d1, date.d2, date.d3);
            visible = FALSE;
            addRoot(CATX_KIND_STANDARD, code, CatalogueText(labels, name, path, date, code, FALSE));
        }
    }
    SelectLine(m_list, LineOfKey(m_list, int(CCatConsultDlg::GetSelCat())));
    LoadSettings();
    OnSelChangeList();
    return 1;
}

CString CCatContentsPage::SettingsPath() const { return SettingsFile(m_strCatCode, "h02"); }

int CCatContentsPage::LoadSettings()
{
    CAdminTask* task = Task();
    if (!task) return 0;
    return RestoreSelection(currentChapter(*task));
}

void CCatContentsPage::OnSelChangeList()
{
    if (!m_hWnd) return;
    m_btnConnect.EnableWindow(FALSE);
    m_btnDisconnect.EnableWindow(FALSE);
    CCatConsultDlg* dialog = Dialog();
    const int key = SelectedKey(m_list);
    if (key < 0) {
        if (dialog) dialog->ClearSubCat();
        return;
    }
    if (CCatInfo* record = m_records.At(key)) {
        CAdminTask* task = dialog ? dialog->GetTask() : nullptr;
        if (!task) return;
        setCurrentChapter(*task, record->GetCode());
        m_editInfo.SetWindowText(record->GetExtra());
    }
    m_btnConnect.EnableWindow(key == 0);
    m_btnDisconnect.EnableWindow(key != 0);
    CCatConsultDlg::SetSelContent(DWORD(key));
    if (!dialog) return;
    dialog->SaveSubCat();
    dialog->FillSubCat(DWORD(key));
}

void CCatContentsPage::OnDblClkList()
{
    const int key = SelectedKey(m_list);
    if (key < 0 || m_list.GetItemInfo(LHQ_LEAF, key) == 1) return;
    if (m_list.GetItemInfo(LHQ_LEVEL, key) == 0 && m_list.GetItemInfo(LHQ_EXPANDED, key) == 0) m_list.Expand(key, 0);
    if (CCatConsultDlg* dialog = Dialog()) dialog->ShowSubCatPage();
}

void CCatContentsPage::OnConnect()
{
    if (SelectedKey(m_list) != 0) return;
    CAdminTask* task = Task();
    CResBlocCat* list = task ? task->GetCatBloc() : nullptr;
    if (!list) return;
    CStringArray codes, names;
    list->GetCatList(codes, names);
    const DWORD index = CCatConsultDlg::GetSelCat();
    if (index >= DWORD(codes.GetSize())) return;
    const CString catalogue = codes[INT_PTR(index)];
    const CCatInfo* root = m_records.At(0);
    const CString folder = root ? root->GetPath() : CString();
    ConnectChosen(connectKinds, m_strCatCode, folder, [catalogue](CAdminTask& task, const CCatInfo& chapter) {
        task.ConnectCat(CATX_KIND_CHAPTER, chapter.GetPath(), catalogue, catalogue);
    });
}
