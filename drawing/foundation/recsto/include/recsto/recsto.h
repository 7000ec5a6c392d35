// Recsto, the record store of the drawing engine: memory segments of numbered blocks,
// exchange devices that serialise values to files, memory blocks and the clipboard, and
// data zones (an in-memory database with a run-time schema of records, fields, keys,
// relations and chains) that can be flattened, saved, restored, copied, packed, sorted,
// updated, printed and verified.
//
// Handles of segments, devices and zones are 16-bit values passed in 32-bit arguments;
// status operations return 0 on success and 1 on failure after tracing the failure with
// this library's own texts.
#pragma once

#include <windows.h>

#ifndef RECSTO_API
#define RECSTO_API BUSPLAN_EXPORT
#endif

extern "C" {

// ---- Memory segments ----------------------------------------------------------------
RECSTO_API WORD SG_CreateSeg(BOOL subBlocks, WORD blockSize, int blockCount);
RECSTO_API int SG_DeleteSeg(WORD seg);
RECSTO_API void* SG_GetBlkAdr(WORD seg, int block);
RECSTO_API void* SG_ForBlkAdr(WORD seg, int block, int* grown);
RECSTO_API int SG_GetBlkSiz(WORD seg);
RECSTO_API int SG_GetNbrBlk(WORD seg);
RECSTO_API int SG_ResizeSeg(WORD seg, int blockCount);
RECSTO_API int SG_CanResize(WORD seg, int blockCount);
RECSTO_API int SG_CanAllBlk(WORD seg, int count, int* newTotal);
RECSTO_API int SG_UnlockSeg(WORD seg);
RECSTO_API WORD SG_Duplicate(WORD seg);
RECSTO_API int SG_ReInitSeg(WORD seg, int blockCount, BOOL keepFormat, BYTE subBlocks, WORD blockSize);
RECSTO_API int SG_SegRAZ(WORD seg, BOOL resetMap);
RECSTO_API int SG_SetType(WORD seg, const char* name);
RECSTO_API int SG_GetType(WORD seg, WORD size, char* buffer);
RECSTO_API int SG_CreSegBlk(WORD seg, int* block, int* grown);
RECSTO_API int SG_ForSegBlk(WORD seg, int block, int* allocated, int* grown);
RECSTO_API int SG_DelSegBlk(WORD seg, int block);
RECSTO_API int SG_BlockTest(WORD seg, int block);
RECSTO_API int SG_BlockNext(WORD seg, int block, int* next);
RECSTO_API int SG_BlockPack(WORD seg, int* count, WORD* renumbering);
RECSTO_API int SG_FicEcrSeg(HFILE file, int reserved, WORD seg);
RECSTO_API WORD SG_FicLirSeg(HFILE file);
RECSTO_API HANDLE SG_DeleteAll(void);

// ---- Exchange devices ---------------------------------------------------------------
#define DM_DEV_READ 0
#define DM_DEV_WRITE 1

RECSTO_API WORD DM_DevCreFil(WORD direction, const char* fileName, HFILE file);
RECSTO_API WORD DM_DevCreMem(WORD direction, HGLOBAL block);
RECSTO_API int DM_DevRemove(BOOL freeBlock, WORD* device);
RECSTO_API int DM_DevValue(WORD device, int size, void* value);
RECSTO_API int DM_DevINT(WORD device, int* value);
RECSTO_API int DM_DevSHORT(WORD device, short* value);
RECSTO_API int DM_DevWORD(WORD device, WORD* value);
RECSTO_API int DM_DevLONG(WORD device, LONG* value);
RECSTO_API int DM_DevDWORD(WORD device, DWORD* value);
RECSTO_API int DM_DevString(WORD device, int maxLength, char* text);
RECSTO_API int DM_DevMemory(WORD device, HGLOBAL* block);
RECSTO_API int DM_DevSegmnt(WORD device, WORD* segment);
RECSTO_API HGLOBAL DM_DevHandle(WORD device);
RECSTO_API int DM_DevToClip(UINT format, WORD* device);
RECSTO_API WORD DM_ClipToDev(UINT format);

// ---- Data zones and type tables -----------------------------------------------------
// Type kinds (low byte of a descriptor's kind word).
#define DM_KIND_HEADER 1
#define DM_KIND_RELATION 10
#define DM_KIND_CHAIN 11
#define DM_KIND_RECORD 20
#define DM_KIND_BYTES 30
#define DM_KIND_TEXT 40
// Relation flag: the destination's arrival table is shared with other relations.
#define DM_REL_SHARED 0x100
// Print modes of fields.
#define DM_PRT_HEXA 0x000
#define DM_PRT_CHAR 0x100
#define DM_PRT_INT 0x200
#define DM_PRT_USGN 0x300
#define DM_PRT_PNT 0x400
#define DM_PRT_RECT 0x500
#define DM_PRT_STAB 0x600
// Additional-data operations of DM_TypADD.
#define DM_ADD_GETSIZE 5
#define DM_ADD_SETSIZE 6
// Size of the structure header without client bytes.
#define DM_INFO_SIZE 166

RECSTO_API WORD DM_DatCre(void);
RECSTO_API int DM_DatDst(int mode, WORD* zone);
RECSTO_API int DM_DatInf(WORD zone, WORD write, WORD size, void* info);
RECSTO_API int DM_GetMsq(WORD zone, WORD index, DWORD* mask);
RECSTO_API int DM_SetMsq(WORD zone, WORD index, DWORD mask);
RECSTO_API int DM_Unlock(WORD zone);
RECSTO_API int DM_TypInd(WORD zone);
RECSTO_API int DM_TypN_I(WORD zone, const char* name);
RECSTO_API int DM_TypCre(WORD zone, WORD index, WORD kind, const char* name, int a, int b, int x);
RECSTO_API int DM_TypDel(WORD zone, WORD index);
RECSTO_API int DM_TypGnr(WORD zone, WORD index, int* kind, char* name, int* next);
RECSTO_API int DM_TypRec(WORD zone, WORD record, int maxRelations, int maxFields, int* nIn, int in[],
                         int* nOut, int out[], int* nFields, int fields[], int* hasKey);
RECSTO_API int DM_TypRel(WORD zone, WORD relation, int* source, int* destination, DWORD* flags);
RECSTO_API int DM_TypFld(WORD zone, WORD index, int* record, int* length);
RECSTO_API int DM_TypPRT(WORD zone, WORD field, WORD mode);
RECSTO_API int DM_TypPck(WORD zone);
RECSTO_API int DM_TypADD(WORD zone, WORD record, WORD operation, WORD* size);
RECSTO_API int DM_RECAdd(WORD zone, DWORD recordId, int direction, WORD offset, WORD count, void* buffer);
RECSTO_API int DM_TypLNK(void);
RECSTO_API int DM_Link(void);

// ---- Records, fields and keys -------------------------------------------------------
RECSTO_API int DM_RECCre(WORD zone, WORD record, DWORD* recordId);
RECSTO_API int DM_RECCrf(WORD zone, WORD record, int occurrence, DWORD* recordId, int* created);
RECSTO_API int DM_RECCrk(WORD zone, WORD record, DWORD key, BOOL reuse, DWORD* recordId, BYTE* status);
RECSTO_API int DM_RECDel(WORD zone, DWORD recordId, BOOL force);
RECSTO_API int DM_RECZer(WORD zone, WORD record);
RECSTO_API int DM_RECExi(WORD zone, DWORD recordId);
RECSTO_API void* DM_RECAdr(WORD zone, DWORD recordId);
RECSTO_API int DM_RECSwp(WORD zone, DWORD recordId, int direction, void* buffer);
RECSTO_API int DM_RECNxt(WORD zone, WORD record, DWORD current, DWORD* next);
RECSTO_API int DM_RECNbr(WORD zone, WORD record);
RECSTO_API int DM_RECMax(WORD zone, WORD record, DWORD* max);
RECSTO_API int DM_CanCre(WORD zone, WORD record, int count);
RECSTO_API int DM_FLDGet(WORD zone, DWORD recordId, WORD field, void* buffer);
RECSTO_API int DM_FLDSet(WORD zone, DWORD recordId, WORD field, const void* value);
RECSTO_API int DM_FLDLoc(WORD zone, WORD field, const void* value, int max, int* count, DWORD ids[]);
RECSTO_API int DM_FLDLor(WORD zone, DWORD source, WORD relation, WORD field, const void* value, int max,
                         int* count, DWORD ids[]);
RECSTO_API int DM_TypKyC(WORD zone, WORD record);
RECSTO_API int DM_TypKyD(WORD zone, WORD record);
RECSTO_API int DM_RECKyR(WORD zone, DWORD recordId, DWORD* key);
RECSTO_API int DM_RECKyW(WORD zone, DWORD recordId, DWORD key);
RECSTO_API int DM_KEYLoc(WORD zone, WORD record, DWORD key, DWORD* recordId);
RECSTO_API int DM_KEYInt(WORD zone, WORD record, DWORD* min, DWORD* max);
RECSTO_API int DM_KEYFst(WORD zone, WORD record, DWORD value, DWORD* key, DWORD* recordId);
RECSTO_API int DM_KEYNxt(WORD zone, DWORD* recordId, DWORD* key);
RECSTO_API int DM_KEYPrv(WORD zone, DWORD* recordId, DWORD* key);

// ---- Relations and chains -----------------------------------------------------------
RECSTO_API int DM_RELCre(WORD zone, WORD relation, DWORD source, DWORD destination);
RECSTO_API int DM_RELAdd(WORD zone, WORD relation, DWORD source, DWORD destination);
RECSTO_API int DM_RELDel(WORD zone, DWORD source, WORD relation, DWORD destination);
RECSTO_API int DM_RELZer(WORD zone, DWORD source, WORD relation);
RECSTO_API int DM_RELDir(WORD zone, DWORD source, WORD relation, DWORD* first);
RECSTO_API int DM_RELLst(WORD zone, DWORD source, WORD relation, DWORD* last);
RECSTO_API int DM_RELNxt(WORD zone, WORD relation, DWORD current, DWORD* next);
RECSTO_API int DM_RELInv(WORD zone, DWORD destination, WORD relation, DWORD* source);
RECSTO_API int DM_RELAll(WORD zone, DWORD source, WORD relation, int max, int* count, DWORD list[]);
RECSTO_API int DM_RELUni(WORD zone, WORD relation, DWORD target, DWORD from);

// ---- Flattened zones, save and restore ----------------------------------------------
RECSTO_API int DM_Flat(WORD zone, WORD device);
RECSTO_API int DM_Flat2(WORD zone, WORD device, BOOL withoutStructure);
RECSTO_API int DM_Unflat(WORD zone, WORD device);
RECSTO_API int DM_Save(WORD zone, HFILE file, BOOL withoutStructure);
RECSTO_API int DM_Rest(WORD zone, HFILE file);
RECSTO_API int DM_RstInf(HFILE file, int reserved, WORD size, void* info);

// ---- Copy, pack, sort, update, printing, verification -------------------------------
typedef int (*DM_HPSortCompare)(void* context, DWORD keyA, void* addressA, DWORD keyB, void* addressB);

RECSTO_API int DM_Copy(WORD target, WORD source);
RECSTO_API int DM_CopGen(WORD target, WORD source, WORD operation);
RECSTO_API int DM_Pack(WORD zone);
RECSTO_API int DM_HPSort(WORD zone, WORD record, void* context, DM_HPSortCompare compare, DWORD ids[]);
RECSTO_API int DM_Update(WORD oldZone, WORD newZone, BOOL force);
RECSTO_API int DM_DatPrt(WORD zone, WORD stringTable, HFILE file);
RECSTO_API int DM_Verify(WORD zone, int deep);

} // extern "C"
