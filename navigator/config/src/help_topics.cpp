// Help topics of the catalogue's help files (see help_topics.h).
#include "cnavi/config/help_topics.h"

#include <windows.h>

#include <cstdio>

namespace cnavi {

namespace {

constexpr int kTopicLength = 64;

} // namespace

CString ModelHelpKey(LPCSTR modelCode, unsigned modelNumber)
{
    if (modelCode == nullptr || *modelCode == '\0') return CString();
    CString key;
    key.Format("m_%s_%u", modelCode, modelNumber);
    return key;
}

CString HelpTopicText(LPCSTR idrFile, LPCSTR key)
{
    if (idrFile == nullptr || *idrFile == '\0' || key == nullptr || *key == '\0') return CString();
    char value[kTopicLength + 1] = {};
    ::GetPrivateProfileString("", key, "", value, sizeof value, idrFile);
    return value;
}

BOOL HelpTopicNumber(LPCSTR idrFile, LPCSTR key, DWORD& topic)
{
    const CString text = HelpTopicText(idrFile, key);
    // A context number is digits alone; anything else names no topic.
    if (text.IsEmpty() || text.GetLength() > 10) return 0;
    unsigned long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        value = value * 10 + unsigned(text[i] - '0');
    }
    if (value > 0xFFFFFFFFull) return 0;
    topic = DWORD(value);
    return 1;
}

} // namespace cnavi
