// The session a catalogue fuzz target keeps for its whole process: beginning one loads
// the registry and ending it closes the engine's task, work every input repeated.
// Between inputs it is brought back to what a fresh session is for the queries the
// targets make: no database open (the next query opens the file the input just wrote,
// never pages of the previous one), nothing in its description caches, the default
// interface mode. A finding therefore replays from its single input.
#pragma once

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "blobex/blobex.h"
#include "dbm.h"
#include "model_cache.h"
#include "session.h"
#include "session_table.h"

namespace blobexfuzz {

class ReusedSession {
public:
    // Made once per process and never ended: the session table outlives every input.
    static ReusedSession& on(const std::string& installation)
    {
        static ReusedSession* session = new ReusedSession(installation);
        return *session;
    }

    BLBXSESSION handle() const { return handle_; }

    // Called before an input's file is written and after its queries.
    void reset()
    {
        if (!blobex::findSession(handle_)) return;
        BLBX_RdmCloseDb(handle_);
        forgetAnswers();
    }

    // For the targets whose input is a whole database file: the session brought back to a
    // fresh one, then the input written as the file at `path` (within the installation).
    // False when there is no session or the file cannot be written.
    bool takeFile(const std::string& path, const uint8_t* data, size_t size)
    {
        if (!handle_) return false;
        reset();
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) return false;
        const bool whole = std::fwrite(data, 1, size, out) == size;
        return std::fclose(out) == 0 && whole;
    }

    // What a previous input's queries left in the session, for targets whose databases
    // never change: the description caches and the interface mode. The databases stay open.
    void forgetAnswers()
    {
        blobex::CBlbxSession* session = blobex::findSession(handle_);
        if (!session) return;
        BLBX_SetModeInterface(handle_, 0);
        session->modelCache.reset();
        session->symbolCache.reset();
        session->designationBlock.clear();
    }

    // Whether a database whose file is named `fileName` (letter case aside, without folder
    // and extension) is open. A query that could not open the input's database leaves it
    // closed, and every later query would only repeat the same failed open.
    bool isOpen(const char* fileName) const
    {
        blobex::CBlbxSession* session = blobex::findSession(handle_);
        std::vector<std::string> open;
        if (session) session->Databases().GetDbList(open);
        for (const std::string& path : open) {
            const size_t cut = path.find_last_of("\\/");
            std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
            if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
            if (strcasecmp(name.c_str(), fileName) == 0) return true;
        }
        return false;
    }

private:
    explicit ReusedSession(const std::string& installation)
    {
        if (BLBX_Begin(installation.c_str(), "FUZZ", &handle_) != 0) handle_ = 0;
    }
    BLBXSESSION handle_ = 0;
};

} // namespace blobexfuzz
