// The expert assistant's calculation commands: the command line a script leaves in
// "TRAITEMENT" turns the typed distance or the accepted calibration rating into value
// rules on the working request, so that the next model offers only the values that fit.
#pragma once

#include <windows.h>

#include "blobex/blobex.h"
#include "qryset/requete.h"
#include "scx/scx.h"

namespace cnavi {

class CAssistantContext;

// What the commands need of the assistant that runs them.
class ExpertCommandHost {
public:
    virtual ~ExpertCommandHost() = default;
    virtual BLBXSESSION CommandSession() = 0;
    virtual Requete* WorkingRequest() = 0;
    virtual CAssistantContext* CommandContext() = 0;
    // The distance entry's number (millimetres), and the number it is to show instead.
    virtual double Distance() = 0;
    virtual void SetDistance(double value) = 0;
    // Opens the request's model in the choice guide; 1 on success.
    virtual int OpenModel(Requete* request) = 0;
    // The request the running script holds in its variable of that name; null when none.
    virtual Requete* FindScriptRequest(const char* name) = 0;
    // The window that owns the commands' messages.
    virtual HWND MessageOwner() = 0;
};

// Splits the command line and runs the command of its first word ("SetSnKDCasGene",
// "SetSnKDAna", "SetSnKFSys", "SetSnKFBoitier", "SetPSW") on the host's working request;
// any other word, or a line short of the words its command reads, does nothing.
void LancerTraitement(ExpertCommandHost& host, const char* commandLine);

// The request held by the script's request variable `name`; null when the script declares
// no such variable or the engine cannot list them.
Requete* FindScriptRequest(SCXENGINE engine, SCXSCRIPT script, const char* name);

} // namespace cnavi
