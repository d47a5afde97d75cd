/*
 * Passes URL and vibration requests to handlers set by a front end and records each URL, with all
 * state in one function-local static.
 */
#include "engine/Device.h"

#include "engine/Format.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct State {
    Device::Handlers handlers;
    std::vector<std::string> opened;
};
State& Current() {
    static State state;
    return state;
}
}  // namespace

void Device::OpenURL(const std::string& url) {
    State& state = Current();
    // Recorded before the handler runs, so an address that could not be opened is listed too.
    state.opened.push_back(url);
    if (state.handlers.openURL && !state.handlers.openURL(url)) Debug::LogWarning(Format("Could not open {0}", url));
}

const std::vector<std::string>& Device::openedURLs() { return Current().opened; }

bool Device::Rumble(int milliseconds) {
    const State& state = Current();
    return state.handlers.rumble && state.handlers.rumble(milliseconds);
}

void Device::SetHandlers(Handlers handlers) { Current().handlers = std::move(handlers); }

// Clears only the record; the handlers stay installed.
void Device::Reset() { Current().opened.clear(); }

}  // namespace engine
