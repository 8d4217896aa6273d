#pragma once
#include <string>

namespace hopline::platform {

// Loads the GL entry points for the current context. Answers an error text, empty when GL 3.3 is usable.
std::string LoadGlFunctions();
// "renderer (version)" of the current context.
std::string CurrentGlRendererName();

}  // namespace hopline::platform
