/*
 * Turns a JSON layout into a tree of scene objects and a lookup of them by name. Build reads a
 * file and hands its text to BuildFromText, which parses it and starts BuildWidget at the root;
 * that places the widget, gives it its look, registers it and then calls itself for the children.
 * Fields are read through WidgetReader, so a missing or wrong one costs no more than its default.
 * A document that gives no root widget still yields a stretched empty object, so the caller gets a
 * root either way.
 */
#include "ui/UiLayout.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/render/Sprite.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RoundedBox.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/ButtonHints.h"
#include "ui/LocalisedText.h"
#include "ui/UiIcons.h"
#include "ui/UiStyle.h"

namespace hopline {
namespace {

using nlohmann::json;
using platform::GameObject;
using platform::RectTransform;

// Gives an empty name when the field is missing or not a string, or when the node is not an
// object, on which find returns end(). Nothing is reported here; BuildWidget leaves out a widget
// whose name comes back empty.
std::string NameOf(const json& node) {
    const auto found = node.find("name");
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Reading one widget: every field has a default, and a field of the wrong type is reported and ignored.
class WidgetReader {
public:
    // Keeps references to both arguments, so a reader must not outlive the parsed document or the
    // source name. The readers here are locals that last while one widget or hint is read.
    WidgetReader(const json& node, const std::string& source) : _node(node), _source(source) {}

    std::string Name() const { return NameOf(_node); }

    // A missing field gives nullopt quietly, a wrong type gives nullopt with a warning. The caller
    // cannot tell the two apart and supplies its own default, often with value_or.
    std::optional<std::string> Text(const char* field) const {
        const auto found = _node.find(field);
        if (found == _node.end()) return std::nullopt;
        if (found->is_string()) return found->get<std::string>();
        Bad(field, "a text");
        return std::nullopt;
    }
    float Number(const char* field, float fallback) const {
        const auto found = _node.find(field);
        if (found == _node.end()) return fallback;
        // Whole numbers count as well, so 24 and 24.5 are both taken, while "24" in quotes is
        // reported.
        if (found->is_number()) return found->get<float>();
        Bad(field, "a number");
        return fallback;
    }
    // Takes JSON booleans alone: 1 or "true" is reported and gives the fallback.
    bool Flag(const char* field, bool fallback) const {
        const auto found = _node.find(field);
        if (found == _node.end()) return fallback;
        if (found->is_boolean()) return found->get<bool>();
        Bad(field, "true or false");
        return fallback;
    }
    // Both numbers or neither: [10] or [10, "a"] gives the whole fallback, not 10 with a default
    // beside it.
    glm::vec2 Pair(const char* field, glm::vec2 fallback) const {
        const auto found = _node.find(field);
        if (found == _node.end()) return fallback;
        if (found->is_array() && found->size() == 2 && (*found)[0].is_number() && (*found)[1].is_number())
            return {(*found)[0].get<float>(), (*found)[1].get<float>()};
        Bad(field, "two numbers");
        return fallback;
    }
    // A field that is not a string has already been reported by Text, so the warning here is for a
    // string that ParseColour rejects.
    platform::Color Colour(const char* field, platform::Color fallback) const {
        const std::optional<std::string> text = Text(field);
        if (!text) return fallback;
        if (std::optional<platform::Color> colour = UiStyle::ParseColour(*text)) return *colour;
        Bad(field, "a colour such as #FFAA00 or #FFAA0080");
        return fallback;
    }
    // The pointer leads into the parsed document and is valid only as long as that lives. Null
    // means there is nothing to go through, whether the field is missing or wrong.
    const json* List(const char* field) const {
        const auto found = _node.find(field);
        if (found == _node.end()) return nullptr;
        if (found->is_array()) return &*found;
        Bad(field, "a list");
        return nullptr;
    }
    const json* Children() const { return List("children"); }

private:
    void Bad(const char* field, const char* expected) const {
        platform::Log::Warning("ui layout {}: widget \"{}\": \"{}\" should be {}; the default is used", _source,
                               NameOf(_node), field, expected);
    }

    const json& _node;
    const std::string& _source;
};

// A stretched widget fills its parent less an inset, and its anchors and size are not read;
// otherwise those count and the inset is not read. Pivot and position apply to both.
void PlaceRect(RectTransform* rect, const WidgetReader& w) {
    if (w.Flag("stretch", false)) {
        rect->Stretch();
        const glm::vec2 inset = w.Pair("inset", {0, 0});
        // The size delta is added to the stretched size and covers two opposite sides, hence the
        // minus and the doubling. An inset of [10, 20] gives (-20, -40): with a centred pivot, 10
        // stay free at the left and right, 20 at the top and bottom.
        rect->SetSizeDelta(-2.0f * inset);
    } else {
        rect->SetAnchors(w.Pair("anchorMin", {0.5f, 0.5f}), w.Pair("anchorMax", {0.5f, 0.5f}));
        rect->SetSizeDelta(w.Pair("size", {100, 100}));
    }
    rect->SetPivot(w.Pair("pivot", {0.5f, 0.5f}));
    rect->SetAnchoredPosition(w.Pair("position", {0, 0}));
}

// The colour passed in is the look's own default, for a node without a valid "color". The box is
// returned so that AddLook can set what differs between looks, such as a button's gloss.
platform::RoundedBox* AddBox(GameObject* object, const WidgetReader& w, platform::Color colour) {
    auto* box = object->AddComponent<platform::RoundedBox>();
    box->color = w.Colour("color", colour);
    box->cornerRadius = w.Number("radius", UiStyle::CornerRadius);
    box->shade = w.Flag("shade", true);
    return box;
}

// Also makes the text inside buttons and inputs, where w still reads the control's own node. That
// is why the text takes "textColor" and the body "color": one node holds both.
platform::Label* AddLabel(GameObject* object, const WidgetReader& w) {
    auto* label = object->AddComponent<platform::Label>();
    label->fontSize = w.Number("textSize", 64);
    label->fontSizeMin = w.Number("textSizeMin", 16);
    label->enableAutoSizing = true;
    label->enableWordWrapping = w.Flag("wrap", false);
    label->color = w.Colour("textColor", UiStyle::Text);
    label->alignment = UiStyle::ParseAlignment(w.Text("align").value_or("center"));
    label->fontMaterial = UiStyle::Look(w.Text("textLook").value_or("default"));
    // Presses have to reach what lies behind the text, or a button could not be pressed on its
    // caption.
    label->raycastTarget = false;
    if (std::optional<std::string> key = w.Text("text")) {
        // The key and the argument must be set before Apply, which works from them.
        auto* text = object->AddComponent<LocalisedText>();
        text->key = *key;
        text->argument = w.Text("argument").value_or("");
        text->Apply();
    }
    // Written after the text by key, so this is what the label holds at the end when a node has
    // both.
    if (std::optional<std::string> fixed = w.Text("fixedText")) label->SetText(*fixed);
    return label;
}

// A button or an input carries its text on a child inside its rounded body.
GameObject* TextChild(platform::Scene& scene, GameObject* object, const WidgetReader& w, const std::string& name) {
    RectTransform* rect = platform::Canvas::CreateElement(scene, name, object->transform());
    rect->Stretch();
    // With the default inset, a button of 300 by 100 leaves its text 252 by 76.
    rect->SetSizeDelta(-2.0f * w.Pair("textInset", {24, 12}));
    rect->SetAnchoredPosition(w.Pair("textOffset", {0, 0}));
    return rect->gameObject();
}

void AddIcon(GameObject* object, const WidgetReader& w, const std::string& source) {
    auto* image = object->AddComponent<platform::Image>();
    const std::string icon = w.Text("icon").value_or("");
    image->sprite = UiIcons::Get(icon);
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->color = w.Colour("color", platform::Color(1));
    // An unknown or missing icon leaves the image without a sprite, but the widget stays in the
    // tree and can be found by name.
    if (!image->sprite) platform::Log::Warning("ui layout {}: widget \"{}\": no icon \"{}\"", source, w.Name(), icon);
}

// A row or a column of children, packed from the left (or the top).
void AddRowLayout(GameObject* object, const WidgetReader& w, const std::string& source) {
    const std::string layout = w.Text("layout").value_or("");
    platform::LayoutGroup* group = nullptr;
    if (layout == "horizontal")
        group = object->AddComponent<platform::HorizontalLayoutGroup>();
    else if (layout == "vertical")
        group = object->AddComponent<platform::VerticalLayoutGroup>();
    else if (!layout.empty())
        platform::Log::Warning("ui layout {}: widget \"{}\": no layout \"{}\"", source, w.Name(), layout);
    // Without a layout, or with an unknown one, the children stay where their own rectangles put
    // them.
    if (!group) return;
    group->childAlignment = layout == "horizontal" ? platform::TextAlignment::Left : platform::TextAlignment::Top;
    group->spacing = w.Number("spacing", 0);
    // One number serves all four sides and loses its fraction: 12.7 becomes 12.
    const auto padding = static_cast<int>(w.Number("padding", 0));
    group->padding = {padding, padding, padding, padding};
}

// A part drawn inside a control: a toggle's knob, a slider's fill or handle.
platform::RoundedBox* ControlPart(platform::Scene& scene, GameObject* object, const std::string& name,
                                  platform::Color colour) {
    RectTransform* rect = platform::Canvas::CreateElement(scene, name, object->transform());
    // The part starts out filling its control; anchors or size are adjusted afterwards by whoever
    // asked for it.
    rect->Stretch();
    auto* box = rect->gameObject()->AddComponent<platform::RoundedBox>();
    box->color = colour;
    box->shade = false;
    // Presses belong to the control, so the part drawn over it must let them through.
    box->raycastTarget = false;
    return box;
}

// A switch: a rounded track with a knob at its right end that shows while it is on.
void AddToggle(platform::Scene& scene, GameObject* object, const WidgetReader& w) {
    AddBox(object, w, UiStyle::Field);
    auto* toggle = object->AddComponent<platform::Toggle>();
    platform::RoundedBox* knob = ControlPart(scene, object, w.Name() + "Knob", w.Colour("knobColor", UiStyle::Button));
    auto* rect = knob->GetComponent<RectTransform>();
    // The anchors span the right half of the track, and the size delta then takes 6 off each side.
    // A track of 120 by 60 gives a half of 60 by 60 and so a knob of 48 by 48.
    rect->SetAnchors({0.5f, 0}, {1, 1});
    rect->SetSizeDelta({-12, -12});
    toggle->graphic = knob;
}

// A value along a rounded track: the fill grows from the left to the handle.
void AddSlider(platform::Scene& scene, GameObject* object, const WidgetReader& w) {
    AddBox(object, w, UiStyle::Field);
    auto* slider = object->AddComponent<platform::Slider>();
    slider->minValue = w.Number("min", 0);
    slider->maxValue = w.Number("max", 1);
    slider->wholeNumbers = w.Flag("wholeNumbers", false);
    // Read once for both the fill and the handle, so that they match and a bad colour is reported
    // once.
    const platform::Color colour = w.Colour("knobColor", UiStyle::Button);
    slider->fillRect = ControlPart(scene, object, w.Name() + "Fill", colour)->GetComponent<RectTransform>();
    auto* handle = ControlPart(scene, object, w.Name() + "Handle", colour)->GetComponent<RectTransform>();
    // The handle's height is still stretched here, so 12 is added to that of the track: a track 40
    // high gives a handle 52 high.
    handle->SetSizeDelta({w.Number("handleSize", 56), 12});
    slider->handleRect = handle;
}

// Each hint is {"action": "select" | "back" | "pause" | "jump", "text": key}; one that is not is left out.
void AddHints(platform::Scene& scene, GameObject* object, const WidgetReader& w, const std::string& source) {
    std::vector<ButtonHints::Hint> hints;
    if (const json* list = w.List("hints"))
        for (const json& hint : *list) {
            // A hint is read like a widget, so its wrong fields are reported too. One that is not
            // an object has no fields to find and ends up without an action. The warning below
            // names the widget, since a hint needs no name.
            const WidgetReader h(hint, source);
            const std::optional<HintAction> action = ButtonHints::ActionNamed(h.Text("action").value_or(""));
            if (action)
                hints.push_back({*action, h.Text("text").value_or("")});
            else
                platform::Log::Warning("ui layout {}: widget \"{}\": a hint without a known action is left out", source,
                                       w.Name());
        }
    // Also called with an empty list, when the field is missing or no hint in it could be used.
    ButtonHints::AddTo(scene, object->GetComponent<RectTransform>(), hints, w.Colour("textColor", UiStyle::Text),
                       w.Number("textWidth", ButtonHints::TextWidth));
}

// Adds the components that "look" asks for. A widget without a look gets none and no warning,
// which makes it a plain container for its children.
void AddLook(platform::Scene& scene, GameObject* object, const WidgetReader& w, const std::string& source) {
    const std::string look = w.Text("look").value_or("");
    if (look == "panel") {
        AddBox(object, w, UiStyle::Panel)->raycastTarget = w.Flag("catchPresses", true);
    } else if (look == "button") {
        AddBox(object, w, UiStyle::Button)->gloss = true;
        object->AddComponent<platform::Button>();
        // The caption is made only when there is a text key; the button itself works without one.
        if (w.Text("text")) AddLabel(TextChild(scene, object, w, w.Name() + "Text"), w);
    } else if (look == "image" || look == "bar") {
        auto* image = object->AddComponent<platform::Image>();
        image->color = w.Colour("color", platform::Color(1));
        // An image stops presses unless told otherwise, while a bar lets them through by default.
        image->raycastTarget = w.Flag("catchPresses", look == "image");
        if (look == "bar") image->type = platform::Image::Type::Filled;
    } else if (look == "icon") {
        AddIcon(object, w, source);
    } else if (look == "label") {
        AddLabel(object, w);
    } else if (look == "toggle") {
        AddToggle(scene, object, w);
    } else if (look == "slider") {
        AddSlider(scene, object, w);
    } else if (look == "input") {
        AddBox(object, w, UiStyle::Field);
        auto* field = object->AddComponent<platform::InputField>();
        // Unlike a button, an input gets its label even without a text, since the field needs
        // somewhere to write.
        field->textComponent = AddLabel(TextChild(scene, object, w, w.Name() + "Text"), w);
        field->characterLimit = static_cast<int>(w.Number("characterLimit", 16));
    } else if (look == "hints") {
        AddHints(scene, object, w, source);
    } else if (!look.empty()) {
        platform::Log::Warning("ui layout {}: widget \"{}\": no look \"{}\"; it is drawn as nothing", source, w.Name(),
                               look);
    }
    // These two are independent of the look, so a container, or a widget whose look was not known,
    // can still have a group or a row layout.
    if (w.Flag("group", false)) object->AddComponent<platform::CanvasGroup>();
    AddRowLayout(object, w, source);
}

// Builds one widget and, depth first, those below it. A node that is not an object or has no name
// is dropped together with its children, as it returns before they are reached.
void BuildWidget(platform::Scene& scene, platform::Transform* parent, const json& node, const std::string& source,
                 UiWidgets& widgets) {
    if (!node.is_object()) {
        platform::Log::Warning("ui layout {}: a widget that is not an object is left out", source);
        return;
    }
    const WidgetReader w(node, source);
    const std::string name = w.Name();
    if (name.empty()) {
        platform::Log::Warning("ui layout {}: a widget without a name is left out", source);
        return;
    }
    RectTransform* rect = platform::Canvas::CreateElement(scene, name, parent);
    PlaceRect(rect, w);
    AddLook(scene, rect->gameObject(), w, source);
    // Checked before Add, or the widget would find itself. Both objects stay on the screen; the
    // name leads to the later one.
    if (widgets.Has(name))
        platform::Log::Warning("ui layout {}: two widgets named \"{}\"; the last one counts", source, name);
    widgets.Add(name, rect->gameObject());
    if (const json* children = w.Children())
        for (const json& child : *children) BuildWidget(scene, rect->transform(), child, source, widgets);
    // A widget that starts hidden is still built and registered with its children, so a screen can
    // find it and show it later.
    if (!w.Flag("active", true)) rect->gameObject()->SetActive(false);
}

}  // namespace

UiWidgets UiLayout::BuildFromText(platform::Scene& scene, platform::Transform* parent, const std::string& text,
                                  const std::string& source) {
    // Exceptions are turned off, so broken JSON comes back as a discarded value and is handled
    // below instead of being thrown.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        platform::Log::Error("ui layout {}: not a JSON object; the screen is left empty", source);
        RectTransform* empty = platform::Canvas::CreateElement(scene, source, parent);
        empty->Stretch();
        return UiWidgets(source, empty->gameObject());
    }
    // The root is not known until the tree is built, so it is set afterwards.
    UiWidgets widgets(source, nullptr);
    BuildWidget(scene, parent, document, source, widgets);
    const std::string rootName = NameOf(document);
    if (widgets.Has(rootName)) {
        widgets.SetRoot(widgets.Find(rootName));
    } else {
        RectTransform* empty = platform::Canvas::CreateElement(scene, source, parent);
        empty->Stretch();
        widgets.SetRoot(empty->gameObject());
    }
    return widgets;
}

UiWidgets UiLayout::Build(platform::Scene& scene, platform::Transform* parent, const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    if (in) text << in.rdbuf();
    const std::string source = file.filename().string();
    // Tests the file stream and not the text: an empty file opens without trouble, passes here and
    // is reported by BuildFromText as not being a JSON object. This message has the whole path,
    // the later ones just the file name.
    if (!in) {
        platform::Log::Error("ui layout {}: the file cannot be read; the screen is left empty", file.string());
        return BuildFromText(scene, parent, "", source);
    }
    return BuildFromText(scene, parent, text.str(), source);
}

}  // namespace hopline
