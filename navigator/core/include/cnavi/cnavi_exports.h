// The navigator's exported functions for sessions, their options and files, and the
// consultation entry modes. Every operation exists twice: CNAVIM_ takes a session number
// from CNAVIM_Open first; CNAVI_ works on session 0 (CNAVI_Open) and otherwise only calls
// its twin. Codes: 1 success (or as listed), -4 unknown session, -6 the session's navigator
// window is open (the consultation entry points that check it), the others per operation.
// Callers bind by name or by the fixed ordinals of the library's table.
#pragma once

#include <windows.h>

#ifndef CNAVI_EXPORT
#define CNAVI_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// Sessions.
CNAVI_EXPORT LONG CNAVIM_Open(void);
CNAVI_EXPORT LONG CNAVIM_Close(LONG session);
CNAVI_EXPORT LONG CNAVIM_IsCatalogueActive(LONG session);
CNAVI_EXPORT LONG CNAVIM_ActivateCatalogue(LONG session);
CNAVI_EXPORT LONG CNAVI_Open(void);
CNAVI_EXPORT LONG CNAVI_Close(void);
CNAVI_EXPORT LONG CNAVI_IsCatalogueActive(void);
CNAVI_EXPORT LONG CNAVI_ActivateCatalogue(void);
// The file name of the satellite library loaded (empty when none); always 1.
CNAVI_EXPORT LONG CNAVI_GetResourceName(LPSTR name);

// Consultation entry modes.
CNAVI_EXPORT LONG CNAVIM_Consultation(LONG session);
CNAVI_EXPORT LONG CNAVIM_CsltParam(LONG session, LPCSTR parameter);
CNAVI_EXPORT LONG CNAVIM_Configure(LONG session, LPCSTR market, LPCSTR dialogText, LPCSTR settingsText);
CNAVI_EXPORT LONG CNAVIM_Chiffrage(LONG session, LONG first, LONG second);
CNAVI_EXPORT LONG CNAVIM_PnbConfigure(LONG session, LPCSTR brandCode, LPCSTR partNumber);
CNAVI_EXPORT LONG CNAVIM_Update(LONG session, LPCSTR resultFile);
CNAVI_EXPORT LONG CNAVIM_AssistDPM(LONG session);
CNAVI_EXPORT LONG CNAVIM_CallDlgInfos(LONG session, LPCSTR resultFile, LPCSTR title, LONG mode);
CNAVI_EXPORT LONG CNAVIM_Info(LONG session, LONG ignored, LPCSTR nodeCode, LPCSTR task);
CNAVI_EXPORT LONG CNAVI_Consultation(void);
CNAVI_EXPORT LONG CNAVI_CsltParam(LPCSTR parameter);
CNAVI_EXPORT LONG CNAVI_Configure(LPCSTR market, LPCSTR dialogText, LPCSTR settingsText);
CNAVI_EXPORT LONG CNAVI_Chiffrage(LONG first, LONG second);
CNAVI_EXPORT LONG CNAVI_PnbConfigure(LPCSTR brandCode, LPCSTR partNumber);
CNAVI_EXPORT LONG CNAVI_Update(LPCSTR resultFile);
CNAVI_EXPORT LONG CNAVI_AssistDPM(void);
CNAVI_EXPORT LONG CNAVI_CallDlgInfos(LPCSTR resultFile, LPCSTR title, LONG mode);
CNAVI_EXPORT LONG CNAVI_Info(LONG ignored, LPCSTR nodeCode, LPCSTR task);

