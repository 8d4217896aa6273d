#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <string_view>

#include "platform/render/Display.h"

using namespace hopline::platform;

namespace {

// The Mesa driver behind an off-screen display unloads itself when its display is terminated, and the caches
// it keeps in its own globals then read as leaks to the leak checker, with no frames left to name them. Once
// for the whole program, an off-screen display is opened and the driver modules it loaded are kept loaded, so
// what they hold stays reachable; no test's own memory is hidden by this.
class GlDriverPin : public testing::Environment {
public:
    void SetUp() override {
        auto created = Display::Create({.kind = DisplayKind::Offscreen, .width = 16, .height = 16});
        if (!created.display) return;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void*) {
                const std::string_view name = info->dlpi_name;
                if (name.find("_dri.so") != std::string_view::npos || name.find("libgallium") != std::string_view::npos)
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }
};

[[maybe_unused]] testing::Environment* const pin = testing::AddGlobalTestEnvironment(new GlDriverPin);

}  // namespace
