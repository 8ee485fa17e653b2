#include "platform/engine/Log.h"

int main() {
    engine::Debug::Log("noxclient");
    return 0;
}
