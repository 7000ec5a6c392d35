// A generated multi-brand base for the benchmarks: `count` model nodes under one grouping
// node, written straight through the engine in one batch (the editing operations take a
// transaction each, far too slow for bases of this size), then opened shared through the
// handle interface.
#pragma once

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "busplan/scratch_folder.h"
#include "navdata/lbdmm.h"
#include "rdm/dictionary.h"
#include "rdm/rdm.h"

// Node i is labelled `label(i)` ("Model number i" by default), has the code C<i> and the
// number 1000 + i.
class GeneratedBase {
public:
    using Label = std::function<std::string(int)>;
    explicit GeneratedBase(int count, const Label& label = defaultLabel) : folder_("mmbench") {
        std::ifstream in(QCGH_SCHEMA);
        std::ostringstream schema;
        schema << in.rdbuf();
        std::string error;
        rdm::createDatabase(schema.str(), folder_.file("QCGH.dbd"), error);
        RdmTask task{};
        dt_opentask(&task);
        dt_open(folder_.file("QCGH").c_str(), "x", &task);
        dt_batchbegin(&task);
        const RdmAddr root = node(task, 2, 102, "Products", "");
        dt_setowneraddr(20000, &root, &task, -1);
        for (int i = 0; i < count; ++i) {
            const std::string code = "C" + std::to_string(i);
            const RdmAddr addr = node(task, 1000 + i, 5, label(i).c_str(), code);
            dt_setowneraddr(20000, &root, &task, -1);
            dt_setaddr(&addr, &task, -1);
            dt_connect(20000, &task, -1);
            list_ += i % 10 == 0 ? code + "\n" : "";
        }
        dt_batchend(&task);
        dt_closeall(&task);
        dt_closetask(&task);
        std::ofstream(folder_.file("codes.txt")) << list_;
        LBDMM_OpenBase(folder_.path().c_str(), 0, handle);
        raw_.reset(new RdmTask{});
        dt_opentask(raw_.get());
        dt_open(folder_.file("QCGH").c_str(), "s", raw_.get());
    }
    ~GeneratedBase() {
        LBDMM_CloseBase(handle);
        dt_closeall(raw_.get());
        dt_closetask(raw_.get());
    }
    std::string codeList() const { return folder_.file("codes.txt"); }
    std::string folder() const { return folder_.path().string(); }
    RdmTask* raw() { return raw_.get(); }
    int32_t handle = 0;

private:
    static std::string defaultLabel(int i) { return "Model number " + std::to_string(i); }
    // A node record and its node data, with an own-code link when a code is given.
    static RdmAddr node(RdmTask& task, int32_t number, uint16_t type, const char* label, const std::string& code) {
        unsigned char record[4], data[70] = {}, link[22] = {};
        std::memcpy(record, &number, 4);
        dt_createrec(10001, record, &task, -1);
        RdmAddr addr = 0;
        dt_getaddr(&addr, &task, -1);
        std::memcpy(data, &number, 4);
        std::memcpy(data + 8, &type, 2);
        std::strncpy(reinterpret_cast<char*>(data + 10), label, 59);
        dt_createrec(10002, data, &task, -1);
        if (!code.empty()) {
            dt_setowner(20001, &task, -1);
            link[0] = 1;
            std::strncpy(reinterpret_cast<char*>(link + 2), code.c_str(), 19);
            dt_createrec(10003, link, &task, -1);
            dt_connect(20001, &task, -1);
        }
        return addr;
    }
    busplan::ScratchFolder folder_;
    std::unique_ptr<RdmTask> raw_;
    std::string list_;
};
