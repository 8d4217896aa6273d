#pragma once
#include "platform/anim/StateMachineBehaviour.h"

namespace hopline {

// On the animator state that plays a scripted climb: hands the racer back to its body when the state is left.
class MotionAnimation : public platform::StateMachineBehaviour {
public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layer) override;
};

}  // namespace hopline
