/*
 * Fills one row from plain values; it can run again on the same row, since each call sets the
 * visibility of both medal and rank, and unset handles are skipped.
 */
#include "progression/LeaderboardPlayerPanel.h"

#include "engine/GameObject.h"

void LeaderboardPlayerPanel::Init(const std::string& _name, int _score, int _place, const std::string& _region) {
    if (engine::Text* label = playerName.Get()) label->text = _name;
    if (engine::Text* label = score.Get()) label->text = std::to_string(_score);
    // With three sprites, places 0 to 2 get a medal and place 3 shows "4".
    bool medal = _place >= 0 && _place < static_cast<int>(placeSprites.size());
    if (engine::Image* image = placeImage.Get()) {
        image->gameObject().SetActive(medal);
        if (medal) image->sprite = placeSprites[static_cast<size_t>(_place)];
    }
    if (engine::Text* label = place.Get()) {
        label->gameObject().SetActive(!medal);
        label->text = std::to_string(_place + 1);
    }
    if (engine::Image* image = this->region.Get()) image->sprite = _region;
}
