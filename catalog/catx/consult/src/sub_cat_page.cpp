// The sub-catalogue page: the article and symbol bases of the contents page's line, the
// information text of the selected line, the remembered selection per code, connecting
// and disconnecting bases.
#include "consult/sub_cat_page.h"

#include "consult/cat_consult_dlg.h"
#include "consult_pages.h"

#include "catx/catx_app.h"

using namespace catx::consult;

namespace {
constexpr UINT subPageTemplate = 4002;
// The kinds the connect dialog offers: article and symbol bases of a catalogue, symbol
// and article bases of a chapter, article bases of an additional catalogue.
constexpr DWORD catalogueBaseKinds = 12;
constexpr DWORD chapterBaseKinds = 128;
constexpr DWORD additionalBaseKinds = 4;

enum : int {
    subRootFlags = 0x11, // root level, expanded
    baseFlags = 0x22, // last child of the root, marked
};

// Lists the article (or symbol) bases attached to the catalogue, chapter or additional
// catalogue `owner` below the root item.
void addBases(CCatListHier& hier, CCatInfoList& records, const InfoLabels& labels, CResBlocCat& list,
              const CString& catalogue, int attachment, const CString& chapter, const CString& owner, int root,
              BOOL symbols)
{
    CStringArray bases, names;
    const int count = symbols ? list.GetSymbList(bases, names, catalogue, attachment, chapter)
                              : list.GetArtList(bases, names, catalogue, attachment, chapter);
    for (int i = 0; i < count && i < bases.GetSize() && i < names.GetSize(); ++i) {
        CString name, path;
        BOOL visible = FALSE;
        CatalogueDate date;
        if (symbols) {
            // A symbol base goes by the name of the list of bases.
            list.GetSymbInfo(name, path, visible, date.d1, date.d2, date.d3, bases[i], catalogue, attachment, chapter);
            name = names[i];
        } else {
            list.GetArtInfo(name, path, visible, date.d1, date.d2, date.d3, bases[i], catalogue, attachment, chapter);
        }
        const CString text = BaseText(labels, name, path, date, bases[i], owner, visible);
        records.Add(new CCatInfo(symbols ? CATX_KIND_SYMBOL_BASE : CATX_KIND_ARTICLE_BASE, bases[i], owner, catalogue,
                                 name, path, text, DWORD(visible)));
        hier.InsertItem(name, baseFlags, root, pagePicture, -1);
    }
}
} // namespace

CSubCatPage::CSubCatPage() : CCataloguePage(subPageTemplate, true) {}

BOOL CSubCatPage::OnInitDialog()
{
    // The additional catalogue's root shows the shelf, as on the other pages.
    const UINT pictures[] = {bookPicture,           openBookPicture, hiddenBookPicture, hiddenOpenBookPicture,
                             pagePicture,           redPagePicture,  shelfPicture};
    CCatConsultDlg* dialog = Dialog();
    return InitPage(pictures, int(std::size(pictures)), dialog && dialog->HasSubCatPage());
}

