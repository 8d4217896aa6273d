#pragma once
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/data/Result.h"

namespace hopline::platform {

// A parsed XML document. Loading never throws: a file that cannot be read or parsed gives a Failure whose text
// names the source, the parser's description and the position (byte offset, line and column).
class XmlDocument {
public:
    static Result<XmlDocument> LoadFile(const std::filesystem::path& path);
    // sourceName stands for the file in error texts.
    static Result<XmlDocument> LoadText(std::string_view text, std::string_view sourceName = "<text>");

    // The top element; empty (converts to false) for a document without one.
    pugi::xml_node Root() const { return _document->document_element(); }

private:
    explicit XmlDocument(std::unique_ptr<pugi::xml_document> document) : _document(std::move(document)) {}

    // Held by pointer so moving the XmlDocument keeps every node handle valid.
    std::unique_ptr<pugi::xml_document> _document;
};

}  // namespace hopline::platform
