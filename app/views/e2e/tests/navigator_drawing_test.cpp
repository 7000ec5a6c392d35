// A product drawing through the navigator: on a new project the navigator window opens on
// the sample market, the A/B master chosen in its list shows its documents in the
// document pane, its drawings open in the viewer, whose save command copies the drawing as
// DXF into a folder of the user's; the viewer and the navigator close back to the project.
#include "road_fixture.h"

#include "busplan/outside_reader.h"

namespace {

using namespace e2e;

// What ezdxf's recovering reader and its audit say of a DXF file: "errors N entities M",
// or its complaint.
std::string dxfAudit(const std::string& dxf) {
    return busplan::commandOutput(
        "/usr/bin/python3 -c \"import sys, ezdxf; from ezdxf import recover; "
        "doc, auditor = recover.readfile(sys.argv[1]); audit = doc.audit(); "
        "print('errors', len(auditor.errors) + len(audit.errors), 'entities', len(doc.modelspace()))\" '" +
        dxf + "' 2>&1");
}

bool ezdxfMissing() {
    return busplan::commandOutput("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1; echo $?") != "0\n";
}

// The viewer's caption: the node's label, in the program's 8-bit characters.
const std::string kViewer = "\"Ma\xEEtre AS-i A/B\"";

TEST_F(RoadTest, TheAbMastersDrawingIsSavedAsDxfFromTheNavigatorsViewer) {
    const std::string saved = path("maitre.dxf");
    const std::string script = newProjectScript() +
                               "menu 32820\n"
                               "wait caption \"Catalogue Electronique*\"\n"
                               "menu 32771\n"                  // by function
                               "click id 101 line 1\n"         // Control
                               "click id 129 point 30 68\n"    // its third model, the A/B master
                               // The document pane shows the master's: its drawings (the
                               // player reads no line of that owner-drawn list), its
                               // picture, the product.
                               "dblclick id 1078 line 0\n"     // its drawings: the viewer
                               "wait caption " + kViewer + "\n"
                               "menu 1027\n"                   // the viewer's Save as
                               "file " + quoted(saved) + "\n"
                               "wait file " + quoted(saved) + "\n"
                               "wait caption " + kViewer + "\n"
                               "menu 32777\n"                  // the viewer's Close
                               "gone caption " + kViewer + "\n" + leaveNavigatorScript() + "menu 57665\n";
    RunResult run = play("dessin", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    // The copy is the installation's drawing byte for byte.
    const std::string drawing = readFile(installation + "/catalogues/asi/dxf/maitre_ab.dxf");
    ASSERT_FALSE(drawing.empty());
    EXPECT_EQ(readFile(saved), drawing);
    if (ezdxfMissing()) GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed: the saved drawing is not audited";
    EXPECT_EQ(dxfAudit(saved), "errors 0 entities 18\n");
}

} // namespace
