#pragma once

#include "engine/Component.h"

// Coins and hints for the asking; the balances reach the save file with the next save.
class DEVShop : public engine::Component {
public:
    void AddCoins();
    void AddHints();
};
