/*
 * Maps each strength to a call on the haptics facility; Init fills the map, so a Vibrate before it
 * plays nothing.
 */
#include "services/HapticController.h"

#include "core/DataStorage.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace {
// Indexed by the value of Strength, so the order must match: Peek is 1 and gives "Peek". A new
// strength needs a name here too.
const char* const kStrengthNames[] = {"Pop", "Peek", "Nope"};
}  // namespace

void HapticController::Init() {
    haptics->Initialize();
    platform::IHaptics* facility = haptics.get();
    strengthList = {{Strength::Pop, [facility] { facility->Pop(); }},
                    {Strength::Peek, [facility] { facility->Peek(); }},
                    {Strength::Nope, [facility] { facility->Nope(); }}};
    MarkAsInitialized();
}

void HapticController::Vibrate(Strength strength) {
    if (!DataStorage::Instance().PlayerData.isHaptic) return;
    engine::Debug::Log(engine::Format("Vibration {0}", kStrengthNames[static_cast<int>(strength)]));
    if (auto found = strengthList.find(strength); found != strengthList.end()) found->second();
}
