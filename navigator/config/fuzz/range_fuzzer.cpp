// Range texts and command lines: any bytes, read as a range text, split as a command line
// and run as the expert assistant's calculation command, must be read without a crash, a
// hang or a read past the text.
#include <cstdint>
#include <string>
#include <vector>

#include "cnavi/config/assistant_context.h"
#include "cnavi/config/expert_commands.h"
#include "cnavi/config/numeric_range.h"
#include "qryset/qryset.h"

namespace {

// A host whose model opens and whose script holds one request under every name; the
// choice guide has no session open, so the commands stop where they read its values.
class Host : public cnavi::ExpertCommandHost {
public:
    Host() { QREQ_InitRequete(&request_); }
    ~Host() override { QREQ_FreeRequete(&request_); }
    BLBXSESSION CommandSession() override { return 0; }
    Requete* WorkingRequest() override { return request_; }
    cnavi::CAssistantContext* CommandContext() override { return &context_; }
    double Distance() override { return 2500; }
    void SetDistance(double) override {}
    int OpenModel(Requete*) override { return 1; }
    Requete* FindScriptRequest(const char*) override { return request_; }
    HWND MessageOwner() override { return nullptr; }

private:
    Requete* request_ = nullptr;
    cnavi::CAssistantContext context_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    cnavi::Interval range{};
    if (cnavi::ParseRange(text.c_str(), range)) cnavi::InRange(range.low, range);
    std::vector<std::string> words;
    cnavi::SplitList(text.c_str(), words);
    Host host;
    cnavi::LancerTraitement(host, text.c_str());
    return 0;
}
