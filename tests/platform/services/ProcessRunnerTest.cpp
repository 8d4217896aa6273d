/*
 * Runs real programs found on the search path and checks their exit status, and that arguments
 * reach them as plain text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/ProcessRunner.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

TEST(ProcessRunner, RunsAProgramFromItsArgumentsAndAnswersItsExitStatus) {
    const auto test = ProcessRunner::FindOnPath("test");
    ASSERT_TRUE(test);
    EXPECT_EQ(ProcessRunner::Run(*test, {"a", "=", "a"}), 0);
    EXPECT_EQ(ProcessRunner::Run(*test, {"a", "=", "b"}), 1);
    EXPECT_FALSE(ProcessRunner::FindOnPath("hopline-no-such-program"));
    // A program that cannot be started gives no status at all, which differs from one that ran and
    // failed with 1.
    EXPECT_FALSE(ProcessRunner::Run("/nonexistent/program", {}));
}

TEST(ProcessRunner, NoArgumentIsEverReadByAShell) {
    test::TempDirectory dir;
    const std::string marker = (dir / "ran").string();
    // Three shell forms that would each create the marker file if a shell read them.
    const std::string text = "$(touch " + marker + "); touch " + marker + " `touch " + marker + "`";
    EXPECT_EQ(ProcessRunner::Run(*ProcessRunner::FindOnPath("test"), {text, "=", text}), 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace hopline::platform
