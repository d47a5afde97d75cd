/*
 * Answers a press with the first case that applies: developer panel, missing address, or the page
 * itself.
 */
#include "devtools/PrivacyPolicy.h"

#include "core/DataStorage.h"
#include "engine/Device.h"
#include "engine/Log.h"

void PrivacyPolicy::Open() {
    const PlayerData& record = DataStorage::Instance().PlayerData;
    if (access.Opens(record.playerName, record.region)) {
        // A match returns even when the handle is empty, so the page stays closed.
        if (DevelopmentMode* mode = developmentMode.Get()) mode->Init();
        return;
    }
    if (URL.empty()) {
        engine::Debug::LogWarning("[Privacy Policy] No privacy-policy address is set: nothing to open");
        return;
    }
    engine::Device::OpenURL(URL);
}
