// Placeholder bodies until the tools land.
#include "toolbelt/toolbelt.h"
#pragma GCC diagnostic ignored "-Wunused-parameter"
extern "C" {
int QO_IsInteger(const char* text) { return 0; }
int QO_IsDouble(const char* text) { return 0; }
int QO_FindChar(int ch, const char* text, BOOL caseSensitive) { return 0; }
int QO_FindString(const char* pattern, const char* text, BOOL caseSensitive) { return 0; }
int QO_DelCharInList(const char* source, const char* list, BOOL caseSensitive, char* out) { return 0; }
int QO_DelCharNotInList(const char* source, const char* list, BOOL caseSensitive, char* out) { return 0; }
void QO_FileMask(char* text) { }
char* QO_catdir(char* directory, const char* relative) { return 0; }
int QO_getext(const char* name) { return 0; }
int QO_setext(const char* extension, char* name) { return 0; }
int QO_getfile(const char* path) { return 0; }
int QO_chndir(const char* path) { return 0; }
int QO_DiskFree(char* path, DWORD* freeBytes, DWORD* clusterBytes) { return 0; }
int QO_FileSize(const char* pattern, char* destination, DWORD* total, DWORD* existing) { return 0; }
int QO_CanCopy(const char* pattern, char* destination) { return 0; }
int QO_CopyFile(const char* destination, const char* source) { return 0; }
FILE* QO_fopen(const char* name, const char* mode) { return 0; }
int QO_fclose(FILE* stream) { return 0; }
int QO_fprintf(FILE* stream, const char* format, ...) { return 0; }
int QO_fscanf(FILE* stream, const char* format, ...) { return 0; }
int QO_fgetc(FILE* stream) { return 0; }
char* QO_fgets(char* buffer, int size, FILE* stream) { return 0; }
int QO_fputc(int ch, FILE* stream) { return 0; }
int QO_fputs(const char* text, FILE* stream) { return 0; }
int QO_fseek(FILE* stream, long offset, int origin) { return 0; }
long QO_ftell(FILE* stream) { return 0; }
void QO_PtTranslate(const POINT* delta, int count, POINT* points) { }
void QO_PtRotate90(int quarters, const POINT* centre, int count, POINT* points) { }
int QO_PtIsInRect(const POINT* p, const RECT* r) { return 0; }
int QO_PtPntOnSeg(const POINT* p, const POINT* a, const POINT* b) { return 0; }
int QO_PtOnRectLim(const POINT* p, const RECT* r) { return 0; }
void QO_PtCopy(int count, const POINT* source, POINT* target) { }
void QO_Pt16to32(const short source[2], POINT* target) { }
RECT* QO_RcTranslate(const POINT* delta, RECT* r) { return 0; }
int QO_RcIntersect(const RECT* a, const RECT* b) { return 0; }
int QO_Rc1InterRc2(const RECT* a, const RECT* b, RECT* out) { return 0; }
RECT* QO_RcCorrect(RECT* r) { return 0; }
RECT* QO_RcMaximize(const RECT* add, RECT* acc) { return 0; }
void QO_RcRctPoints(int count, const POINT* points, RECT* r) { }
int QO_RcRctCntRct(const RECT* outer, const RECT* inner) { return 0; }
void QO_RcCenter(const RECT* r, POINT* centre) { }
void QO_RcRotate90(int quarters, const POINT* centre, RECT* r) { }
void QO_RcMaximPnt(int count, const POINT* points, RECT* acc) { }
void QO_RcCopy(const RECT* source, RECT* target) { }
int QO_RcRctCutSeg(const RECT* r, const POINT* a, const POINT* b) { return 0; }
RECT* QO_RcTransform(double sx, double sy, int quarters, const POINT* offset, RECT* r) { return 0; }
RECT* QO_RcInflate(RECT* r, int d) { return 0; }
int QO_RcIsNull(const RECT* r) { return 0; }
void QO_Rc16to32(const short source[4], RECT* target) { }
const VECTOR* QO_GeomSaxpy(double a, const VECTOR* x, const VECTOR* y, VECTOR* out) { return 0; }
double QO_GeomPScal(const VECTOR* x, const VECTOR* y) { return 0; }
double QO_GeomPVect(const VECTOR* x, const VECTOR* y) { return 0; }
double QO_GeomNorm(const VECTOR* x) { return 0; }
int QO_GeomNVect(VECTOR* x) { return 0; }
VECTOR* QO_GeomHPtoDP(const POINT* p, VECTOR* out) { return 0; }
POINT* QO_GeomDPtoHP(const VECTOR* v, POINT* out) { return 0; }
int QO_GeomSolu22(const VECTOR* row1, const VECTOR* row2, const VECTOR* rhs, VECTOR* out) { return 0; }
int QO_GeomPtSect(const VECTOR* centre, const VECTOR* p) { return 0; }
int QO_GeomDPtSeg(const POINT* a, const POINT* b, const POINT* p, int* distance) { return 0; }
int QO_GeomPtInPg(WORD count, const POINT* polygon, const POINT* p) { return 0; }
int QO_GeomIntSeg(const RECT* s1, const RECT* s2, POINT* out) { return 0; }
int QO_ArcGetCenter(const VECTOR* start, const VECTOR* end, double bulge, double* radius, VECTOR* centre) { return 0; }
int QO_ArcGet3Point(const POINT* start, const POINT* end, double bulge, POINT out[3]) { return 0; }
int QO_ArcCalcRect(POINT* start, POINT* end, double* bulge, RECT* arcBox, RECT* circleBox) { return 0; }
int QO_ArcCompute(POINT points[3], double* bulge, RECT* arcBox, RECT* circleBox) { return 0; }
int QO_DoArc(POINT points[3], RECT* circleBox, RECT* arcBox) { return 0; }
int QO_DPtArc(const POINT* start, double bulge, const POINT* end, const POINT* p, int* distance) { return 0; }
}
