#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorKey.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/Pose.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

struct AnimationClip;
class Transform;

// Plays a controller's state machine on a model: parameters, named states on layers, cross-fades, triggers,
// state behaviours and root motion. Every frame, after Update and before LateUpdate, each enabled animator
// checks its transitions, advances its states and poses the joint transforms under its object (named by
// JointName). Runs the same with and without a renderer.
//
// Transitions: "Any State" transitions are tried first, in the controller's order, and may cut into a
// cross-fade; a state's own transitions wait until the fade into it is over. A state is entered when a fade
// to it starts and left when the fade away from it ends (at once for Play and zero-length transitions), so
// every entered state is left exactly once. Layers above the first blend their pose over the ones below by
// their weight; root motion comes from the first layer.
class Animator : public Component {
public:
    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    // Parameters. Setting or reading a name the controller lacks logs a warning once and does nothing.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // A trigger stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    // The same, by a key whose slot this animator finds once for its controller.
    void SetBool(const AnimatorKey& key, bool value);
    void SetFloat(const AnimatorKey& key, float value);
    bool GetBool(const AnimatorKey& key) const;

    // Starts `state` on `layer` at once at `normalizedTime`, cutting any cross-fade. Playing the state that
    // already runs only moves its time. The pose of this frame is taken at exactly that time.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Cross-fades to `state` over `duration` seconds from its start.
    void CrossFade(std::string_view state, float duration, int layer = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a cross-fade goes to; a blank info (empty name) when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const;

    // Playback speed of every layer.
    float speed = 1;
    // When set, a clip's root motion moves this object; otherwise the delta is only offered (deltaPosition).
    bool applyRootMotion = false;
    // If set, called after every step of a state with root motion instead of moving the object; the owner may
    // call ApplyBuiltinRootMotion() or use deltaPosition() as it sees fit.
    std::function<void(Animator&)> onAnimatorMove;
    // World-space root movement of the last step.
    const glm::vec3& deltaPosition() const { return _deltaPosition; }
    void ApplyBuiltinRootMotion();

    // Behaviours are told when a layer enters or leaves the named state (on any layer). The animator owns them.
    template <class B, class... A>
    B* AddStateBehaviour(std::string_view state, A&&... args) {
        auto owned = std::make_unique<B>(std::forward<A>(args)...);
        B* raw = owned.get();
        AttachBehaviour(state, std::move(owned));
        return raw;
    }
    template <class B>
    B* GetBehaviour() const {
        for (auto& b : _behaviours)
            if (auto* found = dynamic_cast<B*>(b.behaviour.get())) return found;
        return nullptr;
    }

    // Advances by `deltaTime` seconds: transitions, state times, root motion and the pose. The frame loop
    // calls it; tests may call it by hand.
    void Step(float deltaTime);
    // Whether animators pose their joints. A race nothing draws turns it off: states, their times, behaviours and
    // root motion go on exactly as before, since nothing in a race reads a joint.
    static void SetPosingOn(bool on) { _posingOn = on; }
    // The pose of the last step (also the one written to the joints).
    const Pose& pose() const { return _pose; }
    // Puts the joints back in their bind pose and looks them up again; done on every OnEnable, and needed
    // by hand only when joints are added under an animator that is already enabled.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerState;
    struct Behaviour {
        std::string state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };
    // A condition as a step tests it: its parameter's slot, -1 where the controller has no such parameter.
    struct Check {
        int slot;
        AnimatorConditionMode mode;
        float threshold;
    };
    // A transition with its states and parameters looked up once, when the controller is set, since every
    // step of every layer tries its transitions.
    struct Route {
        const AnimatorTransition* transition;
        const AnimatorState* from;  // null for "Any State"
        const AnimatorState* to;
        std::vector<Check> checks;  // one for each condition, in order
    };

    // What a state plays, its clips and parameters looked up once when the controller is set, since every step
    // of every animator samples its states.
    struct Played {
        std::vector<const AnimationClip*> clips;  // the one clip, or the blend's children in order
        int blendParameter = -1;
        int speedParameter = -1;
        bool rooted = false;  // some clip of the state moves the root
    };

    void AttachBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour);
    void ResetLayers();
    void FindRoutes();
    void FindPlayed();
    const Played& PlayedOf(const AnimatorState& state) const;
    float ValueAt(int parameter) const { return parameter >= 0 ? _values[parameter] : 0; }
    glm::vec3 StepLayer(int layer, float deltaTime);
    void CompleteFade(int layer);
    bool TryTransitions(int layer);
    bool ConditionsHold(const Route& route) const;
    void ConsumeTriggers(const Route& route);
    void Enter(int layer, const AnimatorState* state, float normalizedTime, float fade);
    std::vector<StateMachineBehaviour*> BehavioursOf(const std::string& state) const;
    void NotifyEnter(int layer, const AnimatorState* state, float normalizedTime);
    void NotifyExit(int layer, const AnimatorState* state, float normalizedTime);
    Pose SampleState(const AnimatorState& state, float normalizedTime) const;
    Pose SampleLayer(const LayerState& layer) const;
    glm::vec3 RootDelta(const AnimatorState& state, float from, float to) const;
    bool HasRootMotion(const AnimatorState* state) const;
    float StateSpeed(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(const AnimatorState* state, float normalizedTime) const;
    const AnimatorState* FindState(int layer, std::string_view name) const;
    bool ValidLayer(int layer) const;
    void WritePose();
    float* ParameterSlot(std::string_view name, AnimatorParameterType type);
    const float* ParameterSlot(std::string_view name, AnimatorParameterType type) const;
    float* KeySlot(const AnimatorKey& key, AnimatorParameterType type);
    const float* KeySlot(const AnimatorKey& key, AnimatorParameterType type) const;
    void WarnOnce(std::string_view what) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;  // by the controller's parameter order
    // By key and type: the index in _values, kNoSlot where the controller has no such parameter, kUnseen before
    // the key's first use with this controller.
    mutable std::vector<int> _keySlots;
    static constexpr int kNoSlot = -1;
    static constexpr int kUnseen = -2;
    std::vector<LayerState> _layers;
    // By layer, then by the state they leave (in the order of the layer's states), each in the controller's order.
    std::vector<std::vector<std::vector<Route>>> _routes;
    std::vector<std::vector<Route>> _anyRoutes;  // from "Any State", by layer, in the controller's order
    std::vector<std::vector<Played>> _played;    // by layer, in the order of the layer's states
    std::vector<Behaviour> _behaviours;
    std::vector<Transform*> _joints;  // by Joint; null where the model has no such child
    std::vector<glm::quat> _bindRotations;
    std::vector<glm::vec3> _bindPositions;
    Pose _pose;
    glm::vec3 _deltaPosition{0};
    mutable std::vector<std::string> _warned;
    static inline bool _posingOn = true;
};

}  // namespace hopline::platform
