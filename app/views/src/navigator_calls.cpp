// The navigator library's table: loaded by name once, each export taken by its ordinal,
// else by its name, else answered as for a session that does not exist.
#include "views/navigator_calls.h"

namespace {

constexpr LONG kPasDeSession = -4;

// What answers when the library or one of its exports is missing.
NavigatorCalls absent() {
    NavigatorCalls calls;
    calls.Open = [] { return LONG(-1); };
    calls.Close = [](LONG) { return kPasDeSession; };
    calls.SetTask = [](LONG, LPCSTR) { return kPasDeSession; };
    calls.SetUseFctLabel = [](LONG, DWORD) { return kPasDeSession; };
    calls.SetQtyVis = [](LONG, DWORD) { return kPasDeSession; };
    calls.SetUseValidation = [](LONG, DWORD) { return kPasDeSession; };
    calls.EraseCurrentConsultationList = [](LONG) { return kPasDeSession; };
    calls.SetUseStandard = [](LONG, DWORD) { return kPasDeSession; };
    calls.SetStdAttr = [](LONG, ULONG_PTR, DWORD) { return kPasDeSession; };
    calls.SetContext = [](LONG, LPCSTR, LONG) { return kPasDeSession; };
    calls.Configure = [](LONG, LPCSTR, LPCSTR, LPCSTR) { return kPasDeSession; };
    calls.GetContext = [](LONG, LPSTR) { return kPasDeSession; };
    calls.GetResFile = [](LONG, LPCSTR) { return kPasDeSession; };
    return calls;
}

template <typename Fonction>
void prendre(HMODULE library, WORD ordinal, LPCSTR name, Fonction& slot) {
    if (!library) return;
    FARPROC found = ::GetProcAddress(library, MAKEINTRESOURCE(ordinal));
    if (!found) found = ::GetProcAddress(library, name);
    if (found) slot = reinterpret_cast<Fonction>(found);
}

NavigatorCalls charger() {
    NavigatorCalls calls = absent();
    // Kept loaded for the process: its sessions live as long as the program.
    HMODULE library = ::LoadLibrary("CNAVI.DLL");
    prendre(library, 100, "CNAVIM_Open", calls.Open);
    prendre(library, 113, "CNAVIM_Close", calls.Close);
    prendre(library, 126, "CNAVIM_SetTask", calls.SetTask);
    prendre(library, 140, "CNAVIM_SetUseFctLabel", calls.SetUseFctLabel);
    prendre(library, 151, "CNAVIM_SetQtyVis", calls.SetQtyVis);
    prendre(library, 141, "CNAVIM_SetUseValidation", calls.SetUseValidation);
    prendre(library, 139, "CNAVIM_EraseCurrentConsultationList", calls.EraseCurrentConsultationList);
    prendre(library, 146, "CNAVIM_SetUseStandard", calls.SetUseStandard);
    prendre(library, 145, "CNAVIM_SetStdAttr", calls.SetStdAttr);
    prendre(library, 114, "CNAVIM_SetContext", calls.SetContext);
    prendre(library, 104, "CNAVIM_Configure", calls.Configure);
    prendre(library, 115, "CNAVIM_GetContext", calls.GetContext);
    prendre(library, 138, "CNAVIM_GetResFile", calls.GetResFile);
    return calls;
}

const NavigatorCalls* remplacantNavigateur = nullptr;

}  // namespace

const NavigatorCalls& views::Navigateur() {
    if (remplacantNavigateur) return *remplacantNavigateur;
    static const NavigatorCalls& library = *new NavigatorCalls(charger());
    return library;
}

void views::SetNavigateur(const NavigatorCalls* calls) { remplacantNavigateur = calls; }
