#pragma once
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
    static TextTable Read(const platform::XmlDocument& document, Languages language);
};

}  // namespace hopline
