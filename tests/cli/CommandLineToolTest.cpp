// Runs norq-camctl as a process against the simulated camera and a temporary scene store.

#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreLock.h"
#include "tests/support/TestNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Starts the built norq-camctl as a child process and compares its exit status, its two output
// streams and the simulated camera's packet log with exact expectations. Each test has its own
// temporary HOME, which the test process shares, so scene files written here through the store's
// functions are the ones the tool reads, and the reverse. run() prepares the environment, waits
// for the tool and sorts the log into a ToolRun; tests that need a running tool, a pipe or a
// signal use QProcess directly. Derived fixtures add a filled store, a large store for streaming,
// or helpers for raw store contents.
struct ToolRun {
    // Stays -1 when the tool did not end normally, so a crash or a signal cannot be taken for an
    // exit status.
    int status = -1;
    std::string out, err;
    std::vector<std::string> packets; // the simulated camera's log, one line per entry
    int openings = 0;                 // of the camera's interface
    // One inner list per "camera" heading in the log, in the order of the headings; a camera that
    // was only announced has an empty list.
    std::vector<std::vector<std::string>> byCamera; // the setup packets, camera by camera
};

// Gives each test an empty home of its own and the means to run the tool in it.
class CommandLineTool : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        // The test process itself needs the new HOME too: storeClassroom(), FileToPreset() and
        // StoreLock run here and must find the same store as the tool.
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Runs while the temporary folder still exists, since `home` is a member and goes later with
    // the fixture.
    void TearDown() override { qputenv("HOME", savedHome); }

    // `inChild` runs in the tool's process just before it starts (a resource limit, say).
    ToolRun run(const QStringList& arguments, const QStringList& environment = {},
                std::function<void()> inChild = {}) {
        // Starts from the environment the tests were started with, so each variable that could
        // change the tool's behaviour has to be set or removed below.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.remove("XDG_CONFIG_HOME");
        env.insert("NORQ_USB_BACKEND", "simulated");
        const QString log = home.filePath("packets.log");
        // The log of an earlier run in the same test must go, or its packets would be counted for
        // this one.
        QFile::remove(log);
        env.insert("NORQ_SIMULATED_PACKET_LOG", log);
        // The C locale unless a case asks for another: the lines below are the C ones.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(name);
        env.insert("LANG", "C");
        // Applied last, so a test's own pairs override everything set above. The split is at the
        // first "=", later ones stay in the value, and "NAME=" sets the variable to an empty text
        // instead of removing it.
        for (const QString& pair : environment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QProcess process;
        process.setProcessEnvironment(env);
        // The modifier runs in the child between fork and exec, so limits, ignored signals and
        // user changes reach the tool and not the tests.
        if (inChild)
            process.setChildProcessModifier(inChild);
        // Uses the member, not the constant, so that a test can put a copied tool in its place.
        process.start(program, arguments);
        // A tool that hangs fails the test after 20 seconds.
        EXPECT_TRUE(process.waitForFinished(20000));
        ToolRun result;
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        QFile file(log);
        // No log at all is fine: commands that never touch a camera leave the packet lists empty.
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n')) {
                // Only successful openings count; the comparison adds 0 or 1.
                result.openings += line == "open ok";
                // A heading starts a new camera's list. Packets that come before any heading have
                // no list to go to and are left out of byCamera, but not out of `packets`.
                if (line.startsWith("camera "))
                    result.byCamera.emplace_back();
                else if (line.size() > 2 && !line.startsWith("open") && !line.startsWith("close") &&
                         !result.byCamera.empty())
                    result.byCamera.back().push_back(line.toStdString());
                // The same filter without the camera, so `packets` holds the packets of all
                // cameras in the order they were sent. The size test drops blank lines.
                if (line.size() > 2 && !line.startsWith("camera ") && !line.startsWith("open") &&
                    !line.startsWith("close"))
                    result.packets.push_back(line.toStdString());
            }
        return result;
    }

    // Writes a classroom through the store's own PresetToFile(). A ManualPreset has tilt before
    // pan: {"Pizarra", "", "", "", -5, 10, 300} is tilt -5, pan 10, zoom 300, and is listed as 10,
    // -5, 300.
    void storeClassroom(const QString& centre, const QString& classroom,
                        const QList<ManualPreset>& scenes) {
        // The ungrouped centre has no folder of its own: its classrooms are directly in the store
        // folder.
        const QString folder =
            centre == UngroupedCentre ? PresetsFolder : PresetsFolder + "/" + centre;
        // The folder has to exist before the file is written. A failed assertion here leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(QDir(home.path()).mkpath("Documents/" + folder));
        // The path is relative to the documents folder below HOME, unlike the absolute one used
        // for mkpath() above.
        PresetToFile(folder + "/" + classroom + ".presets", scenes);
    }

    // Removed with everything in it at the end of the test.
    QTemporaryDir home;
    QByteArray savedHome;
    // The built tool, unless a test points it at a copy.
    QString program = NORQ_CAMCTL;
};

// An empty `part` is always found; tables below use that for cases whose message is left open.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Reads `document` with Python's json module (the whole of it, as UTF-8) and runs `check`
// on it as `d`; what Python printed on failure, or "" when the check holds.
std::string pythonCheck(const std::string& document, const std::string& check) {
    QProcess python;
    // The check is appended to a short script as Python source, so it may span several lines and
    // should assert on `d`.
    python.start("python3", {"-c", QString::fromStdString("import json, sys\n"
                                                          "d = json.loads(sys.stdin.buffer.read()"
                                                          ".decode('utf-8'))\n" +
                                                          check)});
    python.write(document.data(), qint64(document.size()));
    // The script reads standard input to its end, so without this Python would wait until the
    // timeout.
    python.closeWriteChannel();
    if (!python.waitForFinished(20000) || python.exitStatus() != QProcess::NormalExit)
        return "python3 did not run";
    // A failed assertion raises, and Python then leaves with a status other than 0.
    if (python.exitCode() == 0)
        return "";
    // Holds the traceback, which shows the document itself when the check has the form "assert
    // condition, d".
    return python.readAllStandardError().toStdString();
}

// The creation requests of a control (GET_INFO, GET_MIN, GET_MAX, GET_RES, GET_DEF).
std::vector<std::string> creation(const std::string& selector, const std::string& length,
                                  const std::vector<std::string>& answers) {
    // The five request codes in the order the tool sends them; `answers` must have its five texts
    // in the same order.
    const char* codes[] = {"86", "82", "83", "84", "87"};
    std::vector<std::string> lines;
    // A log line is request type, request, wValue, wIndex, length, result and data. For zoom the
    // first is "A1 86 0B00 0100 0001 ok 03": GET_INFO has length 1 whatever the control, the
    // others use `length`. The index 0100 is unit 1, so this fits camera terminal controls only.
    for (int i = 0; i < 5; ++i)
        lines.push_back("A1 " + std::string(codes[i]) + " " + selector + " 0100 " +
                        (i == 0 ? std::string("0001") : length) + " ok " + answers[i]);
    return lines;
}

// `a` is a copy, so the shared constants below can be passed without being changed.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Minimum 0, maximum 16384 (0x4000, logged as 00 40), step 1, default 0.
const std::vector<std::string> kZoomCreation =
    creation("0B00", "0002", {"03", "00 00", "00 40", "01 00", "00 00"});
// Pan before tilt, four bytes each, lowest byte first: -612000 is 60 A9 F6 FF, 612000 is A0 56 09
// 00 and the step of 3600 is 10 0E 00 00.
const std::vector<std::string> kPanTiltCreation =
    creation("0D00", "0008",
             {"03", "60 A9 F6 FF 60 0E FB FF", "A0 56 09 00 A0 F1 04 00", "10 0E 00 00 10 0E 00 00",
              "00 00 00 00 00 00 00 00"});

// One command line with everything a caller can observe of it.
struct Case {
    const char* what;
    QStringList arguments;
    // Pairs of the form NAME=value, added to the environment that run() prepares.
    QStringList environment;
    // In the table below 1 stands for a camera or control that is not there, 2 for a command line
    // that is refused, and 3 for a value that does not fit the control.
    int status;
    std::string out;         // exact standard output
    std::string errContains; // part of standard error ("" : stderr must be empty)
};

// Runs the table below, one test per row, in the plain fixture.
class Commands : public CommandLineTool, public testing::WithParamInterface<Case> {};

TEST_P(Commands, PrintAndExitAsDocumented) {
    const Case& c = GetParam();
    ToolRun r = run(c.arguments, c.environment);
    EXPECT_EQ(r.status, c.status);
    // Standard output is compared as a whole, so an extra line that would upset a script fails the
    // test.
    EXPECT_EQ(r.out, c.out);
    // Diagnostics need only contain the given text, but a row without one demands that the tool
    // stay silent.
    if (!c.errContains.empty())
        EXPECT_TRUE(contains(r.err, c.errContains)) << r.err;
    else
        EXPECT_EQ(r.err, "");
}

// Takes the supported camera off the simulated bus; where no webcam is asked for, the bus is then
// empty.
const char* const kNoCamera = "NORQ_SIMULATED_CAMERAS=0";

// The rows with USB IDs fix how digits are read: 2574 and 09c0 without a prefix are taken as
// hexadecimal, 9588 and 2496 as decimal, and both pairs name the same camera, since 0x2574 is 9588
// and 0x09C0 is 2496. Options may come before or after the command. The generated test names come
// from the first field, so these must differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, Commands,
    testing::Values(
        Case{"get zoom", {"get", "zoom-abs"}, {}, 0, "0\n", ""},
        Case{"get pan tilt", {"get", "pan-tilt-abs"}, {}, 0, "{pan=0,tilt=0}\n", ""},
        Case{"set", {"set", "zoom-abs", "120"}, {}, 0, "", ""},
        Case{"set keyword", {"set", "pan-tilt-abs", "maximum"}, {}, 0, "", ""},
        // The usage text's example of named fields.
        Case{"set named fields", {"set", "pan-tilt-abs", "{pan=0,tilt=0}"}, {}, 0, "", ""},
        Case{"set negative value", {"set", "brightness", "-10"}, {}, 0, "", ""},
        Case{"value that does not scan",
             {"set", "zoom-abs", "bogus"},
             {},
             3,
             "",
             "WARNING: Unable to scan integer value at 'bogus'"},
        Case{"named field missing",
             {"set", "pan-tilt-abs", "{pan=10}"},
             {},
             3,
             "",
             "WARNING: 1 named field was not provided"},
        Case{"unknown control",
             {"get", "Zoom-Abs"},
             {},
             2,
             "",
             "unknown control: Zoom-Abs\ncontrols: scanning-mode auto-exposure-mode"},
        Case{"control the camera lacks",
             {"get", "focus-abs"},
             {},
             1,
             "",
             "the camera does not offer focus-abs"},
        Case{"reset", {"reset", "contrast"}, {}, 0, "", ""},
        Case{"position", {"position"}, {}, 0, "pan=0 tilt=0 zoom=0\n", ""},
        Case{"move", {"move", "pan", "8"}, {}, 0, "", ""},
        Case{"move an unknown axis", {"move", "roll", "8"}, {}, 2, "", "usage: move"},
        Case{"move by a non-number", {"move", "zoom", "1.5"}, {}, 2, "", "usage: move"},
        Case{"move by a number signed twice", {"move", "pan", "+-5"}, {}, 2, "", "usage: move"},
        Case{"position with an argument",
             {"position", "extra"},
             {},
             2,
             "",
             "position takes no arguments"},
        Case{"list with an argument", {"list", "all"}, {}, 2, "", "list takes no arguments"},
        Case{"controls with an argument",
             {"controls", "zoom-abs"},
             {},
             2,
             "",
             "controls takes no arguments"},
        Case{
            "scenes with an argument", {"scenes", "Norte"}, {}, 2, "", "scenes takes no arguments"},
        Case{"list at a location with no camera",
             {"list", "--location-id", "0x02000000"},
             {},
             1,
             "",
             "no camera found"},
        Case{"unknown command", {"jump"}, {}, 2, "", "unknown command: jump"},
        Case{"no command", {}, {}, 2, "", "usage: norq-camctl"},
        Case{"version", {"--version"}, {}, 0, "norq-camctl " NORQ_VERSION_TEXT "\n", ""},
        Case{"location", {"--location-id", "0x01200000", "get", "zoom-abs"}, {}, 0, "0\n", ""},
        Case{"other location",
             {"get", "zoom-abs", "--location-id", "0x02000000"},
             {},
             1,
             "",
             "no camera found"},
        // USB IDs as lsusb prints them, with 0x, in decimal.
        Case{"ids as lsusb prints them",
             {"--vendor-id", "2574", "--product-id", "09c0", "get", "zoom-abs"},
             {},
             0,
             "0\n",
             ""},
        Case{"ids with 0x in capitals",
             {"--vendor-id", "0X2574", "--product-id", "0x09C0", "get", "zoom-abs"},
             {},
             0,
             "0\n",
             ""},
        Case{"ids in decimal",
             {"--vendor-id", "9588", "--product-id", "2496", "get", "zoom-abs"},
             {},
             0,
             "0\n",
             ""},
        Case{"an id that is no number",
             {"--vendor-id", "25g4", "--product-id", "09c0", "list"},
             {},
             2,
             "",
             "--vendor-id: not a USB ID: 25g4"},
        Case{"an id beyond 16 bits",
             {"--vendor-id", "0x12574", "--product-id", "09c0", "list"},
             {},
             2,
             "",
             "--vendor-id: not a USB ID: 0x12574"},
        Case{"a device that is no camera",
             {"--device", "/dev/null", "get", "zoom-abs"},
             {},
             1,
             "",
             "not a UVC camera: /dev/null\n"},
        Case{"a device path that does not exist",
             {"list", "--device", "/dev/v4l/by-id/usb-none-video-index0"},
             {},
             1,
             "",
             "not a UVC camera: /dev/v4l/by-id/usb-none-video-index0\n"},
        Case{"no camera with that serial number",
             {"--serial", "no-such-serial", "controls"},
             {},
             1,
             "",
             "no UVC camera with serial number no-such-serial\n"},
        Case{"two ways of choosing the camera",
             {"--serial", "X", "--device", "/dev/video0", "list"},
             {},
             2,
             "",
             "choose the camera one way"},
        Case{"vendor without product",
             {"--vendor-id", "0x2574", "list"},
             {},
             2,
             "",
             "--vendor-id and --product-id go together"},
        Case{"no camera: list", {"list"}, {kNoCamera}, 1, "", "no UVC camera found"},
        Case{"no camera: get", {"get", "zoom-abs"}, {kNoCamera}, 1, "", "no camera found"},
        Case{"no camera: position", {"position"}, {kNoCamera}, 1, "", "no camera 2574:09C0 found"},
        Case{"no camera: move",
             {"move", "zoom", "10"},
             {kNoCamera},
             1,
             "",
             "no camera 2574:09C0 found"}),
    testsupport::NameFromWhat());

