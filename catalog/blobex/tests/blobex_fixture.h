// Helpers of the Blobex tests: a scratch folder, the sample installation built into it,
// sessions, and request blocks in global memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blobex/blobex.h"

namespace blobextest {

// A fresh folder under the build tree, removed with the object. Paths use '/'.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The sample installation (maker catalogue "ASI" with article base "ART" and symbol base
// "SYM" in asi/, standard catalogue "NRM" in norm/) and an empty BLBX.INI.
class SampleInstallation : public TempFolder {
public:
    SampleInstallation();
    std::string registry() const { return path() + "/BLBX.INI"; }
    std::string folder(const std::string& relative) const { return path() + "/" + relative; }
};

// One database of `type` in `folder` holding the given parameters.
void makeDatabase(const std::string& folder, const std::string& type,
                  const std::vector<std::pair<int, std::string>>& parameters);

// Writes `lines` as a file.
void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);

// Begins a session on `folder`; the handle, 0 after a failure (with a test failure).
BLBXSESSION beginSession(const std::string& folder, const char* application = "TEST");

// Request blocks built as callers build them: lists in order, then the pool.
class ConnectBlock {
public:
    void catalogue(uint16_t kind, const std::string& folder);
    void chapter(const std::string& catalogue, uint16_t recordFlag, const std::string& folder);
    void addOn(const std::string& catalogue, const std::string& chapter, uint16_t recordFlag);
    void hierarchy(const std::string& catalogue, uint16_t recordFlag, const std::string& folder,
                   const std::string& dataFolder);
    void articleBase(uint16_t kind, const std::string& catalogue, const std::string& chapter, uint16_t recordFlag,
                     const std::string& folder);
    void symbolBase(const std::string& catalogue, const std::string& chapter, uint16_t recordFlag,
                    const std::string& folder);
    // The block's bytes.
    std::vector<uint8_t> bytes() const;

private:
    uint16_t text(const std::string& value);
    std::vector<uint8_t> lists_[6];
    uint16_t counts_[6] = {};
    std::vector<uint8_t> pool_ = {0};
};

class DeconnectBlock {
public:
    void catalogue(uint16_t kind, const std::string& code);
    void chapter(const std::string& catalogue, const std::string& chapter, uint16_t recordFlag);
    void addOn(const std::string& catalogue, const std::string& chapter, uint16_t recordFlag);
    void hierarchy(const std::string& catalogue, uint16_t recordFlag);
    void articleBase(uint16_t kind, const std::string& catalogue, const std::string& chapter,
                     const std::string& base, uint16_t recordFlag);
    void symbolBase(const std::string& catalogue, const std::string& chapter, const std::string& base,
                    uint16_t recordFlag);
    std::vector<uint8_t> bytes() const;

private:
    std::vector<uint8_t> lists_[6];
    uint16_t counts_[6] = {};
};

// A global memory block holding `bytes`, locked while the object lives.
class GlobalBlock {
public:
    explicit GlobalBlock(const std::vector<uint8_t>& bytes);
    ~GlobalBlock();
    void* data() const { return data_; }

private:
    HGLOBAL handle_;
    void* data_;
};

short connect(BLBXSESSION session, const ConnectBlock& block);
short deconnect(BLBXSESSION session, const DeconnectBlock& block);

} // namespace blobextest
