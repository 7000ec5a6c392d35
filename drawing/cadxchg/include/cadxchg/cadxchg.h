// Cadxchg: the DXF export of the drawing engine.
//
// A DXF document is a Recsto data zone (16-bit handle) holding the export settings and two
// parameter stores: the import set (0) and the export set (1) of correspondence tables.
// An export runs DXWM_IniSketchDxf, DXWM_SecHeader, DXWM_SecTables, DXWM_SecBlkEnt on one
// document, then DXWM_GetErrMsg reads its warnings. Status operations return 0 on success
// and 1 on failure after tracing it with this library's own texts.
#pragma once

#include <windows.h>

#ifndef CADXCHG_API
#define CADXCHG_API BUSPLAN_EXPORT
#endif

// Parameter sets.
#define DXP_SET_IMPORT 0
#define DXP_SET_EXPORT 1

// Export mode bits.
#define DXF_MODE_ATTDEF_BLOCKS 0x0C
#define DXF_MODE_NO_SOLID 0x10
#define DXF_MODE_NO_HATCH 0x20

extern "C" {

// ---- Document ---------------------------------------------------------------------------
CADXCHG_API WORD DXM_IniDxfMem(const char* iniFile, const char* section);
CADXCHG_API int DXM_EndDxfMem(WORD* document);
CADXCHG_API int DXM_ResetData(WORD document);
CADXCHG_API int DXWM_IniSketchDxf(WORD document, WORD drawing, const char* dxfPath, DWORD mode);

// ---- DXF file sections ------------------------------------------------------------------
// limits: x1, y1, x2, y2 in drawing units (may be null: the drawing's extent).
CADXCHG_API int DXWM_SecHeader(WORD document, const RECT* limits);
CADXCHG_API int DXWM_SecTables(WORD document);
CADXCHG_API int DXWM_SecBlkEnt(WORD document);
// 0 found, -1 no such warning, 1 failure.
CADXCHG_API int DXWM_GetErrMsg(WORD document, int rank, int size, char* text, int* index);

// ---- Parameters and correspondence tables -----------------------------------------------
CADXCHG_API int DXP_GetModify(WORD zone, WORD set);
CADXCHG_API int DXP_SetModify(WORD zone, WORD set, int flag);
CADXCHG_API int DXP_SavFicPar(WORD zone, WORD set, const char* directory);
// 0 read, -1 no file (defaults set), 1 failure.
CADXCHG_API int DXP_LirFicPar(WORD zone, WORD set, const char* directory);
CADXCHG_API WORD DXP_Backup(WORD zone, WORD set);
CADXCHG_API int DXP_FreeBack(WORD* backup);
CADXCHG_API int DXP_GetType(WORD zone, WORD code, WORD out[2]);
CADXCHG_API int DXP_GetTypAss(WORD zone, DWORD assocRef, WORD origin[2], WORD destination[2]);
CADXCHG_API int DXP_GetTypLib(WORD zone, DWORD typeRef, char* label);
CADXCHG_API int DXP_GetNxtVal(WORD zone, DWORD typeRef, WORD current, char* name, char* label, void* value,
                              WORD* next);
CADXCHG_API int DXP_GetAssoc(WORD zone, DWORD assocRef, WORD originValue, WORD* destinationValue);
CADXCHG_API int DXP_SetValue(WORD zone, DWORD typeRef, WORD value, const void* newValue);
CADXCHG_API int DXP_SetAssoc(WORD zone, DWORD assocRef, WORD originValue, WORD destinationValue);
// 1 valid, 0 invalid.
CADXCHG_API int DXP_VerifCalc(const char* name);

} // extern "C"
