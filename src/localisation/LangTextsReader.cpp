#include "localisation/LangTextsReader.h"

#include <pugixml.hpp>

#include "platform/data/XmlDocument.h"
#include "platform/scene/Log.h"

namespace hopline {
namespace {

using platform::Log;

// The text content of an element, including that of any elements inside it.
void AppendText(pugi::xml_node node, std::string& text) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            AppendText(child, text);
    }
}

pugi::xml_node FirstElement(pugi::xml_node parent) {
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element) return child;
    return {};
}

void AddEntry(TextTable& texts, const std::string& key, std::string text) {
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
        if (!translation) continue;
        std::string text;
        AppendText(translation, text);
        AddEntry(texts, name.value(), std::move(text));
    }
    return texts;
}

}  // namespace hopline
