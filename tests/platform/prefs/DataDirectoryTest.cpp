/*
 * Checks which directory the resolver picks from XDG_DATA_HOME and HOME, and that it exists once
 * picked. Each case sets both variables through guards, resolves, and compares the result or the
 * logged failure; the guards put the process environment back when the test body ends. A last test
 * passes an explicit path and expects it back with no "hopline" added.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/prefs/DataDirectory.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets, for nullopt) an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied into a string before anything changes, because setenv may
        // overwrite or free the text getenv pointed to.
        if (const char* old = getenv(name)) _old = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(_old); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(_name, value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

    const char* _name;
    std::optional<std::string> _old;
};

// "$T" at the start of a path stands for the test's own directory.
struct Case {
    const char* name;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::optional<std::string> found;  // nullopt when there is no data directory
};

class DataDirectoryTest : public ::testing::TestWithParam<Case> {
protected:
    std::optional<std::string> Expand(const std::optional<std::string>& path) const {
        // Values without the marker go through untouched, so nullopt still means unset, while ""
        // and the relative "data" reach the environment exactly as written.
        if (!path || !path->starts_with("$T")) return path;
        return dir.Path().string() + path->substr(2);
    }

    test::TempDirectory dir;
    test::LogCapture log;
};

TEST_P(DataDirectoryTest, FollowsTheEnvironment) {
    const Case& c = GetParam();
    // Both variables are set in every case, even to nothing, so a value from the machine running
    // the tests can't decide the outcome.
    ScopedEnvironment xdg("XDG_DATA_HOME", Expand(c.xdg));
    ScopedEnvironment home("HOME", Expand(c.home));
    Result<fs::path> resolved = DataDirectory::Resolve();
    if (!c.found) {
        EXPECT_FALSE(resolved);
        // A failure has to be logged once, with the same error text that the caller gets back.
        EXPECT_EQ(log.Count({"Data directory", resolved.Error()}), 1);
        return;
    }
    ASSERT_TRUE(resolved) << resolved.Error();
    EXPECT_EQ(resolved->string(), *Expand(c.found));
    EXPECT_TRUE(fs::is_directory(*resolved));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirectoryTest,
    ::testing::Values(Case{"XdgDataHome", "$T/data", "$T/home", "$T/data/hopline"},
                      Case{"HomeWhenXdgIsUnset", std::nullopt, "$T/home", "$T/home/.local/share/hopline"},
                      Case{"HomeWhenXdgIsEmpty", "", "$T/home", "$T/home/.local/share/hopline"},
                      Case{"HomeWhenXdgIsRelative", "data", "$T/home", "$T/home/.local/share/hopline"},
                      Case{"NothingWithoutEither", std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectoryChosen, IsUsedAsItIsAndCreated) {
    test::TempDirectory dir;
    Result<fs::path> resolved = DataDirectory::Resolve(dir / "chosen" / "deeper");
    ASSERT_TRUE(resolved) << resolved.Error();
    EXPECT_EQ(*resolved, dir / "chosen" / "deeper");
    EXPECT_TRUE(fs::is_directory(*resolved));
}

}  // namespace
}  // namespace hopline::platform
