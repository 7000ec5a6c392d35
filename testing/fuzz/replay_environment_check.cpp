// Replays of seed corpora run as tests: each in a Windows directory of its own under the
// build tree and a session of its own, as the test suites do, so that a settings file in
// the user's folder (one that asks for trace files, say) never sees a replay. This replay
// program fails when it runs anywhere else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) {
    const char* windir = std::getenv("BUSPLAN_WINDIR");
    const char* session = std::getenv("BUSPLAN_SESSION");
    const std::string buildTree = std::string(BUSPLAN_BUILD_TREE) + "/";
    if (!windir || std::string(windir).compare(0, buildTree.size(), buildTree) != 0) {
        std::fprintf(stderr, "replay outside a Windows directory of its own: %s\n", windir ? windir : "(unset)");
        std::abort();
    }
    if (!session || !*session) {
        std::fprintf(stderr, "replay outside a session of its own\n");
        std::abort();
    }
    return 0;
}
