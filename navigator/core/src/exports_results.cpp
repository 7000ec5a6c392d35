// The exports that read a session's results field by field: catalogue identity, models,
// characteristics, accessories, part-number lines, dimensions and contact channels.
#include "cnavi/cnavi_exports.h"

#include "cnavi/session.h"
#include "session_table.h"

using cnavi::OnSession;

extern "C" {

LONG CNAVIM_ResInfo(LONG session, LONG* year, LONG* month, LONG* day, LPSTR catCode)
{
    return OnSession(session, [&](CSession& s) { return s.ResInfo(-1, year, month, day, catCode); });
}
LONG CNAVIM_ResInfoWithIndex(LONG session, LONG index, LONG* year, LONG* month, LONG* day, LPSTR catCode)
{
    return OnSession(session, [&](CSession& s) { return s.ResInfo(index, year, month, day, catCode); });
}
LONG CNAVIM_ResMod(LONG session, LONG modelNo, LPSTR hierarchy, LPSTR name)
{
    return OnSession(session, [&](CSession& s) { return s.ResMod(-1, modelNo, hierarchy, name); });
}
LONG CNAVIM_ResModWithIndex(LONG session, LONG index, LONG modelNo, LPSTR hierarchy, LPSTR name)
{
    return OnSession(session, [&](CSession& s) { return s.ResMod(index, modelNo, hierarchy, name); });
}
LONG CNAVIM_ResChar(LONG session, LPCSTR hierarchy, LONG charNo, LPSTR name, LPSTR value)
{
    return OnSession(session, [&](CSession& s) { return s.ResChar(-1, hierarchy, charNo, name, value); });
}
LONG CNAVIM_ResCharWithIndex(LONG session, LONG index, LPCSTR hierarchy, LONG charNo, LPSTR name, LPSTR value)
{
    return OnSession(session, [&](CSession& s) { return s.ResChar(index, hierarchy, charNo, name, value); });
}
LONG CNAVIM_ResAcc(LONG session, LPCSTR modelId, LONG pos, LPSTR name, WORD* proposed)
{
    return OnSession(session, [&](CSession& s) { return s.ResAcc(-1, modelId, pos, name, proposed); });
}
LONG CNAVIM_ResAccWithIndex(LONG session, LONG index, LPCSTR modelId, LONG pos, LPSTR name, WORD* proposed)
{
    return OnSession(session, [&](CSession& s) { return s.ResAcc(index, modelId, pos, name, proposed); });
}
LONG CNAVIM_ResPnb(LONG session, LPCSTR hierarchy, LONG lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second)
{
    return OnSession(session, [&](CSession& s) { return s.ResPnb(-1, hierarchy, lineNo, code, text, quantity, second); });
}
LONG CNAVIM_ResPnbWithIndex(LONG session, LONG index, LPCSTR hierarchy, LONG lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second)
{
    return OnSession(session, [&](CSession& s) { return s.ResPnb(index, hierarchy, lineNo, code, text, quantity, second); });
}
LONG CNAVIM_ResInfoNum(LONG session, LPCSTR key, LONG number, LONG* value)
{
    return OnSession(session, [&](CSession& s) { return s.ResInfoNum(-1, key, number, value); });
}
LONG CNAVIM_ResInfoNumWithIndex(LONG session, LONG index, LPCSTR key, LONG number, LONG* value)
{
    return OnSession(session, [&](CSession& s) { return s.ResInfoNum(index, key, number, value); });
}
LONG CNAVIM_ResInfoStr(LONG session, LPCSTR key, LONG number, LPSTR text)
{
    return OnSession(session, [&](CSession& s) { return s.ResInfoStr(-1, key, number, text); });
}
LONG CNAVIM_ResInfoStrWithIndex(LONG session, LONG index, LPCSTR key, LONG number, LPSTR text)
{
    return OnSession(session, [&](CSession& s) { return s.ResInfoStr(index, key, number, text); });
}
LONG CNAVI_ResInfo(LONG* year, LONG* month, LONG* day, LPSTR catCode) { return CNAVIM_ResInfo(0, year, month, day, catCode); }
LONG CNAVI_ResInfoWithIndex(LONG index, LONG* year, LONG* month, LONG* day, LPSTR catCode) { return CNAVIM_ResInfoWithIndex(0, index, year, month, day, catCode); }
LONG CNAVI_ResMod(LONG modelNo, LPSTR hierarchy, LPSTR name) { return CNAVIM_ResMod(0, modelNo, hierarchy, name); }
LONG CNAVI_ResModWithIndex(LONG index, LONG modelNo, LPSTR hierarchy, LPSTR name) { return CNAVIM_ResModWithIndex(0, index, modelNo, hierarchy, name); }
LONG CNAVI_ResChar(LPCSTR hierarchy, LONG charNo, LPSTR name, LPSTR value) { return CNAVIM_ResChar(0, hierarchy, charNo, name, value); }
LONG CNAVI_ResCharWithIndex(LONG index, LPCSTR hierarchy, LONG charNo, LPSTR name, LPSTR value) { return CNAVIM_ResCharWithIndex(0, index, hierarchy, charNo, name, value); }
LONG CNAVI_ResAcc(LPCSTR modelId, LONG pos, LPSTR name, WORD* proposed) { return CNAVIM_ResAcc(0, modelId, pos, name, proposed); }
LONG CNAVI_ResAccWithIndex(LONG index, LPCSTR modelId, LONG pos, LPSTR name, WORD* proposed) { return CNAVIM_ResAccWithIndex(0, index, modelId, pos, name, proposed); }
LONG CNAVI_ResPnb(LPCSTR hierarchy, LONG lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second) { return CNAVIM_ResPnb(0, hierarchy, lineNo, code, text, quantity, second); }
LONG CNAVI_ResPnbWithIndex(LONG index, LPCSTR hierarchy, LONG lineNo, LPSTR code, LPSTR text, LONG* quantity, LONG* second) { return CNAVIM_ResPnbWithIndex(0, index, hierarchy, lineNo, code, text, quantity, second); }
LONG CNAVI_ResInfoNum(LPCSTR key, LONG number, LONG* value) { return CNAVIM_ResInfoNum(0, key, number, value); }
LONG CNAVI_ResInfoNumWithIndex(LONG index, LPCSTR key, LONG number, LONG* value) { return CNAVIM_ResInfoNumWithIndex(0, index, key, number, value); }
LONG CNAVI_ResInfoStr(LPCSTR key, LONG number, LPSTR text) { return CNAVIM_ResInfoStr(0, key, number, text); }
LONG CNAVI_ResInfoStrWithIndex(LONG index, LPCSTR key, LONG number, LPSTR text) { return CNAVIM_ResInfoStrWithIndex(0, index, key, number, text); }

} // extern "C"
