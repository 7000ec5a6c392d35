// The catalogue object: opening (task, database, identity and levels, the article
// catalogue), closing, and the identity read from the text records.
#include "xtra/add_catalogue.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "prdx/prdx.h"
#include "xtra/db_record.h"
#include "xtra_module.h"

IMPLEMENT_DYNCREATE(CEtatHier, CObject)

namespace {

// Fields of the open request.
constexpr size_t requestCode = 0, requestTaskBase = 4, requestDirectory = 12, requestTaskFile = 140,
                 requestSecondFile = 268, requestTreeDirectory = 396;
constexpr size_t pathRoom = 128;
// Fields of the article block: the article database code, then three texts.
constexpr size_t articleCodeRoom = 4, articleTexts = 36;

bool endsWithSeparator(const CString& folder)
{
    const int n = folder.GetLength();
    return n > 0 && (folder[n - 1] == '\\' || folder[n - 1] == '/');
}

// The three dotted numbers of a version text ("2.1.0"); missing parts are 0.
void splitVersion(const CString& text, WORD numbers[3])
{
    const char* p = text;
    for (int i = 0; i < 3; ++i) {
        unsigned long value = 0;
        while (*p >= '0' && *p <= '9') value = std::min(value * 10 + unsigned(*p++ - '0'), 0xFFFFUL);
        numbers[i] = WORD(value);
        while (*p != 0 && *p != '.') ++p;
        if (*p == '.') ++p;
    }
}

} // namespace

void CAddCatIdentity::Reset()
{
    m_nType = m_nKind = 0;
    m_strCode.Empty();
    m_strDirectory.Empty();
    m_strTitle.Empty();
    m_strLabel.Empty();
    m_strVersion.Empty();
    m_nMajor = m_nMinor = m_nRelease = 0;
}

CAddCatalogue::CAddCatalogue()
{
    m_strIniName = xtra::loadString(1);
    m_strSectionWord = xtra::loadString(2);
}

CAddCatalogue::~CAddCatalogue()
{
    if (m_pDb != nullptr || m_pTask != nullptr) Close();
    ClearHierList();
    ClearFormat();
    delete m_pCaptions;
}

void CAddCatalogue::ClearHierList()
{
    for (int i = 0; i < int(m_hierList.GetSize()); ++i) delete m_hierList[i];
    m_hierList.RemoveAll();
}

void CAddCatalogue::makeCurrent() { CDbRecord::SetCurrentDb(m_pDb); }

short CAddCatalogue::Open(const BYTE* request, WORD articleOption, const BYTE* articleBlock, const char* mode,
                          int index)
{
    if (m_pTask != nullptr) return xtra::alreadyOpen;
    if (request == nullptr || mode == nullptr) return xtra::databaseNotValid;
    ClearHierList();
    ClearFormat();
    const bool writable = std::strcmp(mode, "x") == 0;
    const CString code = xtra::fieldText(request + requestCode, 4);
    const CString directory = xtra::fieldText(request + requestDirectory, pathRoom);
    if (!ProbeDatabase(directory, writable ? TRUE : FALSE))
        return writable ? xtra::filesMissingWritable : xtra::filesMissingReadOnly;

    // The engine keeps no task activation file, and the second file is a caller's name:
    // a writable open removes neither.
    std::memcpy(m_openRequest, request, sizeof m_openRequest);
    m_nIndex = index;
    m_strTaskFile = xtra::fieldText(request + requestTaskFile, pathRoom);
    m_strSecondFile = xtra::fieldText(request + requestSecondFile, pathRoom);
    m_strTreeDirectory = xtra::fieldText(request + requestTreeDirectory, pathRoom);
    m_strTaskNameBase = xtra::fieldText(request + requestTaskBase, 8);

    m_pTask = new VistaAppTask(m_strTaskNameBase + "0", m_strTaskFile, mode, 3, 4);
    if (!m_pTask->IsReady()) {
        // A task that did not open is not kept: later opens of the key must not find one.
        delete m_pTask;
        m_pTask = nullptr;
        return xtra::taskFailed;
    }
    const CString name = directory + (endsWithSeparator(directory) ? "" : "\\") + "QBRA";
    m_pDb = m_pTask->GetDb(name);
    if (m_pDb == nullptr || !m_pDb->Open()) return abandonOpen(xtra::databaseNotValid);
    makeCurrent();
    m_nOpenMode = writable ? xtra::modeWritable : xtra::modeReadOnly;
    if (!ReadIdentity(code, directory)) return abandonOpen(xtra::databaseNotValid);
    m_strCode = code;

    m_nArticleCount = 0;
    if (articleOption != 0 && articleBlock != nullptr) {
        std::memcpy(m_articleBlock, articleBlock, sizeof m_articleBlock);
        m_nArticleCount = articleOption;
        // One database description: the article base's code and the three texts.
        BYTE description[PRDX_DBDESC_SIZE] = {};
        std::memcpy(description, articleBlock, articleCodeRoom);
        description[articleCodeRoom - 1] = 0;
        xtra::setFieldText(description + 4, 8, m_strTaskNameBase);
        std::memcpy(description + 12, articleBlock + articleTexts, 3 * pathRoom);
        m_strArticleCode = xtra::fieldText(articleBlock, articleCodeRoom);
        const short status = PRDXADD_AdmOpenCat(m_nKey, writable ? 1 : 0, 1, description);
        if (status != 0) return abandonOpen(status);
        if (!m_strCaptionFile.IsEmpty()) PRDXADD_SetResource(m_nKey, m_strCode, m_strCaptionFile);
        m_bRegistered = 1;
    }
    return 0;
}

