/*
 * Runs a controller's layers as state machines and turns them into a pose, joint transforms and
 * root movement. SetController resolves names to slots, clips and state pointers once, and Step
 * works from those tables: each layer advances its times, finishes its fade and tries transitions,
 * then the layers are blended and written to the joints. Parameters of every type live as floats
 * in one array that setters write and transitions read. Entering a state updates the layer before
 * behaviours are told, so their callbacks already see the new state. The tables point into the
 * controller, which the shared pointer keeps alive.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/ClipRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hopline::platform {

// What one layer plays: the current state, and during a cross-fade the state it fades to.
struct Animator::LayerState {
    const AnimatorState* current = nullptr;
    // Counted in cycles of the state's length and not wrapped: 2.25 is a quarter of the way
    // through the third cycle.
    float time = 0;
    const AnimatorState* next = nullptr;
    float nextTime = 0;
    // In seconds of animator time: scaled by the animator's speed, but not by the speed of either
    // state.
    float fadeDuration = 0;
    float fadeElapsed = 0;
    // Set by Play: the next step shows the played time exactly instead of advancing from it.
    bool holdTime = false;

    // The share of the state being faded to: 0.05 s into a 0.2 s fade gives 0.25. A zero duration
    // counts as fully faded, which also avoids the division.
    float FadeWeight() const {
        if (!next) return 0;
        return fadeDuration > 0 ? std::clamp(fadeElapsed / fadeDuration, 0.0f, 1.0f) : 1.0f;
    }
};

namespace {

// A clip of a state with its share of the state's pose.
struct WeightedClip {
    // May be null; sampling and root movement both check for it.
    const AnimationClip* clip = nullptr;
    float weight = 0;
};

// The one or two clips a 1D blend mixes at `value`: the two thresholds around it, nearer weighs more.
struct BlendParts {
    WeightedClip parts[2];
    int count = 1;
};

// Needs at least one child, thresholds in ascending order, and clips parallel to the children.
// With thresholds 0, 2 and 6, a value of 3 mixes the second clip at 0.75 with the third at 0.25.
// Values at or beyond either end use the end clip alone.
BlendParts BlendClips(const AnimatorMotion& motion, const std::vector<const AnimationClip*>& clips, float value) {
    const auto& children = motion.blend;
    if (value <= children.front().threshold) return {{{clips.front(), 1}}};
    if (value >= children.back().threshold) return {{{clips.back(), 1}}};
    for (std::size_t i = 1; i < children.size(); ++i) {
        if (value > children[i].threshold) continue;
        // The value lies above the previous threshold by now, so the span is positive even where
        // two children share a threshold.
        const float span = children[i].threshold - children[i - 1].threshold;
        const float w = (value - children[i - 1].threshold) / span;
        return {{{clips[i - 1], 1 - w}, {clips[i], w}}, 2};
    }
    return {{{clips.back(), 1}}};
}

// Maps a running time to a clip phase. A looping state wraps, so 2.25 becomes 0.25 and exactly 1
// becomes 0; a state that does not loop holds its last frame once past 1.
float Phase(const AnimatorState& state, float normalizedTime) {
    if (!state.loop) return std::clamp(normalizedTime, 0.0f, 1.0f);
    return normalizedTime - std::floor(normalizedTime);
}

bool ConditionHolds(AnimatorConditionMode mode, float threshold, float value) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return value != 0;
        case AnimatorConditionMode::IfNot:
            return value == 0;
        case AnimatorConditionMode::Greater:
            return value > threshold;
        case AnimatorConditionMode::Less:
            return value < threshold;
        case AnimatorConditionMode::Equals:
            // Integers are stored as floats, so both sides are rounded before they are compared.
            return std::lround(value) == std::lround(threshold);
        case AnimatorConditionMode::NotEqual:
            return std::lround(value) != std::lround(threshold);
    }
    return false;
}

// Walks the tree depth first and keeps the first child found for each joint name, so later
// duplicates are ignored. The starting node itself is not tested, and joints must already hold
// JointCount entries.
void FindJoints(Transform* node, std::vector<Transform*>& joints) {
    for (Transform* child : node->children()) {
        for (int j = 0; j < JointCount; ++j)
            if (!joints[j] && child->gameObject()->name() == JointName(static_cast<Joint>(j))) joints[j] = child;
        FindJoints(child, joints);
    }
}

}  // namespace

// The constructors and destructor are defined here because the vector of LayerState needs the
// complete type.
Animator::Animator() = default;
Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }
Animator::~Animator() = default;

// Rebuilds everything derived from the controller together, since slots, routes and played entries
// are indices and pointers into it. Behaviours and joints are kept. With a null controller the
// tables stay empty and Step returns at once.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    // A cached slot is an index into the old controller's parameters, so each key must look itself
    // up again.
    _keySlots.clear();
    if (_controller)
        for (const auto& p : _controller->parameters) _values.push_back(p.defaultValue);
    FindRoutes();
    FindPlayed();
    ResetLayers();
}

// Builds a table parallel to the controller's layers and their states, so PlayedOf can index it by
// a state's position.
void Animator::FindPlayed() {
    _played.clear();
    if (!_controller) return;
    auto parameter = [this](const std::string& name) {
        const AnimatorParameter* p = name.empty() ? nullptr : _controller->FindParameter(name);
        // The offset within the parameter list is also the index into _values, which is filled in
        // the same order.
        return p ? static_cast<int>(p - _controller->parameters.data()) : -1;
    };
    for (const AnimatorLayer& layer : _controller->layers) {
        std::vector<Played>& played = _played.emplace_back();
        for (const AnimatorState& state : layer.states) {
            Played& p = played.emplace_back();
            if (state.motion.IsBlend())
                for (const BlendChild& child : state.motion.blend) p.clips.push_back(ClipRegistry::Find(child.clip));
            else
                p.clips.push_back(ClipRegistry::Find(state.motion.clip));
            // A missing blend parameter (-1) reads as 0 through ValueAt, whereas a missing speed
            // parameter leaves the state's own speed unscaled.
            p.blendParameter = parameter(state.motion.blendParameter);
            p.speedParameter = parameter(state.speedParameter);
            // One child with root motion is enough to make a whole blend rooted; children without
            // it then contribute zero movement.
            p.rooted = std::any_of(p.clips.begin(), p.clips.end(),
                                   [](const AnimationClip* clip) { return clip && clip->HasRootMotion(); });
        }
    }
}

// The states the animator is given all come from its controller's layers.
const Animator::Played& Animator::PlayedOf(const AnimatorState& state) const {
    // Holds a single null clip so that clips.front() still exists when a plain state is not found
    // in the tables.
    static const Played none{{nullptr}};
    for (std::size_t l = 0; l < _played.size(); ++l) {
        // The state is identified by its address, so it has to be the controller's own object; a
        // copy would match no layer.
        const auto& states = _controller->layers[l].states;
        if (&state >= states.data() && &state < states.data() + states.size())
            return _played[l][static_cast<std::size_t>(&state - states.data())];
    }
    return none;
}

// Sorts each layer's transitions into lists by the state they leave, keeping the controller's
// order within a list because the first match wins.
void Animator::FindRoutes() {
    _routes.clear();
    _anyRoutes.clear();
    if (!_controller) return;
    const auto& parameters = _controller->parameters;
    for (const AnimatorLayer& layer : _controller->layers) {
        // One list per state, even if it stays empty, so TryTransitions can index by the state's
        // position.
        std::vector<std::vector<Route>>& routes = _routes.emplace_back(layer.states.size());
        std::vector<Route>& anyRoutes = _anyRoutes.emplace_back();
        for (const AnimatorTransition& t : layer.transitions) {
            const bool any = t.from == AnimatorController::AnyState;
            Route route{&t, any ? nullptr : layer.FindState(t.from), layer.FindState(t.to), {}};
            // A transition from a state the layer lacks can never fire.
            if (!any && !route.from) continue;
            for (const AnimatorCondition& c : t.conditions) {
                const AnimatorParameter* p = _controller->FindParameter(c.parameter);
                // A condition on an unknown parameter is kept with slot -1 and tested as value 0:
                // If then fails, while IfNot holds.
                route.checks.push_back({p ? static_cast<int>(p - parameters.data()) : -1, c.mode, c.threshold});
            }
            if (any)
                anyRoutes.push_back(std::move(route));
            else
                routes[static_cast<std::size_t>(route.from - layer.states.data())].push_back(std::move(route));
        }
    }
}

void Animator::ResetLayers() {
    _layers.clear();
    if (!_controller) return;
    // Fresh entries have a null current state, which StepLayer takes as the sign that the default
    // state is still to be entered.
    _layers.resize(_controller->layers.size());
    // Entering the default states waits for the first step, so behaviours added after this still hear it.
}

// ---- Parameters ----

float* Animator::ParameterSlot(std::string_view name, AnimatorParameterType type) {
    // The const overload does the search; the cast only removes the const that as_const added.
    return const_cast<float*>(std::as_const(*this).ParameterSlot(name, type));
}

// Returns a pointer into _values, good until the controller is replaced. An unknown name or a
// wrong type warns and gives null, on which setters do nothing and getters return zero or false.
const float* Animator::ParameterSlot(std::string_view name, AnimatorParameterType type) const {
    if (_controller) {
        const auto& parameters = _controller->parameters;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].name != name) continue;
            if (parameters[i].type == type) return &_values[i];
            WarnOnce(fmt::format("Animator parameter \"{}\" is not of the type it is used as", name));
            return nullptr;
        }
    }
    WarnOnce(fmt::format("Animator has no parameter \"{}\"", name));
    return nullptr;
}

float* Animator::KeySlot(const AnimatorKey& key, AnimatorParameterType type) {
    return const_cast<float*>(std::as_const(*this).KeySlot(key, type));
}

// Looks a key up by name once per type, then answers from a flat table. The index found is stored
// rather than a pointer, and misses are stored too, so an unknown key is searched for only once
// per controller.
const float* Animator::KeySlot(const AnimatorKey& key, AnimatorParameterType type) const {
    // Relies on Trigger being the last enumerator; otherwise the entries of neighbouring keys
    // would overlap.
    constexpr int kTypes = static_cast<int>(AnimatorParameterType::Trigger) + 1;
    const std::size_t at = static_cast<std::size_t>(key.id() * kTypes + static_cast<int>(type));
    // The const getter can grow this table as well, which is why the member is mutable.
    if (at >= _keySlots.size()) _keySlots.resize(at + 1, kUnseen);
    if (_keySlots[at] == kUnseen) {
        // The name's own lookup, which warns once where the controller lacks it.
        const float* slot = ParameterSlot(key.name(), type);
        _keySlots[at] = slot ? static_cast<int>(slot - _values.data()) : kNoSlot;
    }
    return _keySlots[at] == kNoSlot ? nullptr : &_values[_keySlots[at]];
}

// Repeats are recognised by the full message text. The list belongs to this animator and survives
// a change of controller, so the same message is not logged again afterwards.
void Animator::WarnOnce(std::string_view what) const {
    if (std::find(_warned.begin(), _warned.end(), what) != _warned.end()) return;
    _warned.emplace_back(what);
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    Log::Warning("{} (model '{}')", what, owner);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* slot = ParameterSlot(name, AnimatorParameterType::Bool)) *slot = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (float* slot = ParameterSlot(name, AnimatorParameterType::Float)) *slot = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly up to 16777216; larger values may be rounded.
    if (float* slot = ParameterSlot(name, AnimatorParameterType::Int)) *slot = static_cast<float>(value);
}
void Animator::SetTrigger(std::string_view name) {
    // Setting a trigger again before a transition uses it has no further effect: it is a flag, not
    // a count.
    if (float* slot = ParameterSlot(name, AnimatorParameterType::Trigger)) *slot = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* slot = ParameterSlot(name, AnimatorParameterType::Trigger)) *slot = 0;
}
bool Animator::GetBool(std::string_view name) const {
    const float* slot = ParameterSlot(name, AnimatorParameterType::Bool);
    return slot && *slot != 0;
}
float Animator::GetFloat(std::string_view name) const {
    const float* slot = ParameterSlot(name, AnimatorParameterType::Float);
    return slot ? *slot : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const float* slot = ParameterSlot(name, AnimatorParameterType::Int);
    return slot ? static_cast<int>(std::lround(*slot)) : 0;
}
void Animator::SetBool(const AnimatorKey& key, bool value) {
    if (float* slot = KeySlot(key, AnimatorParameterType::Bool)) *slot = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(const AnimatorKey& key, float value) {
    if (float* slot = KeySlot(key, AnimatorParameterType::Float)) *slot = value;
}
bool Animator::GetBool(const AnimatorKey& key) const {
    const float* slot = KeySlot(key, AnimatorParameterType::Bool);
    return slot && *slot != 0;
}
bool Animator::HasParameter(std::string_view name) const {
    // Asks by name only, whatever the type, and logs nothing, so it suits optional parameters.
    return _controller && _controller->FindParameter(name) != nullptr;
}

// ---- States ----

bool Animator::ValidLayer(int layer) const {
    // Without a controller there are no layers, so passing this check also means that _controller
    // can be dereferenced.
    if (layer >= 0 && layer < layerCount()) return true;
    WarnOnce(fmt::format("Animator has no layer {}", layer));
    return false;
}

const AnimatorState* Animator::FindState(int layer, std::string_view name) const {
    // Needs a layer that ValidLayer has accepted, as neither the controller nor the index is
    // checked here.
    const AnimatorState* state = _controller->layers[layer].FindState(name);
    if (!state) WarnOnce(fmt::format("Animator has no state \"{}\" on layer {}", name, layer));
    return state;
}

int Animator::layerCount() const { return static_cast<int>(_layers.size()); }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!ValidLayer(layer)) return;
    const AnimatorState* state = FindState(layer, stateName);
    if (!state) return;
    LayerState& l = _layers[layer];
    // Set for both paths below. The next step then advances nothing, so a state played at 0.5 is
    // sampled at 0.5 and yields no root movement.
    l.holdTime = true;
    if (l.current == state || l.next == state) {
        // The state plays on at the new time; whatever it was fading from or to is left now.
        const AnimatorState* left = l.current == state ? l.next : l.current;
        // Read before the layer is overwritten, so the exit callback receives the time that state
        // had reached.
        const float leftTime = l.current == state ? l.nextTime : l.time;
        l.current = state;
        l.time = normalizedTime;
        l.next = nullptr;
        // Only the other state is told. While A fades to B, playing B reports A's exit but no
        // second entry for B, which was announced when the fade began.
        if (left) NotifyExit(layer, left, leftTime);
        return;
    }
    Enter(layer, state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer) {
    if (!ValidLayer(layer)) return;
    const AnimatorState* state = FindState(layer, stateName);
    // A fade already heading for this state is left alone, so calling this every frame does not
    // keep restarting it.
    if (!state || _layers[layer].next == state) return;
    Enter(layer, state, 0, duration);
}

// The way into a state for Play, CrossFade, transitions and the default state. It takes over the
// layer at once, or starts a fade in which the old state stays current until CompleteFade.
void Animator::Enter(int layer, const AnimatorState* state, float normalizedTime, float fade) {
    LayerState& l = _layers[layer];
    const AnimatorState* oldCurrent = l.current;
    const float oldTime = l.time;
    // With nothing to fade from, the requested fade is ignored and the state starts at once.
    if (!oldCurrent || fade <= 0) {
        const AnimatorState* oldNext = l.next;
        const float oldNextTime = l.nextTime;
        l.current = state;
        l.time = normalizedTime;
        l.next = nullptr;
        // An interrupted fade has two states to leave. Both exits are reported before the entry,
        // from values saved above, since the layer already describes the new state.
        if (oldNext) NotifyExit(layer, oldNext, oldNextTime);
        if (oldCurrent) NotifyExit(layer, oldCurrent, oldTime);
        NotifyEnter(layer, state, normalizedTime);
        return;
    }
    // A new fade during a fade: the state being faded from is left, the one faded to becomes the source.
    const bool interrupting = l.next != nullptr;
    // If A is fading to B when C is entered, A is left, B carries on from the time it had reached
    // as the new source, and C starts at weight 0.
    if (interrupting) {
        l.current = l.next;
        l.time = l.nextTime;
    }
    l.next = state;
    l.nextTime = normalizedTime;
    l.fadeDuration = fade;
    l.fadeElapsed = 0;
    if (interrupting) NotifyExit(layer, oldCurrent, oldTime);
    NotifyEnter(layer, state, normalizedTime);
}

// Needs a running fade. Only the exit is reported, because the state faded to was announced when
// the fade started.
void Animator::CompleteFade(int layer) {
    LayerState& l = _layers[layer];
    const AnimatorState* left = l.current;
    const float leftTime = l.time;
    l.current = l.next;
    l.time = l.nextTime;
    l.next = nullptr;
    NotifyExit(layer, left, leftTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& l = _layers[layer];
    // Before the first step nothing has been entered, so the default state is reported at time 0.
    if (!l.current) return InfoOf(_controller->layers[layer].FindState(_controller->layers[layer].defaultState), 0);
    return InfoOf(l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !_layers[layer].next) return {};
    return InfoOf(_layers[layer].next, _layers[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[layer].next != nullptr;
}

AnimatorStateInfo Animator::InfoOf(const AnimatorState* state, float normalizedTime) const {
    if (!state) return {};
    return {state->name, normalizedTime, state->length, StateSpeed(*state), state->loop};
}

float Animator::StateSpeed(const AnimatorState& state) const {
    const int parameter = PlayedOf(state).speedParameter;
    // The parameter multiplies the state's speed: 1.5 with a parameter of 2 plays at 3, and a
    // parameter of 0 freezes the state.
    return parameter < 0 ? state.speed : state.speed * ValueAt(parameter);
}

// ---- Behaviours ----

void Animator::AttachBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour) {
    // The name is not checked against the controller; a behaviour whose name matches no state
    // simply stays silent.
    _behaviours.push_back({std::string(state), std::move(behaviour)});
}

// Collected first: a behaviour may add another one while it is told.
std::vector<StateMachineBehaviour*> Animator::BehavioursOf(const std::string& state) const {
    // The raw pointers survive an addition during the callbacks, because growing the vector moves
    // the owning pointers and not the behaviours.
    std::vector<StateMachineBehaviour*> found;
    for (auto& b : _behaviours)
        if (b.state == state) found.push_back(b.behaviour.get());
    return found;
}

void Animator::NotifyEnter(int layer, const AnimatorState* state, float normalizedTime) {
    const AnimatorStateInfo info = InfoOf(state, normalizedTime);
    for (auto* b : BehavioursOf(info.name)) b->OnStateEnter(*this, info, layer);
}

void Animator::NotifyExit(int layer, const AnimatorState* state, float normalizedTime) {
    const AnimatorStateInfo info = InfoOf(state, normalizedTime);
    for (auto* b : BehavioursOf(info.name)) b->OnStateExit(*this, info, layer);
}

// ---- Transitions ----

bool Animator::ConditionsHold(const Route& route) const {
    // Every check must hold. A route without conditions passes straight away, which leaves a
    // state's own transition gated by its exit time alone.
    for (const Check& check : route.checks)
        if (!ConditionHolds(check.mode, check.threshold, check.slot < 0 ? 0 : _values[check.slot])) return false;
    return true;
}

// Called only once the whole route holds, so a partly met route does not use up its triggers.
void Animator::ConsumeTriggers(const Route& route) {
    for (const Check& check : route.checks)
        if (check.slot >= 0 && _controller->parameters[check.slot].type == AnimatorParameterType::Trigger)
            _values[check.slot] = 0;
}

// "Any State" transitions come first and may cut into a cross-fade; a state's own transitions wait for the
// fade to end. The first transition whose conditions hold fires, in the order the controller lists them.
bool Animator::TryTransitions(int layer) {
    LayerState& l = _layers[layer];
    for (const Route& route : _anyRoutes[layer]) {
        // During a fade the target counts as the state the layer is in, not the one it is leaving.
        const bool toSelf = (l.next ? l.next : l.current) == route.to;
        // The second test applies even when a transition to self is allowed; otherwise a condition
        // that stays true would restart the running fade on every step.
        if ((toSelf && !route.transition->canTransitionToSelf) || (l.next && l.next == route.to)) continue;
        if (!ConditionsHold(route)) continue;
        // Cleared before Enter, so a trigger that a behaviour sets during its callback is kept for
        // a later transition.
        ConsumeTriggers(route);
        Enter(layer, route.to, 0, route.transition->duration);
        return true;
    }
    if (l.next || !l.current) return false;
    const AnimatorState* states = _controller->layers[layer].states.data();
    for (const Route& route : _routes[layer][static_cast<std::size_t>(l.current - states)]) {
        // Measured in cycles like the state's time: 0.9 opens at 90 percent of the first cycle. As
        // time is not wrapped, it stays open in later loops.
        if (route.transition->exitTime && l.time < *route.transition->exitTime) continue;
        if (!ConditionsHold(route)) continue;
        ConsumeTriggers(route);
        Enter(layer, route.to, 0, route.transition->duration);
        return true;
    }
    return false;
}

// ---- Stepping ----

void Animator::Step(float deltaTime) {
    if (!_controller) return;
    // A negative product stops the animator instead of running it backwards.
    const float dt = std::max(0.0f, deltaTime * speed);
    glm::vec3 rootLocal{0};
    for (int layer = 0; layer < layerCount(); ++layer) {
        const glm::vec3 root = StepLayer(layer, dt);
        // Upper layers advance and report too, but their root movement is dropped.
        if (layer == 0) rootLocal = root;
    }
    const LayerState& base = _layers.front();
    const bool rooted = HasRootMotion(base.current) || HasRootMotion(base.next);
    Transform* t = transform();
    // Scaled in model space first, then rotated. A local step of (0, 0, 1) on a model of scale 2
    // facing +x becomes 2 units along +x.
    _deltaPosition = t ? t->rotation() * (t->lossyScale() * rootLocal) : rootLocal;

    if (_posingOn) {
        // The base layer is the starting pose, so its own weight is not consulted; each higher
        // layer is blended over the result so far.
        _pose = SampleLayer(base);
        for (int layer = 1; layer < layerCount(); ++layer)
            _pose = Pose::Blend(_pose, SampleLayer(_layers[layer]), _controller->layers[layer].weight);
        WritePose();
    }

    if (!rooted) return;
    // The callback takes precedence: when it is set, applyRootMotion is not looked at.
    if (onAnimatorMove) {
        onAnimatorMove(*this);
    } else if (applyRootMotion) {
        ApplyBuiltinRootMotion();
    }
}

// Advances the times, ends a finished fade, then tries transitions, so a state entered by a
// transition is sampled at its start in this step and begins moving in the next. The limit of 8
// hops stops a ring of zero-length transitions from looping forever. Returns the root movement in
// model space.
glm::vec3 Animator::StepLayer(int layer, float dt) {
    LayerState& l = _layers[layer];
    if (!l.current) {
        const AnimatorLayer& data = _controller->layers[layer];
        Enter(layer, data.FindState(data.defaultState), 0, 0);
        l.holdTime = true;
    }
    glm::vec3 root{0};
    // A held step also leaves the fade where it is, not just the state times.
    if (l.holdTime) {
        l.holdTime = false;
    } else {
        const float from = l.time;
        // Turns seconds into cycles, so length must not be zero: 0.02 s at speed 1.5 in a 0.6 s
        // state adds 0.05.
        l.time += dt * StateSpeed(*l.current) / l.current->length;
        // Taken before the fade advances, so both states' movements use the same split and their
        // shares add up to 1.
        const float weight = l.FadeWeight();
        root = RootDelta(*l.current, from, l.time) * (1 - weight);
        if (l.next) {
            const float nextFrom = l.nextTime;
            l.nextTime += dt * StateSpeed(*l.next) / l.next->length;
            l.fadeElapsed += dt;
            root += RootDelta(*l.next, nextFrom, l.nextTime) * weight;
        }
    }
    // Done before the transitions are tried, so the state just reached can use its own transitions
    // in this same step.
    if (l.next && l.fadeElapsed >= l.fadeDuration) CompleteFade(layer);
    // A zero-length transition lands at once, and the state it lands in may hand on in the same step.
    for (int hops = 0; hops < 8 && TryTransitions(layer); ++hops)
        if (l.next) break;
    return root;
}

bool Animator::HasRootMotion(const AnimatorState* state) const { return state && PlayedOf(*state).rooted; }

// The root's movement between two normalised times; a looping clip carries on from where each cycle ended. The
// clips, and a blend's weights, are found once for the four places it may sample.
glm::vec3 Animator::RootDelta(const AnimatorState& state, float from, float to) const {
    const Played& played = PlayedOf(state);
    if (!played.rooted || to == from) return glm::vec3(0);
    const bool blended = state.motion.IsBlend();
    // The weights are fixed for both ends of the interval; otherwise a change in the blend
    // parameter would itself show up as movement.
    const BlendParts blend = blended ? BlendClips(state.motion, played.clips, ValueAt(played.blendParameter))
                                     : BlendParts{{{played.clips.front(), 1}}};
    auto rootAt = [&blend, blended](float phase) {
        auto rootOf = [phase](const AnimationClip* clip) {
            return clip && clip->HasRootMotion() ? clip->root(phase) : glm::vec3(0);
        };
        if (!blended) return rootOf(blend.parts[0].clip);
        glm::vec3 mixed{0};
        for (int i = 0; i < blend.count; ++i) mixed += rootOf(blend.parts[i].clip) * blend.parts[i].weight;
        return mixed;
    };
    // The phase is clamped here, so movement ends once the clip has reached its last frame.
    if (!state.loop) return rootAt(Phase(state, to)) - rootAt(Phase(state, from));
    // Counts the cycle ends crossed. From 0.9 to 1.1 that is 1, and for a clip moving 2 units
    // evenly the sum is 0.2 - 1.8 + 2 = 0.4.
    const float cycles = std::floor(to) - std::floor(from);
    return rootAt(Phase(state, to)) - rootAt(Phase(state, from)) + cycles * (rootAt(1) - rootAt(0));
}

Pose Animator::SampleState(const AnimatorState& state, float normalizedTime) const {
    const float phase = Phase(state, normalizedTime);
    const Played& played = PlayedOf(state);
    if (!state.motion.IsBlend()) {
        const AnimationClip* clip = played.clips.front();
        return clip ? clip->sample(phase) : Pose();
    }
    // Both clips are sampled at the same phase, so their cycles stay aligned even if the clips
    // differ in pace.
    const BlendParts blend = BlendClips(state.motion, played.clips, ValueAt(played.blendParameter));
    const WeightedClip* parts = blend.parts;
    Pose pose = parts[0].clip ? parts[0].clip->sample(phase) : Pose();
    // If the second clip is missing, the first one's pose is used unblended.
    if (blend.count > 1 && parts[1].clip) pose = Pose::Blend(pose, parts[1].clip->sample(phase), parts[1].weight);
    return pose;
}

Pose Animator::SampleLayer(const LayerState& layer) const {
    if (!layer.current) return Pose();
    const Pose from = SampleState(*layer.current, layer.time);
    if (!layer.next) return from;
    // Uses the weight after this step's advance, unlike the root movement, which uses the weight
    // from before it.
    return Pose::Blend(from, SampleState(*layer.next, layer.nextTime), layer.FadeWeight());
}

void Animator::ApplyBuiltinRootMotion() {
    // Adds the last step's whole delta, so calling it twice in one step moves the object twice.
    if (Transform* t = transform()) t->SetPosition(t->position() + _deltaPosition);
}

// ---- Joints ----

void Animator::Rebind() {
    // The old joints go back to their bind pose first; otherwise the values read below would be an
    // animated pose, and each rebind would build on it.
    for (std::size_t j = 0; j < _joints.size(); ++j) {
        if (!_joints[j]) continue;
        _joints[j]->SetLocalRotation(_bindRotations[j]);
        _joints[j]->SetLocalPosition(_bindPositions[j]);
    }
    // Identity rotations and zero offsets fill the entries of joints the model lacks, which
    // WritePose skips.
    _joints.assign(JointCount, nullptr);
    _bindRotations.assign(JointCount, glm::quat(1, 0, 0, 0));
    _bindPositions.assign(JointCount, glm::vec3(0));
    if (!gameObject()) return;
    FindJoints(transform(), _joints);
    for (int j = 0; j < JointCount; ++j) {
        if (!_joints[j]) continue;
        _bindRotations[j] = _joints[j]->localRotation();
        _bindPositions[j] = _joints[j]->localPosition();
    }
}

void Animator::WritePose() {
    for (int j = 0; j < static_cast<int>(_joints.size()); ++j) {
        Transform* joint = _joints[j];
        if (!joint) continue;
        // The pose is relative to the bind pose, so an identity rotation leaves the joint as it
        // was bound.
        joint->SetLocalRotation(_bindRotations[j] * _pose.rotations[j]);
        // Only the hips are moved; the other joints keep their positions, so limb lengths do not
        // change.
        if (j == static_cast<int>(Joint::Hips)) joint->SetLocalPosition(_bindPositions[j] + _pose.hipsOffset);
    }
}

// ---- Lifecycle ----

// Joints are looked up again on every activation, as a model is often finished under an inactive root.
void Animator::OnEnable() {
    // The joints are ready before the system can step this animator.
    Rebind();
    if (Scene* s = scene()) AnimatorSystem::Of(*s).Add(this);
}

void Animator::OnDisable() {
    if (Scene* s = scene()) {
        // Copes with a scene that has no such system. The joints keep their last pose, as only
        // Rebind restores them.
        if (auto* system = s->GetSystem<AnimatorSystem>()) system->Remove(this);
    }
}

}  // namespace hopline::platform
