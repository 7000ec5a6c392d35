// Reading and writing the section "OUTILS" of the application profile.
#include "tools_profile.h"

#include "profile_section.h"

namespace infoform {
namespace {
const char section[] = "OUTILS";

CString key(const char* pattern, int number) { return numberedKey(pattern, number); }

CString text(const char* pattern, int number)
{
    char value[valueSize] = {};
    GetPrivateProfileString(section, key(pattern, number), "", value, valueSize, toolsProfile());
    return value;
}
} // namespace

LPCTSTR toolsProfile()
{
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pszProfileName : nullptr;
}

std::vector<ToolEntry> readTools()
{
    const int count = int(GetPrivateProfileInt(section, "NBOUTILS", 0, toolsProfile()));
    std::vector<ToolEntry> tools;
    for (int n = 1; n <= count && n <= maxTools; ++n) {
        ToolEntry entry;
        entry.titre = text("TITRE%d", n);
        entry.nom = text("NOM%d", n);
        entry.commande = text("COMMANDE%d", n);
        entry.arguments = text("ARG%d", n);
        entry.protege = GetPrivateProfileInt(section, key("PROTEGE%d", n), 0, toolsProfile());
        tools.push_back(entry);
    }
    return tools;
}

BOOL writeTools(const std::vector<ToolEntry>& tools)
{
    SectionBlock block;
    auto line = [&block](const CString& name, const CString& value) { block.add(name, value); };
    line("NBOUTILS", key("%d", int(tools.size())));
    for (size_t i = 0; i < tools.size(); ++i) {
        const int n = int(i) + 1;
        line(key("TITRE%d", n), tools[i].titre);
        line(key("NOM%d", n), tools[i].nom);
        line(key("COMMANDE%d", n), tools[i].commande);
        line(key("ARG%d", n), tools[i].arguments);
        line(key("PROTEGE%d", n), key("%d", int(tools[i].protege)));
    }
    return block.write(section, toolsProfile());
}

} // namespace infoform