// A failed open leaves nothing open: database and task go, so the key can be opened again.
short CAddCatalogue::abandonOpen(short status)
{
    Close();
    return status;
}

short CAddCatalogue::Close()
{
    if (m_pTask == nullptr) return xtra::notOpen;
    const bool hadDatabase = m_pDb != nullptr;
    if (m_pDb != nullptr) {
        m_pDb->Close();
        if (CDbRecord::GetCurrentDb() == m_pDb) CDbRecord::SetCurrentDb(nullptr);
        m_pDb = nullptr;
    }
    ClearHierList();
    ClearFormat();
    m_nOpenMode = xtra::modeClosed;
    if (m_bRegistered) PRDXADD_AdmCloseCat(m_nKey);
    m_bRegistered = 0;
    delete m_pTask;
    m_pTask = nullptr;
    m_root = 0;
    return hadDatabase ? 0 : xtra::notOpen;
}

BOOL CAddCatalogue::ReadIdentity(const char* code, const char* directory)
{
    CTextRecord text(m_pDb);
    m_identity.Reset();
    m_identity.m_strCode = text.GetTextById(0);
    m_identity.m_strTitle = text.GetTextById(1);
    m_identity.m_strDirectory = directory;
    if (!m_strCaptionFile.IsEmpty()) {
        char name[128] = "";
        GetPrivateProfileString(m_identity.m_strCode, "NAME", "", name, sizeof name, m_strArticleDataFile);
        if (name[0] != 0) m_identity.m_strTitle = name;
    }
    m_identity.m_strLabel = text.GetTextById(2);
    m_identity.m_strVersion = text.GetTextById(3);
    WORD numbers[3];
    splitVersion(m_identity.m_strVersion, numbers);
    m_identity.m_nMajor = numbers[0];
    m_identity.m_nMinor = numbers[1];
    m_identity.m_nRelease = numbers[2];
    m_identity.m_nKind = 13;

    CFabrRecord root(m_pDb);
    if (!root.FirstOfType()) return FALSE;
    m_root = root.GetAddress();
    if (text.GetTextById(40) == "Fix") {
        m_nMinLevel = m_nNbLevels = WORD(text.GetNumberById(41));
    } else {
        m_nMinLevel = WORD(text.GetNumberById(42));
        m_nNbLevels = WORD(text.GetNumberById(43));
    }
    m_nFabrLevel = WORD(text.GetNumberById(44));
    m_nGroupLevel = WORD(text.GetNumberById(45));
    return m_identity.m_strCode == code && m_nNbLevels >= m_nMinLevel;
}
