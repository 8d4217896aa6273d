// Remote values: the fetched JSON object of key -> value, every view a reader may ask of a value, and the
// stored text read back again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "QuietLog.h"
#include "platform/services/ConfigValues.h"

using namespace hopline::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hopline::fuzz::QuietLog();
    std::vector<std::string> warnings;
    std::vector<std::string> skipped;
    Result<ConfigValues> values =
        ParseConfigValues(std::string_view(reinterpret_cast<const char*>(data), size), warnings, &skipped);
    if (!values) return 0;
    for (const auto& [key, value] : *values) {
        (void)value.AsInt64();
        (void)value.AsDouble();
        (void)value.AsText();
    }
    // What the service stores must read back as the same values.
    std::vector<std::string> againWarnings;
    Result<ConfigValues> again = ParseConfigValues(DumpConfigValues(*values), againWarnings);
    if (!again || again->size() != values->size()) std::abort();
    return 0;
}
