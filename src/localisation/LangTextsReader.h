#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>

#include "localisation/Languages.h"

namespace hopline::platform {
class XmlDocument;
}

namespace hopline {

// Text key to the text in one language.
using TextTable = std::unordered_map<std::string, std::string>;

// Reads the texts of one language from a LangTexts document: a root element holding one container whose
// "TextKey" children each carry a "name" and one child element per language code. A key that occurs twice is
// shown as the duplicate message and an empty text as the "No Text for" message, so data faults are seen on
// screen; a key without the language's child is left out.
class LangTextsReader {
public:
    // The longest text of one key in one language, in characters. The longest shipped sentence is about 70 and a
    // full screen of the smallest label text holds about 2000; a label lays out and draws every character it is
    // given each frame, so a 40 KB text would cost seconds and hundreds of MB of glyph pictures. Longer texts are
    // cut with a warning naming the key and the language.
    static constexpr std::size_t kMaxTextLength = 2000;

    static TextTable Read(const platform::XmlDocument& document, Languages language);
};

}  // namespace hopline
