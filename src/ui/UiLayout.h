#pragma once
#include <filesystem>
#include <string>

#include "ui/UiWidgets.h"

namespace hopline::platform {
class Scene;
class Transform;
}  // namespace hopline::platform

namespace hopline {

// Builds a screen from its layout file (data/ui/<screen>.json): a tree of named widgets, each with its rectangle
// (anchors, pivot, position, size), its look (panel, button, image, icon, label, input, bar, toggle, slider, hints),
// colours, corner radius and shade, and its text by key. A file that cannot be read or a widget that makes no sense is
// reported with the file and the widget's name and left out; the rest of the screen is built.
class UiLayout {
public:
    static UiWidgets Build(platform::Scene& scene, platform::Transform* parent, const std::filesystem::path& file);
    // The same from a text, for tests; `source` names it in the messages.
    static UiWidgets BuildFromText(platform::Scene& scene, platform::Transform* parent, const std::string& text,
                                   const std::string& source);
};

}  // namespace hopline
