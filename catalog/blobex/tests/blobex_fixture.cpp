// Blobex test helpers (see blobex_fixture.h).
#include "blobex_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/byte_io.h"
#include "sample_catalogues.h"

namespace blobextest {
namespace {

// Every test of this suite runs as a process of its own beside the others: the session
// counters and error logs of one must not meet another's, so each process takes its own
// kernel-object session and Windows directory (a peer started by a test inherits them).
struct ProcessIsolation {
    ProcessIsolation()
    {
        if (getenv("BLOBEX_TEST_PEER")) return;
        const std::string id = std::to_string(getpid());
        const char* session = getenv("BUSPLAN_SESSION");
        setenv("BUSPLAN_SESSION", ((session ? std::string(session) : std::string("blobex")) + "-" + id).c_str(), 1);
        // Run by hand, outside the test driver's private folder, the process works in the
        // temporary folder rather than wherever it was started.
        const char* windir = getenv("BUSPLAN_WINDIR");
        own = (windir ? std::filesystem::path(windir) : std::filesystem::temp_directory_path() / "blobex-tests") /
              ("p" + id);
        std::filesystem::create_directories(own);
        setenv("BUSPLAN_WINDIR", own.c_str(), 1);
    }
    ~ProcessIsolation()
    {
        std::error_code ignored;
        if (!own.empty()) std::filesystem::remove_all(own, ignored);
    }
    std::filesystem::path own;
} isolation;

void putCode(std::vector<uint8_t>& out, const std::string& code)
{
    char field[4] = {0, 0, 0, 0};
    std::memcpy(field, code.data(), std::min<size_t>(code.size(), 3));
    out.insert(out.end(), field, field + 4);
}

void putU16(std::vector<uint8_t>& out, uint16_t value)
{
    foundation::ByteWriter(out).u16(value);
}

} // namespace

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::current_path().string() + "/blbx_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (mkdtemp(buffer.data())) path_ = buffer.data();
    EXPECT_FALSE(path_.empty());
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    if (!path_.empty()) {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }
}

