/*
 * Fills one trophy's picture, label and opacity from an already computed month.
 */
#include "progression/TrophyUI.h"

#include "core/LanguageController.h"

void TrophyUI::Init(int year, const TrophyRoom::Trophy& month) {
    if (engine::Image* image = trophy.Get()) image->sprite = month.picture;
    // The day only completes the date; the 1st exists in every month.
    if (engine::Text* label = monthLabel.Get()) label->text = LanguageController::Instance().GetLocalizedMonth(engine::DateTime(year, month.month, 1));
    if (engine::CanvasGroup* group = trophyCanvasGroup.Get()) group->alpha = month.isEarned ? trophyEarned : trophyNotEarned;
}