int CSubCatPage::Fill(DWORD key)
{
    CAdminTask* task = Task();
    const InfoLabels labels = InfoLabels::Load(ResourceFileOf(task));
    CCatxWait wait;
    Clear();
    if (task && task->GetCatBloc() == nullptr) task->LoadCatBloc();
    CResBlocCat* list = task ? task->GetCatBloc() : nullptr;
    if (list) {
        CStringArray codes, names;
        const DWORD makers = DWORD(list->GetCatList(codes, names));
        const DWORD index = CCatConsultDlg::GetSelCat();
        CString name, path;
        BOOL visible = FALSE, addOn = FALSE, standard = FALSE;
        CatalogueDate date;
        auto addRoot = [&](DWORD kind, const CString& code, const CString& catalogue, const CString& text,
                           UINT picture, int openPicture) {
            m_records.Add(new CCatInfo(kind, code, catalogue, catalogue, name, path, text, DWORD(visible)));
            const int root = m_list.InsertItem(name, subRootFlags, -1, int(picture), openPicture);
            SelectLine(m_list, 0);
            return root;
        };
        if (index < makers) {
            const CString catalogue = codes[INT_PTR(index)];
            m_bMaker = TRUE;
            m_strCode = catalogue;
            if (key == 0) {
                list->GetCatInfo(catalogue, name, path, visible, date.d1, date.d2, date.d3, addOn, standard);
                const int root =
                    addRoot(CATX_KIND_CATALOGUE, catalogue, catalogue,
                            MakerText(labels, name, path, date, catalogue, catalogue, standard, visible), bookPicture,
                            openBookPicture);
                addBases(m_list, m_records, labels, *list, catalogue, RESBLOC_BASE_OF_CATALOGUE, "", catalogue, root,
                         FALSE);
                addBases(m_list, m_records, labels, *list, catalogue, RESBLOC_BASE_OF_CATALOGUE, "", catalogue, root,
                         TRUE);
            } else {
                CStringArray chapters, chapterNames;
                list->GetChapList(catalogue, chapters, chapterNames);
                if (key <= DWORD(chapters.GetSize())) {
                    const CString chapter = chapters[INT_PTR(key - 1)];
                    m_strCode = chapter;
                    list->GetChapInfo(catalogue, chapter, name, path, visible, date.d1, date.d2, date.d3, standard);
                    const int root =
                        addRoot(CATX_KIND_CHAPTER, chapter, catalogue,
                                MakerText(labels, name, path, date, chapter, catalogue, standard, visible),
                                bookPicture, openBookPicture);
                    addBases(m_list, m_records, labels, *list, catalogue, RESBLOC_BASE_OF_CHAPTER, chapter, chapter,
                             root, FALSE);
                    addBases(m_list, m_records, labels, *list, catalogue, RESBLOC_BASE_OF_CHAPTER, chapter, chapter,
                             root, TRUE);
                }
            }
        } else {
            m_bMaker = FALSE;
            CStringArray addCodes, addNames;
            const DWORD additionals = DWORD(list->GetAddList(addCodes, addNames));
            if (index < makers + additionals) {
                const CString code = addCodes[INT_PTR(index - makers)];
                m_strCode = code;
                list->GetAddInfo(code, name, path, visible, date.d1, date.d2, date.d3);
                const int root = addRoot(CATX_KIND_ADDITIONAL, code, code,
                                         CatalogueText(labels, name, path, date, code, visible), shelfPicture, -1);
                addBases(m_list, m_records, labels, *list, code, RESBLOC_BASE_GENERAL, "", code, root, FALSE);
            }
        }
    }
    SelectLine(m_list, LineOfKey(m_list, int(CCatConsultDlg::GetSelCat())));
    LoadSettings();
    OnSelChangeList();
    return 1;
}

CString CSubCatPage::SettingsPath() const { return SettingsFile(m_strCode, "h03"); }

int CSubCatPage::LoadSettings() { return RestoreSelection(CString()); }

void CSubCatPage::OnSelChangeList()
{
    if (!m_hWnd) return;
    m_btnConnect.EnableWindow(FALSE);
    m_btnDisconnect.EnableWindow(FALSE);
    m_editInfo.SetWindowText("");
    const int key = SelectedKey(m_list);
    if (key < 0) return;
    if (CCatInfo* record = m_records.At(key)) m_editInfo.SetWindowText(record->GetExtra());
    m_btnConnect.EnableWindow(key == 0);
    m_btnDisconnect.EnableWindow(key != 0);
}

void CSubCatPage::OnDblClkList()
{
    const int key = SelectedKey(m_list);
    if (key < 0 || m_list.GetItemInfo(LHQ_LEVEL, key) != 0) return;
    if (m_list.GetItemInfo(LHQ_EXPANDED, key) == 0) m_list.Expand(key, 0);
    if (CCatConsultDlg* dialog = Dialog()) dialog->ShowContentsPage();
}

void CSubCatPage::OnConnect()
{
    if (SelectedKey(m_list) != 0 || m_strCode.IsEmpty()) return;
    const CCatInfo* root = m_records.At(0);
    const CString folder = root ? root->GetPath() : CString();
    // The code stays alive while the dialog runs, whatever the page does meanwhile.
    const CString code = m_strCode;
    const BOOL maker = m_bMaker;
    const DWORD kinds =
        !maker ? additionalBaseKinds : CCatConsultDlg::GetSelContent() == 0 ? catalogueBaseKinds : chapterBaseKinds;
    ConnectChosen(kinds, code, folder, [code, maker](CAdminTask& task, const CCatInfo& base) {
        const int kind = !maker                                       ? CATX_KIND_ADDITIONAL_ARTICLE_BASE
                         : base.GetKind() == CATX_KIND_ARTICLE_BASE ? CATX_KIND_ARTICLE_BASE
                                                                     : CATX_KIND_SYMBOL_BASE;
        task.ConnectCat(kind, base.GetPath(), code, nullptr);
    });
}

int CSubCatPage::DisconnectKind(const CCatInfo& record) const
{
    return m_bMaker ? int(record.GetKind()) : CATX_KIND_ADDITIONAL_ARTICLE_BASE;
}
