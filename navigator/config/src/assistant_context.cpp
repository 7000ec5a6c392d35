// The assistant context (see assistant_context.h).
#include "cnavi/config/assistant_context.h"

#include <windows.h>

namespace cnavi {

namespace {

constexpr const char* kCatalogueIni = "CATX.INI";
constexpr const char* kHelpKeys[CAssistantContext::kHelpIndexes] = {"HELPG01", "HELPTL3"};
constexpr int kHelpNameLength = 256;

CString withBackslash(LPCSTR text)
{
    CString s = text != nullptr ? text : "";
    if (s.IsEmpty() || s[s.GetLength() - 1] != '\\') s += '\\';
    return s;
}

} // namespace

void CAssistantContext::DropLastStep()
{
    if (!m_steps.empty()) m_steps.pop_back();
}

void CAssistantContext::SetTemplateFolder(LPCSTR folder) { m_templateFolder = withBackslash(folder); }

void CAssistantContext::SetHelpFileName(int index, LPCSTR name)
{
    if (valid(index)) m_helpFile[index] = name != nullptr ? name : "";
}

void CAssistantContext::ReadHelpFileNames(LPCSTR task)
{
    for (int i = 0; i < kHelpIndexes; ++i) {
        char name[kHelpNameLength] = {};
        ::GetPrivateProfileString(task, kHelpKeys[i], "", name, sizeof name, kCatalogueIni);
        m_helpFile[i] = name;
    }
}

void CAssistantContext::ResolveHelpFiles(int index, LPCSTR folder)
{
    if (!valid(index)) return;
    const CString help = withBackslash(folder) + m_helpFile[index];
    m_helpFile[index] = help;
    // The extension is what follows the last '.' of the file name, never of the folder.
    CString idr = help;
    const int dot = idr.ReverseFind('.');
    if (dot > idr.ReverseFind('\\')) idr = idr.Left(dot);
    m_idrFile[index] = idr + ".idr";
    m_resolved[index] = 1;
}

BOOL CAssistantContext::IsHelpResolved(int index) const { return valid(index) ? m_resolved[index] : 0; }

CString CAssistantContext::GetHelpFile(int index) const { return valid(index) ? m_helpFile[index] : CString(); }

CString CAssistantContext::GetIdrFile(int index) const { return valid(index) ? m_idrFile[index] : CString(); }

} // namespace cnavi