TEST_F(CommandLineTool, ListAndControlsDescribeTheCamera) {
    ToolRun list = run({"list"});
    EXPECT_EQ(list.status, 0);
    // Checks the description from the name onwards; only the part before the name is left open.
    EXPECT_TRUE(contains(list.out, "\"PTZ Camera (simulated)\"; vendor-id=0x2574; "
                                   "product-id=0x09c0; location-id=0x01200000; uvc-version: "
                                   "0x0110 interface-index: 0 }\n"))
        << list.out;
    // A memory address tells a user or a script nothing and changes from run to run.
    EXPECT_FALSE(contains(list.out, "@")) << list.out;
    ToolRun controls = run({"controls"});
    EXPECT_EQ(controls.status, 0);
    // The block is compared with its layout, because the indentation and the order of the fields
    // are part of what a script would read.
    EXPECT_TRUE(contains(controls.out, "zoom-abs {\n  type-description: {\n    single value, "
                                       "unsigned 16-bit integer\n  },\n  minimum: 0\n  maximum: "
                                       "16384\n  step-size: 1\n  default-value: 0\n}\n"))
        << controls.out;
    EXPECT_TRUE(contains(controls.out, "  minimum: {pan=-612000,tilt=-324000}\n"));
    EXPECT_EQ(controls.openings, 1); // for all of its requests
}

// A technician with two cameras must not take one camera's answer for the other's.
TEST_F(CommandLineTool, CameraOptionsAreRefusedWhereTheyWouldBeIgnored) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    // Taken before the refused commands and compared afterwards, to show that none of them changed
    // the store.
    const std::string listed = run({"scenes"}).out;
    // Never created. The import must therefore be refused for its options, with the exact message
    // below, and not for a file that is not there.
    const QString archive = home.filePath("escenas.prs");
    const QStringList location = {"--location-id", "0x01200000"};
    const QStringList ids = {"--vendor-id", "0x2574", "--product-id", "0x09c0"};
    const QStringList device = {"--device", "/dev/video0"};
    const QStringList serial = {"--serial", "A1B2C3"};
    // The camera commands take the options (they choose the camera); these reach none.
    const QStringList commands[] = {
        {"scenes"},
        {"export", archive},
        {"import", archive},
    };
    // Three commands with four ways of choosing a camera make twelve refusals, all with the same
    // message.
    for (const QStringList& command : commands)
        for (const QStringList& options : {location, ids, device, serial}) {
            // The options stand before the command here, so they have to be remembered until the
            // command is known.
            ToolRun r = run(options + command);
            EXPECT_EQ(r.status, 2) << (options + command).join(' ').toStdString();
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "--location-id, --vendor-id, --product-id, --device and --serial are "
                             "for list, cameras, controls, get, set, reset, position, move, "
                             "recall, save and update\n");
            EXPECT_TRUE(r.packets.empty());
        }
    EXPECT_EQ(run({"scenes"}).out, listed);
    // A refused export must not have begun its file either.
    EXPECT_FALSE(QFileInfo::exists(archive));

    // The counterpart: the same option is accepted where it does choose a camera.
    ToolRun picked = run(location + QStringList{"list"});
    EXPECT_EQ(picked.status, 0) << picked.err;
    EXPECT_TRUE(contains(picked.out, "location-id=0x01200000")) << picked.out;
}

TEST_F(CommandLineTool, AnEmptyBackendVariableMeansTheDefault) {
    for (const char* value : {"NORQ_USB_BACKEND=", "NORQ_USB_BACKEND=bogus"}) {
        // An unknown backend name draws a warning, while an empty value counts as not set and must
        // stay silent.
        const bool warned = contains(run({"list"}, {value}).err, "is not a backend");
        EXPECT_EQ(warned, std::string(value) != "NORQ_USB_BACKEND=") << value;
    }
}

TEST_F(CommandLineTool, WritesReachTheCamera) {
    // The value is given in hexadecimal: 0x10 is 16, sent as 10 00. The control is described
    // first, because the value has to be read against its type and range.
    EXPECT_EQ(run({"set", "zoom-abs", "0x10"}).packets,
              joined(kZoomCreation, {"21 01 0B00 0100 0002 ok 10 00"}));
    // The keyword sends the bytes that the GET_MAX answer of the creation requests gave,
    // unchanged.
    EXPECT_EQ(run({"set", "pan-tilt-abs", "maximum"}).packets,
              joined(kPanTiltCreation, {"21 01 0D00 0100 0008 ok A0 56 09 00 A0 F1 04 00"}));
    // Contrast belongs to unit 2, hence the index 0200; its default of 50 is 32 00.
    EXPECT_EQ(run({"reset", "contrast"}).packets.back(), "21 01 0300 0200 0002 ok 32 00");
    // 8 position units are 28862 camera units, on the camera's 3600 step 28800.
    const ToolRun move = run({"move", "pan", "8"});
    // The current position is read between the description and the write, because a move is
    // relative to it. 28800 is 0x7080, so pan is written as 80 70 00 00, and tilt is sent along
    // unchanged.
    EXPECT_EQ(move.packets,
              joined(kPanTiltCreation, {"A1 81 0D00 0100 0008 ok 00 00 00 00 00 00 00 00",
                                        "21 01 0D00 0100 0008 ok 80 70 00 00 00 00 00 00"}));
    EXPECT_EQ(move.openings, 1); // the control described once, read and written in one opening
    // Zoom is already at its minimum of 0, so five units less is held at 0 instead of going below
    // the range.
    EXPECT_EQ(run({"move", "zoom", "-5"}).packets.back(), "21 01 0B00 0100 0002 ok 00 00");
}

// A camera with the relative controls alone on the bus.
const QStringList kContinuousCamera{"NORQ_SIMULATED_CAMERAS=0",
                                    "NORQ_SIMULATED_CONTINUOUS_WEBCAMS=1"};

// The relative controls' SET_CURs in the log: pan-tilt-rel (0E) and zoom-rel (0C).
std::vector<std::string> speedWrites(const ToolRun& run) {
    // Collects writes only: the reads that describe the two controls start with A1 and fall
    // through the test. Comparing at position 0 makes it a test of how the line begins.
    std::vector<std::string> writes;
    for (const std::string& line : run.packets)
        if (line.rfind("21 01 0E00", 0) == 0 || line.rfind("21 01 0C00", 0) == 0)
            writes.push_back(line);
    return writes;
}

TEST_F(CommandLineTool, ResettingASpeedControlStopsInsteadOfWritingItsDefault) {
    // This webcam is not the supported model, so it is chosen by its own vendor and product ID.
    const ToolRun reset =
        run({"reset", "pan-tilt-rel", "--vendor-id", "1234", "--product-id", "0001"},
            kContinuousCamera);
    EXPECT_EQ(reset.status, 0) << reset.err;
    // The user is told, because a reset that does not end at the default is not what the command's
    // name promises.
    EXPECT_EQ(reset.out, "pan-tilt-rel: set to 0 (stopped), not to its default\n");
    // The default is 01 0C 00 0A: written, it would set the camera panning.
    EXPECT_EQ(speedWrites(reset),
              (std::vector<std::string>{"21 01 0E00 0100 0004 ok 00 00 00 00"}));
}

TEST_F(CommandLineTool, AContinuousMoveStopsAtItsEnd) {
    // Speed runs from -1 to 1 and its sign is the direction; --for is in seconds, so the whole run
    // takes a little over 0.2.
    const ToolRun moved =
        run({"move", "zoom", "--speed", "-0.5", "--for", "0.2"}, kContinuousCamera);
    EXPECT_EQ(moved.status, 0) << moved.err;
    // FF 00 04 is zoom backwards at speed 4 with the digital flag off. The end stops both relative
    // controls, pan-tilt as well, although only zoom was moving.
    EXPECT_EQ(speedWrites(moved), (std::vector<std::string>{
                                      "21 01 0C00 0100 0003 ok FF 00 04",
                                      "21 01 0E00 0100 0004 ok 00 00 00 00",
                                      "21 01 0C00 0100 0003 ok 00 00 00",
                                  }));
}

TEST_F(CommandLineTool, AContinuousMoveNeedsTheRelativeControl) {
    // The rows with status 3 are valid command lines that this camera cannot serve; those with
    // status 2 are wrong in themselves: a speed beyond 1, a duration of 0 or 31, or --for without
    // --speed.
    const struct {
        QStringList arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"move", "pan", "--speed", "1"},
         3,
         "the camera does not offer pan-tilt-rel, which continuous moves need\n"},
        {{"move", "zoom", "--speed", "-1"},
         3,
         "the camera does not offer zoom-rel, which continuous moves need\n"},
        {{"move", "pan", "--speed", "1.5"}, 2, "usage: move"},
        {{"move", "pan", "--speed", "0.5", "--for", "31"}, 2, "usage: move"},
        {{"move", "pan", "--speed", "0.5", "--for", "0"}, 2, "usage: move"},
        {{"move", "pan", "8", "--for", "2"}, 2, "usage: move"},
        {{"position", "--speed", "1"}, 2, "--speed and --for are for move\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // No environment is passed, so the default camera answers; it has absolute controls only.
        const ToolRun refused = run(c.arguments); // the supported camera: no relative control
        EXPECT_EQ(refused.status, c.status);
        EXPECT_TRUE(contains(refused.err, c.err)) << refused.err;
        // No refusal may come after the camera has already been set in motion.
        EXPECT_TRUE(speedWrites(refused).empty());
    }
}

TEST_F(CommandLineTool, SigtermEndsAContinuousMoveWithAStop) {
    // run() waits for the tool to end, so the environment is set up here by hand to have the
    // process at hand while it moves.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.remove("XDG_CONFIG_HOME");
    env.insert("NORQ_USB_BACKEND", "simulated");
    env.insert("NORQ_SIMULATED_CAMERAS", "0");
    env.insert("NORQ_SIMULATED_CONTINUOUS_WEBCAMS", "1");
    const QString log = home.filePath("packets.log");
    env.insert("NORQ_SIMULATED_PACKET_LOG", log);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(NORQ_CAMCTL, {"move", "tilt", "--speed", "1", "--for", "20"});
    ASSERT_TRUE(process.waitForStarted());
    // Gives the tool half a second to start and send its first packet; a signal before that would
    // leave no movement to stop.
    usleep(500 * 1000);
    ::kill(pid_t(process.processId()), SIGTERM);
    // The move was asked to last 20 seconds, so an end within 5 can only come from the signal.
    ASSERT_TRUE(process.waitForFinished(5000)) << "the move ran on after SIGTERM";
    // The signal must be turned into an orderly end with status 0. Dying from it would leave the
    // camera moving.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<std::string> writes;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("21 01 0E00") || line.startsWith("21 01 0C00"))
            writes.push_back(line.toStdString());
    // 01 14 in the tilt half is forwards at speed 20, the full speed asked for. Then come the same
    // two stops as at a normal end.
    EXPECT_EQ(writes, (std::vector<std::string>{
                          "21 01 0E00 0100 0004 ok 00 00 01 14",
                          "21 01 0E00 0100 0004 ok 00 00 00 00",
                          "21 01 0C00 0100 0003 ok 00 00 00",
                      }));
}

TEST_F(CommandLineTool, ScenesListTheWholeStore) {
    // Tilt comes before pan in these initialisers, while the listing below prints pan, tilt, zoom.
    storeClassroom(
        "Norte", "Aula Magna",
        {{"Pizarra", "", "", "", -5, 10, 300}, {"Mesa del profesor", "", "", "", 0, -8, 0}});
    storeClassroom(UngroupedCentre, "Sala ñ", {{"Vista general", "", "", "", 1, 2, 3}});
    ToolRun r = run({"scenes"});
    EXPECT_EQ(r.status, 0);
    // The ungrouped centre's name begins with a space, which puts it before the other centres.
    // Scenes keep the order they have in their classroom and are not sorted.
    EXPECT_EQ(r.out, " Sin grupo\tSala ñ\tVista general\t2\t1\t3\n"
                     "Norte\tAula Magna\tPizarra\t10\t-5\t300\n"
                     "Norte\tAula Magna\tMesa del profesor\t-8\t0\t0\n");
}

// Centres case-sensitively, classrooms case-insensitively, as the window's pickers list them;
// the store's own lines (here for a damaged file) go to stderr, never into the listing.
// Names may hold tabs, newlines, quotes and backslashes; the text rows escape the four
// characters that would break them, and --json carries the names as they are.
TEST_F(CommandLineTool, ScenesWithAwkwardNamesStayOneRowEach) {
    // A tab in the centre, quotes and a newline in the classroom, and a backslash with a carriage
    // return in the scene.
    storeClassroom("Norte\tSur", "Aula \"Magna\"\nB", {{"Cámara\\1\r", "", "", "", -5, 10, 300}});
    ToolRun text = run({"scenes"});
    EXPECT_EQ(text.status, 0) << text.err;
    // Tab, newline, carriage return and backslash become two characters each; the quotation marks
    // stay as they are, since they cannot break a row.
    EXPECT_EQ(text.out, "Norte\\tSur\tAula \"Magna\"\\nB\tCámara\\\\1\\r\t10\t-5\t300\n");

    ToolRun json = run({"--json", "scenes"});
    EXPECT_EQ(json.status, 0) << json.err;
    // The check is escaped twice, once for C++ and once for Python, so what Python compares are
    // the real control characters. They must come out of the parser exactly as they were stored.
    EXPECT_EQ(
        pythonCheck(json.out,
                    "assert d == [{'centre': 'Norte\\tSur', 'classroom': 'Aula \"Magna\"\\nB',"
                    " 'scene': 'C\\u00e1mara\\\\1\\r', 'pan': 10, 'tilt': -5, 'zoom': 300}], d"),
        "");
}

