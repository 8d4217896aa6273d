#pragma once
#include <vector>

#include "localisation/LanguageFont.h"

namespace hopline {

// The game's five font families, each with its own preset for every look: the Latin face serves EN and
// every language without a family of its own, and RU too (Noto Sans draws Cyrillic); Noto Sans CJK in its
// Chinese, Korean and Japanese faces serves ZH, KO and JA. Build them once per scene: labels keep their
// look by the identity of these presets.
std::vector<LanguageFont> GameFontFamilies();

}  // namespace hopline
