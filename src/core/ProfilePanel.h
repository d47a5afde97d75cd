#pragma once

#include <string>

// The profile panel's random name code, used by the save module for the first "Guest-" name.
class ProfilePanel {
public:
    // `length` characters drawn uniformly from "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" by a generator
    // of its own, so drawing a name never advances the generators that boards rely on.
    static std::string RandomString(int length);
};
