#pragma once

#include <memory>
#include <optional>

namespace platform {

// The phone's haptics facility and its three patterns: a 50 ms pulse, a 100 ms pulse, and 50 ms on,
// 50 ms off, 50 ms on.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void Initialize() = 0;
    virtual void Pop() = 0;
    virtual void Peek() = 0;
    virtual void Nope() = 0;
};

// The patterns as rumble of the attached game controllers; without one they are only logged.
class DesktopHaptics final : public IHaptics {
public:
    void Initialize() override;
    void Pop() override;
    void Peek() override;
    void Nope() override;

private:
    // A missing controller is logged at the first pulse, and again only after one has rumbled.
    void Pulse(const char* pattern, int milliseconds);

    std::optional<bool> lastRumbled;
    // The second pulse of a pattern is dropped with the stand-in.
    std::shared_ptr<int> life = std::make_shared<int>();
};

}  // namespace platform
