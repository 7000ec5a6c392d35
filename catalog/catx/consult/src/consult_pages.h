// What the three catalogue pages of the consultation tab dialog share: the dialog they
// stand in, their emptying, the selected line of their list and its settings file, the
// information texts of their lines, their translated captions and the question asked
// before a disconnection.
#pragma once

#include "consult/cat_info.h"

#include "catx/admin_task.h"

#include <widgetry/list_hier.h>

#include <functional>

class CCatConsultDlg;

namespace catx::consult {

// The pictures of the catalogue pages' lines, bitmaps of the library's resources: a
// catalogue (the shelf), a chapter or maker catalogue closed and open, shown or hidden, and
// the bases.
enum : UINT {
    shelfPicture = 400,
    bookPicture = 401,
    openBookPicture = 403,
    hiddenBookPicture = 132,
    hiddenOpenBookPicture = 133,
    redPagePicture = 134,
    pagePicture = 135,
};

// The consultation dialog a page stands in; null when the page's window has another parent
// or none (the page then behaves as without a task).
CCatConsultDlg* ConsultDialogOf(const CWnd& page);
// Esc in a page cancels the tab dialog.
void CancelTabDialog(const CWnd& page);
// Empties a page: its list, its information field (null: none) and its records.
void ClearPage(CListHier& list, CWnd* info, CCatInfoList& records);
// A page's Disconnect: asks, disconnects the element of the selected line (its kind given
// by `kind`) and refreshes the pages. Answers the line to select afterwards (the line
// before), or -1 when nothing is to be selected (no line, the user said no, no dialog).
int DisconnectSelected(CWnd& page, const CListHier& list, const CCatInfoList& records,
                       const std::function<int(const CCatInfo&)>& kind);

// The key of the selected line's item, -1 when no line is selected.
int SelectedKey(const CListHier& list);
// Selects a line (-1: none).
void SelectLine(CListHier& list, int line);
// Writes the selected line into a word-array settings file; nothing for an empty list,
// and a file that cannot be written is skipped.
void SaveSelectedLine(const CListHier& list, const CString& path);
// Selects the line the file names; a missing or damaged file, 65535 or a line past the
// end changes nothing.
void RestoreSelectedLine(CListHier& list, const CString& path);

// The task's resource file, empty without a task.
CString ResourceFileOf(const CAdminTask* task);

// The date of a catalogue element as the catalogue list gives it: the last, middle and
// first number of its date text.
struct CatalogueDate {
    WORD d1 = 0, d2 = 0, d3 = 0;
};

// The labels of the information texts, translated when the resource file says so.
struct InfoLabels {
    CString name, path, date, code, master, standard, visibility, yes, no;
    static InfoLabels Load(const CString& resourceFile);
};

// The information text of a maker catalogue or a chapter (7 lines).
CString MakerText(const InfoLabels& labels, const CString& name, const CString& path, const CatalogueDate& date,
                  const CString& code, const CString& master, BOOL standard, BOOL visible);
// The information text of an additional or standard catalogue (5 lines).
CString CatalogueText(const InfoLabels& labels, const CString& name, const CString& path, const CatalogueDate& date,
                      const CString& code, BOOL visible);
// The information text of an article or symbol base (6 lines).
CString BaseText(const InfoLabels& labels, const CString& name, const CString& path, const CatalogueDate& date,
                 const CString& code, const CString& master, BOOL visible);

// Translates the page's buttons (and its information frame when it has one).
void TranslatePageCaptions(CWnd* page, const CString& resourceFile, BOOL information);
// Asks, in a box owned by the page, whether the selected element is to be disconnected.
BOOL ConfirmDisconnect(CWnd* page, const CString& resourceFile);

} // namespace catx::consult
