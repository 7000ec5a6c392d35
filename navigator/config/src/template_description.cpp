// The template description file (see template_description.h).
#include "cnavi/config/template_description.h"

#include <windows.h>

#include <algorithm>

namespace cnavi {

namespace {

constexpr int kValueLength = 1024;
constexpr int kCaractsPerDefaultTab = 18;

CString profileText(LPCSTR path, LPCSTR section, LPCSTR key, bool* present = nullptr)
{
    // A value no file can hold tells a missing key from an empty one.
    constexpr const char* kAbsent = "\x01";
    char value[kValueLength] = {};
    ::GetPrivateProfileString(section, key, kAbsent, value, sizeof value, path);
    const bool found = std::string_view(value) != kAbsent;
    if (present != nullptr) *present = found;
    return found ? CString(value) : CString();
}

} // namespace

bool ReadNumber(const CString& text, int maxDigits, long& value)
{
    CString t = text;
    t.TrimLeft();
    t.TrimRight();
    if (t.IsEmpty() || t.GetLength() > maxDigits) return false;
    long v = 0;
    for (int i = 0; i < t.GetLength(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
    }
    value = v;
    return true;
}

TemplateDescription ReadTemplateDescription(LPCSTR path, int caractCount)
{
    TemplateDescription d;
    d.title = profileText(path, "General", "Titre");
    long count = 0;
    if (ReadNumber(profileText(path, "Onglets", "Nombre"), 9, count)) {
        count = std::min<long>(count, kMaxTemplateTabs);
        for (long i = 0; i < count; ++i) {
            CString key;
            key.Format("Titre%ld", i);
            TemplateTab tab;
            tab.title = profileText(path, "Onglets", key);
            long first = 0, last = 0;
            key.Format("Debut%ld", i);
            const bool hasFirst = ReadNumber(profileText(path, "Onglets", key), 5, first);
            key.Format("Fin%ld", i);
            const bool hasLast = ReadNumber(profileText(path, "Onglets", key), 5, last);
            if (!hasFirst || !hasLast) continue;
            tab.first = int(first);
            tab.last = int(std::min<long>(last, caractCount - 1));
            if (tab.last < tab.first) continue;
            d.tabs.push_back(tab);
        }
    }
    const CString graphics = profileText(path, "Caracteristique graphique", "CaractGraph", &d.hasGraphics);
    int start = 0;
    while (d.hasGraphics && start <= graphics.GetLength()) {
        int end = graphics.Find(';', start);
        if (end < 0) end = graphics.GetLength();
        long id = 0;
        if (ReadNumber(graphics.Mid(start, end - start), 5, id) && id <= 0xFFFF) d.graphicIds.push_back(WORD(id));
        start = end + 1;
    }
    return d;
}

std::vector<TemplateTab> DefaultTemplateTabs(int caractCount)
{
    std::vector<TemplateTab> tabs;
    for (int first = 0; first < caractCount; first += kCaractsPerDefaultTab)
        tabs.push_back({CString(), first, first + kCaractsPerDefaultTab - 1});
    if (!tabs.empty()) tabs.back().last = caractCount;
    return tabs;
}

int WidestTab(const std::vector<TemplateTab>& tabs)
{
    int widest = 0;
    for (const TemplateTab& t : tabs) widest = std::max(widest, t.Width());
    return widest;
}

CString PlainFileInFolder(LPCSTR folder, LPCSTR name)
{
    const CString n = name != nullptr ? name : "";
    if (n.IsEmpty() || n == "." || n == ".." || n.FindOneOf("\\/:") >= 0) return CString();
    return CString(folder != nullptr ? folder : "") + n;
}

} // namespace cnavi
