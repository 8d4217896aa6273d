#pragma once
#include "course/PlatformBase.h"
#include "platform/physics/Rigidbody.h"
