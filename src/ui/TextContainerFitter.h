#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Dorsk {

// Keeps its rectangle as high as the text inside it would like to be, so a container under a
// multi-line text grows and shrinks with it.
class TextContainerFitter : public engine::Component {
public:
    // The text measured; the first one on the object or under it when none is set.
    engine::Handle<engine::Text> m_TextLabel;
    engine::Handle<engine::RectTransform> m_RectTransform;
    engine::Handle<engine::RectTransform> m_TextRectTransform;
    float m_PreferredHeight = 0;

    virtual void SetHeight();

protected:
    void OnEnable() override { SetHeight(); }
    void Start() override { SetHeight(); }
    void Update() override;

private:
    engine::Text* TextLabel();
};

}  // namespace Dorsk
