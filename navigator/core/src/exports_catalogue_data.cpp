// The exports that answer about markets, brands, multi-brand nodes and their documents, and
// the standard-table inquiries and requests.
#include "cnavi/cnavi_exports.h"

#include "cnavi/session.h"
#include "session_table.h"

using cnavi::OnSession;

extern "C" {

LONG CNAVIM_InqMarket(LONG session, LONG index, LPSTR code, LPSTR name)
{
    return OnSession(session, [&](CSession& s) { return s.InqMarket(index, code, name); });
}
LONG CNAVIM_InqBrand(LONG session, LONG index, LPSTR code, LPSTR name)
{
    return OnSession(session, [&](CSession& s) { return s.InqBrand(index, code, name); });
}
LONG CNAVIM_GetModelCodeFromBDMM(LONG session, LPCSTR code, LPCSTR market, LONG* modelNumber, LPSTR modelCode, WORD size)
{
    return OnSession(session, [&](CSession& s) { return s.GetModelCodeFromBDMM(code, market, modelNumber, modelCode, size); });
}
LONG CNAVIM_GetEnterPointName(LONG session, LPCSTR code, LPCSTR market, LPSTR label, WORD size)
{
    return OnSession(session, [&](CSession& s) { return s.GetEnterPointName(code, market, label, size); });
}
LONG CNAVIM_GetData(LONG session, LPCSTR resultFile, LPCSTR outputFile)
{
    return OnSession(session, [&](CSession& s) { return s.GetData(resultFile, outputFile); });
}
LONG CNAVIM_GetPnbData(LONG session, LPCSTR catalogueCode, LPCSTR partNumber, LPCSTR outputFile)
{
    return OnSession(session, [&](CSession& s) { return s.GetPnbData(catalogueCode, partNumber, outputFile); });
}
LONG CNAVIM_CloseBDMM(LONG session)
{
    return OnSession(session, [&](CSession& s) { return s.CloseBDMM(); });
}
LONG CNAVI_InqMarket(LONG index, LPSTR code, LPSTR name) { return CNAVIM_InqMarket(0, index, code, name); }
LONG CNAVI_InqBrand(LONG index, LPSTR code, LPSTR name) { return CNAVIM_InqBrand(0, index, code, name); }
LONG CNAVI_GetModelCodeFromBDMM(LPCSTR code, LPCSTR market, LONG* modelNumber, LPSTR modelCode, WORD size) { return CNAVIM_GetModelCodeFromBDMM(0, code, market, modelNumber, modelCode, size); }
LONG CNAVI_GetEnterPointName(LPCSTR code, LPCSTR market, LPSTR label, WORD size) { return CNAVIM_GetEnterPointName(0, code, market, label, size); }
LONG CNAVI_GetData(LPCSTR resultFile, LPCSTR outputFile) { return CNAVIM_GetData(0, resultFile, outputFile); }
LONG CNAVI_GetPnbData(LPCSTR catalogueCode, LPCSTR partNumber, LPCSTR outputFile) { return CNAVIM_GetPnbData(0, catalogueCode, partNumber, outputFile); }
LONG CNAVI_CloseBDMM(void) { return CNAVIM_CloseBDMM(0); }
LONG CNAVIM_OpenReqTbStd(LONG session, CReqTbStd** handle)
{
    return OnSession(session, [&](CSession& s) { return s.OpenReqTbStd(handle); });
}
LONG CNAVIM_CloseReqTbStd(LONG session, CReqTbStd* handle)
{
    return OnSession(session, [&](CSession& s) { return s.CloseReqTbStd(handle); });
}
LONG CNAVIM_InqTbStdInfo(LONG session, LPCSTR table, CnaviTableRecord* record)
{
    return OnSession(session, [&](CSession& s) { return s.InqTbStdInfo(table, record); });
}
LONG CNAVIM_InqTbStdAttr(LONG session, LPCSTR table, CnaviAttrRecord* records)
{
    return OnSession(session, [&](CSession& s) { return s.InqTbStdAttr(table, records); });
}
LONG CNAVIM_InqTbStdMultiAttrInfo(LONG session, WORD count, CnaviAttrRecord* records)
{
    return OnSession(session, [&](CSession& s) { return s.InqTbStdMultiAttrInfo(count, records); });
}
LONG CNAVIM_InqTbStdAttrInfo(LONG session, LPCSTR attribute, CnaviAttrRecord* record)
{
    return OnSession(session, [&](CSession& s) { return s.InqTbStdAttrInfo(attribute, record); });
}
LONG CNAVIM_InqTbStdAttrVal(LONG session, LONG /*ignored*/, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values)
{
    return OnSession(session, [&](CSession& s) { return s.InqTbStdAttrVal(attribute, max, count, values); });
}
LONG CNAVIM_InqTbAttrVal(LONG session, LPCSTR table, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values)
{
    return OnSession(session, [&](CSession& s) { return s.InqTbAttrVal(table, attribute, max, count, values); });
}
LONG CNAVIM_SetTbStdReq(LONG session, CReqTbStd* handle, LPCSTR table, WORD n, const CnaviCriterion* criteria)
{
    return OnSession(session, [&](CSession& s) { return s.SetTbStdReq(handle, table, n, criteria); });
}
LONG CNAVIM_InqTbStdReqResult(LONG session, CReqTbStd* handle, WORD max, WORD* count, CnaviEntryText* texts)
{
    return OnSession(session, [&](CSession& s) { return s.InqTbStdReqResult(handle, max, count, texts); });
}
LONG CNAVIM_GetAttrTbStdReqResult(LONG session, CReqTbStd* handle, LPCSTR entryPoint, WORD max, WORD* count, StdEntryRecord* entries)
{
    return OnSession(session, [&](CSession& s) { return s.GetAttrTbStdReqResult(handle, entryPoint, max, count, entries); });
}
LONG CNAVI_OpenReqTbStd(CReqTbStd** handle) { return CNAVIM_OpenReqTbStd(0, handle); }
LONG CNAVI_CloseReqTbStd(CReqTbStd* handle) { return CNAVIM_CloseReqTbStd(0, handle); }
LONG CNAVI_InqTbStdInfo(LPCSTR table, CnaviTableRecord* record) { return CNAVIM_InqTbStdInfo(0, table, record); }
LONG CNAVI_InqTbStdAttr(LPCSTR table, CnaviAttrRecord* records) { return CNAVIM_InqTbStdAttr(0, table, records); }
LONG CNAVI_InqTbStdMultiAttrInfo(WORD count, CnaviAttrRecord* records) { return CNAVIM_InqTbStdMultiAttrInfo(0, count, records); }
LONG CNAVI_InqTbStdAttrInfo(LPCSTR attribute, CnaviAttrRecord* record) { return CNAVIM_InqTbStdAttrInfo(0, attribute, record); }
LONG CNAVI_InqTbStdAttrVal(LONG ignored, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values) { return CNAVIM_InqTbStdAttrVal(0, ignored, attribute, max, count, values); }
LONG CNAVI_InqTbAttrVal(LPCSTR table, LPCSTR attribute, WORD max, WORD* count, CnaviValueEntry* values) { return CNAVIM_InqTbAttrVal(0, table, attribute, max, count, values); }
LONG CNAVI_SetTbStdReq(CReqTbStd* handle, LPCSTR table, WORD n, const CnaviCriterion* criteria) { return CNAVIM_SetTbStdReq(0, handle, table, n, criteria); }
LONG CNAVI_InqTbStdReqResult(CReqTbStd* handle, WORD max, WORD* count, CnaviEntryText* texts) { return CNAVIM_InqTbStdReqResult(0, handle, max, count, texts); }
LONG CNAVI_GetAttrTbStdReqResult(CReqTbStd* handle, LPCSTR entryPoint, WORD max, WORD* count, StdEntryRecord* entries) { return CNAVIM_GetAttrTbStdReqResult(0, handle, entryPoint, max, count, entries); }

} // extern "C"