// Session options and context.
CNAVI_EXPORT LONG CNAVIM_SetTask(LONG session, LPCSTR settingsFile);
CNAVI_EXPORT LONG CNAVIM_SetMode(LONG session, WORD flags);
CNAVI_EXPORT LONG CNAVIM_SetView(LONG session, DWORD flags);
CNAVI_EXPORT LONG CNAVIM_SetViewQty(LONG session, DWORD flag);
CNAVI_EXPORT LONG CNAVIM_SetQtyVis(LONG session, DWORD mode);
CNAVI_EXPORT LONG CNAVIM_SetModeInterface(LONG session, DWORD code);
CNAVI_EXPORT LONG CNAVIM_SetUseFctLabel(LONG session, DWORD use);
CNAVI_EXPORT LONG CNAVIM_SetUseStandard(LONG session, DWORD use);
CNAVI_EXPORT LONG CNAVIM_SetUseValidation(LONG session, DWORD use);
// `records` is the address of the caller's standard-attribute records (kept, not copied).
CNAVI_EXPORT LONG CNAVIM_SetStdAttr(LONG session, ULONG_PTR records, DWORD count);
CNAVI_EXPORT LONG CNAVIM_SetWindowPosition(LONG session, LONG x, LONG y, LONG cx, LONG cy);
CNAVI_EXPORT LONG CNAVIM_SetHierachyFile(LONG session, LPCSTR path, LPCSTR market, LPCSTR label);
CNAVI_EXPORT LONG CNAVIM_SetContext(LONG session, LPCSTR text, LONG flag);
CNAVI_EXPORT LONG CNAVIM_SetLastContext(LONG session);
// `buffer` receives at most 254 characters and the terminator.
CNAVI_EXPORT LONG CNAVIM_GetContext(LONG session, LPSTR buffer);
CNAVI_EXPORT LONG CNAVIM_SetResFile(LONG session, LPCSTR path);
CNAVI_EXPORT LONG CNAVIM_GetResFile(LONG session, LPCSTR path);
CNAVI_EXPORT LONG CNAVIM_LoadResFile(LONG session, LPCSTR path);
// `buffer` receives at most 255 characters and the terminator.
CNAVI_EXPORT LONG CNAVIM_GetInterfaceFile(LONG session, LPSTR buffer);
CNAVI_EXPORT LONG CNAVIM_EraseCurrentConsultationList(LONG session);
CNAVI_EXPORT LONG CNAVIM_GetNbConfiguration(LONG session);
CNAVI_EXPORT LONG CNAVI_SetTask(LPCSTR settingsFile);
CNAVI_EXPORT LONG CNAVI_SetMode(WORD flags);
CNAVI_EXPORT LONG CNAVI_SetView(DWORD flags);
CNAVI_EXPORT LONG CNAVI_SetViewQty(DWORD flag);
CNAVI_EXPORT LONG CNAVI_SetQtyVis(DWORD mode);
CNAVI_EXPORT LONG CNAVI_SetModeInterface(DWORD code);
CNAVI_EXPORT LONG CNAVI_SetUseFctLabel(DWORD use);
CNAVI_EXPORT LONG CNAVI_SetUseStandard(DWORD use);
CNAVI_EXPORT LONG CNAVI_SetUseValidation(DWORD use);
CNAVI_EXPORT LONG CNAVI_SetStdAttr(ULONG_PTR records, DWORD count);
CNAVI_EXPORT LONG CNAVI_SetWindowPosition(LONG x, LONG y, LONG cx, LONG cy);
CNAVI_EXPORT LONG CNAVI_SetHierachyFile(LPCSTR path, LPCSTR market, LPCSTR label);
CNAVI_EXPORT LONG CNAVI_SetContext(LPCSTR text, LONG flag);
CNAVI_EXPORT LONG CNAVI_SetLastContext(void);
CNAVI_EXPORT LONG CNAVI_GetContext(LPSTR buffer);
CNAVI_EXPORT LONG CNAVI_SetResFile(LPCSTR path);
CNAVI_EXPORT LONG CNAVI_GetResFile(LPCSTR path);
CNAVI_EXPORT LONG CNAVI_LoadResFile(LPCSTR path);
CNAVI_EXPORT LONG CNAVI_GetInterfaceFile(LPSTR buffer);
CNAVI_EXPORT LONG CNAVI_EraseCurrentConsultationList(void);
CNAVI_EXPORT LONG CNAVI_GetNbConfiguration(void);

} // extern "C"
