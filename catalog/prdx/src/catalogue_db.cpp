// One database of an open catalogue: its own task, the database QBAC in its folder, and
// the table of data words a new reference starts with.
#include <cstring>

#include "catalogue.h"
#include "records.h"

namespace prdx {
namespace {

CString boundedText(const uint8_t* bytes, size_t size)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    return CString(text, int(strnlen(text, size)));
}

} // namespace

DbDescription readDbDescription(const uint8_t* bytes)
{
    DbDescription d;
    d.code = boundedText(bytes, 4);
    d.taskNameStem = boundedText(bytes + 4, 8);
    d.directory = boundedText(bytes + 12, 128);
    d.taskFile = boundedText(bytes + 140, 128);
    d.spareDirectory = boundedText(bytes + 268, 128);
    return d;
}

CPrdxCatDb::~CPrdxCatDb()
{
    delete[] m_pGroupTable;
    if (g_pCurrentVistaDb == m_pDb && m_pDb != nullptr) g_pCurrentVistaDb = nullptr;
    delete m_pTask;
}

bool CPrdxCatDb::Open(const DbDescription& description, short mode, int position)
{
    m_strOpenMode = mode == 0 ? "r" : "x";
    m_nLockKind = 3;
    m_nPosition = position;
    m_strCode = description.code;
    m_strDirectory = description.directory;
    m_strTaskFile = description.taskFile;
    m_strSpareDirectory = description.spareDirectory;
    m_strTaskName = description.taskNameStem + "1";

    m_pTask = new VistaAppTask(m_strTaskName, m_strTaskFile, m_strOpenMode, m_nLockKind, 4);
    if (!m_pTask->IsReady()) {
        delete m_pTask;
        m_pTask = nullptr;
        return false;
    }
    const int length = m_strDirectory.GetLength();
    const bool endsWithSeparator = length > 0 && (m_strDirectory[length - 1] == '\\' || m_strDirectory[length - 1] == '/');
    const CString path = m_strDirectory + (endsWithSeparator ? "QBAC" : "\\QBAC");
    m_pDb = m_pTask->GetDb(path);
    if (m_pDb == nullptr || !m_pDb->Open()) {
        m_pDb = nullptr;
        delete m_pTask;
        m_pTask = nullptr;
        return false;
    }
    MakeCurrent();
    CPrdxDataType::ListRefTypes(m_refTypes);
    m_nGroupCount = CPrdxDataType::RefGroupCount();
    buildGroupTable();
    return true;
}

// Row g holds the initial values of the reference data types of group g, each at its
// position. A value that cannot be converted ends the building; the rest stays 0. Words
// that would fall beyond their row are left out.
void CPrdxCatDb::buildGroupTable()
{
    m_pGroupTable = new WORD[size_t(m_nGroupCount) * groupWords]();
    for (int g = 0; g < m_nGroupCount; ++g) {
        for (int i = 0; i < int(m_refTypes.GetSize()); ++i) {
            CPrdxDataType dataType(m_refTypes[i]);
            if (dataType.GetAddress() == 0 || dataType.GetGroup() != g) continue;
            CWordArray words;
            if (!dataType.ParseValue(dataType.GetInitialText(), words)) return;
            for (int w = 0; w < int(words.GetSize()); ++w) {
                const int index = dataType.GetPosition() / 2 + w;
                if (index < groupWords) m_pGroupTable[g * groupWords + index] = words[w];
            }
        }
    }
}

bool CPrdxCatDb::Close()
{
    delete[] m_pGroupTable;
    m_pGroupTable = nullptr;
    m_nGroupCount = 0;
    if (m_pDb == nullptr) return true;
    if (!m_pDb->Close()) return false;
    if (g_pCurrentVistaDb == m_pDb) g_pCurrentVistaDb = nullptr;
    m_pDb = nullptr;
    delete m_pTask;
    m_pTask = nullptr;
    return true;
}

void CPrdxCatDb::MakeCurrent() { g_pCurrentVistaDb = m_pDb; }

} // namespace prdx
