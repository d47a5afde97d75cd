/*
 * Polls the save module each frame until it reports a failure, then shows the banner with a reason
 * and the data folder. The same update hides it once its deadline passes.
 */
#include "ui/SaveWarningBanner.h"

#include <cerrno>

#include "core/DataStorage.h"
#include "engine/Application.h"
#include "engine/Time.h"

const char* SaveWarningBanner::ReasonKey(std::error_code failure) {
    // The cases below are errno values, which other categories number in their own way.
    if (failure.category() != std::generic_category()) return "SaveWarningOther";
    switch (failure.value()) {
        case ENOTDIR:
        case EEXIST:
        case EISDIR: return "SaveWarningNotAFolder";
        case EACCES:
        case EPERM: return "SaveWarningNoPermission";
        case EROFS: return "SaveWarningReadOnly";
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "SaveWarningFull";
        default: return "SaveWarningOther";
    }
}

void SaveWarningBanner::Update() {
    // The flag stays set after dismissal, so a later failure does not bring the banner back.
    if (!shown && DataStorage::Exists()) {
        if (const std::error_code& failure = DataStorage::Instance().SaveFailure()) Show(failure);
    }
    engine::GameObject* object = banner.Get();
    if (object && object->activeSelf() && engine::Time::realtimeSinceStartup() >= hideAt) Dismiss();
}

void SaveWarningBanner::Show(std::error_code failure) {
    shown = true;
    // Shown at 12 s with the default 10, it goes at the first update from 22 s on.
    hideAt = engine::Time::realtimeSinceStartup() + showSeconds;
    if (engine::LocalizedText* text = reason.Get()) {
        text->text.key = ReasonKey(failure);
        text->RefreshString();
    }
    if (engine::Text* text = folder.Get()) text->text = engine::Application::persistentDataPath();
    if (engine::GameObject* object = banner.Get()) object->SetActive(true);
}

void SaveWarningBanner::Dismiss() {
    if (engine::GameObject* object = banner.Get()) object->SetActive(false);
}