TEST_F(CommandLineTool, JsonOutputReadsBackAsOneDocument) {
    // The output is parsed instead of compared as text, so spacing and the order of keys are free
    // while values and types are not.
    struct JsonCase {
        QStringList arguments;
        const char* check; // Python, on the document `d`
    };
    const JsonCase cases[] = {
        {{"position", "--json"}, "assert d == {'pan': 0, 'tilt': 0, 'zoom': 0}, d"},
        {{"get", "zoom-abs", "--json"}, "assert d == {'control': 'zoom-abs', 'value': 0}, d"},
        {{"get", "pan-tilt-abs", "--json"},
         "assert d == {'control': 'pan-tilt-abs', 'value': {'pan': 0, 'tilt': 0}}, d"},
        {{"list", "--json"},
         "assert len(d) == 1 and d[0]['vendorId'] == 0x2574 and d[0]['productId'] == 0x09C0 "
         "and d[0]['name'] == 'PTZ Camera (simulated)', d"},
        {{"controls", "--json"},
         "z = [c for c in d if c['name'] == 'zoom-abs'][0]\n"
         "assert z == {'name': 'zoom-abs', 'get': True, 'set': True, 'minimum': 0, "
         "'maximum': 16384, 'step': 1, 'default': 0}, z\n"
         "p = [c for c in d if c['name'] == 'pan-tilt-abs'][0]\n"
         "assert p['minimum'] == {'pan': -612000, 'tilt': -324000}, p"},
        {{"scenes", "--json"}, "assert d == [], d"},
    };
    // The parser rejects anything before or after the document, so a stray message on standard
    // output fails every row.
    for (const JsonCase& c : cases) {
        ToolRun r = run(c.arguments);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(pythonCheck(r.out, c.check), "") << c.arguments.join(' ').toStdString();
    }
    // A move prints no result, so there is nothing for --json to shape and it is refused as a
    // usage error.
    ToolRun refused = run({"move", "pan", "1", "--json"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(contains(refused.err, "--json is for")) << refused.err;
}

// A command that only reads makes no folder: a HOME that is not there stays not there.
TEST_F(CommandLineTool, ReadingCommandsMakeNoStoreFolder) {
    // Only the path is made up here; the folder itself must never come into being.
    const QString missingHome = home.filePath("nobody-home");
    for (const QStringList& arguments : {QStringList{"scenes"}, QStringList{"scenes", "--json"},
                                         QStringList{"recall", "Norte", "Aula", "Pizarra"}}) {
        // Overrides the HOME that run() sets, for the tool alone; the test process keeps its own.
        ToolRun r = run(arguments, {"HOME=" + missingHome});
        // Listing a store that is not there succeeds with nothing, while recalling from it names
        // an unknown centre and gives 2.
        EXPECT_EQ(r.status, arguments[0] == "scenes" ? 0 : 2) << r.err;
        // An empty JSON listing is still a document, an empty array; the plain one prints nothing
        // at all.
        EXPECT_EQ(r.out, arguments.contains("--json") ? "[]\n" : "");
        EXPECT_FALSE(QFileInfo::exists(missingHome)) << arguments.join(' ').toStdString();
    }
}

// Scripts tell an unreadable store (1) from an empty one (0) and an unknown scene (2).
TEST_F(CommandLineTool, StoreStatesHaveTheirOwnExitStatus) {
    ToolRun empty = run({"scenes"});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
    // Nothing is stored under that name, so this is an unknown scene and not a failure of the
    // store.
    EXPECT_EQ(run({"recall", "Norte", "Aula", "Pizarra"}).status, 2);

    // The store folder is a file: it cannot be listed, nor created.
    ASSERT_TRUE(QDir(home.filePath("Documents/Presets")).removeRecursively());
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents")); // the reads above made nothing
    // A plain file in the folder's place makes listing fail even for root, whom permissions would
    // not stop.
    QFile blocker(home.filePath("Documents/Presets"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QStringList& arguments : {QStringList{"scenes"}, QStringList{"scenes", "--json"},
                                         QStringList{"recall", "Norte", "Aula", "Pizarra"}}) {
        ToolRun r = run(arguments);
        // recall gives 1 here, where an empty store gave 2: a store that could not be read says
        // nothing about which scenes exist.
        EXPECT_EQ(r.status, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(contains(r.err, "No folder")) << r.err;
        // Without a scene there is no position to send, so the camera must not be touched.
        EXPECT_TRUE(r.packets.empty());
    }
}

TEST_F(CommandLineTool, ScenesFollowThePickerOrder) {
    // The same two names serve as centres and as classrooms, so the two sort orders show side by
    // side: "Biblioteca" before "aula" among centres, where capitals come first, and "aula" before
    // "Biblioteca" among classrooms.
    for (const QString& centre : {QString("aula"), QString("Biblioteca")})
        for (const QString& classroom : {QString("aula"), QString("Biblioteca")})
            storeClassroom(centre, classroom, {{"s", "", "", "", 0, 0, 0}});
    QFile damaged(home.filePath("Documents/Presets/aula/roto.presets"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a scene file");
    damaged.close();
    ToolRun r = run({"scenes"});
    // One damaged classroom does not make the listing a failure; the other rows are complete.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Biblioteca\taula\ts\t0\t0\t0\n"
                     "Biblioteca\tBiblioteca\ts\t0\t0\t0\n"
                     "aula\taula\ts\t0\t0\t0\n"
                     "aula\tBiblioteca\ts\t0\t0\t0\n");
    EXPECT_TRUE(contains(r.err, "cant read")) << r.err;
}

TEST_F(CommandLineTool, RecallSendsPanTiltThenZoom) {
    // Names with spaces, accents and a middle dot have to survive the command line and the file
    // name.
    storeClassroom("Centro Sur", "Aula 2 · Física", {{"Cámara lenta", "", "", "", -5, 10, 300}});
    // The writes expected below: pan 36000 is 0x8CA0, sent as A0 8C 00 00; tilt -18000 is B0 B9 FF
    // FF; zoom 300 is 2C 01.
    ToolRun r = run({"recall", "Centro Sur", "Aula 2 · Física", "Cámara lenta"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // Pan 10 is 36078 camera units, 36000 on the step; tilt -5 is -18598, -18000.
    EXPECT_EQ(r.packets,
              joined(joined(kPanTiltCreation, {"21 01 0D00 0100 0008 ok A0 8C 00 00 B0 B9 FF FF"}),
                     joined(kZoomCreation, {"21 01 0B00 0100 0002 ok 2C 01"})));
    EXPECT_EQ(r.openings, 1); // each control described once, in one opening
}

// Each refusal names the level that does not hold the name, and what it does hold there.
TEST_F(CommandLineTool, RecallOfAnUnknownSceneSendsNothing) {
    storeClassroom("Norte", "Aula Magna",
                   {{"Pizarra", "", "", "", 0, 0, 0}, {"Puerta \"A\"", "", "", "", 0, 0, 0}});
    // A classroom without scenes, for the refusal that has an empty list of scenes to offer.
    storeClassroom("Norte", "Aula 2", {});
    // A centre without classrooms, for the refusal that has an empty list of classrooms to offer.
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents/Presets/Sur"));
    // Rows differ in the first level that fails. The ungrouped centre is offered although nothing
    // is stored in it here, and save refuses an unknown centre just as recall does.
    const std::pair<QStringList, std::string> refusals[] = {
        {{"recall", "Norte", "Aula Magna", "Ventana"},
         "no scene \"Ventana\" in classroom \"Aula Magna\" of centre \"Norte\"\n"
         "scenes: \"Pizarra\", \"Puerta \"A\"\"\n"},
        {{"recall", "Este", "Aula Magna", "Pizarra"},
         "no centre \"Este\"\ncentres: \" Sin grupo\", \"Norte\", \"Sur\"\n"},
        {{"recall", "Norte", "Aula", "Pizarra"},
         "no classroom \"Aula\" in centre \"Norte\"\nclassrooms: \"Aula 2\", \"Aula Magna\"\n"},
        {{"recall", "Sur", "Aula Magna", "Pizarra"},
         "no classroom \"Aula Magna\" in centre \"Sur\"\nclassrooms: (none)\n"},
        {{"recall", "Norte", "Aula 2", "Pizarra"},
         "no scene \"Pizarra\" in classroom \"Aula 2\" of centre \"Norte\"\nscenes: (none)\n"},
        {{"save", "Este", "Aula Magna", "Nueva"},
         "no centre \"Este\"\ncentres: \" Sin grupo\", \"Norte\", \"Sur\"\n"},
    };
    for (const auto& [arguments, err] : refusals) {
        ToolRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << arguments.join(' ').toStdString();
        // The whole text is compared: the sentence, then the names available at that level, in the
        // order of the listing.
        EXPECT_EQ(r.err, err);
        EXPECT_TRUE(r.packets.empty());
    }
}

TEST_F(CommandLineTool, ExportAndImportCarryTheStoreToAnotherComputer) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    storeClassroom(UngroupedCentre, "Sala ñ", {{"Vista general", "", "", "", 1, 2, 3}});
    // The listing serves as the fingerprint of the store; it has to come back the same after the
    // round trip.
    const std::string listed = run({"scenes"}).out;
    const QString archive = home.filePath("copia de aula.prs");
    ToolRun exported = run({"export", archive});
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "exported 2 classroom files from " + home.path().toStdString() +
                                "/Documents/Presets to " + archive.toStdString() + "\n");

    // The whole store goes, as on a computer that never had one, so the import has to create the
    // folders too.
    ASSERT_TRUE(QDir(home.filePath("Documents/Presets")).removeRecursively());
    ToolRun imported = run({"import", archive});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported 2 classroom files into " + home.path().toStdString() +
                                "/Documents/Presets\n");
    EXPECT_EQ(run({"scenes"}).out, listed);
}

// serve and the archive commands live beside the tool (a helper program, a module): a tool
// copied away from them says which part it cannot reach, fails as those commands fail, and
// its other commands work as before.
TEST_F(CommandLineTool, ACopyWithoutItsPartsSaysWhichItCannotReach) {
    // The copy stands alone in its own folder, without the helper program and the module that
    // belong beside it.
    ASSERT_TRUE(QDir(home.path()).mkpath("bin"));
    program = home.filePath("bin/norq-camctl");
    // QFile::copy() reports failure through its result only, so it is asserted.
    ASSERT_TRUE(QFile::copy(NORQ_CAMCTL, program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});

    const ToolRun serve = run({"serve"});
    // serve starts another program; when that is not there the tool gives its usage status 2, with
    // the system's reason in the message.
    EXPECT_EQ(serve.status, 2);
    EXPECT_TRUE(contains(serve.err, "cannot run " + home.path().toStdString() + "/bin/"))
        << serve.err;
    EXPECT_TRUE(contains(serve.err, "/norq-camctl-serve: No such file or directory\n"))
        << serve.err;
    // Both directions need the module, and both fail with 4, the status of the archive commands.
    for (const char* command : {"export", "import"}) {
        const ToolRun archive = run({command, home.filePath("copia.prs")});
        EXPECT_EQ(archive.status, 4) << command;
        EXPECT_TRUE(contains(archive.err, "the archive commands cannot be loaded: "))
            << archive.err;
        EXPECT_TRUE(
            contains(archive.err, "/norq-camctl-archive.so: cannot open shared object file"))
            << archive.err;
    }
    // The failed export must not leave an empty or partial archive behind.
    EXPECT_FALSE(QFileInfo::exists(home.filePath("copia.prs")));
    // Recall needs neither part, so the copy has to do it in full, camera included.
    const ToolRun recall = run({"recall", "Norte", "Aula Magna", "Pizarra"});
    EXPECT_EQ(recall.status, 0) << recall.err;
    EXPECT_FALSE(recall.packets.empty());
}

// ssh pc23 norq-camctl export - | norq-camctl import -, between two homes.
TEST_F(CommandLineTool, ExportToStdoutPipesIntoImportFromStdin) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    storeClassroom(UngroupedCentre, "Sala ñ", {{"Vista general", "", "", "", 1, 2, 3}});
    const std::string listed = run({"scenes"}).out;
    QTemporaryDir otherHome;
    ASSERT_TRUE(otherHome.isValid());
    // Each process gets its own HOME, so export and import work on two separate stores at the same
    // time.
    const auto environmentFor = [](const QString& folder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", folder);
        env.remove("XDG_CONFIG_HOME");
        return env;
    };
    QProcess exporter, importer;
    exporter.setProcessEnvironment(environmentFor(home.path()));
    importer.setProcessEnvironment(environmentFor(otherHome.path()));
    // Joins the two processes by a pipe; Qt wants this set before either of them is started.
    exporter.setStandardOutputProcess(&importer);
    exporter.start(NORQ_CAMCTL, {"export", "-"});
    importer.start(NORQ_CAMCTL, {"import", "-"});
    // Both are waited for: the importer can finish only after the exporter has closed its end.
    ASSERT_TRUE(exporter.waitForFinished(20000) && importer.waitForFinished(20000));
    EXPECT_EQ(exporter.exitCode(), 0);
    // The report goes to stderr here, because standard output carries the archive and any text in
    // it would damage it.
    EXPECT_EQ(exporter.readAllStandardError().toStdString(),
              "exported 2 classroom files from " + home.path().toStdString() +
                  "/Documents/Presets to the standard output\n");
    EXPECT_EQ(importer.exitCode(), 0) << importer.readAllStandardError().toStdString();
    EXPECT_EQ(importer.readAllStandardOutput().toStdString(), "imported 2 classroom files into " +
                                                                  otherHome.path().toStdString() +
                                                                  "/Documents/Presets\n");
    QProcess scenes;
    scenes.setProcessEnvironment(environmentFor(otherHome.path()));
    scenes.start(NORQ_CAMCTL, {"scenes"});
    ASSERT_TRUE(scenes.waitForFinished(20000));
    // The listing taken in the first home must be reproduced by the second.
    EXPECT_EQ(scenes.readAllStandardOutput().toStdString(), listed);

    QProcess garbage;
    garbage.setProcessEnvironment(environmentFor(otherHome.path()));
    garbage.start(NORQ_CAMCTL, {"import", "-"});
    // Input that is no archive, sent the same way; a failure must be reported and nothing stored.
    garbage.write("no es un zip");
    // Ends the input; import reads to the end before it can judge what it got.
    garbage.closeWriteChannel();
    ASSERT_TRUE(garbage.waitForFinished(20000));
    EXPECT_EQ(garbage.exitCode(), 4);
    // The message names the file as it was given, "-", and not the temporary copy it was read
    // into.
    EXPECT_EQ(garbage.readAllStandardError().toStdString(),
              "import failed: \"-\" is not a zip archive, or it is incomplete\nthe scene store is "
              "unchanged\n");
}

// "export -" and "import -" pass the archive through a folder in $TMPDIR.
class StreamTemporaries : public CommandLineTool {
protected:
    void SetUp() override {
        // The base must come first: it makes the home that temp() and the store below lie in.
        CommandLineTool::SetUp();
        ASSERT_TRUE(QDir().mkpath(temp()));
        // Larger than a pipe holds, so that the export blocks or meets a closed pipe.
        ASSERT_TRUE(QDir().mkpath(home.filePath("Documents/Presets")));
        QFile big(home.filePath("Documents/Presets/Grande.presets"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // 1 << 18 words of four bytes are 1 MiB, while a Linux pipe holds 64 KiB by default.
        for (int i = 0; i < 1 << 18; ++i) {
            // Random words do not compress, so the archive stays about as large as the data.
            const quint32 word = QRandomGenerator::global()->generate();
            big.write(reinterpret_cast<const char*>(&word), sizeof word);
        }
    }
    // A TMPDIR inside the test's own home, so that whatever is found in it comes from the tools
    // started here.
    QString temp() const { return home.filePath("tmp"); }
    // The tool's folders still present in TMPDIR. Hidden entries are included, so a leading dot in
    // the pattern's place would not be missed by the filter alone.
    QStringList left() const {
        return QDir(temp()).entryList({"norq-camctl-*"}, QDir::AllEntries | QDir::Hidden);
    }
    // Like the environment in run(), but with TMPDIR set, because these tests start the tool
    // themselves.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.remove("XDG_CONFIG_HOME");
        env.insert("TMPDIR", temp());
        env.insert("LANG", "C");
        env.remove("LC_ALL");
        env.remove("LANGUAGE");
        return env;
    }
    // Waits until the running tool has its folder and the archive in it.
    bool folderInUse() const {
        // Polls for up to 5 seconds, 500 times 10 ms, and reports false instead of hanging.
        for (int i = 0; i < 500; ++i) {
            const QStringList found = left();
            // The folder alone is not enough: with a size above zero the tool is known to be in
            // the middle of its work. A file that does not exist has size 0.
            if (!found.isEmpty() &&
                QFileInfo(temp() + '/' + found.front() + "/escenas.prs").size() > 0)
                return true;
            QThread::msleep(10);
        }
        return false;
    }
};

TEST_F(StreamTemporaries, AReaderThatStopsEarlyIsAFailedWriteWithAMessage) {
    QProcess shell;
    shell.setProcessEnvironment(environment());
    // bash passes the tool's path as $0. head leaves after one byte, so the export writes into a
    // closed pipe, and PIPESTATUS[0] hands on the tool's status instead of head's.
    shell.start("bash", {"-c", "\"$0\" export - | head -c 1 >/dev/null; exit ${PIPESTATUS[0]}",
                         NORQ_CAMCTL});
    ASSERT_TRUE(shell.waitForFinished(20000));
    // 141 would be 128 + 13, a tool killed by SIGPIPE without a word; 4 is the orderly failure of
    // an archive command.
    EXPECT_EQ(shell.exitCode(), 4) << "141 is the end by SIGPIPE";
    EXPECT_EQ(shell.readAllStandardError().toStdString(),
              "export failed: cannot write the standard output: Broken pipe\n");
    // The early end must clean up its temporary folder as a normal end does.
    EXPECT_EQ(left(), QStringList());
}

struct StopCase {
    const char* name;
    const char* command; // "export" or "import", with FILE "-"
    // SIGKILL cannot be caught, so it alone gives the tool no chance to clean up.
    int signal;
    bool removedAtOnce; // else by the next run
};

// Each row stops one command with one signal while its temporary folder is in use.
class StreamStopped : public StreamTemporaries, public testing::WithParamInterface<StopCase> {};

TEST_P(StreamStopped, LeavesNoFolderInTmpdir) {
    const QString archive = home.filePath("escenas.prs");
    if (std::string(GetParam().command) == "import") {
        // The import needs a real archive to start on. It is made with run(), whose environment
        // does not point TMPDIR at the watched folder.
        ASSERT_EQ(run({"export", archive}).status, 0);
    }
    QProcess tool;
    tool.setProcessEnvironment(environment());
    // For an export nothing reads the tool's output while the test polls, so it blocks on the full
    // pipe with its folder still there.
    tool.start(NORQ_CAMCTL, {GetParam().command, "-"});
    ASSERT_TRUE(tool.waitForStarted());
    if (std::string(GetParam().command) == "import") {
        // Half an archive, and the input left open: the tool waits for the rest.
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Only half is sent and the channel is left open, so the tool can neither finish nor
        // reject the archive.
        tool.write(file.read(file.size() / 2));
        // Writes are buffered by QProcess, and without an event loop they go out only while it
        // waits.
        tool.waitForBytesWritten();
    }
    // The signal is sent only once there is something to leave behind; earlier it would prove
    // nothing.
    ASSERT_TRUE(folderInUse());
    ::kill(pid_t(tool.processId()), GetParam().signal);
    ASSERT_TRUE(tool.waitForFinished(20000));
    // The tool cleans up and then still dies from the signal, so that a shell sees the usual
    // reason.
    EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit) << "ended by the signal, as before";
    if (GetParam().removedAtOnce) {
        EXPECT_EQ(left(), QStringList());
        return;
    }
    // After SIGKILL exactly one folder is left; it is the next run's job to remove it.
    EXPECT_EQ(left().size(), 1);
    QProcess next;
    next.setProcessEnvironment(environment());
    // An export to a plain file, so the sweep must not depend on the next command streaming as
    // well.
    next.start(NORQ_CAMCTL, {"export", home.filePath("otra.prs")});
    ASSERT_TRUE(next.waitForFinished(20000));
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    // The abandoned folder is gone, and the second run has left none of its own.
    EXPECT_EQ(left(), QStringList());
}

// Names are given as identifiers, because the last argument uses them unchanged as test names.
INSTANTIATE_TEST_SUITE_P(
    Archive, StreamStopped,
    testing::Values(StopCase{"ExportInterrupted", "export", SIGINT, true},
                    StopCase{"ExportTerminated", "export", SIGTERM, true},
                    StopCase{"ImportTerminated", "import", SIGTERM, true},
                    StopCase{"ExportKilledIsSweptByTheNextRun", "export", SIGKILL, false},
                    StopCase{"ImportKilledIsSweptByTheNextRun", "import", SIGKILL, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A real zip of `count` empty folder entries ("Presets/0000000/", ...), stored, with the
// ZIP64 end records a count beyond 65,535 needs; written as it goes, not held in memory.
void writeManyFolders(const QString& path, quint32 count) {
    // Lays out the parts in the order the format needs: all local headers, then the central
    // directory, then the ZIP64 end record, its locator and the classic end record.
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Appends the lowest `size` bytes of the value, lowest first, as all numbers in a zip are
    // stored.
    const auto le = [](QByteArray& bytes, quint64 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    QByteArray central;
    quint64 offset = 0;
    for (quint32 i = 0; i < count; ++i) {
        // Padded to seven digits, so the names are unique and of equal length: 8 + 7 + 1 = 16
        // bytes each.
        const QByteArray name = "Presets/" + QByteArray::number(i).rightJustified(7, '0') + '/';
        // A local header is 30 bytes: signature, version, 20 zero bytes for flags, method, time,
        // checksum and both sizes, then the lengths of name and extra field. All zero is right for
        // a stored entry without content.
        QByteArray local("PK\x03\x04", 4);
        le(local, 20, 2);
        local.append(QByteArray(20, '\0'));
        le(local, quint64(name.size()), 2);
        le(local, 0, 2);
        out.write(local + name);
        // The central entry repeats this and adds attributes and the offset of the local header:
        // 46 bytes plus the name, 62 in all.
        central.append("PK\x01\x02", 4);
        le(central, 0x0314, 2); // made on Unix
        le(central, 20, 2);
        central.append(QByteArray(20, '\0'));
        le(central, quint64(name.size()), 2);
        central.append(QByteArray(8, '\0'));
        // The upper half is the Unix mode, a folder with 0755; 0x10 is the DOS flag for a folder.
        le(central, (quint64(040755) << 16) | 0x10, 4);
        le(central, offset, 4);
        central.append(name);
        // Each entry moves the offset on by 46 bytes, so a million of them reach 46,000,000, which
        // fits the four bytes used above.
        offset += quint64(local.size() + name.size());
    }
    out.write(central);
    QByteArray end("PK\x06\x06", 4);
    // The size of the record that follows this field: 56 bytes in all, less the 12 of the
    // signature and the field itself.
    le(end, 44, 8);
    le(end, 45, 2);
    le(end, 45, 2);
    // Two four-byte disk numbers, both 0, written as one.
    le(end, 0, 8);
    // The count appears twice, for this disk and for the whole archive; in one volume both are the
    // same.
    le(end, count, 8);
    le(end, count, 8);
    le(end, quint64(central.size()), 8);
    le(end, offset, 8);
    end.append("PK\x06\x07", 4);
    le(end, 0, 4);
    // The locator gives the position of the ZIP64 end record, which follows directly after the
    // central directory.
    le(end, offset + quint64(central.size()), 8);
    le(end, 1, 4);
    end.append("PK\x05\x06", 4);
    le(end, 0, 4);
    // All bits set in the classic record means that the real count, size and offset are in the
    // ZIP64 record.
    le(end, 0xFFFF, 2);
    le(end, 0xFFFF, 2);
    le(end, 0xFFFFFFFF, 4);
    le(end, 0xFFFFFFFF, 4);
    le(end, 0, 2);
    out.write(end);
}

// The entry cap is read from the end record before libzip parses a directory that would take
// hundreds of megabytes.
TEST_F(CommandLineTool, AMillionEntriesAreRefusedInLittleMemory) {
#ifdef NORQ_SANITIZED
    GTEST_SKIP() << "the sanitizers' shadow memory is most of the peak";
#endif
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    const std::string listed = run({"scenes"}).out;
    const QString archive = home.filePath("enorme.prs");
    // Ten times the limit of 100000 named in the message below.
    writeManyFolders(archive, 1000000);
    // Both paths are prepared before the fork, so the child has nothing left to do but redirect
    // and exec.
    const QByteArray program = NORQ_CAMCTL, path = QFile::encodeName(archive);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child's messages are discarded; the text is checked in a second run below.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(program.constData(), program.constData(), "import", path.constData(), nullptr);
        // Reached only if exec failed. _exit() keeps the child from running the test program's own
        // cleanup, and 127 differs from the status expected below.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 returns the resource usage of exactly this child, which a total over all children so
    // far would not give.
    ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);
    // Linux reports ru_maxrss in KiB, so the limit is 32 MiB. The central directory alone is about
    // 62,000,000 bytes, so a tool that loaded it could not stay below.
    EXPECT_LT(usage.ru_maxrss, 32 * 1024) << "peak in KiB";
    // The refusal is checked for its text here, and the listing after it for an unchanged store.
    const ToolRun refused = run({"import", archive});
    EXPECT_EQ(refused.err, "import failed: the archive has more than 100000 entries\n"
                           "the scene store is unchanged\n");
    EXPECT_EQ(run({"scenes"}).out, listed);
}

TEST_F(CommandLineTool, OneClassroomFileIsCountedInTheSingular) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    const QString archive = home.filePath("escenas.prs");
    const std::string store = home.path().toStdString() + "/Documents/Presets";
    // One file needs "file" and two or more "files"; the round trip of two is covered by another
    // test.
    EXPECT_EQ(run({"export", archive}).out,
              "exported 1 classroom file from " + store + " to " + archive.toStdString() + "\n");
    EXPECT_EQ(run({"import", archive}).out, "imported 1 classroom file into " + store + "\n");
}

TEST_F(CommandLineTool, ArchiveFailuresEndWithStatus4AndLeaveTheStore) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    const std::string listed = run({"scenes"}).out;
    QFile notZip(home.filePath("escenas.prs"));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("no es un zip");
    notZip.close();

    ToolRun refused = run({"import", notZip.fileName()});
    EXPECT_EQ(refused.status, 4);
    // The name is quoted as it was given, so the user can tell which of several archives was
    // refused.
    EXPECT_TRUE(contains(refused.err, "import failed: \"" + notZip.fileName().toStdString() +
                                          "\" is not a zip archive"))
        << refused.err;
    EXPECT_TRUE(contains(refused.err, "the scene store is unchanged")) << refused.err;
    // The message promises an unchanged store, and the listing confirms it.
    EXPECT_EQ(run({"scenes"}).out, listed);

    // The parent folder does not exist; the export must not create it but report that it cannot
    // write.
    ToolRun unwritable = run({"export", home.filePath("no/existe.prs")});
    EXPECT_EQ(unwritable.status, 4);
    EXPECT_TRUE(contains(unwritable.err, "export failed: cannot write")) << unwritable.err;
    // A forgotten argument is a usage error with status 2, apart from the 4 of an archive that
    // failed.
    EXPECT_EQ(run({"import"}).status, 2);
}

// "save" goes through the scene row's own store code: the scene is appended to the
// classroom's one file, which reads back in the window as in the tool.
TEST_F(CommandLineTool, SaveAppendsTheCameraPositionToAClassroom) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    // A slash and a dot are allowed in a scene name, because it is stored inside the classroom
    // file; a centre or classroom name becomes a path and is held to stricter rules.
    ToolRun r = run({"save", "Norte", "Aula Magna", "Vista/1. general"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // Read through the store's own function in this process, as a second reader besides the tool.
    const QList<ManualPreset> stored = FileToPreset("Presets/Norte/Aula Magna.presets");
    ASSERT_EQ(stored.size(), 2);
    // The new scene goes to the end; the one already there keeps its place.
    EXPECT_EQ(stored[1].Name, "Vista/1. general");
    // The simulated camera starts at 0, 0, 0 in each run, so that is the position saved.
    EXPECT_EQ(run({"scenes"}).out, "Norte\tAula Magna\tPizarra\t10\t-5\t300\n"
                                   "Norte\tAula Magna\tVista/1. general\t0\t0\t0\n");
}

TEST_F(CommandLineTool, SaveRefusalsLeaveTheFileAsItWas) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", 0, 0, 0}});
    QFile file(home.filePath("Documents/Presets/Norte/Aula Magna.presets"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared rather than the listing, so that a rewrite with the same content in
    // another form would show as well.
    const QByteArray before = file.readAll();
    file.close();
    struct Refusal {
        QStringList arguments;
        QStringList environment;
        int status;
        std::string err;
    };
    // The last row has no text to look for, since only its status matters; contains() accepts an
    // empty one.
    const std::vector<Refusal> refusals = {
        {{"save", "Norte", "Aula Magna"}, {}, 2, "usage: save"},
        {{"save", "Norte", "Aula Magna", ""}, {}, 2, "cannot be empty"},
        {{"save", "Norte", "Aula", "Nueva"}, {}, 2, "no classroom"},
        {{"save", "Sur", "Aula Magna", "Nueva"}, {}, 2, "no centre"},
        {{"save", "Norte", "Aula Magna", "Nueva"}, {kNoCamera}, 1, ""},
    };
    for (const Refusal& refusal : refusals) {
        ToolRun r = run(refusal.arguments, refusal.environment);
        EXPECT_EQ(r.status, refusal.status) << r.err;
        EXPECT_TRUE(contains(r.err, refusal.err)) << r.err;
    }
    // A full disk, made with a file-size limit on the tool.
    ToolRun full = run({"save", "Norte", "Aula Magna", "Nueva"}, {}, [] {
        // Ignored, the signal stays ignored across exec, and a write over the limit fails with
        // EFBIG, "File too large", instead of killing the tool.
        std::signal(SIGXFSZ, SIG_IGN);
        // One byte is enough to open a new file and too little to write a scene file.
        rlimit limit{1, 1};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(full.status, 5);
    EXPECT_TRUE(contains(full.err, "the scene could not be saved: File too large")) << full.err;
    // Another writer holding the store for longer than the tool waits.
    {
        // The lock is held by the test process, a different one from the tool, and released at the
        // end of this block.
        scenes::StoreLock otherWriter;
        ASSERT_TRUE(otherWriter);
        ToolRun locked = run({"save", "Norte", "Aula Magna", "Nueva"});
        // Status 5 is for a store that could not be written, whatever the cause: here the lock,
        // above the disk.
        EXPECT_EQ(locked.status, 5);
        EXPECT_TRUE(contains(locked.err, "locked for 5 s")) << locked.err;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The simulated camera's packet log never goes over a classroom file, and a log that cannot
// be written says so.
TEST_F(CommandLineTool, ThePacketLogStaysOutOfTheStoreAndNamesAWriteFailure) {
    storeClassroom("Norte", "Aula", {{"Pizarra", "", "", "", 1, 2, 3}});
    const QString classroom = home.filePath("Documents/Presets/Norte/Aula.presets");
    // The second path leaves the store by name and comes back through "..", so a plain comparison
    // of the beginnings of paths would not be a reliable test.
    for (const QString& inStore :
         {classroom, home.filePath("Documents/Presets/../Presets/Norte/log.txt")}) {
        const ToolRun r =
            run({"save", "Norte", "Aula", "Vista"}, {"NORQ_SIMULATED_PACKET_LOG=" + inStore});
        // A refused log is only a warning: the command itself goes on and succeeds.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(contains(r.err, "WARNING: the packet log " + inStore.toStdString() +
                                        " is inside the scene store"))
            << r.err;
    }
    // The one scene stored at the start and one from each of the two saves make three.
    EXPECT_EQ(FileToPreset("Presets/Norte/Aula.presets").size(), 3) << "the log went over it";
    EXPECT_FALSE(QFile::exists(home.filePath("Documents/Presets/Norte/log.txt")));

    // Outside the store the log is accepted, but its folder does not exist; that too is a warning,
    // and the value is still read.
    const ToolRun r =
        run({"get", "zoom-abs"}, {"NORQ_SIMULATED_PACKET_LOG=" + home.filePath("no/existe.log")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.err, "WARNING: cannot write the packet log " +
                                    home.filePath("no/existe.log").toStdString() +
                                    ": No such file or directory"))
        << r.err;
}

// A centre folder that cannot be read (a link that loops or leads nowhere; for a user who is
// not root, also a folder without read permission) is named, the rest is listed, and the
// exit status says the listing is not the whole store.
TEST_F(CommandLineTool, AnUnreadableCentreFolderIsNamedAndScenesExits1) {
    storeClassroom("Norte", "Aula", {{"Pizarra", "", "", "", 1, 2, 3}});
    const QString store = home.filePath("Documents/Presets");
    // A link to itself fails with "too many levels" for every user, root included, so the test
    // does not depend on who runs it.
    ASSERT_TRUE(QFile::link(store + "/Bucle", store + "/Bucle"));
    // A dangling link, which fails with "no such file".
    ASSERT_TRUE(QFile::link("/no/existe", store + "/Roto"));
    ToolRun r = run({"scenes"});
    // Status 1 although rows were printed: a script must be able to tell a partial listing from a
    // full one.
    EXPECT_EQ(r.status, 1);
    // The readable centre is listed in full; the two links add no rows.
    EXPECT_EQ(r.out, "Norte\tAula\tPizarra\t2\t1\t3\n");
    EXPECT_TRUE(contains(r.err, "No folder\ncant read… " + store.toStdString() +
                                    "/Bucle: Too many levels of symbolic links\n"))
        << r.err;
    EXPECT_TRUE(contains(r.err, "No folder\ncant read… " + store.toStdString() +
                                    "/Roto: No such file or directory\n"))
        << r.err;
    // A plain file without a dot is a centre with no classrooms, not a failure.
    ASSERT_TRUE(QFile::remove(store + "/Bucle") && QFile::remove(store + "/Roto"));
    QFile notes(store + "/notas");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    // With the links gone the status goes back to 0, which shows that they alone were the cause.
    r = run({"scenes"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.err, "cant read")) << r.err;
}

// Without an absolute HOME the store would land under "/" or the working folder: every
// command that uses the store refuses, names the cause and makes nothing.
TEST_F(CommandLineTool, NoAbsoluteHomeMeansNoStoreAndNothingMade) {
    // Some machines do have such a folder, so the test compares before and after instead of
    // demanding that there be none.
    const bool rootDocuments = QFileInfo::exists("/Documents");
    struct Case {
        QStringList arguments;
        int status;
        std::string err;
    };
    // The store commands refuse with 1 and the archive commands with their own 4, and the cause
    // follows in the same line.
    const std::vector<Case> cases = {
        {{"scenes"}, 1, "there is no scene store: "},
        {{"save", "Norte", "Aula", "Vista"}, 1, "there is no scene store: "},
        {{"recall", "Norte", "Aula", "Vista"}, 1, "there is no scene store: "},
        {{"export", "copia.prs"}, 4, "export failed: "},
        {{"import", "copia.prs"}, 4, "import failed: "},
    };
    // The empty entry stands for a HOME that is not set at all; the others are relative paths,
    // with and without a leading dot.
    for (const char* value : {"", "casa", "./casa"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(value) + " " + c.arguments.join(' ').toStdString());
            // A fresh, empty working folder for each command, since a relative HOME would put a
            // store into it.
            QTemporaryDir working;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove("XDG_CONFIG_HOME");
            env.insert("NORQ_USB_BACKEND", "simulated");
            // run() always gives an absolute HOME, so the environment is built here by hand.
            if (*value)
                env.insert("HOME", value);
            else
                env.remove("HOME");
            QProcess process;
            process.setProcessEnvironment(env);
            process.setWorkingDirectory(working.path());
            process.start(NORQ_CAMCTL, c.arguments);
            ASSERT_TRUE(process.waitForFinished(20000));
            EXPECT_EQ(process.exitCode(), c.status);
            const std::string err = process.readAllStandardError().toStdString();
            EXPECT_TRUE(contains(
                err, c.err + (*value ? "HOME is not an absolute path" : "HOME is not set")))
                << err;
            // Hidden entries are included, so that not even a lock or temporary file may be left.
            EXPECT_EQ(QDir(working.path())
                          .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList());
        }
    }
    EXPECT_EQ(QFileInfo::exists("/Documents"), rootDocuments);
}

TEST_F(CommandLineTool, AFileSizeLimitDuringImportLeavesTheStore) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    QFile big(home.filePath("Documents/Presets/Norte/Grande.presets"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 4096 numbers in base 36, each written eight times, come to about 286,000 bytes, well above
    // the limit of at most 64 KiB used below.
    for (int i = 0; i < 4096; ++i)
        big.write(QByteArray::number(quint64(i) * 2654435761u, 36).repeated(8));
    big.close();
    const QString archive = home.filePath("escenas.prs");
    ASSERT_EQ(run({"export", archive}).status, 0);
    // The large file is removed after the export, so the import has to write it anew and meets the
    // limit there.
    ASSERT_TRUE(QFile::remove(big.fileName()));
    const std::string listed = run({"scenes"}).out;

    QProcess limited;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.remove("XDG_CONFIG_HOME");
    limited.setProcessEnvironment(env);
    // 64 blocks: 32 or 64 KiB, whichever block size the shell counts in.
    limited.start("/bin/sh",
                  {"-c", "ulimit -f 64 && exec \"$0\" import \"$1\"", NORQ_CAMCTL, archive});
    // The shell sets the limit and then replaces itself with the tool, so the status seen here is
    // the tool's own.
    ASSERT_TRUE(limited.waitForFinished(20000));
    // No signal is ignored for the tool this time; it has to deal with SIGXFSZ itself to get as
    // far as a message.
    EXPECT_EQ(limited.exitStatus(), QProcess::NormalExit) << "not ended by SIGXFSZ";
    EXPECT_EQ(limited.exitCode(), 4);
    const std::string err = limited.readAllStandardError().toStdString();
    EXPECT_TRUE(contains(err, "cannot write the entry \"Presets/Norte/Grande.presets\" to the "
                              "disk: File too large"))
        << err;
    // Neither the whole file nor a part of it may remain, and the listing below must match the one
    // from before the import.
    EXPECT_FALSE(QFileInfo::exists(big.fileName()));
    EXPECT_EQ(run({"scenes"}).out, listed);
}

// The tool's own sentences follow the locale as the window does, each line in one language:
// the reasons from the system follow their sentence, and the lines scripts read (values,
// rows, the camera layer's diagnostics) are the same in every locale. The C locale speaks
// English with ASCII quotation marks, as the tool's sentences always were.
TEST_F(CommandLineTool, MessagesSpeakTheLocaleAndScriptLinesStayFixed) {
    storeClassroom("Norte", "Aula Magna", {{"Pizarra", "", "", "", -5, 10, 300}});
    // What one command prints under the different locales; standard output has one text only,
    // because it may not vary.
    struct Case {
        const char* what;
        QStringList arguments;
        bool fullDisk;               // under a file-size limit of one byte, with no packet log
        std::string out;             // in every locale
        std::string err;             // C and POSIX
        std::string spanishErr;      // es_ES, and a language without a catalogue
        std::string catalanErr;      // ca_ES
        std::string fixedErr;        // the part of err that every locale prints ("" : none)
        std::string englishErr = {}; // en_GB, where it is not err ("" : err)
    };
    // The folder does not exist, so export and import both fail on it with the system's reason,
    // which has to be in the same language as the rest.
    const std::string missing = home.filePath("no/existe.prs").toStdString();
    const std::vector<Case> cases = {
        {"a system reason",
         {"save", "Norte", "Aula Magna", "Nueva"},
         true,
         "",
         "cant write...\nFile too large\nthe scene could not be saved: File too large\n",
         "cant write...\nFile too large\nno se ha podido guardar la escena: Fichero demasiado "
         "grande\n",
         "cant write...\nFile too large\nno s'ha pogut desar l'escena: Fitxer massa gran\n",
         "cant write...\nFile too large\n"},
        {"a diagnostic of the camera layer",
         {"set", "zoom-abs", "bogus"},
         false,
         "",
         "WARNING: Unable to scan integer value at 'bogus'\nnot a value for zoom-abs: bogus\n",
         "WARNING: Unable to scan integer value at 'bogus'\nno es un valor para zoom-abs: bogus\n",
         "WARNING: Unable to scan integer value at 'bogus'\nno és un valor per a zoom-abs: bogus\n",
         "WARNING: Unable to scan integer value at 'bogus'\n"},
        // A "%2" typed in a name is not a place for the next value.
        {"names the store holds",
         {"recall", "Norte", "Aula %2", "Pizarra"},
         false,
         "",
         "no classroom \"Aula %2\" in centre \"Norte\"\nclassrooms: \"Aula Magna\"\n",
         "no hay ningún aula «Aula %2» en el centro «Norte»\naulas: \"Aula Magna\"\n",
         "no hi ha cap aula «Aula %2» al centre «Norte»\naules: \"Aula Magna\"\n",
         "\"Aula Magna\"\n",
         "no classroom “Aula %2” in centre “Norte”\nclassrooms: \"Aula Magna\"\n"},
        {"a value line", {"position"}, false, "pan=0 tilt=0 zoom=0\n", "", "", "", ""},
        {"tab-separated rows",
         {"scenes"},
         false,
         "Norte\tAula Magna\tPizarra\t10\t-5\t300\n",
         "",
         "",
         "",
         ""},
        {"the version",
         {"--version"},
         false,
         "norq-camctl " NORQ_VERSION_TEXT "\n",
         "",
         "",
         "",
         ""},
        // The frame, the archive's reason and the system's text inside it in one language.
        {"a failed export",
         {"export", QString::fromStdString(missing)},
         false,
         "",
         "export failed: cannot write \"" + missing + "\": No such file or directory\n",
         "la exportación ha fallado: no se puede escribir «" + missing +
             "»: No existe el fichero o la carpeta\n",
         "l'exportació ha fallat: no es pot escriure «" + missing +
             "»: No existeix el fitxer o la carpeta\n",
         "",
         "export failed: cannot write “" + missing + "”: No such file or directory\n"},
        {"a failed import",
         {"import", QString::fromStdString(missing)},
         false,
         "",
         "import failed: cannot read \"" + missing +
             "\": No such file or directory\nthe scene store is unchanged\n",
         "la importación ha fallado: no se puede leer «" + missing +
             "»: No existe el fichero o la carpeta\nel almacén de escenas no ha cambiado\n",
         "la importació ha fallat: no es pot llegir «" + missing +
             "»: No existeix el fitxer o la carpeta\nel magatzem d'escenes no ha canviat\n",
         "",
         "import failed: cannot read “" + missing +
             "”: No such file or directory\nthe scene store is unchanged\n"},
    };
    // Translated is for languages whose exact wording is not fixed here; they are held to weaker
    // conditions below.
    enum class Expect { C, Spanish, Catalan, Translated, English };
    // The locale is chosen through LANG, LC_ALL, LC_MESSAGES and LANGUAGE in turn; run() clears
    // the others, so each row is effective by itself. French, which has no catalogue, is expected
    // in Spanish.
    const std::vector<std::pair<QStringList, Expect>> locales = {
        {{"LANG=C"}, Expect::C},
        // gettext leaves LANGUAGE aside in the C locale.
        {{"LANGUAGE=ca", "LANG=C.UTF-8"}, Expect::C},
        {{"LC_ALL=POSIX"}, Expect::C},
        {{"LANG=es_ES.UTF-8"}, Expect::Spanish},
        {{"LANG=fr_FR.UTF-8"}, Expect::Spanish},
        {{"LANG=ca_ES.UTF-8"}, Expect::Catalan},
        {{"LANG=gl_ES.UTF-8"}, Expect::Translated},
        {{"LC_MESSAGES=eu_ES.UTF-8"}, Expect::Translated},
        {{"LANG=en_GB.UTF-8"}, Expect::English},
    };
    // The same one-byte limit as in the save test, with the signal ignored so that the write
    // returns an error.
    const auto fullDisk = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1, 1};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    for (const Case& c : cases) {
        for (const auto& [environment, expect] : locales) {
            SCOPED_TRACE(std::string(c.what) + " under " + environment.join(' ').toStdString());
            // Under the limit the packet log is switched off by an empty name, since it could not
            // be written either and would add a line of its own.
            const ToolRun r =
                c.fullDisk ? run(c.arguments,
                                 environment + QStringList{"NORQ_SIMULATED_PACKET_LOG="}, fullDisk)
                           : run(c.arguments, environment);
            EXPECT_EQ(r.out, c.out);
            switch (expect) {
            case Expect::C:
                EXPECT_EQ(r.err, c.err);
                break;
            case Expect::Spanish:
                EXPECT_EQ(r.err, c.spanishErr);
                break;
            case Expect::English:
                // British English differs only in its typographic quotation marks, so most rows
                // leave the field empty and use the C text.
                EXPECT_EQ(r.err, c.englishErr.empty() ? c.err : c.englishErr);
                break;
            case Expect::Catalan:
                EXPECT_EQ(r.err, c.catalanErr);
                break;
            case Expect::Translated:
                // Silence must stay silence in translation, and a message must not disappear.
                EXPECT_EQ(r.err.empty(), c.err.empty()) << r.err;
                // Where the whole text is fixed, or there is none, nothing can differ. Otherwise
                // it must be neither the English nor the Spanish wording, which would mean a
                // missing translation.
                if (c.err != c.fixedErr) {
                    EXPECT_NE(r.err, c.err);
                    EXPECT_NE(r.err, c.spanishErr);
                }
                EXPECT_TRUE(contains(r.err, c.fixedErr)) << r.err;
                break;
            }
        }
    }
}

// The whole output of `norq-camctl scenes` over one fixed store, byte for byte: the listing on
// stdout and the scan's diagnostic lines on stderr. Any change to how the store is read (speed,
// threads, buffers) must leave both exactly as they are.
class SceneListing : public CommandLineTool {
protected:
    // With an empty argument this is the store folder itself, with a slash at its end.
    QString inStore(const QString& relative) const {
        return home.path() + "/Documents/Presets/" + relative;
    }
    // Call this before writing into a centre; bytes() does not create folders.
    void folder(const QString& relative) const {
        ASSERT_TRUE(QDir().mkpath(inStore(relative))) << relative.toStdString();
    }
    // Writes raw contents past the store's own code, for damaged files and entries that are no
    // classrooms.
    void bytes(const QString& relative, const QByteArray& content) const {
        QFile file(inStore(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
        ASSERT_EQ(file.write(content), content.size());
    }
    // Static, because PresetToFile() takes a path relative to the documents folder and finds that
    // through HOME.
    static void classroom(const QString& relative, const QList<ManualPreset>& scenes) {
        PresetToFile("Presets/" + relative, scenes);
    }
};

TEST_F(SceneListing, ScenesOutputIsExactlyTheFixedListing) {
    folder("Centro Norte");
    folder("Centro Sur");
    folder("Centro Vacío");
    folder("I.E.S. Norte");
    // Directly in the store folder, so it belongs to the ungrouped centre.
    classroom("Aula 1.presets",
              {{"Pizarra", "", "", "", -5, 10, 300}, {"Puerta", "", "", "", 0, -170, 0}});
    classroom("Sala ñ.presets", {{"Vista general", "", "", "", 1, 2, 3}});
    classroom("Centro Norte/Aula Magna.presets", {{"Cámara lenta", "", "", "", 12, -34, 56},
                                                  {"Mesa del profesor", "", "", "", 0, -8, 0},
                                                  {"Atrás [fila 3]", "", "", "", 90, 180, 16384}});
    // Two files for one classroom: the later in name order wins.
    classroom("Centro Norte/Aula.old.presets", {{"Antigua", "", "", "", 1, 1, 1}});
    // "Aula.old.presets" sorts before "Aula.presets", and both stand for the classroom "Aula", as
    // a name ends at its first dot; so only "Nueva" is listed.
    classroom("Centro Norte/Aula.presets", {{"Nueva", "", "", "", 2, 2, 2}});
    // The same rule cuts this name at its first dot: it is listed as "Aula 3".
    classroom("Centro Norte/Aula 3.2.presets", {{"Ventana", "", "", "", -90, -30, 100}});
    bytes("Centro Norte/Laboratorio.presets", "garbage");
    classroom("Centro Sur/Física.presets", {{"Experimento \"péndulo\"", "", "", "", 3, 4, 5}});
    classroom("Centro Sur/Química.presets", {{"null", "", "", "", -1, -2, -3}});
    // A classroom without scenes is valid: it adds no row and no message.
    classroom("Centro Sur/Biblioteca.presets", {});
    // An empty file is reported as unreadable, but with no copy kept, since it has nothing to
    // preserve.
    bytes("Centro Sur/Gimnasio.presets", "");
    bytes("Centro Sur/Taller.presets", "W10=");
    // Not part of the expected listing, although both the folder and the classroom are readable:
    // the centre's name contains dots.
    classroom("I.E.S. Norte/Aula.presets", {{"Oculta", "", "", "", 0, 0, 0}});
    bytes("notas", "x");
    bytes(".DS_Store", "x");

    const ToolRun r = run({"scenes"});
    // The damaged files do not change the status; it is the messages that report them.
    EXPECT_EQ(r.status, 0);

    EXPECT_EQ(r.out, " Sin grupo\tAula 1\tPizarra\t10\t-5\t300\n"
                     " Sin grupo\tAula 1\tPuerta\t-170\t0\t0\n"
                     " Sin grupo\tSala ñ\tVista general\t2\t1\t3\n"
                     "Centro Norte\tAula\tNueva\t2\t2\t2\n"
                     "Centro Norte\tAula 3\tVentana\t-30\t-90\t100\n"
                     "Centro Norte\tAula Magna\tCámara lenta\t-34\t12\t56\n"
                     "Centro Norte\tAula Magna\tMesa del profesor\t-8\t0\t0\n"
                     "Centro Norte\tAula Magna\tAtrás [fila 3]\t180\t90\t16384\n"
                     "Centro Sur\tFísica\tExperimento \"péndulo\"\t4\t3\t5\n"
                     "Centro Sur\tQuímica\tnull\t-2\t-1\t-3\n");
    const std::string store = inStore("").toStdString();
    // The messages follow the scan: the damaged file in Centro Norte, then the empty and the
    // damaged one in Centro Sur. The path of a kept copy is that of the file with ".damaged"
    // added.
    EXPECT_EQ(r.err, "cant read… illegal value\n"
                     "copy kept in " +
                         store +
                         "Centro Norte/Laboratorio.presets.damaged\n"
                         "cant read… illegal value\n"
                         "cant read… illegal value\n"
                         "copy kept in " +
                         store +
                         "Centro Sur/Taller.presets.damaged\n"
                         "No folder\n");
}

// recall reads the one file the scan would hold for the classroom, nothing else: a damaged
// file beside it says nothing, and the file that loses to NAME.presets is not looked at.
TEST_F(SceneListing, RecallReadsOnlyTheClassroomItNames) {
    folder("Centro Sur");
    classroom("Centro Sur/Física.presets", {{"Péndulo", "", "", "", 3, 4, 5}});
    // A second file for the same classroom, with a scene the first does not have; asking for that
    // scene shows whether this file was read.
    classroom("Centro Sur/Física.zzz.presets", {{"Antigua", "", "", "", 1, 1, 1}});
    bytes("Centro Sur/Laboratorio.presets", "garbage");
    bytes("notas", "x");
    // Typed decomposed ("i" + U+0301), stored composed.
    const QString centre = "Centro Sur", classroomName = QString::fromUtf8("Fi\u0301sica");
    // "Péndulo" is found, while "Antigua", present only in the second file, is unknown and gives
    // 2.
    for (const auto& [scene, status] : {std::pair{"Péndulo", 0}, std::pair{"Antigua", 2}}) {
        const ToolRun r = run({"recall", centre, classroomName, QString::fromUtf8(scene)});
        EXPECT_EQ(r.status, status) << scene;
        EXPECT_EQ(r.err.find("cant read"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("No folder"), std::string::npos) << r.err;
    }
    // Reading a damaged file leaves such a copy, so its absence shows that the neighbour was not
    // opened.
    EXPECT_FALSE(QFile::exists(inStore("Centro Sur/Laboratorio.presets.damaged")));
}

// Which of the watched folders were opened while the watch ran (inotify's IN_OPEN), so a test
// can tell that a command left a folder alone.
class OpenedFolders {
public:
    // Non-blocking, so that opened() ends when the queue is empty instead of waiting for another
    // event.
    OpenedFolders() : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenedFolders() { ::close(fd); }
    void watch(const QString& folder) {
        const int wd = inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_OPEN);
        ASSERT_GE(wd, 0) << folder.toStdString();
        // Events carry only the watch number, so the name is kept here. cleanPath() removes a
        // trailing slash; without that, the store folder would have an empty name instead of
        // "Presets".
        names[wd] = QFileInfo(QDir::cleanPath(folder)).fileName().toStdString();
    }
    // Takes the events out of the queue, so a second call reports only what was opened since the
    // first.
    std::set<std::string> opened() {
        std::set<std::string> seen;
        // Events are read in place from the buffer, which therefore needs their alignment.
        alignas(inotify_event) char buffer[4096];
        // Ends on 0 or on the error that an empty non-blocking queue gives.
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // A watched folder reports its own opening with no name, its files' with one.
                if ((event->mask & IN_OPEN) && event->len == 0)
                    seen.insert(names[event->wd]);
                // An event is followed by a name of varying length, so the step is the header plus
                // that length.
                at += sizeof(inotify_event) + event->len;
            }
        return seen;
    }

private:
    int fd;
    std::map<int, std::string> names;
};

// recall and save look up one classroom in a store of any size: at most the named centre's
// folder is listed (for the ungrouped centre, the store folder), and one file is read; recall
// of a classroom whose NAME.presets is there lists nothing. Another centre's folder that
// cannot be listed (a link to itself, so even root cannot) does not matter, and neither does
// a damaged file of another centre.
TEST_F(SceneListing, RecallAndSaveOpenOnlyTheNamedCentresFolder) {
    folder("Norte");
    folder("Sur");
    classroom("Norte/Aula.presets", {{"Pizarra", "", "", "", 1, 2, 3}});
    classroom("Sur/Aula.presets", {{"Pizarra", "", "", "", 4, 5, 6}});
    bytes("Sur/Roto.presets", "garbage");
    classroom("Sala.presets", {{"Pizarra", "", "", "", 7, 8, 9}});
    // There is no "Vieja.presets", so this file can only be found by listing the folder.
    classroom("Norte/Vieja.2019.presets", {{"Pizarra", "", "", "", 7, 8, 9}});
    // Stored decomposed (as a Mac writes it), typed composed.
    const QString decomposed = QString::fromUtf8("Pu\u0301blico");
    folder(decomposed);
    classroom(decomposed + "/Aula.presets", {{"Pizarra", "", "", "", 0, 0, 0}});
    // A relative link with its own name as target.
    ASSERT_TRUE(QFile::link("Oeste", inStore("Oeste")));
    struct Lookup {
        QStringList arguments;
        // The names of the folders that may be opened, and must be: the sets are compared for
        // equality.
        std::set<std::string> opened;
    };
    // A recall with the plain file name present opens no folder at all, while save opens the one
    // it writes in. A centre typed in another Unicode form than the stored one has its folder
    // listed once.
    const Lookup lookups[] = {
        {{"recall", "Norte", "Aula", "Pizarra"}, {}},
        {{"recall", "Norte", "Vieja", "Pizarra"}, {"Norte"}},
        {{"save", "Norte", "Aula", "Nueva"}, {"Norte"}},
        {{"recall", UngroupedCentre, "Sala", "Pizarra"}, {}},
        {{"save", UngroupedCentre, "Sala", "Nueva"}, {"Presets"}},
        {{"recall", QString::fromUtf8("P\u00FAblico"), "Aula", "Pizarra"},
         {decomposed.toStdString()}},
    };
    for (const Lookup& lookup : lookups) {
        // A new watch for each lookup, so openings made while the store was filled or by the
        // command before are not counted.
        OpenedFolders folders;
        for (const QString& each : {QString("Norte"), QString("Sur"), decomposed, QString()})
            folders.watch(inStore(each));
        const ToolRun r = run(lookup.arguments);
        EXPECT_EQ(r.status, 0) << r.err;
        // Neither the looping link nor the damaged file of the other centre may be mentioned.
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(folders.opened(), lookup.opened) << lookup.arguments.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(inStore("Sur/Roto.presets.damaged")));
    // Both saves landed after the scenes already there.
    EXPECT_EQ(FileToPreset("Presets/Norte/Aula.presets").size(), 2);
    // One scene from the start and one saved, here in the ungrouped centre.
    EXPECT_EQ(FileToPreset("Presets/Sala.presets").size(), 2);
}

// Every file below the documents folder with its bytes, to tell that nothing changed.
std::map<QString, QByteArray> storeSnapshot(const QString& home) {
    // Keyed by path, so two snapshots can be compared as a whole: added, removed, renamed and
    // changed files all make them differ.
    std::map<QString, QByteArray> files;
    const QDir documents(home + "/Documents");
    // A std::function because the lambda calls itself for each subfolder.
    std::function<void(const QString&)> walk = [&](const QString& folder) {
        for (const QFileInfo& info :
             QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir()) {
                // Folders have an entry too, so that an empty one which appears or vanishes is
                // noticed.
                files[info.filePath()] = "<folder>";
                walk(info.filePath());
            } else if (info.fileName() != QLatin1String(scenes::kStoreLockFileName)) {
                // Reached for everything but the store's lock file, which belongs to the locking
                // and not to the stored scenes.
                QFile file(info.filePath());
                // A file that cannot be opened still has an entry, so it is not confused with one
                // that is gone.
                files[info.filePath()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
            }
        }
    };
    walk(documents.path());
    return files;
}

// "update", "rename" and "reorder" change one stored thing in place; the listing reads back
// what they did.
class Upkeep : public CommandLineTool {
protected:
    void SetUp() override {
        CommandLineTool::SetUp();
        // Three scenes with different positions, so that a change of order and a change of
        // position can be told apart.
        storeClassroom("Norte", "Aula Magna",
                       {{"Pizarra", "", "", "", -5, 10, 300},
                        {"Mesa", "", "", "", 1, 2, 3},
                        {"Puerta", "", "", "", 4, 5, 6}});
        // Empty neighbours whose names serve as taken targets for the refused renames.
        storeClassroom("Norte", "Sala", {});
        storeClassroom("Sur", "Aula", {});
        storeClassroom(UngroupedCentre, "Biblioteca", {{"Vista", "", "", "", 7, 8, 9}});
    }
};

TEST_F(Upkeep, UpdateStoresTheCameraPositionInThePlaceOfTheScene) {
    // The simulated camera is at 0, 0, 0, and that position replaces the stored one.
    ToolRun r = run({"update", "Norte", "Aula Magna", "Mesa"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // Mesa stays second with its new position; the scenes around it keep theirs.
    EXPECT_EQ(run({"scenes"}).out, " Sin grupo\tBiblioteca\tVista\t8\t7\t9\n"
                                   "Norte\tAula Magna\tPizarra\t10\t-5\t300\n"
                                   "Norte\tAula Magna\tMesa\t0\t0\t0\n"
                                   "Norte\tAula Magna\tPuerta\t5\t4\t6\n");
}

TEST_F(Upkeep, RenameRenamesTheLastLevelNamed) {
    // The number of names decides the level: with three before the new one it is the scene, with
    // two the classroom, with one the centre. The steps build on each other, so their order
    // matters.
    ToolRun scene = run({"rename", "Norte", "Aula Magna", "Mesa", "Mesa del profesor"});
    EXPECT_EQ(scene.status, 0) << scene.err;
    ToolRun classroom = run({"rename", "Norte", "Aula Magna", "Aula 1"});
    EXPECT_EQ(classroom.status, 0) << classroom.err;
    // Renaming moves the file; the old name must not remain as a second classroom.
    EXPECT_FALSE(QFileInfo::exists(home.filePath("Documents/Presets/Norte/Aula Magna.presets")));
    // The classroom renamed above moves along with the centre's folder.
    ToolRun centre = run({"rename", "Norte", "Campus Norte"});
    EXPECT_EQ(centre.status, 0) << centre.err;
    EXPECT_FALSE(QFileInfo::exists(home.filePath("Documents/Presets/Norte")));
    // The ungrouped centre has no folder to rename, but the classrooms in it can be renamed as
    // usual.
    ToolRun ungrouped = run({"rename", UngroupedCentre, "Biblioteca", "Sala de lectura"});
    EXPECT_EQ(ungrouped.status, 0) << ungrouped.err;
    EXPECT_EQ(run({"scenes"}).out, " Sin grupo\tSala de lectura\tVista\t8\t7\t9\n"
                                   "Campus Norte\tAula 1\tPizarra\t10\t-5\t300\n"
                                   "Campus Norte\tAula 1\tMesa del profesor\t2\t1\t3\n"
                                   "Campus Norte\tAula 1\tPuerta\t5\t4\t6\n");
}

TEST_F(Upkeep, ReorderMovesTheSceneToAOneBasedPlace) {
    // Each row starts from the result of the one before: Pizarra Mesa Puerta becomes Puerta
    // Pizarra Mesa, then Pizarra Mesa Puerta, then Mesa Pizarra Puerta. The place is the one the
    // scene has after the move.
    for (const auto& [scene, place, order] : {std::tuple{"Puerta", "1", "Puerta Pizarra Mesa"},
                                              std::tuple{"Puerta", "3", "Pizarra Mesa Puerta"},
                                              std::tuple{"Pizarra", "2", "Mesa Pizarra Puerta"}}) {
        ToolRun r = run({"reorder", "Norte", "Aula Magna", scene, place});
        EXPECT_EQ(r.status, 0) << r.err;
        QStringList names;
        for (const ManualPreset& each : FileToPreset("Presets/Norte/Aula Magna.presets"))
            names.append(each.Name);
        EXPECT_EQ(names.join(' ').toStdString(), order);
    }
}

TEST_F(Upkeep, RefusalsAndFailuresLeaveTheStoreAsItWas) {
    // Taken once for the whole test; every refusal and failure below has to leave exactly this.
    const auto before = storeSnapshot(home.path());
    struct Refusal {
        QStringList arguments;
        QStringList environment;
        int status;
        std::string err;
    };
    // Nearly all rows end with 2, as the command cannot be meant as given; the row without a
    // camera gives 1. Places for reorder count from 1 to the number of scenes, here 3.
    const std::vector<Refusal> refusals = {
        {{"update", "Norte", "Aula Magna"}, {}, 2, "usage: update"},
        {{"update", "Norte", "Aula Magna", "Nada"}, {}, 2, "no scene \"Nada\""},
        {{"update", "Norte", "Aula Magna", "Mesa"}, {kNoCamera}, 1, ""},
        {{"rename", "Norte"}, {}, 2, "usage: rename CENTRE [CLASSROOM [SCENE]] NEW"},
        {{"rename", "a", "b", "c", "d", "e"}, {}, 2, "usage: rename"},
        {{"rename", "Oeste", "Campus"}, {}, 2, "no centre \"Oeste\""},
        {{"rename", "Norte", "Sur"}, {}, 2, "the new name is already taken"},
        {{"rename", "Norte", "a/b"}, {}, 2, "not a centre name"},
        {{"rename", "Norte", UngroupedCentre}, {}, 2, "not a centre name"},
        {{"rename", UngroupedCentre, "Campus"}, {}, 2, "no folder to rename"},
        {{"rename", "Norte", "Aula Magna", "Sala"}, {}, 2, "already a classroom of that name"},
        {{"rename", "Norte", "Aula Magna", ".."}, {}, 2, "not a classroom name"},
        {{"rename", "Norte", "Nada", "Aula"}, {}, 2, "no classroom \"Nada\""},
        {{"rename", "Norte", "Aula Magna", "Mesa", ""}, {}, 2, "cannot be empty"},
        {{"rename", "Norte", "Aula Magna", "Nada", "Otra"}, {}, 2, "no scene"},
        {{"reorder", "Norte", "Aula Magna", "Mesa"}, {}, 2, "usage: reorder"},
        {{"reorder", "Norte", "Aula Magna", "Mesa", "0"}, {}, 2, "from 1 to 3"},
        {{"reorder", "Norte", "Aula Magna", "Mesa", "4"}, {}, 2, "from 1 to 3"},
        {{"reorder", "Norte", "Aula Magna", "Mesa", "dos"}, {}, 2, "from 1 to 3"},
    };
    for (const Refusal& refusal : refusals) {
        ToolRun r = run(refusal.arguments, refusal.environment);
        EXPECT_EQ(r.status, refusal.status) << refusal.arguments.join(' ').toStdString() << r.err;
        EXPECT_TRUE(contains(r.err, refusal.err)) << r.err;
    }
    // As in the save test: no signal, and a limit of one byte for any file written.
    const auto full = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1, 1};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // Each command has its own sentence, followed by the same reason from the system.
    for (const auto& [arguments, err] :
         {std::pair{QStringList{"update", "Norte", "Aula Magna", "Mesa"},
                    "the scene could not be updated: File too large"},
          std::pair{QStringList{"rename", "Norte", "Aula Magna", "Mesa", "Otra"},
                    "the scene could not be renamed: File too large"},
          std::pair{QStringList{"reorder", "Norte", "Aula Magna", "Mesa", "1"},
                    "the scene could not be moved: File too large"}}) {
        ToolRun r = run(arguments, {}, full);
        EXPECT_EQ(r.status, 5) << r.err;
        EXPECT_TRUE(contains(r.err, err)) << r.err;
    }
    // Linux file systems commonly allow 255 bytes for a name. The name is well formed, so this is
    // not a usage error but a failure of the store, status 5.
    ToolRun tooLong = run({"rename", "Norte", "Aula Magna", QString(300, 'x')});
    EXPECT_EQ(tooLong.status, 5);
    EXPECT_TRUE(contains(tooLong.err, "the classroom could not be renamed: File name too long"))
        << tooLong.err;
    {
        // Held only within this block; the snapshot below is taken after the release.
        scenes::StoreLock otherWriter;
        ASSERT_TRUE(otherWriter);
        ToolRun locked = run({"rename", "Norte", "Campus"});
        EXPECT_EQ(locked.status, 5);
        EXPECT_TRUE(contains(locked.err, "locked for 5 s")) << locked.err;
    }
    EXPECT_EQ(storeSnapshot(home.path()), before);
}

} // namespace

namespace {

// What stands where "Aula Magna" was; `otherOwner` is a private file of another user (root's,
// with the tool run as nobody, when the test runs as root; else one of mode 0000).
struct UnreadableCase {
    const char* name;
    // Called with the classroom's path once the readable file there is gone, to put the obstacle
    // in its place.
    std::function<void(const QByteArray& path)> make;
    bool otherOwner = false;
};

// The conventional ID of the user "nobody" on Linux.
constexpr uid_t kNobody = 65534;

// Describes what stands at a path without following links or opening anything that could block, so
// it can be used on the FIFO and on the link to /dev/zero.
std::string entryState(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return "missing";
    std::string state = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) + " " +
                        std::to_string(info.st_size);
    QFile file(QFile::decodeName(path));
    // Only small regular files are read; for the others mode, owner and size have to do. The
    // contents of a 100 MB file would only bloat the message.
    if (S_ISREG(info.st_mode) && info.st_size < 4096 && file.open(QIODevice::ReadOnly))
        state += " " + file.readAll().toHex().toStdString();
    return state;
}

TEST_F(Upkeep, AClassroomThatCannotBeReadIsNeverWrittenOver) {
    const QString folder = home.filePath("Documents/Presets/Norte");
    const QByteArray path = QFile::encodeName(folder + "/Aula Magna.presets");
    // Root can read files of any mode, so as root the tool has to run as another user for that
    // case.
    const bool root = ::geteuid() == 0;
    const UnreadableCase cases[] = {
        {"a FIFO", [](const QByteArray& p) { ASSERT_EQ(::mkfifo(p.constData(), 0644), 0); }},
        {"a link to /dev/zero",
         [](const QByteArray& p) { ASSERT_EQ(::symlink("/dev/zero", p.constData()), 0); }},
        {"a 100 MB file",
         [](const QByteArray& p) {
             QFile file(QFile::decodeName(p));
             // 100 << 20 is 104,857,600 bytes in size, but hardly any of it is on the disk.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(100 << 20)); // sparse
         }},
        {"a folder", [](const QByteArray& p) { ASSERT_EQ(::mkdir(p.constData(), 0755), 0); }},
        {"another owner's file",
         [root](const QByteArray& p) { ASSERT_EQ(::chmod(p.constData(), root ? 0600 : 0), 0); },
         true},
    };
    // The four commands that rewrite a classroom file, each with its own sentence in front of the
    // reason.
    const std::pair<QStringList, std::string> commands[] = {
        {{"save", "Norte", "Aula Magna", "Nueva"}, "the scene could not be saved: "},
        {{"update", "Norte", "Aula Magna", "Mesa"}, "the scene could not be updated: "},
        {{"rename", "Norte", "Aula Magna", "Mesa", "Otra"}, "the scene could not be renamed: "},
        {{"reorder", "Norte", "Aula Magna", "Mesa", "1"}, "the scene could not be moved: "},
    };
    // Kept in memory because each case begins by removing the file; the case of the other owner
    // needs the contents back.
    const QByteArray original = [&] {
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QFile::decodeName(path));
        // Written anew by the test's own user. Root then makes it private, which shuts nobody out,
        // while an ordinary user takes away all permissions, which shuts out the tool it runs
        // itself.
        if (c.otherOwner) {
            QFile file(QFile::decodeName(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        c.make(path);
        // Left empty where no change of user is needed; run() then installs no modifier.
        std::function<void()> asOther;
        // The test's own control folder, never the shared fallback, where another test's or
        // the user's window may listen.
        QStringList environment;
        QTemporaryDir nobodysRuntime;
        if (c.otherOwner && root) {
            // nobody's own control folder: the test's one is not nobody's to trust.
            ASSERT_TRUE(nobodysRuntime.isValid());
            const QByteArray runtime = QFile::encodeName(nobodysRuntime.path());
            // The tool accepts only a folder of its own user, and it will run as nobody.
            ASSERT_EQ(::chown(runtime.constData(), kNobody, kNobody), 0);
            environment = {"XDG_RUNTIME_DIR=" + nobodysRuntime.path(),
                           "NORQ_OWNER_LOCK_FOLDER=" + nobodysRuntime.path()};
            // nobody may write the store, so only the refusal keeps the file as it is.
            for (const QString& each : {home.path(), home.filePath("Documents"),
                                        home.filePath("Documents/Presets"), folder})
                ASSERT_EQ(::chmod(QFile::encodeName(each).constData(), 0777), 0);
            asOther = [] {
                // The order matters: the extra groups and the group ID can be changed only while
                // the process is still root, so the user ID comes last. Status 99 tells a failure
                // here from any status of the tool.
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                    ::setuid(kNobody) != 0)
                    ::_exit(99);
            };
        }
        // Taken after everything is in place, so permissions changed by the setup are not counted
        // as a change by the tool.
        const std::string before = entryState(path);
        for (const auto& [arguments, what] : commands) {
            SCOPED_TRACE(arguments.join(' ').toStdString());
            // Must end by itself: reading a FIFO without a writer or /dev/zero to its end would
            // run into the timeout of run().
            ToolRun r = run(arguments, environment, asOther);
            EXPECT_EQ(r.status, 5) << r.err;
            // The last part is taken from the message itself, since the reason differs from case
            // to case; everything before it is fixed.
            EXPECT_EQ(r.err, what + path.toStdString() +
                                 " cannot be read, so it is left as it is: " +
                                 r.err.substr(r.err.rfind(": ") + 2))
                << "one line that names the file";
            EXPECT_EQ(entryState(path), before);
            EXPECT_TRUE(r.packets.empty()) << "the camera is not asked";
        }
        ::chmod(path.constData(), 0600);
        // Works for a folder as well as for a file or link, so the next case finds the place
        // empty.
        std::filesystem::remove_all(path.toStdString());
    }
}

} // namespace

namespace {

// A stand-in for the window that answers every line with {"ok":true} and records what it got:
// what another user could put in a folder the tool would trust.
class FakeWindow {
public:
    // Starts the listener and waits until its socket exists. `wrapper` is a command that runs the
    // listener in its turn, for instance as another user.
    FakeWindow(const QString& socket, const QString& received, const QStringList& wrapper = {}) {
        const QString script =
            "import os, socket, sys\n"
            "s = socket.socket(socket.AF_UNIX)\n"
            "s.bind(sys.argv[1]); s.listen(8)\n"
            "while True:\n"
            "    c, _ = s.accept()\n"
            "    data = c.recv(65536)\n"
            "    open(sys.argv[2], 'ab').write(data)\n"
            "    c.sendall(b'{\"ok\":true,\"pan\":1,\"tilt\":2,\"zoom\":3}\\n')\n"
            "    c.close()\n";
        QStringList arguments = wrapper;
        // Behind a wrapper the interpreter is named by its full path, so it does not depend on a
        // search there.
        arguments << (wrapper.isEmpty() ? "python3" : "/usr/bin/python3") << "-c" << script
                  << socket << received;
        // takeFirst() removes the program from the list, and start() takes the list by reference,
        // so it sees only what remains.
        process.start(arguments.takeFirst(), arguments);
        // Up to 2 seconds, 200 times 10 ms; afterwards `ready` tells the test whether the socket
        // came up.
        for (int i = 0; i < 200 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(10);
        ready = QFileInfo::exists(socket);
    }
    ~FakeWindow() {
        // The script loops for ever, so it has to be killed; waiting for it avoids a warning from
        // QProcess and a leftover process.
        process.kill();
        process.waitForFinished();
    }
    bool ready = false;

private:
    QProcess process;
};

TEST_F(CommandLineTool, TheToolTalksOnlyToItsOwnUsersWindow) {
    QTemporaryDir runtime;
    // The tool looks for the window's socket here, in a folder below XDG_RUNTIME_DIR.
    const QString folder = runtime.filePath("norq-control");
    const QString received = home.filePath("received");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray nativeFolder = QFile::encodeName(folder);

    // A folder others may look into (or write into): the socket in it may be anyone's.
    ASSERT_EQ(::chmod(nativeFolder.constData(), 0755), 0);
    {
        // This listener runs as the same user, so only the folder's mode can be the reason for the
        // refusal.
        FakeWindow fake(folder + "/control", received);
        ASSERT_TRUE(fake.ready);
        for (const QStringList& arguments :
             {QStringList{"position"}, QStringList{"save", "Norte", "Aula", "X"},
              QStringList{"recall", "Norte", "Aula", "X"}}) {
            SCOPED_TRACE(arguments.join(' ').toStdString());
            ToolRun r = run(arguments, {"XDG_RUNTIME_DIR=" + runtime.path()});
            // Status 6 means that the window could not be asked. The tool must not fall back to
            // the camera, since the window may be using it.
            EXPECT_EQ(r.status, 6);
            EXPECT_EQ(r.err, "the window was not asked: " + nativeFolder.toStdString() +
                                 " is not a private folder of this user\n");
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.openings, 0) << "the camera is left to whoever owns it";
        }
    }
    // The listener creates this file with the first data it receives, so its absence shows that
    // the tool broke off before sending.
    EXPECT_FALSE(QFileInfo::exists(received)) << "nothing was sent";

    // A private folder of ours holding a socket that another user's process listens on.
    if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "a socket of another user needs root and setpriv to make";
    // The killed listener left its socket behind, and bind() fails when the name is taken.
    QFile::remove(folder + "/control");
    // QTemporaryDir makes its folder private; the other user needs the right to pass through it.
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0711), 0);
    // Handed to nobody for the moment, so that the listener can create its socket inside.
    ASSERT_EQ(::chown(nativeFolder.constData(), kNobody, kNobody), 0);
    FakeWindow other(folder + "/control", "/dev/null",
                     {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    ASSERT_TRUE(other.ready);
    // Taken back and made private again, so the folder passes the first check and only the process
    // behind the socket is foreign.
    ASSERT_EQ(::chown(nativeFolder.constData(), ::getuid(), ::getgid()), 0);
    ASSERT_EQ(::chmod(nativeFolder.constData(), 0700), 0);
    ToolRun r = run({"position"}, {"XDG_RUNTIME_DIR=" + runtime.path()});
    EXPECT_EQ(r.status, 6);
    // A different sentence from the one about the folder, which shows that the second check made
    // the refusal.
    EXPECT_EQ(r.err, "the window was not asked: the control socket is not this user's window's\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.openings, 0);
}

// The supported camera and another maker's webcam at once (serial SIMWEBCAM1, port 1-3.1).
const QStringList kTwoCameras = {"NORQ_SIMULATED_WEBCAMS=1"};
// The webcam alone on the bus, so it is used without being chosen.
const QStringList kWebcamAlone = {"NORQ_SIMULATED_CAMERAS=0", "NORQ_SIMULATED_WEBCAMS=1"};
// As if the webcam had been unplugged since a scene was stored with it.
const QStringList kSupportedAlone = {"NORQ_SIMULATED_WEBCAMS=0"};

// The SET_CUR packets of one camera's log.
std::vector<std::string> writesOf(const ToolRun& run, size_t camera) {
    // Cameras are numbered in the order of the log. One that is not in the log gives no writes, so
    // a test can ask without checking first.
    std::vector<std::string> writes;
    if (camera < run.byCamera.size())
        for (const auto& line : run.byCamera[camera])
            if (line.rfind("21 01 ", 0) == 0)
                writes.push_back(line);
    return writes;
}

TEST_F(CommandLineTool, CamerasListsEveryCameraThatCanMove) {
    ToolRun r = run({"cameras", "--json"}, kTwoCameras);
    // Asserted, because the output of a failed run would only add a confusing parser error.
    ASSERT_EQ(r.status, 0) << r.err;
    // The port is the bus, a dash and the path through the hubs: 1-3.1 is port 1 of a hub on port
    // 3 of bus 1. A camera without a serial number has None there, and neither of the two offers
    // continuous moves.
    EXPECT_EQ(pythonCheck(r.out, R"py(
assert [c["product"] for c in d] == ["PTZ Camera (simulated)", "PTZ Webcam (simulated)"], d
ptz, web = d
assert (ptz["vendorId"], ptz["productId"], ptz["serial"], ptz["port"]) == (0x2574, 0x09C0, None, "1-2")
assert (web["serial"], web["port"], web["device"]) == ("SIMWEBCAM1", "1-3.1", None)
for c in d:
    assert (c["panTilt"], c["zoom"], c["continuous"]) == (True, True, False), c
)py"),
              "");
    EXPECT_TRUE(r.packets.empty()) << "listing asks the cameras nothing";
}

// Another camera counts degrees: 8 are 28800 arc-seconds, written as the supported camera's
// own packet would be, and only to that camera.
TEST_F(CommandLineTool, MovePanEightOnAWebcamWritesEightDegrees) {
    // Once with the webcam alone, where it is the default, and once beside the supported camera,
    // chosen by its serial number.
    for (const auto& [environment, options] :
         {std::pair{kWebcamAlone, QStringList{}},
          std::pair{kTwoCameras, QStringList{"--serial", "SIMWEBCAM1"}}}) {
        ToolRun r = run(QStringList{"move", "pan", "8"} + options, environment);
        ASSERT_EQ(r.status, 0) << r.err;
        // The webcam is the last one in the log in both setups: index 0 when alone, index 1 when
        // second.
        const size_t webcam = r.byCamera.size() - 1;
        EXPECT_EQ(writesOf(r, webcam),
                  (std::vector<std::string>{"21 01 0D00 0100 0008 ok 80 70 00 00 00 00 00 00"}));
        // With two cameras the other must have received no packet at all, not even a read, and the
        // tool names the camera it used.
        if (webcam > 0) {
            EXPECT_TRUE(r.byCamera[0].empty());
            EXPECT_TRUE(contains(r.err, "camera: PTZ Webcam (simulated)")) << r.err;
        }
    }
}

// A scene stored with the webcam records it, and goes back to it while the supported camera
// is the default; with the webcam gone it is refused and no camera moves. A scene with empty
// fields goes to the camera in use, as always.
TEST_F(CommandLineTool, ASceneRemembersItsCamera) {
    // Stored without any camera data, as the empty second to fourth fields show.
    storeClassroom(UngroupedCentre, "Aula", {{"Pizarra", "", "", "", -5, 20, 300}});
    ToolRun saved =
        run({"save", UngroupedCentre, "Aula", "Publico", "--serial", "SIMWEBCAM1"}, kTwoCameras);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const QList<ManualPreset> scenes = FileToPreset(PresetsFolder + "/Aula.presets");
    ASSERT_EQ(scenes.size(), 2);
    // Adding a scene to the file must not give the older one a camera.
    EXPECT_EQ(scenes[0].HID_SerialNumber, "");
    EXPECT_EQ(scenes[1].HID_SerialNumber, "SIMWEBCAM1");
    // The port is recorded beside the serial number.
    EXPECT_EQ(scenes[1].HID_Path, "1-3.1");

    ToolRun own = run({"recall", UngroupedCentre, "Aula", "Publico"}, kTwoCameras);
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_TRUE(writesOf(own, 0).empty());
    // One write for pan and tilt together and one for zoom.
    EXPECT_EQ(writesOf(own, 1).size(), 2u);

    ToolRun plain = run({"recall", UngroupedCentre, "Aula", "Pizarra"}, kTwoCameras);
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The scene without a camera goes to the supported one, the default when both are attached.
    EXPECT_EQ(writesOf(plain, 0).size(), 2u);
    EXPECT_TRUE(writesOf(plain, 1).empty());

    // The supported camera is attached and could take the scene, which is just what must not
    // happen.
    ToolRun gone = run({"recall", UngroupedCentre, "Aula", "Publico"}, kSupportedAlone);
    EXPECT_EQ(gone.status, 1);
    EXPECT_TRUE(contains(gone.err, "camera SIMWEBCAM1 is not attached")) << gone.err;
    EXPECT_TRUE(gone.packets.empty());
}

// A scene at pan 20, tilt -5, zoom 300 reaches a webcam as 72000 and -18000 arc-seconds.
TEST_F(CommandLineTool, AWebcamRecallsInDegrees) {
    // Tilt -5 comes first, then pan 20 and zoom 300.
    storeClassroom(UngroupedCentre, "Aula", {{"Pizarra", "", "", "", -5, 20, 300}});
    ToolRun r = run({"recall", UngroupedCentre, "Aula", "Pizarra"}, kWebcamAlone);
    ASSERT_EQ(r.status, 0) << r.err;
    // Degrees times 3600: pan 20 is 72000 (0x11940), sent as 40 19 01 00, and tilt -5 is -18000,
    // sent as B0 B9 FF FF. Zoom has no angle and is passed on as 300, 2C 01.
    EXPECT_EQ(writesOf(r, 0),
              (std::vector<std::string>{"21 01 0D00 0100 0008 ok 40 19 01 00 B0 B9 FF FF",
                                        "21 01 0B00 0100 0002 ok 2C 01"}));
}

} // namespace
