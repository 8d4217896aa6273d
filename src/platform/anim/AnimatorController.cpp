/*
 * Turns the JSON text of a controller into a checked AnimatorController, or into an error text
 * that says where reading stopped. Load vets the path and reads the bytes, Parse builds the JSON
 * tree, and Parser walks it from the root down to the conditions. Parameters are read before
 * layers, and a layer's states before its transitions, because the later parts look up names in
 * the earlier ones. The first problem throws a ParseError, which Parse turns into a result without
 * a controller, so a half-built one never gets out. Clips must be registered beforehand, as their
 * names are checked too.
 */
#include "platform/anim/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/anim/ClipRegistry.h"

namespace hopline::platform {
namespace {

using nlohmann::json;

// Thrown inside the parser only, caught in Parse, so that every error carries where it was found.
struct ParseError {
    std::string text;
};

// Being [[noreturn]], it lets ParameterType and ConditionMode end on a call to it without
// returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ParseError{where + ": " + what}; }

// The result refers into the JSON tree, so it is valid only while the root held by Parse lives. A
// field whose value is null counts as found and is left to the caller's type check.
const json& Field(const json& object, const char* name, const std::string& where) {
    if (!object.is_object()) Fail(where, "is not an object");
    auto it = object.find(name);
    if (it == object.end()) Fail(where, fmt::format("field \"{}\" is missing", name));
    return *it;
}

std::string Text(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!value.is_string()) Fail(where, fmt::format("field \"{}\" is not a text", name));
    return value.get<std::string>();
}

// contains is false for anything but an object, so an element of the wrong kind gives an empty
// text here and is refused at the next required field.
std::string OptionalText(const json& object, const char* name, const std::string& where) {
    if (!object.contains(name)) return {};
    return Text(object, name, where);
}

float Number(const json& object, const char* name, const std::string& where, float fallback) {
    if (!object.contains(name)) return fallback;
    const json& value = object.at(name);
    // Lets the default of a bool parameter be written as true, which is stored as 1.
    if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
    if (!value.is_number()) Fail(where, fmt::format("field \"{}\" is not a number", name));
    return value.get<float>();
}

bool Flag(const json& object, const char* name, const std::string& where, bool fallback) {
    if (!object.contains(name)) return fallback;
    const json& value = object.at(name);
    if (!value.is_boolean()) Fail(where, fmt::format("field \"{}\" is not true or false", name));
    return value.get<bool>();
}

const json& List(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!value.is_array()) Fail(where, fmt::format("field \"{}\" is not a list", name));
    return value;
}

AnimatorParameterType ParameterType(const std::string& text, const std::string& where) {
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "int") return AnimatorParameterType::Int;
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "trigger") return AnimatorParameterType::Trigger;
    Fail(where, fmt::format("unknown parameter type \"{}\"", text));
}

AnimatorConditionMode ConditionMode(const std::string& text, const std::string& where) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
    Fail(where, fmt::format("unknown condition mode \"{}\"", text));
}

// If takes a bool or a trigger, IfNot a bool only, Greater and Less a float or an int, Equals and
// NotEqual an int only. For IfNot on a trigger, `flag` is true but both halves of the bracket are
// false, so it is refused.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return flag && (mode == AnimatorConditionMode::If || type == AnimatorParameterType::Bool);
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return !flag;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

class Parser {
public:
    explicit Parser(std::string source) : _source(std::move(source)) {}

    AnimatorController Controller(const json& root) {
        AnimatorController c;
        c.name = OptionalText(root, "name", _source);
        const json& parameters = List(root, "parameters", _source);
        // Parameter sees `c` with only the entries before this one, which is what its check for
        // duplicates relies on.
        for (std::size_t i = 0; i < parameters.size(); ++i) c.parameters.push_back(Parameter(parameters[i], i, c));
        const json& layers = List(root, "layers", _source);
        if (layers.empty()) Fail(_source, "has no layers");
        for (std::size_t i = 0; i < layers.size(); ++i) c.layers.push_back(Layer(layers[i], i, c));
        return c;
    }

private:
    AnimatorParameter Parameter(const json& j, std::size_t index, const AnimatorController& c) {
        const std::string where = fmt::format("{}: parameters[{}]", _source, index);
        AnimatorParameter p;
        p.name = Text(j, "name", where);
        if (c.FindParameter(p.name)) Fail(where, fmt::format("parameter \"{}\" is declared twice", p.name));
        p.type = ParameterType(Text(j, "type", where), where);
        p.defaultValue = Number(j, "default", where, 0);
        // A trigger starts unset whatever the file gives as its default.
        if (p.type == AnimatorParameterType::Trigger) p.defaultValue = 0;
        return p;
    }

