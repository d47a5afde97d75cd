#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The device's URL handler and vibration motor. Without a front end that provides them (headless, in
// tests) an opened address is only recorded and a vibration reaches no motor.
class Device {
public:
    // Opens the address with the system's handler; every address opened is recorded as well.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();

    // Runs the motors of every attached game controller for `milliseconds`; false when none ran.
    static bool Rumble(int milliseconds);

    struct Handlers {
        std::function<bool(const std::string& url)> openURL;
        std::function<bool(int milliseconds)> rumble;
    };
    static void SetHandlers(Handlers handlers);

    static void Reset();
};

}  // namespace engine
