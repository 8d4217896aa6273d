/*
 * Caches the curve, which must be on the object before waking.
 */
#include "course/CoinPath.h"

#include "platform/scene/GameObject.h"
#include "platform/spline/SplineComputer.h"

namespace hopline {

void CoinPath::Awake() { computer = GetComponent<platform::SplineComputer>(); }

}  // namespace hopline
