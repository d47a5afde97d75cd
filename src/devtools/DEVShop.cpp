/*
 * Grants 120 coins or 1 hint per call, without writing the save file.
 */
#include "devtools/DEVShop.h"

#include "devtools/DebugAddCurrency.h"

void DEVShop::AddCoins() { AddToBalance(Currency::Coins, 120, false); }

void DEVShop::AddHints() { AddToBalance(Currency::Hints, 1, false); }
