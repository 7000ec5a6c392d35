// Sessions for the inquiry tests: the sample installation, a numbered session on the
// settings file CNAVI, and results put in its list through the main program's road (a
// Configure whose scripted window chooses them), built from requests written field by field.
#pragma once

#include "cnavi/cnavi_exports.h"
#include "cnavi/list_result.h"
#include "cnavi/result.h"
#include "core_fixture.h"
#include "sample_installation.h"
#include "scripted_window.h"

#include <cstring>
#include <string>
#include <vector>

// A request of the sample catalogue written list by list.
struct RequestShape {
    WORD year = 2021, month = 3, day = 15;
    std::vector<CatxModelEntry> models;
    std::vector<CatxCaractEntry> caracts;
    std::vector<CatxAccEntry> accessories;
    std::vector<CatxRefEntry> parts;

    RequestShape& model(const char* hierarchy, WORD id, const char* name)
    {
        CatxModelEntry m = {};
        std::strncpy(m.internalHierarchy, hierarchy, sizeof m.internalHierarchy);
        m.internalId = id;
        std::strncpy(m.name, name, sizeof m.name);
        models.push_back(m);
        return *this;
    }
    RequestShape& caract(const char* hierarchy, const char* name, const char* value)
    {
        CatxCaractEntry c = {};
        std::strncpy(c.internalHierarchy, hierarchy, sizeof c.internalHierarchy);
        std::strncpy(c.name, name, sizeof c.name);
        std::strncpy(c.value, value, sizeof c.value);
        caracts.push_back(c);
        return *this;
    }
    RequestShape& accessory(const char* hierarchy, const char* letters, std::vector<WORD> states)
    {
        CatxAccEntry a = {};
        std::strncpy(a.internalHierarchy, hierarchy, sizeof a.internalHierarchy);
        std::strncpy(a.accCode, letters, sizeof a.accCode);
        for (size_t i = 0; i < states.size() && i < CATX_ACC_LETTERS; ++i) a.states[i] = states[i];
        accessories.push_back(a);
        return *this;
    }
    RequestShape& part(const char* hierarchy, const char* code, const char* text, LONG quantity, WORD batch,
                       WORD type = QREQ_REF_COMMERCIAL)
    {
        CatxRefEntry p = {};
        std::strncpy(p.internalHierarchy, hierarchy, sizeof p.internalHierarchy);
        std::strncpy(p.code, code, sizeof p.code);
        std::strncpy(p.designation, text, sizeof p.designation);
        p.globalQuantity = quantity;
        p.multQuantity = 1;
        p.batchQuantity = batch;
        p.type = type;
        parts.push_back(p);
        return *this;
    }
    // A catalogue result of the sample catalogue ASI holding this request.
    CResult* result() const
    {
        auto* made = new CResultCATX("ASI", 2);
        const short counts[CRequete::kListCount] = {0, 0, short(models.size()), short(caracts.size()),
                                                    short(accessories.size()), short(parts.size()), 0};
        CatxModelBlock block = {};
        std::memcpy(block.catCode, "ASI", 3);
        block.versionYear = year;
        block.versionMonth = month;
        block.versionDay = day;
        const void* const lists[CRequete::kListCount] = {nullptr, nullptr, models.data(), caracts.data(),
                                                         accessories.data(), parts.data(), nullptr};
        made->GetRequete()->SetData(counts, &block, lists);
        return made;
    }
};

class InquiryTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        std::string error;
        ASSERT_TRUE(installNavigatorSamples(at("install"), windowsFolder(), error)) << error;
        session = CNAVIM_Open();
        ASSERT_GT(session, 0);
        ASSERT_EQ(CNAVIM_SetTask(session, "CNAVI"), 1);
    }
    void TearDown() override
    {
        CNAVIM_Close(session);
        CoreTest::TearDown();
    }
    // The main program's road: a configuration whose window chooses these results.
    void choose(const std::vector<RequestShape>& shapes)
    {
        ScriptedWindow::Registration scripted;
        ScriptedWindow::script().endCode = 0;
        ScriptedWindow::script().whileOpen = [&](CConfigur& settings) {
            for (const RequestShape& shape : shapes) settings.GetListResult()->Add(shape.result());
        };
        ASSERT_EQ(CNAVIM_Configure(session, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(CNAVIM_GetNbConfiguration(session), LONG(shapes.size()));
    }

    LONG session = 0;
};
