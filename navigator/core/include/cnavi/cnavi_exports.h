// The navigator's exported functions for sessions, their options and files, and the
// consultation entry modes. Every operation exists twice: CNAVIM_ takes a session number
// from CNAVIM_Open first; CNAVI_ works on session 0 (CNAVI_Open) and otherwise only calls
// its twin. Codes: 1 success (or as listed), -4 unknown session, -6 the session's navigator
// window is open (the consultation entry points that check it), the others per operation.
// Callers bind by name or by the fixed ordinals of the library's table.
#pragma once

#include <windows.h>

#include "cnavi/std_inquiry_records.h"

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

// Result inquiries: the plain forms read the last result, the WithIndex forms the result at
// `index` (-1 the last).
CNAVI_EXPORT LONG CNAVIM_ResInfo(LONG session, LONG* year, LONG* month, LONG* day, LPSTR catCode);
CNAVI_EXPORT LONG CNAVIM_ResInfoWithIndex(LONG session, LONG index, LONG* year, LONG* month, LONG* day, LPSTR catCode);
CNAVI_EXPORT LONG CNAVIM_ResMod(LONG session, LONG modelNo, LPSTR hierarchy, LPSTR name);
CNAVI_EXPORT LONG CNAVIM_ResModWithIndex(LONG session, LONG index, LONG modelNo, LPSTR hierarchy, LPSTR name);
CNAVI_EXPORT LONG CNAVIM_ResChar(LONG session, LPCSTR hierarchy, LONG charNo, LPSTR name, LPSTR value);
CNAVI_EXPORT LONG CNAVIM_ResCharWithIndex(LONG session, LONG index, LPCSTR hierarchy, LONG charNo, LPSTR name, LPSTR value);
CNAVI_EXPORT LONG CNAVIM_ResAcc(LONG session, LPCSTR modelId, LONG pos, LPSTR name, WORD* proposed);
CNAVI_EXPORT LONG CNAVIM_ResAccWithIndex(LONG session, LONG index, LPCSTR modelId, LONG pos, LPSTR name, WORD* proposed);
CNAVI_EXPORT LONG CNAVIM_ResPnb(LONG session, LPCSTR hierarchy, LONG lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second);
CNAVI_EXPORT LONG CNAVIM_ResPnbWithIndex(LONG session, LONG index, LPCSTR hierarchy, LONG lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second);
CNAVI_EXPORT LONG CNAVIM_ResInfoNum(LONG session, LPCSTR key, LONG number, LONG* value);
CNAVI_EXPORT LONG CNAVIM_ResInfoNumWithIndex(LONG session, LONG index, LPCSTR key, LONG number, LONG* value);
CNAVI_EXPORT LONG CNAVIM_ResInfoStr(LONG session, LPCSTR key, LONG number, LPSTR text);
CNAVI_EXPORT LONG CNAVIM_ResInfoStrWithIndex(LONG session, LONG index, LPCSTR key, LONG number, LPSTR text);
CNAVI_EXPORT LONG CNAVI_ResInfo(LONG* year, LONG* month, LONG* day, LPSTR catCode);
CNAVI_EXPORT LONG CNAVI_ResInfoWithIndex(LONG index, LONG* year, LONG* month, LONG* day, LPSTR catCode);
CNAVI_EXPORT LONG CNAVI_ResMod(LONG modelNo, LPSTR hierarchy, LPSTR name);
CNAVI_EXPORT LONG CNAVI_ResModWithIndex(LONG index, LONG modelNo, LPSTR hierarchy, LPSTR name);
CNAVI_EXPORT LONG CNAVI_ResChar(LPCSTR hierarchy, LONG charNo, LPSTR name, LPSTR value);
CNAVI_EXPORT LONG CNAVI_ResCharWithIndex(LONG index, LPCSTR hierarchy, LONG charNo, LPSTR name, LPSTR value);
CNAVI_EXPORT LONG CNAVI_ResAcc(LPCSTR modelId, LONG pos, LPSTR name, WORD* proposed);
CNAVI_EXPORT LONG CNAVI_ResAccWithIndex(LONG index, LPCSTR modelId, LONG pos, LPSTR name, WORD* proposed);
CNAVI_EXPORT LONG CNAVI_ResPnb(LPCSTR hierarchy, LONG lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second);
CNAVI_EXPORT LONG CNAVI_ResPnbWithIndex(LONG index, LPCSTR hierarchy, LONG lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second);
CNAVI_EXPORT LONG CNAVI_ResInfoNum(LPCSTR key, LONG number, LONG* value);
CNAVI_EXPORT LONG CNAVI_ResInfoNumWithIndex(LONG index, LPCSTR key, LONG number, LONG* value);
CNAVI_EXPORT LONG CNAVI_ResInfoStr(LPCSTR key, LONG number, LPSTR text);
CNAVI_EXPORT LONG CNAVI_ResInfoStrWithIndex(LONG index, LPCSTR key, LONG number, LPSTR text);

