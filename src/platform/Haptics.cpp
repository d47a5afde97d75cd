/*
 * Plays each pattern as one or two timed rumble pulses and logs when there is no controller to
 * play them.
 */
#include "platform/Haptics.h"

#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "platform/MainThreadTimer.h"

namespace platform {

void DesktopHaptics::Initialize() { engine::Debug::Log("[Haptics] Patterns play as game-controller rumble"); }

void DesktopHaptics::Pop() { Pulse("pop", 50); }

void DesktopHaptics::Peek() { Pulse("peek", 100); }

void DesktopHaptics::Nope() {
    Pulse("nope", 50);
    // Counted from the start of the first pulse: 50 ms on, then 50 ms off.
    MainThreadTimer::After(0.1, life, [this] { Pulse("nope", 50); });
}

void DesktopHaptics::Pulse(const char* pattern, int milliseconds) {
    bool rumbled = engine::Device::Rumble(milliseconds);
    // An empty lastRumbled differs from false, so the first miss is logged too.
    if (!rumbled && rumbled != lastRumbled)
        engine::Debug::Log(engine::Format("[Haptics] {0}: {1} ms pulse (no game controller to rumble)", pattern, milliseconds));
    lastRumbled = rumbled;
}

}  // namespace platform