    AnimatorLayer Layer(const json& j, std::size_t index, const AnimatorController& c) {
        const std::string where = fmt::format("{}: layers[{}]", _source, index);
        AnimatorLayer layer;
        layer.name = OptionalText(j, "name", where);
        // A weight outside the range is pulled in, not refused: 1.5 becomes 1 and -0.2 becomes 0.
        layer.weight = std::clamp(Number(j, "weight", where, 1), 0.0f, 1.0f);
        const json& states = List(j, "states", where);
        for (std::size_t i = 0; i < states.size(); ++i) {
            AnimatorState state = State(states[i], fmt::format("{}.states[{}]", where, i), c);
            // FindState returns the first match, so a second state of the same name could never be
            // reached by a transition.
            if (layer.FindState(state.name)) Fail(where, fmt::format("state \"{}\" is declared twice", state.name));
            layer.states.push_back(std::move(state));
        }
        // Must come before the default state is chosen, as that may read states[0].
        if (layer.states.empty()) Fail(where, "has no states");
        layer.defaultState = j.contains("defaultState") ? Text(j, "defaultState", where) : layer.states[0].name;
        if (!layer.FindState(layer.defaultState))
            Fail(where, fmt::format("default state \"{}\" does not exist", layer.defaultState));
        // Read once all states are in the layer, so a transition may name a state listed anywhere
        // in it.
        if (j.contains("transitions")) {
            const json& transitions = List(j, "transitions", where);
            for (std::size_t i = 0; i < transitions.size(); ++i)
                layer.transitions.push_back(
                    Transition(transitions[i], fmt::format("{}.transitions[{}]", where, i), layer, c));
        }
        return layer;
    }

    AnimatorState State(const json& j, const std::string& at, const AnimatorController& c) {
        AnimatorState s;
        s.name = Text(j, "name", at);
        // From here on errors carry the name as well as the position, as in `run.json:
        // layers[0].states[2] ("Run")`.
        const std::string where = fmt::format("{} (\"{}\")", at, s.name);
        s.length = Number(j, "length", where, 1);
        // Tested after the conversion to float, so a positive number too small for one, such as
        // 1e-60, has become 0 and is refused as well.
        if (!(s.length > 0)) Fail(where, "length must be above 0");
        s.loop = Flag(j, "loop", where, true);
        s.speed = Number(j, "speed", where, 1);
        s.speedParameter = OptionalText(j, "speedParameter", where);
        if (!s.speedParameter.empty()) RequireParameter(c, s.speedParameter, where, true);
        // A blend takes precedence: when it is present, a "clip" field beside it is not read.
        if (j.contains("blend")) {
            const json& blend = Field(j, "blend", where);
            s.motion.blendParameter = Text(blend, "parameter", where + ".blend");
            RequireParameter(c, s.motion.blendParameter, where + ".blend", false);
            const json& children = List(blend, "children", where + ".blend");
            for (std::size_t i = 0; i < children.size(); ++i) {
                const std::string childWhere = fmt::format("{}.blend.children[{}]", where, i);
                BlendChild child{Clip(Text(children[i], "clip", childWhere), childWhere),
                                 Number(children[i], "threshold", childWhere, 0)};
                // Thresholds must rise strictly, so 0, 0.5, 0.5 fails at children[2]. A missing
                // threshold counts as 0, so of two children without one the second is refused.
                if (!s.motion.blend.empty() && child.threshold <= s.motion.blend.back().threshold)
                    Fail(childWhere, "thresholds must rise");
                s.motion.blend.push_back(child);
            }
            // IsBlend tests for children, so an empty blend would pass for a single clip with no
            // name.
            if (s.motion.blend.empty()) Fail(where, "blend has no children");
        } else {
            s.motion.clip = Clip(Text(j, "clip", where), where);
        }
        return s;
    }

    AnimatorTransition Transition(const json& j, const std::string& where, const AnimatorLayer& layer,
                                  const AnimatorController& c) {
        AnimatorTransition t;
        t.from = Text(j, "from", where);
        t.to = Text(j, "to", where);
        // AnyState is accepted only as a source without a lookup; the target must be a state of
        // this same layer.
        if (t.from != AnimatorController::AnyState && !layer.FindState(t.from))
            Fail(where, fmt::format("state \"{}\" does not exist", t.from));
        if (!layer.FindState(t.to)) Fail(where, fmt::format("state \"{}\" does not exist", t.to));
        // exitTime stays unset when the field is absent, which differs from an exit time of 0. The
        // fallback of 1 is never used, as the field is known to exist.
        if (j.contains("exitTime")) t.exitTime = Number(j, "exitTime", where, 1);
        t.duration = std::max(0.0f, Number(j, "duration", where, 0.1f));
        t.canTransitionToSelf = Flag(j, "canTransitionToSelf", where, false);
        if (j.contains("conditions")) {
            const json& conditions = List(j, "conditions", where);
            for (std::size_t i = 0; i < conditions.size(); ++i)
                t.conditions.push_back(Condition(conditions[i], fmt::format("{}.conditions[{}]", where, i), c));
        }
        // Tests whether an exit time was given, not its value: a transition with exitTime 0 and no
        // conditions is accepted.
        if (t.conditions.empty() && !t.exitTime) Fail(where, "has neither conditions nor an exit time");
        return t;
    }

