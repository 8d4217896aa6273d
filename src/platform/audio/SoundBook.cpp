/*
 * Turns a sounds file into recipes. Load reads the text and hands it to Parse, which checks size
 * and outer shape first and then builds the entries one by one. The helpers report a bad field by
 * throwing. Parse catches that per entry, so a fault in the whole file gives a Failure, while a
 * fault in one sound costs only that sound.
 */
#include "platform/audio/SoundBook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/data/Json.h"
#include "platform/data/TextFile.h"
#include "platform/scene/Log.h"

namespace hopline::platform {
namespace {

using Json = nlohmann::json;

Waveform WaveformOf(const std::string& name) {
    static const std::pair<const char*, Waveform> kinds[] = {{"sine", Waveform::Sine},
                                                             {"square", Waveform::Square},
                                                             {"triangle", Waveform::Triangle},
                                                             {"saw", Waveform::Saw},
                                                             {"noise", Waveform::Noise}};
    for (const auto& [text, kind] : kinds)
        if (name == text) return kind;
    throw std::invalid_argument("unknown waveform \"" + name + "\"");
}

// A missing key returns the fallback without a range check. Both bounds are allowed values.
float Within(const Json& object, const char* key, float fallback, float low, float high) {
    if (!object.contains(key)) return fallback;
    const float value = JsonFloat(object.at(key));
    if (!(value >= low && value <= high))
        throw std::invalid_argument(std::string(key) + " must be from " + std::to_string(low) + " to " +
                                    std::to_string(high));
    return value;
}

// Only the name is required: at() throws without it, as it does for an entry that is not an
// object. Other missing fields keep the recipe's defaults.
SoundRecipe SpecOf(const Json& j) {
    SoundRecipe s;
    s.name = j.at("name").get<std::string>();
    if (j.contains("waveform")) s.waveform = WaveformOf(j.at("waveform").get<std::string>());
    s.pitch = Within(j, "pitch", s.pitch, 20, 20000);
    // Falls back to the pitch just read, so pitch must come first. With pitch 880 and no pitchEnd
    // the tone holds 880 instead of sliding to the default 440.
    s.pitchEnd = Within(j, "pitchEnd", s.pitch, 20, 20000);
    s.length = Within(j, "length", s.length, 0.01f, SoundBook::MaxSeconds);
    s.attack = Within(j, "attack", s.attack, 0, SoundBook::MaxSeconds);
    s.decay = Within(j, "decay", s.decay, 0, SoundBook::MaxSeconds);
    s.volume = Within(j, "volume", s.volume, 0, 1);
    if (j.contains("notes")) {
        s.notes = JsonInts(j.at("notes"));
        if (s.notes.size() > SoundBook::MaxNotes)
            throw std::invalid_argument("more than " + std::to_string(SoundBook::MaxNotes) + " notes");
        // No lower bound is checked, since negative notes are rests. 48 semitones is four octaves,
        // so 440 Hz becomes at most 7040.
        if (std::any_of(s.notes.begin(), s.notes.end(), [](int n) { return n > 48; }))
            throw std::invalid_argument("a note is at most 48 semitones up");
    }
    // The length is per note, so the total is checked here; no notes count as one. At 0.5 s, 60
    // notes make 30 s and pass, 61 make 30.5 and throw.
    if (s.length * static_cast<float>(std::max<std::size_t>(s.notes.size(), 1)) > SoundBook::MaxSeconds)
        throw std::invalid_argument("longer than " + std::to_string(SoundBook::MaxSeconds) + " s");
    s.music = j.value("music", false);
    return s;
}

}  // namespace

Result<std::vector<SoundRecipe>> SoundBook::Parse(std::string_view text) {
    if (text.size() > MaxBytes) return Failure{"a sounds file is at most " + std::to_string(MaxBytes) + " bytes"};
    Result<Json> parsed = ParseJson(text);
    if (!parsed) return Failure{parsed.Error()};
    if (!parsed->is_object() || !parsed->contains("sounds") || !(*parsed)["sounds"].is_array())
        return Failure{"a sounds file is an object with a \"sounds\" list"};
    std::vector<SoundRecipe> recipes;
    const Json& sounds = (*parsed)["sounds"];
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        try {
            // The recipe is added only once SpecOf returns, so a throwing entry leaves nothing
            // behind.
            recipes.push_back(SpecOf(sounds[i]));
        } catch (const std::exception& error) {
            // The name is only shown: one that is not a text must not throw out of the handler.
            const Json* name = sounds[i].is_object() && sounds[i].contains("name") ? &sounds[i]["name"] : nullptr;
            const std::string shown = name && name->is_string() ? name->get<std::string>() : "";
            Log::Warning("sound {} ({}) skipped: {}", i, shown.empty() ? "unnamed" : shown, JsonErrorText(error));
        }
    }
    return recipes;
}

Result<std::vector<SoundRecipe>> SoundBook::Load(const std::filesystem::path& path) {
    Result<std::string> text = ReadTextFile(path);
    if (!text) return Failure{text.Error()};
    Result<std::vector<SoundRecipe>> recipes = Parse(*text);
    // Parse knows no path, so it is added here; read errors already carry it.
    if (!recipes) return Failure{path.string() + ": " + recipes.Error()};
    return recipes;
}

}  // namespace hopline::platform
