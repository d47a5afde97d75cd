#pragma once

#include <string>

#include "core/DataError.h"

// The message of the DataError that a load throws, or "accepted" when it throws none.
template <class Load>
std::string DataErrorOf(Load load) {
    try {
        load();
    } catch (const DataError& e) {
        return e.what();
    }
    return "accepted";
}
