/*
 * Fills a canvas with text for checking fonts by eye, in one of two layouts. When no language is
 * taken from the options, BuildLooks shows a sample of each font family in every look; otherwise
 * BuildMenuLabels lists menu texts beside their keys and leaves the wording to
 * MultiLanguageControl. Both start from the column that Backdrop returns and stack rows of fixed
 * height in it, and both make their labels through MakeLabel.
 */
#include "app/TextScene.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "localisation/GameFonts.h"
#include "localisation/MultiLanguageControl.h"
#include "platform/render/FontAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace hopline {
namespace {

using platform::Color32;
using platform::FontLook;
using platform::Label;
using platform::LayoutElement;
using platform::RectTransform;
using platform::Scene;
using platform::TextAlignment;
using platform::VerticalLayoutGroup;

const LanguageFont& FamilyOf(const std::vector<LanguageFont>& families, Languages language) {
    for (const LanguageFont& family : families)
        if (family.languageType == language) return family;
    // A language without its own family gets the first one, so the list must not be empty.
    return families.front();
}

RectTransform* Child(Scene& scene, const std::string& name, RectTransform* parent) {
    return platform::Canvas::CreateElement(scene, name, parent->transform());
}

// A column that sizes its rows to their preferred heights and stretches them across.
template <class Group>
Group* Stack(RectTransform* rect, platform::RectOffset padding, float spacing) {
    auto* group = rect->gameObject()->AddComponent<Group>();
    group->padding = padding;
    group->spacing = spacing;
    // The group decides its children's sizes from here on, so a child in a stack is given its
    // height through SetHeight, not through its rect.
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = true;
    return group;
}

void SetHeight(RectTransform* rect, float height, float flexibleWidth = -1) {
    auto* element = rect->gameObject()->AddComponent<LayoutElement>();
    element->preferredHeight = height;
    // Only the sample cells pass a flexible width, 1 each, to take up the spare width of their
    // row.
    element->flexibleWidth = flexibleWidth;
}

Label* MakeLabel(RectTransform* rect, const std::string& text, const LanguageFont& family, FontLook look, float size,
                 TextAlignment alignment = TextAlignment::Center) {
    auto* label = rect->gameObject()->AddComponent<Label>();
    label->SetText(text);
    label->font = family.fontAsset;
    // The material comes from the same family as the font, because a look's preset belongs to one
    // font.
    label->fontMaterial = family.Preset(look);
    label->fontSize = size;
    label->fontSizeMin = 18;
    label->enableAutoSizing = true;
    // With wrapping off, a text too wide for its box can only shrink, and 18 is as small as it
    // gets. The menu texts turn wrapping back on afterwards.
    label->enableWordWrapping = false;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

RectTransform* Backdrop(Scene& scene) {
    platform::Canvas* canvas = platform::Canvas::Create(scene, "Text Canvas");
    RectTransform* root = canvas->GetComponent<RectTransform>();
    RectTransform* backdrop = Child(scene, "Backdrop", root);
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<platform::Image>()->color = Color32(104, 88, 158);
    RectTransform* column = Child(scene, "Column", backdrop);
    column->Stretch();
    // Callers get the column and not the coloured backdrop, so the padding and spacing they add
    // leave the backdrop covering the whole canvas.
    return column;
}

struct Sample {
    // Picks the font of the sample text only; the caption is drawn in the Latin family whatever
    // the sample's script.
    Languages family;
    const char* caption;
    const char* text;
};

constexpr Sample Samples[] = {
    {Languages::EN, "<color=#FFD54A>Noto Sans</color>  Latin: EN TR PT DE FR ES IT", "Final lap"},
    {Languages::RU, "<color=#FFD54A>Noto Sans</color>  Cyrillic: RU", "Финальный круг"},
    {Languages::ZH, "<color=#FFD54A>Noto Sans CJK SC</color>  Chinese: ZH", "最后一圈"},
    {Languages::KO, "<color=#FFD54A>Noto Sans CJK KR</color>  Korean: KO", "마지막 바퀴"},
    {Languages::JA, "<color=#FFD54A>Noto Sans CJK JP</color>  Japanese: JA", "ファイナルラップ"},
};

// Every family's sample in the seven looks, two to a row, and once more with a colour tag.
void BuildLooks(Scene& scene, const std::vector<LanguageFont>& families) {
    RectTransform* column = Backdrop(scene);
    Stack<VerticalLayoutGroup>(column, {36, 36, 40, 40}, 18);
    const LanguageFont& latin = FamilyOf(families, Languages::EN);
    for (const Sample& sample : Samples) {
        const LanguageFont& family = FamilyOf(families, sample.family);
        RectTransform* block = Child(scene, std::string(LanguageCode(sample.family)), column);
        // The block is given no height, so it has to come from its own rows: with eight texts, 40
        // for the heading, 4 × 66 for the rows and 4 gaps of 6 make 328.
        Stack<VerticalLayoutGroup>(block, {}, 6);
        RectTransform* heading = Child(scene, "Heading", block);
        SetHeight(heading, 40);
        MakeLabel(heading, sample.caption, latin, FontLook::Default, 30, TextAlignment::Left);

        // One plain copy per look, so a text's index is also the index of its look; the tagged
        // copy added next has the index just past the last look. Seven looks give eight texts, in
        // four rows.
        std::vector<std::string> texts(PresetMatchOrder.size(), sample.text);
        texts.push_back(std::string("<color=#FFD54A>") + sample.text + "</color>");
        for (std::size_t i = 0; i < texts.size(); i += 2) {
            RectTransform* row = Child(scene, "Row", block);
            SetHeight(row, 66);
            Stack<platform::HorizontalLayoutGroup>(row, {}, 12);
            // The second bound matters when the number of texts is odd: the last row then holds a
            // single cell.
            for (std::size_t k = i; k < i + 2 && k < texts.size(); ++k) {
                RectTransform* cell = Child(scene, "Cell", row);
                SetHeight(cell, 66, 1);
                // The tagged copy has no entry in PresetMatchOrder, so it takes the default look
                // instead of reading past the end.
                const FontLook look = k < PresetMatchOrder.size() ? PresetMatchOrder[k] : FontLook::Default;
                MakeLabel(cell, texts[k], family, look, 44);
            }
        }
    }
}

// The main menu's fixed labels, each in the look it has on the menu; the bonus titles over their twins.
struct MenuLabel {
    StaticLabel slot;
    FontLook look;
    // Set for the two bonus titles alone; it names a slot of its own, so the twin is registered
    // and filled separately from the text above it.
    std::optional<StaticLabel> underlay;
};

// Rows appear in this order. The heading, sixteen rows and their gaps take 64 + 16 × 92 + 16 × 10
// = 1696 units of height, and each further entry adds 102.
const MenuLabel MenuLabels[] = {
    {StaticLabel::tapToStartText, FontLook::Title, {}},
    {StaticLabel::newMapUnlockedText, FontLook::TitleUnderlayBlue, {}},
    {StaticLabel::newMapOkText, FontLook::BlackOutline, {}},
    {StaticLabel::rateUsTitle, FontLook::Title, {}},
    {StaticLabel::dontRateButtonText, FontLook::Default, {}},
    {StaticLabel::rateButtonText, FontLook::BlackOutline, {}},
    {StaticLabel::mainMenuBonusText, FontLook::Title, StaticLabel::mainMenuBonusTextUnderlay},
    {StaticLabel::mainMenuBonusLevelText, FontLook::Title, StaticLabel::mainMenuBonusLevelTextUnderlay},
    {StaticLabel::passSeasonText, FontLook::TransparentOutline, {}},
    {StaticLabel::nextMapText, FontLook::Default, {}},
    {StaticLabel::passLevelText, FontLook::Default, {}},
    {StaticLabel::congrulationsText, FontLook::TitleUnderlayBlack, {}},
    {StaticLabel::unlockedText, FontLook::TransparentOutline, {}},
    {StaticLabel::playText, FontLook::Title, {}},
    {StaticLabel::getCoinTitle, FontLook::TitleUnderlay, {}},
    {StaticLabel::getCoin2ButtonText, FontLook::BlackOutline, {}},
};

// The key of a slot, shown beside its text so a missing or wrong translation is easy to trace.
std::string_view KeyOf(StaticLabel slot) { return StaticLabelTexts[static_cast<std::size_t>(slot)].key; }

// The static labels of the main menu, filled and re-fonted by the localisation service as the game does it.
void BuildMenuLabels(Scene& scene, std::vector<LanguageFont> families, Languages language) {
    RectTransform* column = Backdrop(scene);
    Stack<VerticalLayoutGroup>(column, {40, 40, 48, 48}, 10);
    // The first family is taken as the Latin one here, without a lookup by language.
    const LanguageFont& latin = families.front();
    RectTransform* heading = Child(scene, "Heading", column);
    SetHeight(heading, 64);
    MakeLabel(heading, "Main menu: <color=#FFD54A>" + std::string(LanguageCode(language)) + "</color>", latin,
              FontLook::Title, 48, TextAlignment::Left);

    auto* control = scene.CreateGameObject("Localisation")->AddComponent<MultiLanguageControl>();
    // Moving the vector hands over its storage, so latin still refers to a live element, now
    // inside allFonts. Anything that makes allFonts reallocate before the loop ends would leave
    // that reference dangling.
    control->allFonts = std::move(families);
    for (const MenuLabel& entry : MenuLabels) {
        RectTransform* row = Child(scene, "Row", column);
        SetHeight(row, 92);
        RectTransform* key = Child(scene, "Key", row);
        // A row has no layout group, so its children are placed by anchors: the key takes the left
        // 30% and the text starts at 32%. A zero size delta makes each rect exactly as large as
        // its anchors span.
        key->SetAnchors({0, 0}, {0.3f, 1});
        key->SetSizeDelta({0, 0});
        MakeLabel(key, std::string(KeyOf(entry.slot)), latin, FontLook::Default, 28, TextAlignment::Left)->color =
            Color32(210, 226, 255);
        // Text and twin share this placement, so they differ in position by the offset alone and
        // stay aligned at any row width.
        auto place = [&](const char* name, glm::vec2 offset) {
            RectTransform* text = Child(scene, name, row);
            text->SetAnchors({0.32f, 0}, {1, 1});
            text->SetSizeDelta({0, 0});
            text->SetAnchoredPosition(offset);
            return text;
        };
        if (entry.underlay) {
            // The twin is drawn first, dark and a little lower, as the menu draws its bonus titles.
            Label* twin = MakeLabel(place("Underlay", {4, -6}), "", latin, FontLook::Title, 50, TextAlignment::Left);
            twin->color = Color32(92, 38, 8);
            // The twin is registered too, or it would stay empty while the text above it is
            // filled.
            control->RegisterStaticLabel(*entry.underlay, twin);
        }
        Label* text = MakeLabel(place("Text", {0, 0}), "", latin, entry.look, 50, TextAlignment::Left);
        // Long sentences take two lines before they shrink, as on the menu.
        text->enableWordWrapping = true;
        // The label was made with an empty text and the Latin font; registering it under its slot
        // is what lets the localisation service supply the wording and the font of the chosen
        // language.
        control->RegisterStaticLabel(entry.slot, text);
    }
}

}  // namespace

void BuildTextScene(platform::Scene& scene, const Options& options) {
    std::vector<LanguageFont> families = GameFontFamilies();
    // Set before the language is chosen, so that texts read from then on come from the game's data
    // folder.
    MultiLanguageControl::SetLangTextsPath(GameDataFolder() / "LangTexts.xml");
    if (!MultiLanguageControl::SetLanguageFromCommandLine(options.language)) {
        BuildLooks(scene, families);
        return;
    }
    // Both dereferences rest on the true result above: without a language the function has already
    // returned. The families are not used again here, so they are moved.
    BuildMenuLabels(scene, std::move(families), *ParseLanguageCode(*options.language));
}

}  // namespace hopline
