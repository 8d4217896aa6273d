#pragma once
#include <string>
#include <string_view>

namespace hopline {

// A translation marks where a value goes ('*' for a name or a number), so each language places it where its
// grammar wants it; every mark in `text` gets `value`.
std::string FillMark(std::string text, std::string_view mark, std::string_view value);

}  // namespace hopline
