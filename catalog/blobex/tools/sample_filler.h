// Filling one sample database through the engine: records created and connected in one
// transaction, every step checked.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rdm/rdm.h"

namespace blobexsamples {

// One open database being filled; every step checks its status.
class Filler {
public:
    Filler(const std::string& database, std::string& error) : error_(error)
    {
        // One transaction for the whole fill: one commit instead of one per record.
        ok_ = dt_opentask(&task_) == RDM_OKAY && dt_open(database.c_str(), "x", &task_) == RDM_OKAY &&
              dt_transbegin("SAMPLES", &task_) == RDM_OKAY;
        if (!ok_) error_ = "cannot open " + database;
    }
    // Commits what was written; false when anything failed.
    bool finish()
    {
        if (ok_ && dt_transend(&task_) != RDM_OKAY) fail("the transaction");
        return ok_;
    }
    ~Filler()
    {
        dt_transabort(&task_);
        dt_closeall(&task_);
        dt_closetask(&task_);
    }
    bool ok() const { return ok_; }
    // Marks the fill failed; the first failure's message stays.
    void fail(const std::string& what)
    {
        if (ok_) error_ = "cannot write " + what;
        ok_ = false;
    }

    // Creates a record; its address (0 after a failure).
    RdmAddr create(int type, const std::vector<uint8_t>& record)
    {
        RdmAddr address = 0;
        if (ok_ && (dt_createrec(type, record.data(), &task_, 0) != RDM_OKAY || dt_getaddr(&address, &task_, 0) != RDM_OKAY))
            fail("record type " + std::to_string(type));
        return address;
    }
    // Connects the record at `member` under `owner` in `set`.
    void connect(int set, RdmAddr owner, RdmAddr member)
    {
        if (ok_ && (dt_setowneraddr(set, &owner, &task_, 0) != RDM_OKAY || dt_setaddr(&member, &task_, 0) != RDM_OKAY ||
                    dt_connect(set, &task_, 0) != RDM_OKAY))
            fail("set " + std::to_string(set));
    }

private:
    RdmTask task_{};
    bool ok_ = false;
    std::string& error_;
};

// The fields of a line of sample data.
inline std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Puts a text into a record field of `size` bytes, cut to leave its NUL.
inline void putText(std::vector<uint8_t>& record, size_t at, size_t size, const std::string& text)
{
    std::memcpy(&record[at], text.data(), std::min(text.size(), size - 1));
}

// The whole of a file; empty when it cannot be read.
inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A value of an installation or sample settings file; empty when it has none.
inline std::string profileText(const std::string& file, const std::string& section, const std::string& key)
{
    char value[1024] = "";
    GetPrivateProfileString(section.c_str(), key.c_str(), "", value, sizeof value, file.c_str());
    return value;
}

// A number field of a sample data line.
inline uint32_t number(const std::string& text) { return uint32_t(std::stoul(text)); }

// The sample data of the queries (standard catalogue, hierarchies) for the databases of
// `dataFolder`/installation.ini already created under `targetFolder`; false with a message.
bool buildQuerySamples(const std::string& dataFolder, const std::string& targetFolder, std::string& error);

} // namespace blobexsamples
