// The result builder: makes results from a part number or a node of the multi-brand
// hierarchy, re-opens a result for editing by its kind (validation dialog, catalogue
// re-consultation, template model dialog, script assistant) and re-evaluates a result
// against the catalogue without dialogs. One lives on the stack for each piece of work;
// the results it makes belong to the caller.
#pragma once

#include <afxwin.h>

#include "blobex/blobex.h"
#include "cnavi/config/assistant_context.h"
#include "qryset/requete.h"

class CConfigur;
class CMMBase;
class CMMNode;
class CResult;
struct CatxStdAttrEntry;

namespace cnavi {

class CGestResult : public CObject {
public:
    CGestResult(CConfigur* settings, CWnd* parent);

    // Keeps the settings, clears the flag and the current base, takes the settings-file name.
    void SetSettings(CConfigur* settings);

    // A new result of `quantity` for the part number (a pattern with "*" is looked up in
    // each brand of the settings); both texts may be changed. Null without settings.
    CResult* CreateFromReference(int quantity, CString& partNumber, CString& catalogueCode);
    // A new result for a node (kinds 1 to 4), or null. A guided node's links are followed
    // at most 16 deep and never back to a node already met.
    CResult* CreateFromNode(CMMNode& node);
    // 1 (or the dialog's answer) when the work was done, 0 when it could not start;
    // `changed` 1 when the result was changed.
    int ModifyResult(CWnd* parent, CResult* result, int& changed, CatxStdAttrEntry* attributes, int attributeCount,
                     LPCSTR text);
    // 1 (or the opening's answer for kind 3) when the work was done, 0 otherwise.
    int UpdateResult(CResult* result, CatxStdAttrEntry* attributes, int attributeCount, LPCSTR text);

    // The multi-brand base in use at the end of the last lookup (null before one).
    CMMBase* GetCurrentBase() const { return m_currentBase; }
    CAssistantContext& GetContext() { return m_context; }
    // The initial choices given to a configured product.
    CWordArray& GetChoiceIds() { return m_choiceIds; }
    CWordArray& GetChoiceFlags() { return m_choiceFlags; }

    // How many links a guided node may follow.
    static constexpr int kMaxLinks = 16;

private:
    CResult* fromNode(CMMNode& node, CDWordArray& visited);
    CResult* fromLinkText(const CString& text, CDWordArray& visited);
    // The first base of the settings that has the node.
    bool findNode(LPCSTR name, int32_t& handle);
    int modifyCatalogue(CWnd* parent, CResult& result, int& changed, CatxStdAttrEntry* attributes, int count,
                        LPCSTR text);
    int modifyProduct(CWnd* parent, CResult& result, int& changed);
    int modifyScript(CWnd* parent, CResult& result, int& changed);
    int updateCatalogue(CResult& result, CatxStdAttrEntry* attributes, int count, LPCSTR text);
    int updateProduct(CResult& result);
    // PATH and RESSOURCE of the task's section of CATX.INI; the resource after the path.
    void cataloguePaths(CString& path, CString& resource) const;
    // A setting of the settings file's section PATH, with a final backslash.
    CString settingsFolder(LPCSTR key) const;

    CMMBase* m_currentBase = nullptr;
    CConfigur* m_settings = nullptr;
    DWORD m_flag = 0;
    CString m_settingsFile;
    CWordArray m_choiceIds;
    CWordArray m_choiceFlags;
    CAssistantContext m_context;
    CWnd* m_parent;
};

// The script assistant of a kind-4 result, registered by the library that builds it: 1 when
// it ran, with its end code. Until one is registered a new script result cannot be edited.
using ExpertDialogRunner = int (*)(BLBXSESSION session, CAssistantContext& context, Requete* request,
                                   LPCSTR scriptFile, CWnd* parent, int& end);
ExpertDialogRunner& RegisteredExpertDialog();

} // namespace cnavi
