#include "course/Trampoline.h"
#include "platform/scene/Log.h"
#include "movement/Controller.h"
