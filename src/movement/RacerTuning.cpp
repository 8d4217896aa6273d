/*
 * Reads the racers' shared tuning from JSON and copies it onto a controller. Load fetches the text
 * and passes it to Parse, which starts from the built-in values and replaces only the fields that
 * pass their checks. Problems end in a warning rather than a failure, so the caller gets usable
 * tuning in each case. ApplyTo then sets one racer's fields, choosing its lane by number.
 */
#include "movement/RacerTuning.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "movement/Controller.h"
#include "platform/data/Json.h"
#include "platform/data/TextFile.h"
#include "platform/scene/Log.h"

namespace hopline {

namespace {

// A positive, finite number, or a warning and the value kept.
void ReadPositive(const nlohmann::json& json, const char* key, float& value, const std::string& source) {
    // A missing key is not a problem, so it keeps the value without a warning.
    if (!json.contains(key)) return;
    const nlohmann::json& field = json.at(key);
    // The type is tested first because get<double> throws on a value such as a string. Zero is
    // refused along with negative numbers.
    if (!field.is_number() || !std::isfinite(field.get<double>()) || field.get<double>() <= 0) {
        platform::Log::Warning("{}: field '{}' must be a positive number; using {}", source, key, value);
        return;
    }
    value = field.get<float>();
}

void ReadLanes(const nlohmann::json& json, std::vector<float>& lanes, const std::string& source) {
    if (!json.contains("zOffsets")) return;
    const nlohmann::json& field = json.at("zOffsets");
    // Lanes are taken all or none: they are gathered apart, so one bad entry, as in [1, "x"],
    // leaves the built-in list whole. Unlike the other fields, lanes may be zero or negative.
    std::vector<float> read;
    bool valid = field.is_array() && !field.empty();
    for (std::size_t i = 0; valid && i < field.size(); ++i) {
        valid = field[i].is_number() && std::isfinite(field[i].get<double>());
        if (valid) read.push_back(field[i].get<float>());
    }
    if (!valid) {
        platform::Log::Warning("{}: field 'zOffsets' must be a list of numbers; using the built-in lanes", source);
        return;
    }
    lanes = std::move(read);
}

}  // namespace

RacerTuning RacerTuning::Load(const std::filesystem::path& file) {
    auto text = platform::ReadTextFile(file);
    if (!text) {
        platform::Log::Warning("{}; using the built-in racer tuning", text.Error());
        return {};
    }
    return Parse(*text, file.string());
}

RacerTuning RacerTuning::Parse(std::string_view text, const std::string& source) {
    RacerTuning tuning;
    auto json = platform::ParseJson(text);
    if (!json || !json->is_object()) {
        platform::Log::Warning("{}: not a JSON object ({}); using the built-in racer tuning", source,
                               json ? "wrong shape" : json.Error());
        return tuning;
    }
    // Each field is checked on its own, so a bad gravity does not stop a good moveSpeed from being
    // used.
    ReadPositive(*json, "moveSpeed", tuning.moveSpeed, source);
    ReadPositive(*json, "gravity", tuning.gravity, source);
    ReadPositive(*json, "climbGravity", tuning.climbGravity, source);
    ReadPositive(*json, "jumpPower", tuning.jumpPower, source);
    ReadPositive(*json, "doubleJumpPower", tuning.doubleJumpPower, source);
    ReadPositive(*json, "mass", tuning.mass, source);
    ReadPositive(*json, "capsuleRadius", tuning.capsuleRadius, source);
    ReadPositive(*json, "capsuleHeight", tuning.capsuleHeight, source);
    ReadLanes(*json, tuning.zOffsets, source);
    return tuning;
}

float RacerTuning::ZOffsetFor(int index) const {
    // The empty check prevents a modulo by zero, and a negative index would turn into a huge one
    // in the cast. With the eight built-in lanes, index 9 wraps to 1 and gives -1.8.
    if (zOffsets.empty() || index < 0) return 0;
    return zOffsets[static_cast<std::size_t>(index) % zOffsets.size()];
}

// Mass and capsule size are not applied here, as they belong to the body and collider rather than
// to the controller's fields.
void RacerTuning::ApplyTo(Controller& racer, int index) const {
    racer.moveSpeed = moveSpeed;
    racer.gravity = gravity;
    racer.climbGravity = climbGravity;
    racer.jumpPower = jumpPower;
    racer.doubleJumpPower = doubleJumpPower;
    racer.zOffset = ZOffsetFor(index);
}

}  // namespace hopline
