#pragma once
// A portal: a touch point under its own name (it adds nothing). Main thread.
#include "entities/statics/TouchEntity.h"

class PortalPoint : public TouchEntity {};
