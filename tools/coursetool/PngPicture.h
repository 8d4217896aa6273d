#pragma once
#include <filesystem>
#include <string>

namespace hopline {

// Rasterises an SVG picture into a PNG file at its own size, with the system's fonts. Answers the reason it could
// not, or an empty string.
std::string WritePng(const std::string& svg, const std::filesystem::path& file);

}  // namespace hopline
