/*
 * Checks that reading a text file returns its contents for an ordinary file and an error for
 * anything that could stall or swell the program. One temporary folder is filled with a good file
 * and several unsuitable ones, and each refusal must start with the path and give its reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/TextFile.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

// None of these may block start-up or fill memory: each is refused at once with the file's name.
TEST(TextFile, OnlyARegularFileOfBoundedSizeIsRead) {
    test::TempDirectory dir;
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // reader that did not look first would hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.json");
    std::ofstream(dir / "big.json").close();
    // Stretches the empty file to one byte past the limit, 16777217 bytes, without writing any
    // contents.
    std::filesystem::resize_file(dir / "big.json", kMaxTextFileBytes + 1);
    std::ofstream(dir / "course.json") << R"({"name": "x"})";
    EXPECT_EQ(ReadTextFile(dir / "course.json").ValueOr("unread"), R"({"name": "x"})");
    struct Case {
        std::filesystem::path path;
        const char* error;
    };
    for (const Case& c : {Case{dir / "pipe.json", "is not a regular file"}, Case{"/dev/zero", "is not a regular file"},
                          Case{dir / "folder.json", "is a directory"}, Case{dir / "missing.json", "cannot open"},
                          Case{dir / "big.json", "is larger than 16777216 bytes"}}) {
        Result<std::string> text = ReadTextFile(c.path);
        ASSERT_FALSE(text) << c.path;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(text.Error().rfind(c.path.string() + ": ", 0), 0u) << text.Error();
        EXPECT_NE(text.Error().find(c.error), std::string::npos) << text.Error();
    }
}

}  // namespace
}  // namespace hopline::platform
