/*
 * Checks loading XML from a file or from text into a document that owns its nodes. Errors come
 * back in a Result and name the source, what went wrong, and the place as a byte offset, a line
 * and a column. The offset counts from 0, while line and column count from 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/data/XmlDocument.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

TEST(XmlDocument, LoadsAFileAndKeepsItsNodesAfterAMove) {
    test::TempDirectory dir;
    std::ofstream(dir / "texts.xml") << R"(<?xml version="1.0"?><Root><Key name="play">Play</Key></Root>)";
    Result<XmlDocument> loaded = XmlDocument::LoadFile(dir / "texts.xml");
    ASSERT_TRUE(loaded) << loaded.Error();
    // The document is moved out of the Result, and its nodes must still be reachable from the new
    // owner.
    XmlDocument document = std::move(loaded).Value();
    EXPECT_STREQ(document.Root().name(), "Root");
    EXPECT_STREQ(document.Root().child("Key").attribute("name").value(), "play");
}

TEST(XmlDocument, AnErrorNamesTheSourceAndThePosition) {
    Result<XmlDocument> loaded = XmlDocument::LoadText("<Root>\n  <Key name=\"a></Key>\n</Root>", "LangTexts.xml");
    ASSERT_FALSE(loaded);
    // The attribute's quote is never closed: the parser points at the start of its value.
    EXPECT_EQ(loaded.Error(), "LangTexts.xml: Error parsing element attribute at byte 20 (line 2, column 14)");

    Result<XmlDocument> mismatched = XmlDocument::LoadText("<Root>\n<A></B>\n</Root>");
    ASSERT_FALSE(mismatched);
    // The second line starts at byte 7 and the B of the closing tag is byte 12, so column 6. Text
    // loaded without a source name is reported as <text>.
    EXPECT_EQ(mismatched.Error(), "<text>: Start-end tags mismatch at byte 12 (line 2, column 6)");
}

TEST(XmlDocument, AMissingFileOrEmptyTextIsAnError) {
    test::TempDirectory dir;
    Result<XmlDocument> missing = XmlDocument::LoadFile(dir / "none.xml");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find((dir / "none.xml").string()), std::string::npos) << missing.Error();
    EXPECT_FALSE(XmlDocument::LoadText(""));
}

}  // namespace
}  // namespace hopline::platform
