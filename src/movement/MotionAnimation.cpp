/*
 * Leaving the animator state calls ExitRootMotion on the animator's own object, or does nothing
 * when no RootMotionManager is there.
 */
#include "movement/MotionAnimation.h"

#include "movement/RootMotionManager.h"
#include "platform/anim/Animator.h"

namespace hopline {

void MotionAnimation::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& /*state*/,
                                  int /*layer*/) {
    if (auto* manager = animator.GetComponent<RootMotionManager>()) manager->ExitRootMotion();
}

}  // namespace hopline