// Markets, brands, multi-brand nodes and their document lists.
CNAVI_EXPORT LONG CNAVIM_InqMarket(LONG session, LONG index, LPSTR code, LPSTR name);
CNAVI_EXPORT LONG CNAVIM_InqBrand(LONG session, LONG index, LPSTR code, LPSTR name);
CNAVI_EXPORT LONG CNAVIM_GetModelCodeFromBDMM(LONG session, LPCSTR code, LPCSTR market, LONG* modelNumber, LPSTR modelCode, WORD size);
CNAVI_EXPORT LONG CNAVIM_GetEnterPointName(LONG session, LPCSTR code, LPCSTR market, LPSTR label, WORD size);
CNAVI_EXPORT LONG CNAVIM_GetData(LONG session, LPCSTR resultFile, LPCSTR outputFile);
CNAVI_EXPORT LONG CNAVIM_GetPnbData(LONG session, LPCSTR catalogueCode, LPCSTR partNumber, LPCSTR outputFile);
CNAVI_EXPORT LONG CNAVIM_CloseBDMM(LONG session);
CNAVI_EXPORT LONG CNAVI_InqMarket(LONG index, LPSTR code, LPSTR name);
CNAVI_EXPORT LONG CNAVI_InqBrand(LONG index, LPSTR code, LPSTR name);
CNAVI_EXPORT LONG CNAVI_GetModelCodeFromBDMM(LPCSTR code, LPCSTR market, LONG* modelNumber, LPSTR modelCode, WORD size);
CNAVI_EXPORT LONG CNAVI_GetEnterPointName(LPCSTR code, LPCSTR market, LPSTR label, WORD size);
CNAVI_EXPORT LONG CNAVI_GetData(LPCSTR resultFile, LPCSTR outputFile);
CNAVI_EXPORT LONG CNAVI_GetPnbData(LPCSTR catalogueCode, LPCSTR partNumber, LPCSTR outputFile);
CNAVI_EXPORT LONG CNAVI_CloseBDMM(void);

// Standard tables: records in cnavi/std_inquiry_records.h; a request handle lives from
// OpenReqTbStd to CloseReqTbStd. InqTbStdAttrVal's first value is not read.
CNAVI_EXPORT LONG CNAVIM_OpenReqTbStd(LONG session, CReqTbStd** handle);
CNAVI_EXPORT LONG CNAVIM_CloseReqTbStd(LONG session, CReqTbStd* handle);
CNAVI_EXPORT LONG CNAVIM_InqTbStdInfo(LONG session, LPCSTR table, CnaviTableRecord* record);
CNAVI_EXPORT LONG CNAVIM_InqTbStdAttr(LONG session, LPCSTR table, CnaviAttrRecord* records);
CNAVI_EXPORT LONG CNAVIM_InqTbStdMultiAttrInfo(LONG session, WORD count, CnaviAttrRecord* records);
CNAVI_EXPORT LONG CNAVIM_InqTbStdAttrInfo(LONG session, LPCSTR attribute, CnaviAttrRecord* record);
CNAVI_EXPORT LONG CNAVIM_InqTbStdAttrVal(LONG session, LONG ignored, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values);
CNAVI_EXPORT LONG CNAVIM_InqTbAttrVal(LONG session, LPCSTR table, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values);
CNAVI_EXPORT LONG CNAVIM_SetTbStdReq(LONG session, CReqTbStd* handle, LPCSTR table, WORD n, const CnaviCriterion* criteria);
CNAVI_EXPORT LONG CNAVIM_InqTbStdReqResult(LONG session, CReqTbStd* handle, WORD max, WORD* count, CnaviEntryText* texts);
CNAVI_EXPORT LONG CNAVIM_GetAttrTbStdReqResult(LONG session, CReqTbStd* handle, LPCSTR entryPoint, WORD max, WORD* count, StdEntryRecord* entries);
CNAVI_EXPORT LONG CNAVI_OpenReqTbStd(CReqTbStd** handle);
CNAVI_EXPORT LONG CNAVI_CloseReqTbStd(CReqTbStd* handle);
CNAVI_EXPORT LONG CNAVI_InqTbStdInfo(LPCSTR table, CnaviTableRecord* record);
CNAVI_EXPORT LONG CNAVI_InqTbStdAttr(LPCSTR table, CnaviAttrRecord* records);
CNAVI_EXPORT LONG CNAVI_InqTbStdMultiAttrInfo(WORD count, CnaviAttrRecord* records);
CNAVI_EXPORT LONG CNAVI_InqTbStdAttrInfo(LPCSTR attribute, CnaviAttrRecord* record);
CNAVI_EXPORT LONG CNAVI_InqTbStdAttrVal(LONG ignored, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values);
CNAVI_EXPORT LONG CNAVI_InqTbAttrVal(LPCSTR table, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values);
CNAVI_EXPORT LONG CNAVI_SetTbStdReq(CReqTbStd* handle, LPCSTR table, WORD n, const CnaviCriterion* criteria);
CNAVI_EXPORT LONG CNAVI_InqTbStdReqResult(CReqTbStd* handle, WORD max, WORD* count, CnaviEntryText* texts);
CNAVI_EXPORT LONG CNAVI_GetAttrTbStdReqResult(CReqTbStd* handle, LPCSTR entryPoint, WORD max, WORD* count, StdEntryRecord* entries);

} // extern "C"
