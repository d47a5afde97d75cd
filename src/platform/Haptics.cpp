#include "platform/Haptics.h"

#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "platform/MainThreadTimer.h"

namespace platform {

namespace {
void Pulse(const char* pattern, int milliseconds) {
    if (!engine::Device::Rumble(milliseconds))
        engine::Debug::Log(engine::Format("[Haptics] {0}: {1} ms pulse (no game controller to rumble)", pattern, milliseconds));
}
}  // namespace

void DesktopHaptics::Initialize() { engine::Debug::Log("[Haptics] Patterns play as game-controller rumble"); }

void DesktopHaptics::Pop() { Pulse("pop", 50); }

void DesktopHaptics::Peek() { Pulse("peek", 100); }

void DesktopHaptics::Nope() {
    Pulse("nope", 50);
    MainThreadTimer::After(0.1, life, [] { Pulse("nope", 50); });
}

}  // namespace platform
