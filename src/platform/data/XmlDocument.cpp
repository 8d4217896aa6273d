/*
 * Loads XML from a file or from memory into a document that owns its tree. LoadFile reads the text
 * and passes it to LoadText with the path as source name, so both share one parser and one error
 * format.
 */
#include "platform/data/XmlDocument.h"

#include <fmt/format.h>

#include "platform/data/TextFile.h"

namespace hopline::platform {
namespace {

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

TextPosition PositionOf(std::string_view text, std::size_t offset) {
    TextPosition position;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

}  // namespace

Result<XmlDocument> XmlDocument::LoadFile(const std::filesystem::path& path) {
    Result<std::string> text = ReadTextFile(path);
    if (!text) return Failure{text.Error()};
    return LoadText(*text, path.string());
}

Result<XmlDocument> XmlDocument::LoadText(std::string_view text, std::string_view sourceName) {
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer parses a copy of its own, so LoadFile's text may go afterwards.
    pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
    if (!parsed) {
        auto offset = static_cast<std::size_t>(parsed.offset);
        TextPosition at = PositionOf(text, offset);
        return Failure{fmt::format("{}: {} at byte {} (line {}, column {})", sourceName, parsed.description(), offset,
                                   at.line, at.column)};
    }
    return XmlDocument(std::move(document));
}

}  // namespace hopline::platform
