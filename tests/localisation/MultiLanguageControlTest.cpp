/*
 * Runs MultiLanguageControl in a real scene with a temporary text file, a replaceable environment
 * and in-memory preferences. A test fills the environment, makes a new scene, adds the control and
 * its labels, and runs one frame, in which the control picks the language and font family and
 * updates the labels. The tests then check texts, fonts, presets, stored preferences and log
 * lines. Language, text path and instance are static state, so the order of these steps matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localisation/MultiLanguageControl.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/FontAsset.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "platform/services/SystemLanguage.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;
using platform::Scene;
using platform::SystemLanguage;

using platform::FontAsset;
using platform::FontLook;
using platform::FontMaterial;
using platform::Label;

// Creates new presets on each call, so two families that share a font asset still differ in their
// material pointers. Presets are named by language code and look, as in "RU Title". The values
// follow the member order of LanguageFont.
LanguageFont Family(Languages language, std::shared_ptr<FontAsset> font) {
    const std::string name(LanguageCode(language));
    auto preset = [&](FontLook look, const char* what) { return FontMaterial::Create(look, name + " " + what); };
    return LanguageFont{language,
                        std::move(font),
                        preset(FontLook::Default, "Default"),
                        preset(FontLook::BlackOutline, "BlackOutline"),
                        preset(FontLook::Title, "Title"),
                        preset(FontLook::TitleUnderlay, "TitleUnderlay"),
                        preset(FontLook::TitleUnderlayBlack, "TitleUnderlayBlack"),
                        preset(FontLook::TitleUnderlayBlue, "TitleUnderlayBlue"),
                        preset(FontLook::TransparentOutline, "TransparentOutline")};
}

// As the game has them: Russian shares the Latin face, whose glyphs cover Cyrillic, with looks of its own.
std::vector<LanguageFont> AllFamilies() {
    return {Family(Languages::EN, FontAsset::Latin()), Family(Languages::RU, FontAsset::Latin()),
            Family(Languages::ZH, FontAsset::Chinese()), Family(Languages::KO, FontAsset::Korean()),
            Family(Languages::JA, FontAsset::Japanese())};
}

// The gaps are used by the tests: there is no Korean text at all, "blank" has an empty English
// text, and "tapToStart" is absent.
constexpr const char* Texts = R"(<?xml version="1.0" encoding="UTF-8"?>
<LangTexts><Texts>
  <TextKey name="ok"><EN>OK</EN><PT>OK pt</PT><RU>ОК</RU><ZH>确定</ZH></TextKey>
  <TextKey name="loading"><EN>Loading</EN><PT>Carregando</PT><RU>Загрузка</RU><ZH>加载中</ZH></TextKey>
  <TextKey name="bonus"><EN>Bonus</EN><PT>Bônus</PT><RU>Бонусный</RU><ZH>奖励</ZH></TextKey>
  <TextKey name="blank"><EN></EN></TextKey>
</Texts></LangTexts>
)";

class LocalisationTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTexts(Texts);
        // Set before the first scene is made and still in force after it, so the path outlives a
        // scene and has to be put back in TearDown.
        MultiLanguageControl::SetLangTextsPath(textsPath);
        NewScene();
    }
    void TearDown() override {
        // The override is static too; left set, it could decide the language in a later test.
        MultiLanguageControl::SetLanguageOverride(std::nullopt);
        MultiLanguageControl::SetLangTextsPath("data/LangTexts.xml");
    }

    // A fresh scene drops every static, so the stand-in environment is put back each time.
    void NewScene() {
        // The old scene has to go before the new one is built. Assigning alone would construct the
        // new scene first and destroy the old one afterwards, which could drop statics the new one
        // already uses.
        scene.reset();
        scene = std::make_unique<Scene>();
        PlayerPrefs::OpenInMemory();
        // The map is looked up on each call, so the reader sees what the test has put into
        // environment by then. A name that is not in the map counts as an unset variable.
        SystemLanguage::SetEnvironmentReader([this](const char* name) -> std::optional<std::string> {
            auto found = environment.find(name);
            if (found == environment.end()) return std::nullopt;
            return found->second;
        });
    }

    void WriteTexts(const std::string& content) { std::ofstream(textsPath, std::ios::binary) << content; }

    MultiLanguageControl* MakeControl() {
        auto* control = scene->CreateGameObject("Localisation")->AddComponent<MultiLanguageControl>();
        // A test that needs another font list changes families before calling MakeControl.
        control->allFonts = families;
        return control;
    }

    const LanguageFont& FamilyOf(Languages language) const {
        for (const LanguageFont& family : families)
            if (family.languageType == language) return family;
        // An unlisted language gives the first family, so families must not be empty. Use this
        // only for languages the test knows are listed, or the comparison is made with English.
        return families.front();
    }

    // A label as the screens author it: the Latin face in one of its looks.
    Label* MakeLabel(const std::string& name, FontLook look = FontLook::Default) {
        Label* label = scene->CreateGameObject(name)->AddComponent<Label>();
        label->font = FamilyOf(Languages::EN).fontAsset;
        label->fontMaterial = FamilyOf(Languages::EN).Preset(look);
        return label;
    }

    void Frame() { scene->RunFrame(1.0f / 60); }

    test::TempDirectory directory;
    std::filesystem::path textsPath = directory / "LangTexts.xml";
    std::map<std::string, std::string> environment;
    std::vector<LanguageFont> families = AllFamilies();
    // Declared last and so destroyed first, while the environment map that the reader refers to
    // still exists.
    std::unique_ptr<Scene> scene;
};

// No control is made and no frame runs, so GetText answers from static state in English. The three
// calls show its three outcomes: a found text, a key that is absent, and a key whose text is
// empty.
TEST_F(LocalisationTest, BeforeTheFirstFrameTextsAreEnglishAndMissingTextsNameTheirKey) {
    EXPECT_EQ(MultiLanguageControl::GetText("ok"), "OK");
    EXPECT_EQ(MultiLanguageControl::GetText("tapToStart"), "tapToStart[EN] No Text defined");
    EXPECT_EQ(MultiLanguageControl::GetText("blank"), "No Text for blank found");
}

TEST_F(LocalisationTest, TheSystemLanguageChoosesTextsAndFontFamily) {
    struct Case {
        const char* locale;
        Languages language;
        const char* ok;
        Languages family;
    };
    // Portuguese has texts but no family of its own and is drawn with the English one. Polish is
    // not among the game's languages, so both its texts and its family are English. Both Chinese
    // locales lead to ZH.
    const Case cases[] = {
        {"pt_BR.UTF-8", Languages::PT, "OK pt", Languages::EN}, {"zh_TW.UTF-8", Languages::ZH, "确定", Languages::ZH},
        {"zh_CN.UTF-8", Languages::ZH, "确定", Languages::ZH},  {"ru_RU.UTF-8", Languages::RU, "ОК", Languages::RU},
        {"pl_PL.UTF-8", Languages::EN, "OK", Languages::EN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        environment = {{"LANG", c.locale}};
        // Each row needs a new scene, or it would start with the language that the row before left
        // in the statics.
        NewScene();
        MultiLanguageControl* control = MakeControl();
        Label* label = MakeLabel("label", FontLook::Title);
        Frame();
        EXPECT_EQ(MultiLanguageControl::CurrentLanguage(), c.language);
        EXPECT_EQ(MultiLanguageControl::GetText("ok"), c.ok);
        EXPECT_EQ(PlayerPrefs::GetString("CurrentLang"), LanguageCode(c.language));
        ASSERT_NE(control->CurrentFont(), nullptr);
        EXPECT_EQ(control->CurrentFont()->languageType, c.family);
        EXPECT_EQ(label->font, FamilyOf(c.family).fontAsset);
    }
}

TEST_F(LocalisationTest, TheCommandLineLanguageWinsOverTheSystem) {
    environment = {{"LANG", "de_DE.UTF-8"}};
    NewScene();
    // Set before the frame in which the language is picked. The German environment makes sure that
    // Korean can only come from the override.
    MultiLanguageControl::SetLanguageOverride(Languages::KO);
    MakeControl();
    Frame();
    EXPECT_EQ(MultiLanguageControl::CurrentLanguage(), Languages::KO);
}

TEST_F(LocalisationTest, TheLanguageOptionIsReadAsTypedAndAnUnknownOneIsReported) {
    struct Case {
        std::optional<std::string> option;
        bool taken;
        Languages language;
    };
    // Upper and lower case are both accepted. An unknown code and a missing option return false
    // and leave the choice to the system, here German.
    const Case cases[] = {{"ko", true, Languages::KO},
                          {"PT", true, Languages::PT},
                          {"xx", false, Languages::DE},
                          {std::nullopt, false, Languages::DE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option.value_or("(none)"));
        environment = {{"LANG", "de_DE.UTF-8"}};
        NewScene();
        test::LogCapture log;
        EXPECT_EQ(MultiLanguageControl::SetLanguageFromCommandLine(c.option), c.taken);
        MakeControl();
        Frame();
        EXPECT_EQ(MultiLanguageControl::CurrentLanguage(), c.language);
        // A missing option compares unequal to "xx", so it is expected to stay silent; only a code
        // that was typed and not recognised is logged.
        EXPECT_EQ(log.Count({"Unknown language", "xx"}), c.option == "xx" ? 1 : 0);
    }
}

TEST_F(LocalisationTest, ANewFamilyKeepsEachLabelsLookAndSkipsLabelsAlreadyInIt) {
    environment = {{"LANG", "ja_JP.UTF-8"}};
    NewScene();
    MakeControl();
    const LanguageFont& japanese = FamilyOf(Languages::JA);
    Label* title = MakeLabel("title");
    // The label has the Latin asset with a Russian preset. Its look is still found, so presets are
    // searched in all families and not only in the English one.
    title->fontMaterial = FamilyOf(Languages::RU).titleUnderlayBlueFontMaterial;
    Label* hidden = MakeLabel("hidden", FontLook::BlackOutline);
    hidden->gameObject()->SetActive(false);
    Label* stray = MakeLabel("stray");
    // Presets are matched by identity. This material has the Title look but belongs to no family,
    // so the label ends with the default preset.
    stray->fontMaterial = FontMaterial::Create(FontLook::Title, "of no family");
    Label* ready = MakeLabel("ready");
    // The label already has the target asset, so its material is left alone, even though it is no
    // preset of the family.
    ready->font = japanese.fontAsset;
    auto ownLook = FontMaterial::Create(FontLook::Default, "its own");
    ready->fontMaterial = ownLook;
    // World texts are converted like labels. This one is given only a material and still receives
    // the Japanese font.
    auto* name = scene->CreateGameObject("racer name")->AddComponent<platform::WorldText>();
    name->fontMaterial = FamilyOf(Languages::EN).transparentOutline;
    Frame();
    EXPECT_EQ(title->font, japanese.fontAsset);
    EXPECT_EQ(title->fontMaterial, japanese.titleUnderlayBlueFontMaterial);
    EXPECT_EQ(hidden->fontMaterial, japanese.blackOutlineFontMaterial) << "inactive labels change too";
    EXPECT_EQ(stray->fontMaterial, japanese.defaultFontMaterial);
    EXPECT_EQ(ready->fontMaterial, ownLook);
    EXPECT_EQ(name->font, japanese.fontAsset);
    EXPECT_EQ(name->fontMaterial, japanese.transparentOutline);
}

TEST_F(LocalisationTest, EveryLookHasItsEquivalentInAnotherFamily) {
    MultiLanguageControl* control = MakeControl();
    const LanguageFont& korean = FamilyOf(Languages::KO);
    // Walks all looks from Russian to Korean; Russian is used because it shares its font asset
    // with English, so only the material can tell the two apart.
    for (FontLook look : PresetMatchOrder)
        EXPECT_EQ(control->GetEquivalentFontMaterial(FamilyOf(Languages::RU).Preset(look), korean),
                  korean.Preset(look));
    // A null material is allowed and gives the default preset.
    EXPECT_EQ(control->GetEquivalentFontMaterial(nullptr, korean), korean.defaultFontMaterial);
}

TEST_F(LocalisationTest, ChangeLanguageRefillsStaticLabelsButKeepsTheFamily) {
    environment = {{"LANG", "pt_PT.UTF-8"}};
    NewScene();
    MultiLanguageControl* control = MakeControl();
    Label* ok = MakeLabel("ok");
    control->RegisterStaticLabel(StaticLabel::newMapOkText, ok);
    Frame();
    ASSERT_EQ(ok->text(), "OK pt");
    int changes = 0;
    // Subscribed after the first frame, so the count covers the explicit language change alone.
    MultiLanguageControl::OnLanguageChanged.Subscribe([&] { ++changes; });

    control->ChangeLanguage(Languages::ZH);

    EXPECT_EQ(ok->text(), "确定");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetString("CurrentLang"), "ZH");
    // A Chinese family is in the list, yet the English one stays: ChangeLanguage replaces texts,
    // stores the preference and raises the event, but does not choose a font family again.
    EXPECT_EQ(control->CurrentFont()->languageType, Languages::EN);
    EXPECT_EQ(ok->font, FamilyOf(Languages::EN).fontAsset);
}

TEST_F(LocalisationTest, StaticLabelsShowTheirKeysTextsAndMissingOnesAreSkipped) {
    MultiLanguageControl* control = MakeControl();
    Label* title = MakeLabel("title");
    Label* underlay = MakeLabel("underlay");
    Label* gone = MakeLabel("gone");
    // Two labels may show the same key: the title and its underlay both read "bonus".
    control->RegisterStaticLabel(StaticLabel::bonusFinishTitle, title);
    control->RegisterStaticLabel(StaticLabel::bonusFinishTitleUnderlay, underlay);
    control->RegisterStaticLabel(StaticLabel::tapToStartText, gone);
    // Destroyed while registered, so filling the labels, in the frame and by the direct call after
    // it, has to pass over this one.
    scene->Destroy(gone->gameObject());
    Frame();
    control->SetStaticLabelTexts();
    EXPECT_EQ(title->text(), "Bonus");
    EXPECT_EQ(underlay->text(), "Bonus");
}

TEST_F(LocalisationTest, ALabelHandedOverAfterTheStartShowsTextAndFamilyAtOnce) {
    environment = {{"LANG", "ko_KR.UTF-8"}};
    NewScene();
    MultiLanguageControl* control = MakeControl();
    Frame();
    Label* loading = MakeLabel("loading", FontLook::TitleUnderlay);
    // The frame that fills labels has already run, so registration itself has to set text, font
    // and preset.
    control->RegisterStaticLabel(StaticLabel::loadingBonusText, loading);
    // Korean has no text for this key, so the fallback names key and language, and the three dots
    // of this label are added after it.
    EXPECT_EQ(loading->text(), "loading[KO] No Text defined...");
    EXPECT_EQ(loading->font, FamilyOf(Languages::KO).fontAsset);
    EXPECT_EQ(loading->fontMaterial, FamilyOf(Languages::KO).titleUnderlayFontMaterial);
}

TEST_F(LocalisationTest, AMalformedFileIsReportedWithItsPositionAndTextsFallBack) {
    WriteTexts(
        "<?xml version=\"1.0\"?>\n<LangTexts><Texts>\n  <TextKey name=\"ok\"><EN>OK</EN>\n</Texts></LangTexts>\n");
    test::LogCapture log;
    environment = {{"LANG", "ru_RU.UTF-8"}};
    NewScene();
    MultiLanguageControl* control = MakeControl();
    Label* ok = MakeLabel("ok");
    control->RegisterStaticLabel(StaticLabel::newMapOkText, ok);
    Frame();
    EXPECT_EQ(ok->text(), "ok[RU] No Text defined");
    // Counted once the frame has tried the file, to serve as the number that later requests must
    // not raise.
    const long reports = log.Count({"LangTexts could not be read", textsPath.string(), "line 4, column 3"});
    EXPECT_GE(reports, 1) << ::testing::PrintToString(log.lines);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MultiLanguageControl::GetText("loading"), "loading[RU] No Text defined");
    EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(reports)) << "reported per language, not per text asked for";
    EXPECT_EQ(control->CurrentFont()->languageType, Languages::RU) << "the game goes on";
}

TEST_F(LocalisationTest, AMissingFileFallsBackToo) {
    MultiLanguageControl::SetLangTextsPath(directory / "absent.xml");
    test::LogCapture log;
    // No control or frame is needed: asking for a text is enough to try the file and log its name.
    EXPECT_EQ(MultiLanguageControl::GetText("ok"), "ok[EN] No Text defined");
    EXPECT_EQ(log.Count({"absent.xml"}), 1);
}

TEST_F(LocalisationTest, AFontListWithoutTheFamilyLeavesLabelsAsTheyAre) {
    test::LogCapture log;
    environment = {{"LANG", "ko_KR.UTF-8"}};
    NewScene();
    // The braces copy the English family before the assignment drops the old list, so the
    // reference from FamilyOf is not used after its element is gone.
    families = {FamilyOf(Languages::EN)};
    MultiLanguageControl* control = MakeControl();
    Label* label = MakeLabel("label");
    // Starts in a face that is neither Korean nor English, so a silent change to the only listed
    // family would show.
    label->font = FontAsset::Japanese();
    Frame();
    EXPECT_EQ(control->CurrentFont(), nullptr);
    EXPECT_EQ(label->font, FontAsset::Japanese());
    EXPECT_EQ(log.Count({"No font family for KO"}), 1);
}

TEST_F(LocalisationTest, ASecondControlRemovesItself) {
    MultiLanguageControl* first = MakeControl();
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    platform::Ref<platform::GameObject> second = scene->CreateGameObject("second");
    second->AddComponent<MultiLanguageControl>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(MultiLanguageControl::Instance.Get(), first);
}

}  // namespace
}  // namespace hopline
