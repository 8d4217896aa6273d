// The sounds file (data/sounds.json) read into sound specs, and each spec rendered.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "platform/audio/SoundBook.h"
#include "platform/audio/Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hopline::fuzz::QuietLog();
    const auto specs = hopline::platform::SoundBook::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (specs)
        for (const hopline::platform::SoundSpec& spec : *specs) (void)hopline::platform::Synth::Render(spec);
    return 0;
}
