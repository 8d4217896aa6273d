/*
 * Checks how the command line is turned into Options and how bad input is refused. Parse stands in
 * for main and passes a list of arguments to ParseOptions, whose result carries the options, an
 * exit code and a message. Errors come with code 2, help and version with code 0, and both use the
 * same message field. The map is checked in a separate step, CheckMapAgainstCourses, because its
 * upper limit depends on the courses that were loaded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

// The program's name goes in front because argument 0 is not an option. The pointers are gathered
// after that insert, which may move the strings. They point into this function's own copy of the
// arguments, which lives until ParseOptions has returned.
ParsedOptions Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "hopline");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

struct BadValue {
    std::vector<std::string> args;
    std::string message;  // the whole line
};

// Each bad value is refused with one line naming the option, the value and what is allowed, in plain numbers.
TEST(OptionsTest, ABadValueGetsOneErrorNamingTheOptionAndWhatIsAllowed) {
    // The first cases break the rule for a single value, the later ones combine options that do
    // not go together. The second seed is one more than the largest unsigned 64-bit number, so it
    // must be refused and not wrap round to 0. The case of zero races also passes --headless
    // --race, so that the number is the only thing wrong with it.
    const std::vector<BadValue> cases{
        {{"--seed", "-1"}, "--seed -1: expected a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"},
         "--seed 18446744073709551616: expected a whole number from 0 to 18446744073709551615"},
        {{"--seed", "7x"}, "--seed 7x: expected a whole number from 0 to 18446744073709551615"},
        {{"--frames", "1.5"}, "--frames 1.5: expected a whole number from 0 to 2147483647"},
        {{"--ai-level", "1000"}, "--ai-level 1000: expected a whole number from 10 to 100"},
        {{"--ai-level", "9"}, "--ai-level 9: expected a whole number from 10 to 100"},
        {{"--racers", "0"}, "--racers 0: expected a whole number from 1 to 64"},
        {{"--map", "-1"}, "--map -1: expected a whole number from 0 to 2147483647"},
        {{"--headless", "--race", "--races", "0"}, "--races 0: expected a whole number from 1 to 2147483647"},
        {{"--window", "10x10"}, "--window 10x10: each side must be from 64 to 16384 pixels"},
        {{"--window", "wide"}, "--window wide: expected WIDTHxHEIGHT, e.g. 540x960"},
        {{"--mode", "nonsense"}, "--mode nonsense: expected battleRoyale or fixedLap"},
        {{"--scene", "nonsense"},
         "--scene nonsense: expected one of game, menu, search, race, finish, standings, tournament, "
         "tournament-pairing, tournament-lost, cup, cup-search, records, daily, developer, store, store-dances, "
         "store-racers, store-specials, pause, pause-pad, figures, text, ads, ads-rewarded, ads-banner"},
        {{"--log-level", "loud"}, "--log-level loud: expected trace, debug, info, warning or error"},
        {{"--device", "mouse"}, "--device mouse: expected keyboard or pad"},
        {{"--taps", "taps.txt"}, "--taps needs --headless --race"},
        {{"--headless", "--json"}, "--json needs --headless --race"},
        {{"--race", "--races", "3"},
         "--races needs --headless --race, or --headless --player-bot to race through the menus"},
        {{"--frame-report"}, "--frame-report needs --frames N, and no --screenshot or --headless --race"},
        {{"--frame-report", "--frames", "60", "--headless", "--race"},
         "--frame-report needs --frames N, and no --screenshot or --headless --race"},
        {{"--frame-report", "--frames", "60", "--screenshot", "shot.png"},
         "--frame-report needs --frames N, and no --screenshot or --headless --race"},
        {{"--screenshot", "/no/such/folder/shot.png"},
         "--screenshot /no/such/folder/shot.png: the folder "
         "/no/such/folder does not exist"},
    };
    for (const BadValue& c : cases) {
        const ParsedOptions parsed = Parse(c.args);
        EXPECT_EQ(parsed.exitCode, 2) << c.message;
        // The whole text is compared, including the program's name and the line end, so a second
        // error or an added hint would fail here.
        EXPECT_EQ(parsed.message, "hopline: " + c.message + "\n");
    }
}

TEST(OptionsTest, AnUnknownOptionIsAnErrorWithExitCodeTwo) {
    const ParsedOptions parsed = Parse({"--fly"});
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_NE(parsed.message.find("--fly"), std::string::npos) << parsed.message;
}

TEST(OptionsTest, GoodValuesAtTheEdgesOfTheirRangesAreTaken) {
    // The values sit on the limits quoted by the errors above: the largest seed, AI level 100, 64
    // racers and a window of the smallest width and the largest height. The mode in capitals shows
    // that its case does not matter. --races and --json are accepted because --headless --race is
    // there too.
    const ParsedOptions parsed =
        Parse({"--seed", "18446744073709551615", "--ai-level", "100", "--racers", "64", "--window", "64x16384",
               "--mode", "FIXEDLAP", "--headless", "--race", "--races", "2", "--json", "--log-level", "debug"});
    ASSERT_FALSE(parsed.exitCode) << parsed.message;
    const Options& o = parsed.options;
    EXPECT_EQ(o.seed, 18446744073709551615u);
    EXPECT_EQ(o.aiLevel, 100);
    EXPECT_EQ(o.racers, 64);
    EXPECT_EQ(o.windowWidth, 64);
    EXPECT_EQ(o.windowHeight, 16384);
    EXPECT_EQ(o.mode, RequestedMode::FixedLap);
    EXPECT_EQ(o.races, 2);
    EXPECT_EQ(o.logLevel, platform::LogLevel::Debug);
}

TEST(OptionsTest, TheFrameRateCounterAndTheFrameReportAreTaken) {
    // The frame report is allowed here because a frame count is given, and the race is not
    // headless.
    const ParsedOptions parsed = Parse({"--race", "--frames", "600", "--frame-report", "--show-fps"});
    ASSERT_FALSE(parsed.exitCode) << parsed.message;
    EXPECT_TRUE(parsed.options.frameReport);
    EXPECT_TRUE(parsed.options.showFps);
    EXPECT_FALSE(Parse({"--race"}).options.showFps);
}

TEST(OptionsTest, HelpAndVersionArePrintedWithExitCodeZero) {
    const ParsedOptions help = Parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--log-level"), std::string::npos);
    const ParsedOptions version = Parse({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.message.find("hopline "), std::string::npos);
}

TEST(OptionsTest, AScreenshotIsRefusedBeforeTheFramesWhenItCannotBeWritten) {
    test::TempDirectory dir;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before its path is used below.
    std::ofstream(dir / "a-file") << "x";
    // The picture need not exist yet; it is enough that its folder does.
    EXPECT_FALSE(Parse({"--screenshot", (dir / "shot.png").string()}).exitCode);
    // The parent of this path is an ordinary file, so nothing can be created below it.
    EXPECT_EQ(Parse({"--screenshot", (dir / "a-file" / "shot.png").string()}).exitCode, 2);
    EXPECT_EQ(Parse({"--screenshot", dir.Path().string()}).message,
              "hopline: --screenshot " + dir.Path().string() + ": is a folder; expected a PNG file\n");
}

TEST(OptionsTest, AMapPastTheLastCourseOrOnASkippedOneIsRefused) {
    auto good = std::make_shared<CourseDefinition>();
    // A slot holds the file's name, its course and the error that kept it from loading. A course
    // that failed has a null pointer but keeps its slot, so the courses after it do not move to
    // other indices.
    CourseFolder courses;
    courses.slots = {{"01_a.json", nullptr, "01_a.json: course: field name: missing"},
                     {"02_b.json", good, ""},
                     {"03_c.json", good, ""}};
    Options options;
    // With three slots the last index is 2, so 3 is the first one past the end. The skipped course
    // still counts towards the three.
    options.map = 3;
    EXPECT_EQ(CheckMapAgainstCourses(options, courses),
              "hopline: --map 3: expected a course index from 0 to 2 (there are 3 courses)\n");
    options.map = 0;
    EXPECT_EQ(CheckMapAgainstCourses(options, courses),
              "hopline: course 01_a.json skipped: 01_a.json: course: field name: missing; --map 0 is not available\n");
    options.map = 2;
    EXPECT_FALSE(CheckMapAgainstCourses(options, courses));
    // With no map asked for there is nothing to refuse, even when the folder holds no courses at
    // all.
    options.map.reset();
    EXPECT_FALSE(CheckMapAgainstCourses(options, CourseFolder{}));
}

}  // namespace
}  // namespace hopline
