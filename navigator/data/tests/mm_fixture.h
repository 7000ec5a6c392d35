// A multi-brand base for the handle interface's tests, made empty from the QCGH
// dictionary in a scratch folder and filled through the editing operations.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "busplan/scratch_folder.h"
#include "navdata/lbdmm.h"
#include "rdm/dictionary.h"

namespace mmtest {

inline std::string qcghSchema() {
    std::ifstream in(QCGH_SCHEMA);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty base QCGH in a folder of its own, opened exclusively.
class EmptyBase {
public:
    EmptyBase() : folder_("mmbase") {
        std::string error;
        EXPECT_TRUE(rdm::createDatabase(qcghSchema(), folder_.file("QCGH.dbd"), error)) << error;
        path_ = folder_.path().string();
        EXPECT_EQ(LBDMM_OpenBase(path_.c_str(), 1, handle), LBDMM_OK);
    }
    ~EmptyBase() { LBDMM_CloseBase(handle); }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return folder_.file(name); }
    int32_t handle = 0;

private:
    busplan::ScratchFolder folder_;
    std::string path_;
};

// A code list written in place: codes({"A", "B"}).
struct codes : CStringArray {
    codes(std::initializer_list<const char*> list) {
        for (const char* c : list) Add(c);
    }
};

inline CMMNodeInfo nodeInfo(uint16_t type, const char* label, const char* code = "", int32_t brand = 0,
                            const char* description = "", const char* modelCode = "", uint16_t modelNumber = 0,
                            uint16_t documentType = 0) {
    CMMNodeInfo info;
    info.nodeType = type;
    info.label = label;
    info.code = code;
    info.brandNumber = brand;
    info.description = description;
    info.modelCode = modelCode;
    info.modelNumber = modelNumber;
    info.documentType = documentType;
    return info;
}

inline std::vector<int32_t> numbers(const CDWordArray& array) {
    std::vector<int32_t> out;
    for (int i = 0; i < array.GetSize(); ++i) out.push_back(int32_t(array[i]));
    return out;
}

// The sample tree:
//   101 "Functions"                      (entry node 1)
//   102 "Products"                       (entry node 2)
//     Sensors (type 102)                 grouping node
//       M1 "Détecteur inductif" (type 5, code M1, ASI 1, brand 0, document D1)
//       M2 "Capteur optique" (type 2, code M2, ASI 2, brand 7)
//     Cables (type 102)
//       M1 again (attached twice)
struct SampleBase : EmptyBase {
    SampleBase() {
        EXPECT_EQ(LBDMM_CreateEntryNode(handle, 101, "Functions"), 1);
        EXPECT_EQ(LBDMM_CreateEntryNode(handle, 102, "Products"), 1);
        EXPECT_EQ(LBDMM_SetFolder(handle, 3, "pictures"), LBDMM_OK);
        EXPECT_EQ(LBDMM_SetText(handle, 10, "Sample base"), LBDMM_OK);
        CMMNodeData picture;
        picture.code = "D01";
        picture.documentType = 3;
        picture.title = "Photo";
        picture.documentNumber = 77;
        picture.category = 1;
        picture.description = "A picture";
        picture.filePath = "d1.png";
        EXPECT_EQ(LBDMM_CreateDocument(handle, picture), LBDMM_OK);
        EXPECT_EQ(LBDMM_CreateNode(handle, nodeInfo(102, "Sensors"), codes({}), 0, 0, sensors), LBDMM_OK);
        EXPECT_EQ(LBDMM_CreateNode(handle, nodeInfo(102, "Cables"), codes({}), 0, 0, cables), LBDMM_OK);
        EXPECT_EQ(LBDMM_CreateModelNode(handle, nodeInfo(5, "D\xE9tecteur inductif", "M01", 0, "Inductive sensor", "ASI", 1, 4),
                                        codes({"D01"}), m1),
                  LBDMM_OK);
        EXPECT_EQ(LBDMM_CreateModelNode(handle, nodeInfo(2, "Capteur optique", "M02", 7, "", "ASI", 2), codes({}), m2),
                  LBDMM_OK);
        EXPECT_EQ(LBDMM_AttachNode(handle, "M01", sensors, 0), LBDMM_OK);
        EXPECT_EQ(LBDMM_AttachNode(handle, "M02", sensors, 0), LBDMM_OK);
        EXPECT_EQ(LBDMM_AttachNode(handle, "M01", cables, 0), LBDMM_OK);
    }
    int32_t sensors = 0, cables = 0, m1 = 0, m2 = 0;
};

} // namespace mmtest
