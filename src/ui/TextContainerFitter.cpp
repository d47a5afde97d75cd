#include "ui/TextContainerFitter.h"

#include "engine/GameObject.h"

namespace Dorsk {

engine::Text* TextContainerFitter::TextLabel() {
    if (!m_TextLabel.Get()) {
        m_TextLabel = gameObject().GetComponentInChildren<engine::Text>();
        if (engine::Text* text = m_TextLabel.Get()) m_TextRectTransform = &engine::RectTransform::Of(text->gameObject());
    }
    return m_TextLabel.Get();
}

void TextContainerFitter::SetHeight() {
    engine::Text* text = TextLabel();
    if (!text) return;
    if (!m_RectTransform.Get()) m_RectTransform = &engine::RectTransform::Of(gameObject());
    m_PreferredHeight = text->preferredHeight();
    // The canvas lays itself out every frame, so the new size is in place by the next drawing.
    m_RectTransform->SetSizeDelta({m_RectTransform->sizeDelta().x, m_PreferredHeight});
}

void TextContainerFitter::Update() {
    engine::Text* text = TextLabel();
    if (text && text->preferredHeight() != m_PreferredHeight) SetHeight();
}

}  // namespace Dorsk
