/*
 * Feeds JSON course texts to CourseLoader and checks either the CourseDefinition that comes back
 * or the exact place its error names. Two literals, a course with the plain elements and one with
 * the gadgets, are the base texts. Most refusal tests change one piece of a base text, parse it
 * and look for the file, the entry and the field in the error. The folder tests write such texts
 * into a temporary directory and check which slot each course lands in and what is logged. The
 * last test loads the courses under data/courses and checks what they hold between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <set>
#include <string>
#include <vector>

#include "course/CourseLoader.h"
#include "course/Trampoline.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

// A small course with one entry of every section and every element type.
constexpr const char* kGoodCourse = R"({
    "name": "Test Run",
    "start": {"position": [0, 1, 0], "direction": [1, 0, 0]},
    "finish": {"position": [50, 2, 0], "size": [1, 4, 10], "finishDirection": [1, 0, 0],
               "isTeleportFinish": true, "teleportPosition": [0, 1, 0], "teleportDirection": [1, 0, 0]},
    "geometry": [
        {"position": [25, -1, 0], "size": [60, 2, 10], "look": "ground"},
        {"position": [30, 2, 0], "size": [2, 6, 10], "rotation": [0, 0, 0], "look": "side"}
    ],
    "elements": [
        {"type": "Trampoline", "position": [5, 0.5, 0], "size": [2, 1, 4], "jumpPower": 18,
         "jumpDirection": [0.3, 1, 0], "disabledXVelocity": true, "exitDirection": [1, 0, 0]},
        {"type": "Ramp", "position": [8, 0.5, 0], "size": [4, 0.4, 6], "rotation": [0, 0, 20]},
        {"type": "SlidePlatform", "position": [12, 1, 0], "size": [6, 0.4, 6], "rotation": [0, 0, -15],
         "slideSpeedPower": 1.6, "useDistancePower": true, "distancePower": 1.2,
         "distanceStartTransform": [9, 2, 0], "distanceFinishTransform": [15, 0.5, 0]},
        {"type": "FlipPlatform", "position": [16, 0.2, 0], "size": [3, 0.4, 6], "speedMultiplier": 1.5},
        {"type": "ForceArea", "position": [18, 2, 0], "size": [3, 4, 6], "speedMultiplier": 0.8,
         "jumpMultiplier": 1.3, "disableWallDirection": true},
        {"type": "SpeedArea", "position": [20, 2, 0], "size": [1, 4, 6], "speedMultiplier": 1.5},
        {"type": "Teleport", "position": [22, 2, 0], "size": [1, 4, 6], "teleportPosition": [40, 5, 0],
         "exitDirection": [-1, 0, 0]},
        {"type": "BreakForce", "position": [24, 2, 0], "size": [1, 4, 6], "breakPower": 4,
         "breakDirection": [-1, 0, 0]},
        {"type": "DirectionCheck", "position": [26, 2, 0], "size": [1, 4, 6], "MoveDirection": [1, 0, 0]}
    ],
    "rootMotion": [{"position": [28, 1, 0], "size": [1, 2, 6]}, {"position": [33, 1, 0], "size": [1, 2, 6], "end": true}],
    "aiTriggers": [
        {"position": [4, 1, 0], "size": [1, 2, 6], "info": {"isDoubleJump": true, "swingCooldownTime": 0.5}},
        {"position": [7, 1, 0], "size": [1, 2, 6]}
    ],
    "coinPaths": {
        "normal": [{"coinType": "type2", "coinDisance": 1.5, "points": [[1, 1, 0], [4, 2, 0], [7, 1, 0]]}],
        "bonus": [{"coinType": "type3", "coinDisance": 1, "points": [[1, 1, 0], [9, 1, 0]]}]
    },
    "props": [{"shape": "cylinder", "position": [3, 2, 6], "size": [1, 4, 1], "color": [0.2, 0.6, 0.2]}],
    "arrows": [{"position": [6, 3, 0], "direction": "cc45"}],
    "navLinks": [{"from": [4, 1, 0], "to": [9, 1, 0], "bidirectional": false}]
})";

// Values are compared with the literal above, so an edit to that course has to be matched here.
// The other tests edit the same text through Broken, which makes its exact spacing matter as well.
TEST(CourseLoaderTest, AGoodFileGivesEverySectionWithItsFields) {
    auto parsed = CourseLoader::Parse(kGoodCourse, "good.json");
    ASSERT_TRUE(parsed) << parsed.Error();
    // The first star opens the result and the second follows the pointer inside it. The reference
    // points into what parsed holds, so parsed has to stay in scope while c is used.
    const CourseDefinition& c = **parsed;
    EXPECT_EQ(c.name, "Test Run");
    EXPECT_EQ(c.file, "good.json");
    EXPECT_EQ(c.startPosition, glm::vec3(0, 1, 0));
    EXPECT_EQ(c.startDirection, glm::vec3(1, 0, 0));
    EXPECT_TRUE(c.finish.isTeleportFinish);
    EXPECT_EQ(c.finish.box.size, glm::vec3(1, 4, 10));
    EXPECT_EQ(c.finish.teleportPosition, glm::vec3(0, 1, 0));

    // Sizes are asserted rather than expected, because the test must stop before it indexes a list
    // that came back too short.
    ASSERT_EQ(c.geometry.size(), 2u);
    EXPECT_EQ(c.geometry[0].look, SurfaceLook::Ground);
    EXPECT_EQ(c.geometry[1].look, SurfaceLook::Side);

    ASSERT_EQ(c.elements.size(), 9u);
    // Types in the order of the file. The loop below is bounded by the element list, and the size
    // assertion above keeps it inside these nine names.
    const char* types[] = {"Trampoline", "Ramp",     "SlidePlatform", "FlipPlatform",  "ForceArea",
                           "SpeedArea",  "Teleport", "BreakForce",    "DirectionCheck"};
    for (std::size_t i = 0; i < c.elements.size(); ++i) {
        EXPECT_EQ(c.elements[i].type, types[i]);
        // attach is the callable that later puts the element's component on a game object. It is
        // tested here as a bool, which shows that it is set without running it.
        EXPECT_TRUE(c.elements[i].attach) << types[i];
    }
    // Ramps, slides and flip platforms are ground to stand on; the rest are volumes to pass through.
    EXPECT_FALSE(c.elements[0].solid);
    EXPECT_TRUE(c.elements[1].solid);
    EXPECT_TRUE(c.elements[2].solid);
    EXPECT_TRUE(c.elements[3].solid);
    EXPECT_FALSE(c.elements[4].solid);
    // Rotation is given as degrees around each axis in the file and arrives unchanged, so the
    // ramp's 20 stays 20 around z.
    EXPECT_EQ(c.elements[1].box.rotation, glm::vec3(0, 0, 20));

    ASSERT_EQ(c.rootMotion.size(), 2u);
    EXPECT_FALSE(c.rootMotion[0].end);
    EXPECT_TRUE(c.rootMotion[1].end);
    ASSERT_EQ(c.aiTriggers.size(), 2u);
    // The hint in "info" becomes the trigger's attach callable. The first volume has an "info"
    // object and gets one, while the second has none and its callable stays empty.
    EXPECT_TRUE(c.aiTriggers[0].attach);
    EXPECT_FALSE(c.aiTriggers[1].attach) << "a volume without a hint carries none";
    ASSERT_EQ(c.normalGoldPath.size(), 1u);
    // Coin types are numbered from one in the file and from zero in the definition: "type2"
    // becomes 1 here and "type3" becomes 2 in the bonus path below.
    EXPECT_EQ(c.normalGoldPath[0].coinType, 1);
    EXPECT_EQ(c.normalGoldPath[0].points.size(), 3u);
    ASSERT_EQ(c.bonusGoldPath.size(), 1u);
    EXPECT_EQ(c.bonusGoldPath[0].coinType, 2);
    ASSERT_EQ(c.props.size(), 1u);
    EXPECT_EQ(c.props[0].shape, PropShape::Cylinder);
    // The file gives three numbers for the color, and the fourth, alpha, is filled in as 1.
    EXPECT_EQ(c.props[0].color, glm::vec4(0.2f, 0.6f, 0.2f, 1));
    ASSERT_EQ(c.arrows.size(), 1u);
    EXPECT_EQ(c.arrows[0].direction, ArrowDirection::cc45);
    ASSERT_EQ(c.navLinks.size(), 1u);
    EXPECT_EQ(c.navLinks[0].to, glm::vec3(9, 1, 0));
}

// Replaces the first occurrence of `from` in the good course.
std::string Broken(const std::string& from, const std::string& to) {
    // Works on a copy, so each call starts again from the unbroken text and edits from separate
    // calls do not add up.
    std::string text = kGoodCourse;
    // When the text occurs more than once, the first place counts. The pattern "speedMultiplier":
    // 1.5} fits both the FlipPlatform and the SpeedArea, and the edit lands in the FlipPlatform,
    // element 3, because it comes earlier.
    std::size_t at = text.find(from);
    // EXPECT is needed here because the fatal ASSERT macros work just in functions that return
    // void. If the text is not found, the failure is recorded and the course goes back unchanged,
    // so the caller's check for a refusal fails too.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One edit and the error it must cause. The text in from is replaced by to, where is the label of
// the entry as the error prints it, and field is the start of the message that follows that label.
struct BadField {
    std::string from;
    std::string to;
    std::string where;
    std::string field;
};

// Each case breaks a single value, so the label and field in the error can be traced to that one
// edit. Entries are counted from zero within their own section.
TEST(CourseLoaderTest, AMalformedFileNamesTheFileTheElementAndTheField) {
    // Besides missing and mistyped fields, the cases cover numbers that are valid JSON but
    // unusable. A jumpPower of 18.5 is refused for not being whole, and 18446744073709551615 for
    // its size. 1e300 and -4e38 lie outside the range of a float, whose largest value is about
    // 3.4e38. 3e38 still fits in a float and falls to the limit on sides instead. Keys are case
    // sensitive, so moveDirection does not stand in for MoveDirection.
    const BadField cases[] = {
        {R"("jumpPower": 18,)", "", "element 0 (Trampoline)", "field jumpPower: missing"},
        {R"("jumpPower": 18)", R"("jumpPower": "high")", "element 0 (Trampoline)", "field jumpPower"},
        {R"("jumpPower": 18)", R"("jumpPower": 18.5)", "element 0 (Trampoline)", "field jumpPower"},
        {R"("jumpPower": 18)", R"("jumpPower": 18446744073709551615)", "element 0 (Trampoline)", "field jumpPower"},
        {R"("speedMultiplier": 1.5})", R"("speedMultiplier": 0})", "element 3 (FlipPlatform)", "field speedMultiplier"},
        {R"("speedMultiplier": 1.5})", R"("speedMultiplier": 1e300})", "element 3 (FlipPlatform)",
         "field speedMultiplier"},
        {R"("to": [9, 1, 0])", R"("to": [9, 1, -4e38])", "navLink 0", "field to"},
        {R"("breakDirection": [-1, 0, 0])", R"("breakDirection": [0, 0, 0])", "element 7 (BreakForce)",
         "field breakDirection"},
        {R"("MoveDirection")", R"("moveDirection")", "element 8 (DirectionCheck)", "field"},
        {R"("type": "SpeedArea")", R"("type": "SpeedPad")", "element 5", "field type"},
        {R"("size": [3, 0.4, 6], "speedMultiplier": 1.5)", R"("size": [3, -1, 6], "speedMultiplier": 1.5)",
         "element 3 (FlipPlatform)", "field size"},
        {R"("distanceFinishTransform": [15, 0.5, 0])", R"("distanceFinishTransform": [9, 2, 0])",
         "element 2 (SlidePlatform)", "field distanceFinishTransform"},
        {R"("finishDirection": [1, 0, 0],)", "", "finish", "field finishDirection: missing"},
        {R"("look": "side")", R"("look": "shiny")", "geometry 1", "field look"},
        {R"("isDoubleJump": true)", R"("isDoubleJump": 1)", "aiTrigger 0 info", "field isDoubleJump"},
        {R"("coinDisance": 1.5)", R"("coinDisance": 0)", "normal coin path 0", "field coinDisance"},
        {R"("direction": "cc45")", R"("direction": "cc50")", "arrow 0", "field direction"},
        {R"("to": [9, 1, 0])", R"("to": [9, 1])", "navLink 0", "field to"},
        {R"("position": [5, 0.5, 0])", R"("position": [50000, 0.5, 0])", "element 0 (Trampoline)",
         "field position: every number must lie within +-10000"},
        {R"("position": [25, -1, 0])", R"("position": [1e7, -1, 0])", "geometry 0", "field position"},
        {R"("size": [2, 1, 4])", R"("size": [3e38, 1, 4])", "element 0 (Trampoline)", "field size"},
        {R"("size": [60, 2, 10])", R"("size": [60, 2500, 10])", "geometry 0",
         "field size: no side may be longer than 2000"},
    };
    for (const BadField& c : cases) {
        auto parsed = CourseLoader::Parse(Broken(c.from, c.to), "bad.json");
        // Has to be fatal, since the next line reads the error, which is there to read when the
        // parse has failed.
        ASSERT_FALSE(parsed) << c.where;
        const std::string& error = parsed.Error();
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this checks that the message begins with the file name.
        EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
        // The colon after the label makes the match end there. For the unknown type SpeedPad the
        // expected label is "element 5", so a message reading "element 5 (SpeedPad): " would not
        // pass.
        EXPECT_NE(error.find(c.where + ": "), std::string::npos) << error;
        // The field is looked for on its own, so cases may give just its name, or add the reason
        // where the wording matters, as in "field jumpPower: missing".
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

// The limit covers the course as a whole, and the error is therefore expected under "course" and
// not under a single prop.
TEST(CourseLoaderTest, ACourseOfMoreThan4096BlocksIsRefusedBeforeItsListsAreRead) {
    std::string blocks;
    // Each entry ends in a comma because the prop already in the list follows the last one. The
    // list then holds 4096 + 1 = 4097 entries, past the limit by itself, and the JSON stays well
    // formed.
    for (int i = 0; i < 4096; ++i) blocks += R"({"position": [0, 0, 0], "size": [1, 1, 1]},)";
    auto parsed = CourseLoader::Parse(Broken(R"("props": [)", R"("props": [)" + blocks), "big.json");
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.Error().find("big.json: course: field props: the course has more than 4096 blocks"),
              std::string::npos)
        << parsed.Error();
}

// One of every gadget, each with all of its settings.
constexpr const char* kGadgetCourse = R"({
    "name": "Gadget Run",
    "start": {"position": [0, 1, 0], "direction": [1, 0, 0]},
    "finish": {"position": [90, 2, 0], "size": [1, 4, 10], "finishDirection": [1, 0, 0]},
    "elements": [
        {"type": "Swing", "position": [5, 4, 0], "size": [1, 1, 6], "pivot": [5, 8, 0], "startEular": [0, 0, 40],
         "finishEular": [0, 0, -40], "speed": 90, "startDirection": -1, "rotatorOn": false, "exitForce": [8, 12, 0],
         "exitGravity": 30, "exitDirection": [1, 0, 0], "disabledXVelocity": true},
        {"type": "Zipline", "position": [15, 4, 0], "size": [10, 4, 6], "startPosition": [10, 6, 0],
         "finishPosition": [20, 4, 0], "speedMultiplier": 1.6},
        {"type": "LadderPlatform", "position": [25, 4, 0], "size": [1, 8, 6], "startPosition": [26, 0, 0],
         "finishPosition": [26, 8, 0], "ladderMultiplier": 0.6, "exitDirection": [1, 0, 0]},
        {"type": "LadderExit", "position": [25, 8.5, 0], "size": [2, 0.5, 6]},
        {"type": "PolePlatform", "position": [35, 4, 0], "size": [1, 8, 6], "poleType": "Fire", "downGravity": 20,
         "exitForce": [5, 9, 0], "exitDirection": [1, 0, 0]},
        {"type": "Rope", "position": [45, 9, 0], "size": [1, 0.5, 6], "ropeFinishPosition": [45, 2, 0],
         "exitForce": [6, 10, 0], "ropeMultiplier": 1.2, "segmentScale": 0.5, "segmentDrag": 3},
        {"type": "RopeExit", "position": [45, 7, 0], "size": [3, 0.5, 6]},
        {"type": "AirBootsPlatform", "position": [55, 0.5, 0], "size": [2, 1, 6], "airForce": 40,
         "forceAcceleration": 30, "maxAirForce": 70, "exitDirection": [6, 12, 0]}
    ],
    "aiTriggers": [{"position": [4, 1, 0], "size": [1, 2, 6], "info": {"isSwing": true, "swingCooldownTime": 0.5,
        "isOptional": true, "isMinDelayed": true, "isPerfectClimbingUp": true, "isBestWay": true, "isTrap": true,
        "suddenFirstJumpWhenDoubleJump": true}}]
})";

// Does for the gadgets what the malformed-file test does for the plain elements, starting from the
// gadget course.
TEST(CourseLoaderTest, EveryGadgetReadsAndABadGadgetFieldIsNamed) {
    // The unedited course has to parse first. Otherwise each case below could be refused for a
    // reason that has nothing to do with its edit.
    ASSERT_TRUE(CourseLoader::Parse(kGadgetCourse, "gadgets.json"));
    // The edits cover the rules between and within fields: a zipline may not finish at its own
    // start, [10, 6, 0], a swing's startDirection of 2 is refused where -1 is accepted, and
    // poleType takes names from a fixed set. A segmentScale of 0 is refused outright, while 0.001
    // is positive and is refused for the amount it gives.
    const BadField cases[] = {
        {R"("speed": 90)", R"("speed": 0)", "element 0 (Swing)", "field speed"},
        {R"("startDirection": -1)", R"("startDirection": 2)", "element 0 (Swing)", "field startDirection"},
        {R"("pivot": [5, 8, 0], )", "", "element 0 (Swing)", "field pivot: missing"},
        {R"("finishPosition": [20, 4, 0])", R"("finishPosition": [10, 6, 0])", "element 1 (Zipline)",
         "field finishPosition"},
        {R"("speedMultiplier": 1.6)", R"("speedMultiplier": 0)", "element 1 (Zipline)", "field speedMultiplier"},
        {R"("ladderMultiplier": 0.6)", R"("ladderMultiplier": -1)", "element 2 (LadderPlatform)",
         "field ladderMultiplier"},
        {R"("size": [2, 0.5, 6]})", R"("size": [2, 0.5, 6], "offSet": 1})", "element 3 (LadderExit)", "field offSet"},
        {R"("poleType": "Fire")", R"("poleType": "Ice")", "element 4 (PolePlatform)", "field poleType"},
        {R"("segmentScale": 0.5)", R"("segmentScale": 0)", "element 5 (Rope)", "field segmentScale"},
        {R"("segmentScale": 0.5)", R"("segmentScale": 0.001)", "element 5 (Rope)", "field segmentScale: gives more"},
        {R"("downGravity": 20)", R"("downGravity": -20)", "element 4 (PolePlatform)", "field downGravity"},
        {R"("ropeFinishPosition": [45, 2, 0],)", "", "element 5 (Rope)", "field ropeFinishPosition: missing"},
        {R"("maxAirForce": 70)", R"("maxAirForce": "lots")", "element 7 (AirBootsPlatform)", "field maxAirForce"},
        {R"("isTrap": true)", R"("isTrap": "yes")", "aiTrigger 0 info", "field isTrap"},
    };
    // The replacement is done in place here because Broken edits the good course. In a test body
    // the fatal ASSERT is allowed, so a pattern that is not in the text ends the test at once.
    for (const BadField& c : cases) {
        std::string text = kGadgetCourse;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        auto parsed = CourseLoader::Parse(text, "bad.json");
        ASSERT_FALSE(parsed) << c.where;
        // File, label and field are matched as one run of text, which also fixes their order. The
        // end is left open, so a case that gives just "field speed" accepts whatever reason
        // follows.
        EXPECT_NE(parsed.Error().find("bad.json: " + c.where + ": " + c.field), std::string::npos) << parsed.Error();
    }
}

// The text stops where the value of "name" should begin. It fails as JSON before there is a
// section or element to name, so the file name is the one part of the place that is checked.
TEST(CourseLoaderTest, TextThatIsNotJsonNamesTheFile) {
    auto parsed = CourseLoader::Parse("{\"name\": ", "cut.json");
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.Error().rfind("cut.json: ", 0), 0u) << parsed.Error();
}

TEST(CourseLoaderTest, AFileNestedTooDeepIsRefusedBeforeAnyReaderRuns) {
    // The brackets balance, so the text is well formed and depth is what has to stop it. Code that
    // called itself once per level would need 200000 nested calls here, enough to run out of
    // stack, which is why the refusal must come first.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The deep value goes in as an extra "notes" field of the Trampoline. The error must still
    // speak of the nesting and not of that field.
    auto parsed =
        CourseLoader::Parse(Broken(R"("jumpPower": 18,)", R"("jumpPower": 18, "notes": )" + deep + ","), "deep.json");
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.Error().rfind("deep.json: ", 0), 0u) << parsed.Error();
    EXPECT_NE(parsed.Error().find("nested deeper than 64 levels"), std::string::npos) << parsed.Error();
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file. A loader called on the next line therefore sees the whole text.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// A skipped course keeps its place, so the courses after it keep their map index (and their stored progress).
TEST(CourseLoaderTest, AFolderLeavesAnEmptyPlaceForTheCourseThatDoesNotReadWithOneError) {
    test::TempDirectory folder;
    // The digits at the front of the names set the order that the indices below rely on.
    Write(folder / "1_first.json", kGoodCourse);
    Write(folder / "2_broken.json", Broken(R"("jumpPower": 18,)", ""));
    Write(folder / "3_third.json", Broken(R"("name": "Test Run")", R"("name": "Third")"));
    // Has no .json ending and takes no place: four files are written and three courses are
    // expected.
    Write(folder / "notes.txt", "not a course");

    // Made before the folder is loaded, so that the loader's message is captured and can be
    // counted.
    test::LogCapture log;
    auto courses = CourseLoader::LoadFolder(folder.Path());
    ASSERT_EQ(courses.size(), 3u);
    EXPECT_EQ(courses[0]->name, "Test Run");
    // The unreadable course is a null pointer at index 1, and the third file stays at index 2.
    // Code that walks the list has to test each pointer before using it.
    EXPECT_EQ(courses[1], nullptr);
    EXPECT_EQ(courses[2]->name, "Third");
    // One bad file gives one line in the log, and that line carries the same file, element and
    // field that Parse reports.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.Count({"2_broken.json", "element 0 (Trampoline)", "jumpPower"}), 1);
}

// ReadFolder is used here in place of LoadFolder because its slots keep the error text beside the
// course, so each refusal can be checked against its own file.
TEST(CourseLoaderTest, ACourseIsKnownByItsIdOrItsFileNameStemAndTwoWithOneIdAreRefused) {
    test::TempDirectory folder;
    // Gives no id in its text, so it is known by its file name without the ending, 01_first.
    Write(folder / "01_first.json", kGoodCourse);
    Write(folder / "02_named.json", Broken(R"("name": "Test Run")", R"("name": "Named", "id": "meadow-2")"));
    Write(folder / "03_again.json", Broken(R"("name": "Test Run")", R"("name": "Again", "id": "meadow-2")"));
    // Clashes with an id that is not written in any course text: the first file took 01_first from
    // its name, and this one asks for it openly. Both sources of ids share one set.
    Write(folder / "04_stem.json", Broken(R"("name": "Test Run")", R"("name": "Stem", "id": "01_first")"));

    const CourseFolder read = CourseLoader::ReadFolder(folder.Path());
    ASSERT_EQ(read.slots.size(), 4u);
    EXPECT_EQ(read.slots[0].course->id, "01_first");
    EXPECT_EQ(read.slots[1].course->id, "meadow-2");
    EXPECT_EQ(read.slots[2].course, nullptr);
    // The file read earlier keeps the id and the later one is refused. The error names both files,
    // so the clash can be found from the message alone.
    EXPECT_EQ(read.slots[2].error, "03_again.json: id \"meadow-2\" is already the id of 02_named.json");
    EXPECT_EQ(read.slots[3].error, "04_stem.json: id \"01_first\" is already the id of 01_first.json");
    // One slot without a course is enough to make the folder incomplete, and here there are two.
    EXPECT_FALSE(read.Complete());
}

TEST(CourseLoaderTest, AnIdThatCannotBeAKeyIsRefused) {
    for (const std::string& id : std::vector<std::string>{"", "a,b", "with space", "../up", std::string(65, 'x')}) {
        // The raw string ends with the opening quote of the id, and the closing quote is added
        // after it. The file name ok.json has a usable stem, so a refusal must come from the id in
        // the text, and the stem is not used in its place.
        auto parsed =
            CourseLoader::Parse(Broken(R"("name": "Test Run")", R"("name": "X", "id": ")" + id + "\""), "ok.json");
        ASSERT_FALSE(parsed) << id;
        EXPECT_NE(parsed.Error().find("ok.json: course: field id: "), std::string::npos) << parsed.Error();
    }
    // The text is the good course and has no id, so the stem becomes the id and has to meet the
    // same rules. The space in "bad name" is enough to refuse it.
    auto stem = CourseLoader::Parse(kGoodCourse, "bad name.json");
    ASSERT_FALSE(stem);
    EXPECT_NE(stem.Error().find("\"bad name\" is not a course id"), std::string::npos) << stem.Error();
}

// A folder that does not exist is reported by one log line and an empty list, with no exception
// for the caller to handle.
TEST(CourseLoaderTest, AMissingFolderGivesNoCourseAndAnError) {
    test::LogCapture log;
    EXPECT_TRUE(CourseLoader::LoadFolder("/nonexistent/hopline/courses").empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(CourseLoaderTest, TheStarterCoursesLoadAndTogetherHoldEveryElement) {
    test::LogCapture log;
    auto courses = CourseLoader::LoadFolder(std::filesystem::path(HOPLINE_SOURCE_DIR) / "data" / "courses");
    // The streamed message is evaluated only when the check fails. That matters because front()
    // may not be called on an empty list, and on success the list is empty.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    ASSERT_EQ(courses.size(), 6u);
    std::set<std::string> types;
    for (const auto& course : courses) {
        // Every lap ends where the next one starts.
        EXPECT_TRUE(course->finish.isTeleportFinish) << course->name;
        // The vectors are compared exactly, with no tolerance, so a course file must give both
        // positions as the same numbers.
        EXPECT_EQ(course->finish.teleportPosition, course->startPosition) << course->name;
        // A positive dot product means that the two directions are less than 90 degrees apart.
        // Finishing along (1, 0, 0) and starting along (1, 0, 0) gives 1, while a start along (-1,
        // 0, 0) gives -1 and fails.
        EXPECT_GT(glm::dot(course->finish.finishDirection, course->startDirection), 0) << course->name;
        EXPECT_FALSE(course->normalGoldPath.empty()) << course->name;
        EXPECT_FALSE(course->bonusGoldPath.empty()) << course->name;
        for (const CourseElement& e : course->elements) types.insert(e.type);
    }
    // Trampolines that throw with and without the forward drive.
    platform::Scene scene;
    // A set keeps one copy of each value, so it ends as {false, true} exactly when both kinds of
    // trampoline occur, however many there are.
    std::set<bool> throws;
    for (const auto& course : courses)
        for (const CourseElement& e : course->elements) {
            if (e.type != "Trampoline") continue;
            platform::GameObject* object = scene.CreateGameObject(e.label);
            // The setting is read from the component and not from the course element, so the
            // element is first attached to a fresh object in the scene.
            e.attach(*object);
            throws.insert(object->GetComponent<Trampoline>()->disabledXVelocity);
        }
    EXPECT_EQ(throws, (std::set<bool>{false, true}));
    // The sets must be equal, so this fails for a missing type and also for a new one. A starter
    // course that uses a new element type needs that type added here.
    EXPECT_EQ(types,
              (std::set<std::string>{"Trampoline", "Ramp", "SlidePlatform", "FlipPlatform", "ForceArea", "SpeedArea",
                                     "Teleport", "BreakForce", "DirectionCheck", "Swing", "Zipline", "LadderPlatform",
                                     "LadderExit", "PolePlatform", "Rope", "RopeExit", "AirBootsPlatform"}));
    // Every gadget appears at least twice across the courses.
    for (const char* gadget : {"Swing", "Zipline", "LadderPlatform", "PolePlatform", "Rope", "AirBootsPlatform"}) {
        // Starts again at zero for each gadget and adds up over all courses, so two in one course
        // count as much as one in each of two.
        int count = 0;
        for (const auto& course : courses)
            count += static_cast<int>(std::count_if(course->elements.begin(), course->elements.end(),
                                                    [&](const CourseElement& e) { return e.type == gadget; }));
        EXPECT_GE(count, 2) << gadget;
    }
    // One course with two markers is enough, and the others may have none.
    EXPECT_TRUE(std::any_of(courses.begin(), courses.end(), [](const auto& c) { return c->rootMotion.size() >= 2; }))
        << "a climb needs its start and end markers";
}

}  // namespace
}  // namespace hopline
