#include "progression/YearTrophiesPanel.h"

#include "progression/TrophyUI.h"

void YearTrophiesPanel::Init(const TrophyRoom::Year& year) {
    if (engine::Text* label = yearLabel.Get()) label->text = std::to_string(year.year);
    for (const TrophyRoom::Trophy& month : year.trophies) {
        engine::GameObject* row = month.row < static_cast<int>(months.size()) ? months[month.row].Get() : nullptr;
        if (!row) continue;
        engine::GameObject& object = engine::GameObject::Instantiate(trophyTemplate, row, "Trophy_" + std::to_string(month.month));
        if (auto* trophy = object.GetComponent<TrophyUI>()) trophy->Init(year.year, month);
    }
}
