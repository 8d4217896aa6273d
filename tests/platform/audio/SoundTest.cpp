/*
 * Checks the stages of a sound from text to playback: SoundBook parses recipes, Synth renders a
 * recipe to 16-bit samples and Mixer plays added recipes by name. The stages are tested one by
 * one, without handing results on. Log and Mixer are used through static calls, so a test takes
 * its listeners off again before it ends, because they write to its local variables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBook.h"
#include "platform/audio/Synth.h"
#include "platform/scene/Log.h"

namespace hopline::platform {
namespace {

TEST(SoundBookTest, EverySoundReadsItsFieldsAndABadOneIsSkippedWithAWarningNamingIt) {
    std::vector<std::string> warnings;
    const auto token = Log::AddListener([&](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) warnings.push_back(line);
    });
    const Result<std::vector<SoundRecipe>> recipes = SoundBook::Parse(R"({"sounds": [
        {"name": "jump", "waveform": "square", "pitch": 330, "pitchEnd": 660, "length": 0.1, "volume": 0.4},
        {"name": "loop", "music": true, "pitch": 262, "length": 0.2, "notes": [0, 4, -1, 7]},
        {"name": "shriek", "pitch": 99999},
        {"name": "hum", "waveform": "organ"},
        {"name": "forever", "length": 1, "notes": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]},
        {"pitch": 300},
        {"name": 20, "length": 0.4},
        "beep"
    ]})");
    // Taken off before the first ASSERT, which can return early; warnings from the whole-text
    // faults below are then not counted either.
    Log::RemoveListener(token);
    ASSERT_TRUE(recipes) << recipes.Error();
    ASSERT_EQ(recipes->size(), 2u);
    const SoundRecipe& jump = (*recipes)[0];
    EXPECT_EQ(jump.name, "jump");
    EXPECT_EQ(jump.waveform, Waveform::Square);
    EXPECT_FLOAT_EQ(jump.pitchEnd, 660);
    EXPECT_TRUE((*recipes)[1].music);
    EXPECT_EQ((*recipes)[1].notes, (std::vector<int>{0, 4, -1, 7}));
    // Of the eight entries two are good; the other six give one warning apiece, and "unnamed"
    // stands in where there is no name to give.
    ASSERT_EQ(warnings.size(), 6u);
    for (const char* name : {"shriek", "hum", "forever", "unnamed"})
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [name](const std::string& w) {
            return w.find(name) != std::string::npos;
        })) << name;
    for (const char* bad : {"[]", "{\"sounds\": 3}", "not json"}) EXPECT_FALSE(SoundBook::Parse(bad)) << bad;
}

TEST(SynthTest, ASoundLastsItsLengthStaysWithinItsVolumeStartsAndEndsSilentAndIsTheSameEveryTime) {
    for (Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        SoundRecipe recipe;
        recipe.waveform = waveform;
        recipe.length = 0.25f;
        recipe.volume = 0.5f;
        const std::vector<std::int16_t> samples = Synth::Render(recipe);
        // The buffer holds two values per tick of Rate, so 0.25 s gives half of Rate in values.
        ASSERT_EQ(samples.size(), 2u * static_cast<std::size_t>(0.25f * Synth::Rate));
        const auto loudest = *std::max_element(
            samples.begin(), samples.end(), [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
        // The volume of 0.5 halves the 16-bit peak of 32767 to 16383.5; the 1 allows for rounding.
        EXPECT_LE(std::abs(loudest), 0.5 * 32767 + 1);
        EXPECT_GT(std::abs(loudest), 0.2 * 32767) << "it is heard";
        // A sound that began or ended at a high level would be heard as a click.
        EXPECT_LT(std::abs(samples.front()), 200);
        EXPECT_LT(std::abs(samples.back()), 200);
        // This also binds Noise, which has to repeat its values from one rendering to the next.
        EXPECT_EQ(Synth::Render(recipe), samples);
    }
    SoundRecipe melody;
    melody.length = 0.1f;
    melody.notes = {0, -1, 12};
    // Three notes of 0.1 s: the -1 takes up as much time as the others.
    EXPECT_EQ(Synth::Render(melody).size(), 3 * 2u * static_cast<std::size_t>(0.1f * Synth::Rate));
}

TEST(MixerTest, OnTheDummyDriverSoundsPlayByNameAndANameNeverAddedIsWarnedAboutOnce) {
    ASSERT_TRUE(Mixer::Open(AudioOutput::Silent));
    EXPECT_EQ(Mixer::Driver(), "dummy");
    SoundRecipe beep;
    beep.name = "beep";
    SoundRecipe loop;
    loop.name = "loop";
    loop.music = true;
    loop.notes = {0, 7};
    Mixer::Add(beep);
    Mixer::Add(loop);
    std::vector<std::string> played;
    const auto token = Mixer::PlayedEvent.Subscribe([&played](std::string name) { played.push_back(name); });
    int warnings = 0;
    const auto log =
        Log::AddListener([&](LogLevel level, const std::string&) { warnings += level >= LogLevel::Warning; });
    Mixer::Play("beep");
    Mixer::PlayMusic("loop");
    // The second request for the music already playing raises no event, and nor does an unknown
    // name; the beep played while muted does, so muting does not hide it from listeners.
    Mixer::PlayMusic("loop");
    Mixer::Play("nothing");
    Mixer::Play("nothing");
    Mixer::SetMuted(true);
    Mixer::Play("beep");
    EXPECT_TRUE(Mixer::Muted());
    Mixer::SetMuted(false);
    Log::RemoveListener(log);
    Mixer::PlayedEvent.Unsubscribe(token);
    EXPECT_EQ(played, (std::vector<std::string>{"beep", "loop", "beep"})) << "the music playing goes on undisturbed";
    EXPECT_EQ(Mixer::Music(), "loop");
    EXPECT_EQ(warnings, 1);
    Mixer::StopMusic();
    EXPECT_EQ(Mixer::Music(), "");
}

}  // namespace
}  // namespace hopline::platform
