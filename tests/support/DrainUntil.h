#pragma once

#include <chrono>
#include <thread>

// Drains a platform client, as the frame loop would, until `done` holds or ten seconds have passed.
template <class Drainable, class Done>
void DrainUntil(Drainable& drainable, Done done) {
    using namespace std::chrono_literals;
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        drainable.Drain();
        std::this_thread::sleep_for(2ms);
    }
}
