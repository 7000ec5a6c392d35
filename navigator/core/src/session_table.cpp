// The session table and its counter (see session_table.h).
#include "session_table.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/session.h"

#include <new>

namespace cnavi {
namespace {

// The number the next CNAVIM_Open hands out, and the bound numbers are checked against.
LONG nextNumber = 1;
// Numbers live under 16-bit keys: the first number whose key would be taken again (65536
// shares key 0 with the single session) is refused with -7, so no two sessions ever share one.
constexpr LONG kFirstNumberWithoutKey = 0x10000;

CSession* makeSession(WORD number)
{
    try {
        return new CSession(number);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

CSession* FindSession(LONG number)
{
    CCnaviApp* app = cnaviApp();
    if (app == nullptr || number < 0 || number >= nextNumber) return nullptr;
    return app->GetSession(WORD(number));
}

LONG OpenNumberedSession()
{
    NavigatorContext context;
    CCnaviApp* app = cnaviApp();
    if (nextNumber >= kFirstNumberWithoutKey) return -7;
    CSession* session = app != nullptr ? makeSession(WORD(nextNumber)) : nullptr;
    if (session == nullptr) return -2;
    app->SetSession(WORD(nextNumber), session);
    return nextNumber++;
}

LONG OpenSingleSession()
{
    NavigatorContext context;
    CCnaviApp* app = cnaviApp();
    if (app != nullptr && app->GetSession(0) != nullptr) return -3;
    CSession* session = app != nullptr ? makeSession(0) : nullptr;
    if (session == nullptr) return -2;
    app->SetSession(0, session);
    return 1;
}

LONG CloseSession(LONG number)
{
    NavigatorContext context;
    CSession* session = FindSession(number);
    if (session == nullptr) return kUnknownSession;
    session->DestroyCatalogueDialog();
    session->CloseBDMM();
    delete session;
    cnaviApp()->RemoveSession(WORD(number));
    return 1;
}

} // namespace cnavi
