#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/Module.h"
#include "platform/Haptics.h"

// Plays the three named feedback patterns on the haptics facility, unless the player turned haptics off.
class HapticController : public TraventCore::ModuleInstance<HapticController> {
public:
    enum class Strength { Pop = 0, Peek = 1, Nope = 2 };

    explicit HapticController(std::unique_ptr<platform::IHaptics> haptics) : haptics(std::move(haptics)) {}

    void Init() override;
    void Vibrate(Strength strength);

private:
    std::unique_ptr<platform::IHaptics> haptics;
    std::map<Strength, std::function<void()>> strengthList;
};
