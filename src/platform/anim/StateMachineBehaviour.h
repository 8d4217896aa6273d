#pragma once

namespace hopline::platform {

class Animator;
struct AnimatorStateInfo;

// Code attached to one state of an animator: told when the layer enters and leaves that state.
// A state is left when a cross-fade away from it completes, or at once when Play starts another state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace hopline::platform
