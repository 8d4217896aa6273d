/*
 * Supplies texts from one table shared by all instances and keeps labels in a font family that
 * suits the language. At start it sets the language, which loads the texts, then fills the static
 * labels and finally picks the font family from that language. Language and texts sit in
 * SharedTexts and are reset through StaticState, while the override and file path sit in
 * RunSettings and are kept. A label keeps its look across a font change because its material is
 * matched against the presets in allFonts.
 */
#include "localisation/MultiLanguageControl.h"

#include "platform/data/XmlDocument.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/services/SystemLanguage.h"

namespace hopline {
namespace {

using platform::Log;

constexpr std::string_view CurrentLangKey = "CurrentLang";

// The texts and their language are shared by every instance and dropped with the scene.
struct SharedTexts {
    TextTable content;
    Languages language = Languages::EN;
    // Set once the texts have been read for the language, even when reading failed, so that a broken file is
    // reported once rather than at every text asked for.
    bool built = false;

    // Clearing built makes the next request for a text read the file again, in EN unless a
    // language has been set by then.
    SharedTexts() {
        platform::StaticState::Register(this, [this] {
            content.clear();
            language = Languages::EN;
            built = false;
        });
    }
    // The registered callback captures this, so it must not outlive the object.
    ~SharedTexts() { platform::StaticState::Unregister(this); }
};

// Constructed at the first call, which is also when the reset callback is registered.
SharedTexts& Shared() {
    static SharedTexts shared;
    return shared;
}

// Chosen for the run, so they outlive any one scene.
struct RunSettings {
    std::optional<Languages> languageOverride;
    std::filesystem::path langTextsPath = "data/LangTexts.xml";
};

RunSettings& Settings() {
    static RunSettings settings;
    return settings;
}

// Russian, Chinese, Korean and Japanese have glyph families of their own; the Latin family serves the rest.
Languages FontFamilyOf(Languages language) {
    switch (language) {
        case Languages::RU:
        case Languages::ZH:
        case Languages::KO:
        case Languages::JA:
            return language;
        default:
            return Languages::EN;
    }
}

}  // namespace

// A duplicate skips Start and leaves Instance alone when it is destroyed.
void MultiLanguageControl::Awake() { _duplicate = !platform::SceneSingleton::Claim(Instance, this); }

void MultiLanguageControl::Start() {
    if (_duplicate) return;
    // Must come before the font update, which chooses the family from the language stored here.
    SetCurrentLanguage(StartLanguage());
    SetStaticLabelTexts();
    UpdateCurrentFont();
}

void MultiLanguageControl::OnDestroy() {
    if (!_duplicate) platform::SceneSingleton::Release(Instance, this);
}

std::string MultiLanguageControl::GetText(std::string_view key) {
    const TextTable& texts = Content();
    auto found = texts.find(std::string(key));
    // An empty text is treated like a missing key: "play" in German would give "play[DE] No Text
    // defined".
    if (found != texts.end() && !found->second.empty()) return found->second;
    return std::string(key) + "[" + std::string(LanguageCode(CurrentLanguage())) + "] No Text defined";
}

Languages MultiLanguageControl::CurrentLanguage() { return Shared().language; }

void MultiLanguageControl::SetCurrentLanguage(Languages language) {
    // Set before CreateContent, which reads the language from the shared state.
    Shared().language = language;
    platform::PlayerPrefs::SetString(CurrentLangKey, LanguageCode(language));
    CreateContent();
}

void MultiLanguageControl::ChangeLanguage(Languages lan) {
    SetCurrentLanguage(lan);
    // CreateContent has already refilled the labels of Instance; this call covers the component it
    // is made on, even when that is another one.
    SetStaticLabelTexts();
}

void MultiLanguageControl::CreateContent() {
    SharedTexts& shared = Shared();
    shared.content.clear();
    auto document = platform::XmlDocument::LoadFile(Settings().langTextsPath);
    if (document)
        shared.content = LangTextsReader::Read(*document, shared.language);
    else
        Log::Error("LangTexts could not be read, texts fall back to their keys: {}", document.Error());
    // Must be set before the labels are refilled: they call GetText, which calls Content, and with
    // built still false that would enter CreateContent again without end.
    shared.built = true;
    if (Instance) Instance->SetStaticLabelTexts();
    // Raised last, so a listener that calls GetText gets the new texts.
    OnLanguageChanged.Invoke();
}

// The reference stays bound to the shared table, whose entries are replaced at the next rebuild;
// do not keep iterators or references to single texts.
const TextTable& MultiLanguageControl::Content() {
    if (!Shared().built) CreateContent();
    return Shared().content;
}

void MultiLanguageControl::RegisterStaticLabel(StaticLabel slot, platform::Ref<platform::Label> label) {
    // Indexing by slot relies on the table being in enum order, which StaticLabel.h checks at
    // compile time.
    const StaticLabelText& entry = StaticLabelTexts[static_cast<std::size_t>(slot)];
    // Stored even when the reference is empty, so handing over an empty one vacates the slot.
    _staticLabels[static_cast<std::size_t>(slot)] = label;
    if (!label) return;
    label->SetText(GetText(entry.key) + std::string(entry.suffix));
    // There is no current font before the first font update, so until then the label keeps the one
    // it came with.
    if (const LanguageFont* font = CurrentFont()) Refont(*label, *font);
}

void MultiLanguageControl::SetStaticLabelTexts() {
    for (const StaticLabelText& entry : StaticLabelTexts) {
        // A screen that is not built yet has not handed its labels over.
        if (platform::Label* label = _staticLabels[static_cast<std::size_t>(entry.label)].Get())
            label->SetText(GetText(entry.key) + std::string(entry.suffix));
    }
}

void MultiLanguageControl::UpdateCurrentFont() {
    // Empty at the first update, which differs even from index 0, so the first family found is
    // applied to the labels.
    const std::optional<std::size_t> remembered = _currentFont;
    const Languages family = FontFamilyOf(CurrentLanguage());
    const std::optional<std::size_t> found = FindFamily(family);
    if (!found) {
        Log::Warning("No font family for {} among the fonts, labels keep the fonts they have", LanguageCode(family));
        return;
    }
    _currentFont = found;
    // Languages can share a family: going from TR to DE stays with EN's, and no label needs a new
    // font.
    if (_currentFont == remembered) return;
    ChangeFontForAllTextsInScene();
    SetStaticLabelTexts();
}

void MultiLanguageControl::ChangeFontForAllTextsInScene() {
    const LanguageFont* font = CurrentFont();
    if (!font) return;
    for (platform::Label* label : scene()->FindObjectsOfType<platform::Label>(true)) Refont(*label, *font);
    for (platform::WorldText* label : scene()->FindObjectsOfType<platform::WorldText>(true)) Refont(*label, *font);
}

void MultiLanguageControl::ChangeFontsForSelectedTextsInScene(const std::vector<platform::Label*>& selectedTexts) {
    const LanguageFont* font = CurrentFont();
    if (!font) return;
    for (platform::Label* label : selectedTexts)
        if (label) Refont(*label, *font);
}

LanguageFont::Material MultiLanguageControl::GetEquivalentFontMaterial(const LanguageFont::Material& oldFontMaterial,
                                                                       const LanguageFont& currentFont) const {
    // A label without a material has the plain look, which the default preset gives.
    if (!oldFontMaterial) return currentFont.defaultFontMaterial;
    // Searches all families, since a label may carry a preset from any of them. A label holding
    // EN's Title preset gets KO's Title when currentFont is KO.
    for (const LanguageFont& family : allFonts)
        for (platform::FontLook look : PresetMatchOrder)
            if (family.Preset(look) == oldFontMaterial) return currentFont.Preset(look);
    return currentFont.defaultFontMaterial;
}

const LanguageFont* MultiLanguageControl::CurrentFont() const {
    // allFonts is public and may have changed since the index was chosen, so the index is checked
    // at each use.
    if (!_currentFont || *_currentFont >= allFonts.size()) return nullptr;
    // Points into the vector, so adding or removing families can invalidate it.
    return &allFonts[*_currentFont];
}

void MultiLanguageControl::SetLanguageOverride(std::optional<Languages> language) {
    Settings().languageOverride = language;
}

bool MultiLanguageControl::SetLanguageFromCommandLine(const std::optional<std::string>& code) {
    if (!code) {
        SetLanguageOverride(std::nullopt);
        return false;
    }
    const std::optional<Languages> language = ParseLanguageCode(*code);
    if (!language)
        Log::Warning(
            "Unknown language \"{}\" for --language (EN, TR, RU, ZH, KO, JA, PT, DE, FR, ES, IT); the "
            "system's language is used",
            *code);
    // An unknown code arrives here as nullopt and so also clears an override set earlier.
    SetLanguageOverride(language);
    return language.has_value();
}

// Takes effect the next time the texts are built; texts already loaded stay.
void MultiLanguageControl::SetLangTextsPath(std::filesystem::path path) { Settings().langTextsPath = std::move(path); }

// The CurrentLang preference is not consulted, so a language chosen with ChangeLanguage gives way
// to the override or the system's language at the next Start.
Languages MultiLanguageControl::StartLanguage() {
    if (Settings().languageOverride) return *Settings().languageOverride;
    return LanguageForSystemCode(platform::SystemLanguage::Code());
}

// The first match wins if two families carry the same language.
std::optional<std::size_t> MultiLanguageControl::FindFamily(Languages family) const {
    for (std::size_t i = 0; i < allFonts.size(); ++i)
        if (allFonts[i].languageType == family) return i;
    return std::nullopt;
}

// Serves both Label and WorldText, using only their font and fontMaterial members.
template <class L>
void MultiLanguageControl::Refont(L& label, const LanguageFont& font) const {
    // A label already in this font keeps its material, even one that is no preset and would
    // otherwise be replaced by the default look.
    if (label.font == font.fontAsset) return;
    label.fontMaterial = GetEquivalentFontMaterial(label.fontMaterial, font);
    label.font = font.fontAsset;
}

}  // namespace hopline
