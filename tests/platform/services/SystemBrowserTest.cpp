/*
 * Checks which addresses may be handed to the system's browser and how the opener program is
 * started. The first test puts a table of addresses to the check alone, starting nothing. The
 * second opens an address through a throwaway script that records its arguments in a file. The
 * script runs on its own, so the test waits for that file before comparing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/services/SystemBrowser.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

TEST(SystemBrowserTest, OnlyAPlainHttpOrHttpsAddressIsOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    // The last case adds kMaxAddressLength letters to a prefix, so the whole address is longer
    // than the limit by exactly the prefix.
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/privacy?lang=en#top", true},
        {"HTTPS://Example.COM:8443/a", true},
        {"http://[::1]:8080/", true},
        {"https://example.com/a;b|c&d$(touch%20x)`id`", true},
        {"", false},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.com", false},
        {"http:/example.com", false},
        {"https://", false},
        {"https:///privacy", false},
        {"https://:443/", false},
        {"https://user@example.com/", false},
        {"https://example.com:/", false},
        {"https://example.com:123456/", false},
        {"https://example.com:8o/", false},
        {"https://[::1/", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\t", false},
        {"https://example.com/\x7f", false},
        {"https://ex\xc3\xa4mple.com/", false},
        {"https://example.com/" + std::string(SystemBrowser::kMaxAddressLength, 'a'), false},
    };
    for (const Case& c : cases) {
        // Refusal yields a value when the address is turned down, so an empty result means it may
        // be opened.
        EXPECT_EQ(!SystemBrowser::Refusal(c.url).has_value(), c.opened) << c.url;
    }
}

// Polls for up to about five seconds. If the file never appears the result is an empty string, so
// the caller's comparison fails instead of hanging.
std::string ReadWhenWritten(const std::filesystem::path& path) {
    for (int i = 0; i < 5000 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// The address reaches the opener as one argument, untouched: no shell ever reads it.
TEST(SystemBrowserTest, TheOpenerGetsTheAddressAsItsOneArgument) {
    test::TempDirectory dir;
    const std::filesystem::path opener = dir / "opener";
    // The script writes to seen.part and renames it, so "seen" never exists half written. The
    // temporary stream closes at the end of this statement, before the script is run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (dir / "seen.part").string()
                          << "\"\nmv \"" << (dir / "seen.part").string() << "\" \"" << (dir / "seen").string()
                          << "\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // A shell reading this would run touch and create "ran"; ${IFS} would expand to whitespace
    // there, so the address needs no literal space.
    const std::string url = "https://example.com/a;touch${IFS}" + (dir / "ran").string() + "|$(id)";
    test::LogCapture log;
    ASSERT_TRUE(SystemBrowser(opener.string()).Open(url));
    EXPECT_EQ(ReadWhenWritten(dir / "seen"), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(dir / "ran"));

    EXPECT_FALSE(SystemBrowser(opener.string()).Open("file:///etc/passwd"));
    EXPECT_FALSE(SystemBrowser((dir / "missing").string()).Open("https://example.com"));
    EXPECT_EQ(log.Count({"Browser not opened: the address is not an http:// or https:// address: file:///etc/passwd"}),
              1);
    EXPECT_EQ(log.Count({"Browser not opened:", "missing cannot start"}), 1);
}

}  // namespace
}  // namespace hopline::platform
