#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/LangTextsReader.h"
#include "localisation/LanguageFont.h"
#include "localisation/Languages.h"
#include "localisation/StaticLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StaticState.h"
#include "platform/ui/Label.h"

namespace hopline {

// The single source of every text the player sees. It holds the texts of the current language, read from the
// shipped LangTexts file, picks the language from the system at start, fills the fixed labels of the screens and
// gives every label the font family whose glyphs the language needs.
class MultiLanguageControl : public platform::Component {
public:
    static inline platform::Instance<MultiLanguageControl> Instance;
    // Raised after the texts have been rebuilt.
    static inline platform::Event<> OnLanguageChanged;

    // The font families, set up with the scene.
    std::vector<LanguageFont> allFonts;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The text of key in the current language, or key + "[EN] No Text defined" (with the language's code) when it
    // has none.
    static std::string GetText(std::string_view key);
    static Languages CurrentLanguage();
    // Stores the code under "CurrentLang" and rebuilds the texts.
    static void SetCurrentLanguage(Languages language);
    // For a language button: the new language's texts in every static label, the font family kept.
    void ChangeLanguage(Languages lan);
    static void CreateContent();
    // The texts, built on first use.
    static const TextTable& Content();

    // A screen hands over one of its fixed labels as it is built; the label shows its text at once.
    void RegisterStaticLabel(StaticLabel slot, platform::Ref<platform::Label> label);
    void SetStaticLabelTexts();
    void UpdateCurrentFont();
    // Every label of the scene, active or not: the UI's and those in the 3D world.
    void ChangeFontForAllTextsInScene();
    // For the UI labels of a screen made after the start.
    void ChangeFontsForSelectedTextsInScene(const std::vector<platform::Label*>& selectedTexts);
    // The preset of currentFont with the look of oldFontMaterial; the default look when no family has it.
    LanguageFont::Material GetEquivalentFontMaterial(const LanguageFont::Material& oldFontMaterial,
                                                     const LanguageFont& currentFont) const;
    // The family in use; none before the first font update.
    const LanguageFont* CurrentFont() const;

    // The language asked for on the command line, played instead of the system's for the whole run.
    static void SetLanguageOverride(std::optional<Languages> language);
    // The --language option as typed ("ko", "PT"): sets the override, or with a warning leaves the system's
    // language in force when the code is not one of the game's. Answers whether a language was set.
    static bool SetLanguageFromCommandLine(const std::optional<std::string>& code);
    // Where the LangTexts file is read from; data/LangTexts.xml under the working directory until set.
    static void SetLangTextsPath(std::filesystem::path path);

private:
    static Languages StartLanguage();
    std::optional<std::size_t> FindFamily(Languages family) const;
    template <class L>
    void Refont(L& label, const LanguageFont& font) const;

    std::optional<std::size_t> _currentFont;
    std::array<platform::Ref<platform::Label>, StaticLabelCount> _staticLabels;
    bool _duplicate = false;
};

}  // namespace hopline
