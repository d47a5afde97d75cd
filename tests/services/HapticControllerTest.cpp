/*
 * Runs the haptics module over a scripted device. The fixture hands the device over but keeps a
 * raw pointer to it, so a test can read which effects were played and in what order. The data
 * storage starts first, because its isHaptic flag decides whether a call plays or logs anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "services/HapticController.h"
#include "support/FakeServicesPlatform.h"
#include "support/ModuleTest.h"

namespace {

class HapticControllerTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        storage = &StartDataStorage();
        auto fake = std::make_unique<FakeHaptics>();
        // Taken before the move below, which leaves fake null.
        haptics = fake.get();
        module = &AddModule<HapticController>("HapticController", std::move(fake));
        StartModules({module});
    }
    DataStorage* storage = nullptr;
    FakeHaptics* haptics = nullptr;
    HapticController* module = nullptr;
};

TEST_F(HapticControllerTest, EachStrengthPlaysItsPatternAndIsLogged) {
    using Strength = HapticController::Strength;
    module->Vibrate(Strength::Pop);
    module->Vibrate(Strength::Peek);
    module->Vibrate(Strength::Nope);
    EXPECT_EQ(haptics->played, (std::vector<std::string>{"initialize", "pop", "peek", "nope"}));
    EXPECT_TRUE(Logged("Vibration Pop"));
    EXPECT_TRUE(Logged("Vibration Peek"));
    EXPECT_TRUE(Logged("Vibration Nope"));
}

TEST_F(HapticControllerTest, WithHapticsOffNothingHappensAtAll) {
    storage->PlayerData.isHaptic = false;
    // Counted after start-up, so that lines logged by starting modules do not matter.
    size_t lines = logs.size();
    module->Vibrate(HapticController::Strength::Nope);
    // The one entry stems from start-up, before the flag was cleared.
    EXPECT_EQ(haptics->played, std::vector<std::string>{"initialize"});
    EXPECT_EQ(logs.size(), lines);
}

}  // namespace
