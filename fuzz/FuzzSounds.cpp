// The sounds file (data/sounds.json) read into sound recipes, and each recipe rendered.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "platform/audio/SoundBook.h"
#include "platform/audio/Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hopline::fuzz::QuietLog();
    const auto recipes =
        hopline::platform::SoundBook::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (recipes)
        for (const hopline::platform::SoundRecipe& recipe : *recipes) (void)hopline::platform::Synth::Render(recipe);
    return 0;
}
