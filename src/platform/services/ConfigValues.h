#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"
#include "platform/services/ConfigValue.h"

namespace hopline::platform {

// A set of remote values by key.
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

// Reads a JSON object of key -> number, text or boolean (true is 1, false 0). Anything but an object fails; a
// member of another kind (null, array, object) is skipped, said in warnings and, when asked, named in skippedKeys.
// Safe on any thread.
Result<ConfigValues> ParseConfigValues(std::string_view text, std::vector<std::string>& warnings,
                                       std::vector<std::string>* skippedKeys = nullptr);
// The JSON object ParseConfigValues reads back.
std::string DumpConfigValues(const ConfigValues& values);

}  // namespace hopline::platform
