// A session holding a state built by the test, and model instances over hand-built blocks,
// opened in the model logic under a handle of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model_block.h"
#include "moddsp/session.h"

namespace moddsp_test {

// A catalogue model reading a block it does not own.
class BlockModel : public CModExtModel {
public:
    BlockModel(CExtModelSession* session, CModExtModel* previous, const std::vector<uint8_t>& block)
        : CModExtModel(session, previous)
    {
        m_pBloc = new CResBlocMod(const_cast<uint8_t*>(block.data()), DWORD(block.size()));
    }
    using CModExtModel::CopyResult;
    void SetResultRead() { m_bResultRead = 1; }
};

// The state the tests fill; texts are kept by the builder.
struct StateBuilder {
    ExtModelHeader header{};
    ExtNomFonc nomFonc{};
    std::vector<ExtModelEntry> models;
    std::vector<ExtCaractEntry> caracts;
    std::vector<ExtAccStateEntry> accs;
    std::vector<ExtVarCalcEntry> vars;
    std::vector<ExtEtatEntry> etats;
    std::vector<ExtAttributEntry> attributes;
    std::deque<std::string> texts;

    StateBuilder();
    const char* keep(const std::string& text);
    StateBuilder& caract(const char* code, WORD id, WORD kind, WORD index1, const char* value = nullptr,
                         WORD index2 = 0);
    StateBuilder& acc(const char* code, char letter, WORD state);
    ExtModelState state();
};

// The logic rule records of a model, one "w0 code op a b" a line.
std::string logicRules(const CModExtModel& model);

class ModelFixture : public ::testing::Test {
protected:
    ModelFixture();
    ~ModelFixture() override;
    // Copies the state into the session and sets the designation.
    void start(const std::vector<std::pair<std::string, std::string>>& designation = {});
    static std::string rules(const CModExtModel& model) { return logicRules(model); }

    static DWORD nextHandle;
    DWORD handle;
    StateBuilder builder;
    std::vector<uint8_t> designation;
    CExtModelSession session;
};

// A message box hook that records the last message and caption.
struct MessageRecorder {
    MessageRecorder();
    ~MessageRecorder();
    static std::string text, caption;
    static int count;
};

} // namespace moddsp_test
