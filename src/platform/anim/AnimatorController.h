#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hopline::platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// One clip of a 1D blend: weighted by how close the blend parameter is to its threshold.
struct BlendChild {
    std::string clip;
    float threshold = 0;
};

// What a state plays: one clip, or a 1D blend of clips by a float or int parameter.
struct AnimatorMotion {
    std::string clip;
    std::string blendParameter;
    std::vector<BlendChild> blend;
    bool IsBlend() const { return !blend.empty(); }
};

struct AnimatorState {
    std::string name;
    AnimatorMotion motion;
    float length = 1;  // seconds of one cycle at speed 1
    bool loop = true;
    float speed = 1;
    std::string speedParameter;  // when set, the state's speed is multiplied by this float
};

struct AnimatorTransition {
    std::string from;  // a state name, or "Any State"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised time of the source state before which it may not fire
    float duration = 0.1f;          // cross-fade, seconds
    // Only for "Any State" transitions; suits triggers, as a bool that stays true would restart the state on
    // every step.
    bool canTransitionToSelf = false;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // share of the pose a layer above the first takes over the layers below
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view stateName) const;
};

// A state machine description: parameters, and per layer the states and the transitions between them.
// Read from a JSON controller file (data/animators/*.json); many animators share one controller:
//   { "name": ..., "parameters": [ { "name", "type": "bool|float|int|trigger", "default" } ],
//     "layers": [ { "name", "weight", "defaultState" (else the first state),
//       "states": [ { "name", "clip" | "blend": { "parameter", "children": [ { "clip", "threshold" } ] },
//                     "length" (s, 1), "loop" (true), "speed" (1), "speedParameter" } ],
//       "transitions": [ { "from" (a state or "Any State"), "to", "exitTime", "duration" (s, 0.1),
//                          "canTransitionToSelf", "conditions": [ { "parameter", "mode", "threshold" } ] } ] } ] }
// Condition modes: If and IfNot for bools (If for triggers), Greater and Less for numbers, Equals and
// NotEqual for ints; a transition needs a condition or an exit time.
class AnimatorController {
public:
    static constexpr std::string_view AnyState = "Any State";

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    const AnimatorParameter* FindParameter(std::string_view parameterName) const;

    // Parses a controller; on a malformed text the error names the controller, the element and the field.
    // A reference to an unknown state, parameter or clip is an error too, so a typo never plays silently.
    struct Parsed {
        std::shared_ptr<const AnimatorController> controller;
        std::string error;  // empty when `controller` is set
    };
    // The deepest nesting a controller text may have, the limit of every reader of outside data: a controller is
    // four levels deep, and a value nested thousands deep would exhaust the stack where it is copied or compared.
    static constexpr int kMaxJsonDepth = 64;
    // The largest controller file: the racer's takes 10 KB.
    static constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

    static Parsed Parse(std::string_view jsonText, std::string_view sourceName);
    // Only a regular file is read: a pipe or a device given as a controller would block the start for ever.
    static Parsed Load(const std::filesystem::path& path);
};

}  // namespace hopline::platform
