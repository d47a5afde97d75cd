#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A loading bar drawn as a rectangle that widens from minWidth to maxWidth, with its percentage
// in a label beside it.
class LoadScaleController : public engine::Component {
public:
    float minWidth = 0;
    float maxWidth = 0;
    engine::Handle<engine::RectTransform> scale;
    engine::Handle<engine::Text> countProc;

    // The bar at proc percent of its way; its height stays.
    void SetProcent(int proc);
    // The bar at zero.
    void Init();
};