    AnimatorCondition Condition(const json& j, const std::string& where, const AnimatorController& c) {
        AnimatorCondition condition;
        condition.parameter = Text(j, "parameter", where);
        const AnimatorParameter* p = c.FindParameter(condition.parameter);
        if (!p) Fail(where, fmt::format("parameter \"{}\" does not exist", condition.parameter));
        // Without a mode the condition is an If, so one on a float or int parameter must name its
        // mode or ModeFits refuses it.
        condition.mode = ConditionMode(j.contains("mode") ? Text(j, "mode", where) : "If", where);
        if (!ModeFits(condition.mode, p->type))
            Fail(where, fmt::format("mode does not suit parameter \"{}\"", condition.parameter));
        condition.threshold = Number(j, "threshold", where, 0);
        return condition;
    }

    // Only checks that the clip is registered and hands the name back; the controller stores
    // names, not pointers to clips.
    std::string Clip(const std::string& name, const std::string& where) {
        if (!ClipRegistry::Find(name)) Fail(where, fmt::format("unknown clip \"{}\"", name));
        return name;
    }

    // With floatOnly an int parameter is refused, as for a state's speed; without it both float
    // and int pass, as for a blend. Bools and triggers fail either way.
    void RequireParameter(const AnimatorController& c, const std::string& name, const std::string& where,
                          bool floatOnly) {
        const AnimatorParameter* p = c.FindParameter(name);
        if (!p) Fail(where, fmt::format("parameter \"{}\" does not exist", name));
        const bool numeric = p->type == AnimatorParameterType::Float || p->type == AnimatorParameterType::Int;
        if (floatOnly ? p->type != AnimatorParameterType::Float : !numeric)
            Fail(where, fmt::format("parameter \"{}\" has the wrong type", name));
    }

    std::string _source;
};

}  // namespace

// A linear search by exact, case-sensitive name. The pointer refers into `states`, so adding or
// removing states may invalidate it.
const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// Returns a pointer into `parameters`, or null for an unknown name. While parsing it is used only
// after all parameters are read, or to find duplicates among those read so far.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

AnimatorController::Parsed AnimatorController::Parse(std::string_view jsonText, std::string_view sourceName) {
    const std::string source(sourceName);
    // Refused as the parser opens the level past the limit, so no deeper value is ever built.
    const json::parser_callback_t depthCheck = [&source](int depth, json::parse_event_t event, json&) {
        // The outermost value opens at depth 0, so with a limit of 64 the levels at depths 0 to 63
        // pass and the 65th is refused. Closing events, keys and plain values need no check.
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) Fail(source, fmt::format("nested deeper than {} levels", kMaxJsonDepth));
        // Returning false would make the JSON library drop the value instead of keeping it.
        return true;
    };
    try {
        json root = json::parse(jsonText, depthCheck);
        auto controller = std::make_shared<AnimatorController>(Parser(source).Controller(root));
        return {std::move(controller), {}};
    } catch (const ParseError& e) {
        return {nullptr, e.text};
    } catch (const std::exception& e) {
        // Takes the JSON library's syntax errors, whose text lacks the source name. ParseError
        // does not derive from std::exception, so it needs its own handler above.
        return {nullptr, fmt::format("{}: {}", source, e.what())};
    }
}

AnimatorController::Parsed AnimatorController::Load(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code reports failure without throwing, as no try block surrounds
    // this. It follows symbolic links, so a link to a regular file is accepted.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return {nullptr, fmt::format("{}: cannot be read", path.string())};
    if (!std::filesystem::is_regular_file(status))
        return {nullptr, fmt::format("{}: cannot be read: not a regular file", path.string())};
    // file_size sets `error`, so it has to run before `error` is tested. A file of exactly
    // kMaxFileBytes still passes.
    if (std::filesystem::file_size(path, error) > kMaxFileBytes || error)
        return {nullptr, fmt::format("{}: cannot be read: larger than {} bytes", path.string(), kMaxFileBytes)};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, fmt::format("{}: cannot be read", path.string())};
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then reports as a syntax error.
    text << in.rdbuf();
    // Errors in the content name only the file, as in `run.json: has no layers`, while the errors
    // above give the whole path.
    return Parse(text.str(), path.filename().string());
}

}  // namespace hopline::platform
