#include "course/Trampoline.h"

#include "movement/Controller.h"
#include "platform/scene/Log.h"
