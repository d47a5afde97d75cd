/*
 * Recolours the image whenever the bus delivers a medal colour, from Awake until OnDestroy.
 */
#include "progression/MedalColor.h"

#include <algorithm>

#include "core/EventBus.h"

void MedalColor::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void MedalColor::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void MedalColor::OnSetColor(engine::Color newColor) {
    engine::Image* tinted = image.Get();
    if (!tinted) return;
    tinted->color = newColor;
    // An alpha of 0.3 becomes 1.3 and is cut to 1.
    if (isIgnoringAlpha) tinted->color.a = std::min(newColor.a + 1, 1.0f);
}