SampleInstallation::SampleInstallation()
{
    std::string error;
    EXPECT_TRUE(blobexsamples::buildSampleCatalogues(
        {BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, path(), error))
        << error;
}

void makeDatabase(const std::string& folder, const std::string& type,
                  const std::vector<std::pair<int, std::string>>& parameters)
{
    std::string error;
    EXPECT_TRUE(blobexsamples::createDatabaseWithParameters(
        {BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, folder, type, parameters, error))
        << error;
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

BLBXSESSION beginSession(const std::string& folder, const char* application)
{
    BLBXSESSION session = 0;
    EXPECT_EQ(BLBX_Begin(folder.c_str(), application, &session), 0) << folder;
    return session;
}

uint16_t ConnectBlock::text(const std::string& value)
{
    if (value.empty()) return 0;
    const uint16_t offset = uint16_t(pool_.size());
    pool_.insert(pool_.end(), value.begin(), value.end());
    pool_.push_back(0);
    return offset;
}

void ConnectBlock::catalogue(uint16_t kind, const std::string& folder)
{
    putU16(lists_[0], kind);
    putU16(lists_[0], text(folder));
    ++counts_[0];
}

void ConnectBlock::chapter(const std::string& catalogue, uint16_t recordFlag, const std::string& folder)
{
    putCode(lists_[1], catalogue);
    putU16(lists_[1], recordFlag);
    putU16(lists_[1], text(folder));
    ++counts_[1];
}

void ConnectBlock::addOn(const std::string& catalogue, const std::string& chapter, uint16_t recordFlag)
{
    putCode(lists_[2], catalogue);
    putCode(lists_[2], chapter);
    putU16(lists_[2], recordFlag);
    ++counts_[2];
}

void ConnectBlock::hierarchy(const std::string& catalogue, uint16_t recordFlag, const std::string& folder,
                             const std::string& dataFolder)
{
    putCode(lists_[3], catalogue);
    putU16(lists_[3], recordFlag);
    putU16(lists_[3], text(folder));
    putU16(lists_[3], text(dataFolder));
    ++counts_[3];
}

void ConnectBlock::articleBase(uint16_t kind, const std::string& catalogue, const std::string& chapter,
                               uint16_t recordFlag, const std::string& folder)
{
    putU16(lists_[4], kind);
    putCode(lists_[4], catalogue);
    putCode(lists_[4], chapter);
    putU16(lists_[4], recordFlag);
    putU16(lists_[4], text(folder));
    ++counts_[4];
}

void ConnectBlock::symbolBase(const std::string& catalogue, const std::string& chapter, uint16_t recordFlag,
                              const std::string& folder)
{
    putCode(lists_[5], catalogue);
    putCode(lists_[5], chapter);
    putU16(lists_[5], recordFlag);
    putU16(lists_[5], text(folder));
    ++counts_[5];
}

std::vector<uint8_t> ConnectBlock::bytes() const
{
    std::vector<uint8_t> block;
    putU16(block, BLBX_TAG_CONNECT);
    putU16(block, BLBX_BLOCK_VERSION);
    for (uint16_t count : counts_) putU16(block, count);
    putU16(block, uint16_t(pool_.size()));
    size_t offset = 32;
    for (const auto& list : lists_) {
        putU16(block, uint16_t(offset));
        offset += list.size();
    }
    putU16(block, uint16_t(offset));
    for (const auto& list : lists_) block.insert(block.end(), list.begin(), list.end());
    block.insert(block.end(), pool_.begin(), pool_.end());
    return block;
}

void DeconnectBlock::catalogue(uint16_t kind, const std::string& code)
{
    putU16(lists_[0], kind);
    putCode(lists_[0], code);
    ++counts_[0];
}

void DeconnectBlock::chapter(const std::string& catalogue, const std::string& chapter, uint16_t recordFlag)
{
    putCode(lists_[1], catalogue);
    putCode(lists_[1], chapter);
    putU16(lists_[1], recordFlag);
    ++counts_[1];
}

void DeconnectBlock::addOn(const std::string& catalogue, const std::string& chapter, uint16_t recordFlag)
{
    putCode(lists_[2], catalogue);
    putCode(lists_[2], chapter);
    putU16(lists_[2], recordFlag);
    ++counts_[2];
}

void DeconnectBlock::hierarchy(const std::string& catalogue, uint16_t recordFlag)
{
    putCode(lists_[3], catalogue);
    putU16(lists_[3], recordFlag);
    ++counts_[3];
}

void DeconnectBlock::articleBase(uint16_t kind, const std::string& catalogue, const std::string& chapter,
                                 const std::string& base, uint16_t recordFlag)
{
    putU16(lists_[4], kind);
    putCode(lists_[4], catalogue);
    putCode(lists_[4], chapter);
    putCode(lists_[4], base);
    putU16(lists_[4], recordFlag);
    ++counts_[4];
}

void DeconnectBlock::symbolBase(const std::string& catalogue, const std::string& chapter, const std::string& base,
                                uint16_t recordFlag)
{
    putCode(lists_[5], catalogue);
    putCode(lists_[5], chapter);
    putCode(lists_[5], base);
    putU16(lists_[5], recordFlag);
    ++counts_[5];
}

std::vector<uint8_t> DeconnectBlock::bytes() const
{
    std::vector<uint8_t> block;
    putU16(block, BLBX_TAG_DECONNECT);
    putU16(block, BLBX_BLOCK_VERSION);
    for (uint16_t count : counts_) putU16(block, count);
    size_t offset = 28;
    for (const auto& list : lists_) {
        putU16(block, uint16_t(offset));
        offset += list.size();
    }
    for (const auto& list : lists_) block.insert(block.end(), list.begin(), list.end());
    return block;
}

GlobalBlock::GlobalBlock(const std::vector<uint8_t>& bytes)
    : handle_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size())), data_(GlobalLock(handle_))
{
    if (data_ && !bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
}

GlobalBlock::~GlobalBlock()
{
    GlobalUnlock(handle_);
    GlobalFree(handle_);
}

short connect(BLBXSESSION session, const ConnectBlock& block)
{
    GlobalBlock memory(block.bytes());
    return BLBX_Connect(session, memory.data());
}

short deconnect(BLBXSESSION session, const DeconnectBlock& block)
{
    GlobalBlock memory(block.bytes());
    return BLBX_Deconnect(session, memory.data());
}

} // namespace blobextest
