/*
 * Turns a LangTexts document into a table from key to text for one language. Read goes through the
 * TextKey elements of the first container, gathers each translation's nested text and cuts it to
 * the limit. AddEntry then stores it, putting a visible message in place of a duplicate or empty
 * text.
 */
#include "localisation/LangTextsReader.h"

#include <pugixml.hpp>

#include "platform/data/XmlDocument.h"
#include "platform/scene/Log.h"

namespace hopline {
namespace {

using platform::Log;

// The characters (code points) a UTF-8 text holds.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts code points:
    // "né" has 3 bytes and gives 2.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The first `characters` code points of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        // Stops at the lead byte after the last wanted character, so no character is split. For
        // "éa" cut to 1, the loop passes bytes 0 and 1 and breaks at 2, which keeps the whole "é".
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == characters) break;
    }
    return text.substr(0, at);
}

// The text content of an element, including that of any elements inside it, walked without recursion so
// elements nested a million deep cannot exhaust the stack.
void AppendText(pugi::xml_node root, std::string& text) {
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        // An element without children has nothing to add and is passed over like any other leaf.
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        // The climb ended at root, so the walk is done. Going on to root's sibling would append
        // another language's translation.
        if (node == root) return;
        node = node.next_sibling();
    }
}

// Skips comments and other nodes that are not elements; gives a null node when there is no
// element.
pugi::xml_node FirstElement(pugi::xml_node parent) {
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element) return child;
    return {};
}

void AddEntry(TextTable& texts, const std::string& key, std::string text) {
    // emplace does not overwrite, so the old entry has to go first. A third occurrence erases the
    // message and stores it again.
    if (texts.erase(key) > 0) {
        Log::Warning("LangTexts: key \"{}\" occurs more than once", key);
        texts.emplace(key, key + " has been found multiple times in the XML allowed only once!");
    } else if (text.empty()) {
        texts.emplace(key, "No Text for " + key + " found");
    } else {
        texts.emplace(key, std::move(text));
    }
}

}  // namespace

TextTable LangTextsReader::Read(const platform::XmlDocument& document, Languages language) {
    TextTable texts;
    pugi::xml_node container = FirstElement(document.Root());
    if (!container) {
        Log::Warning("LangTexts: no text container inside the root element, no texts loaded");
        return texts;
    }
    const std::string code(LanguageCode(language));
    for (pugi::xml_node entry : container.children("TextKey")) {
        pugi::xml_attribute name = entry.attribute("name");
        if (!name) {
            Log::Warning("LangTexts: a TextKey without a name is skipped");
            continue;
        }
        pugi::xml_node translation = entry.child(code.c_str());
        // Skipped before AddEntry, so only occurrences that have this language's child count as
        // duplicates.
        if (!translation) continue;
        std::string text;
        AppendText(translation, text);
        if (CharacterCount(text) > kMaxTextLength) {
            Log::Warning("LangTexts: text \"{}\" in {} is {} characters long; cut to {}", name.value(), code,
                         CharacterCount(text), kMaxTextLength);
            text = FirstCharacters(text, kMaxTextLength);
        }
        AddEntry(texts, name.value(), std::move(text));
    }
    return texts;
}

}  // namespace hopline
