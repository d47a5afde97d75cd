/*
 * Starts the push client at module start-up and, separately, turns the player's answer about the
 * notification permission into a saved value and a signal to the menu's start-up sequence.
 * PushPermission passes itself in as the step; AskPermission goes on at once when the permission
 * is already held, and otherwise requests it with callbacks that share one flag. The first
 * callback to fire saves its answer, if it has one to save, and then NextStep raises OnNext.
 */
#include "services/PushController.h"

#include "core/DataStorage.h"
#include "core/EventInterfaces.h"
#include "engine/Log.h"

namespace {
// The sequence waits for OnNext, so each way out of AskPermission has to come through here.
void NextStep(const engine::Handle<engine::Component>& step) {
    if (!step) {
        engine::Debug::Log("[Push] The permission was answered after its menu closed: no start-up step follows");
        return;
    }
    EventBusSystem::EventBus::RaiseEvent<IMainMenuInitSequenceHandler>([](IMainMenuInitSequenceHandler& h) { h.OnNext(); });
}
}  // namespace

PushController::PushController(std::string pushAppID, std::unique_ptr<platform::IPushClient> client,
                               std::unique_ptr<platform::IPermissions> permissions)
    : pushAppID(std::move(pushAppID)), client(std::move(client)), permissions(std::move(permissions)) {}

void PushController::Init() {
    client->Start(pushAppID);
    MarkAsInitialized();
}

void PushController::AskPermission(engine::Handle<engine::Component> step) {
    // Nothing is stored on this path; the saved answer stays as it was.
    if (permissions->HasUserAuthorizedPermission(kPermission)) {
        engine::Debug::Log(std::string("Permission \"") + kPermission + "\" granted.");
        NextStep(step);
        return;
    }
    // One answer ends the request; the facility's later ones are ignored.
    auto pending = std::make_shared<bool>(true);
    // The answer may come after the module is gone. A handle notices that, so the answer is then
    // not stored, yet the step still goes on.
    engine::Handle<PushController> self(this);
    // Builds one callback per outcome. The copies share the same flag: a denial followed by a
    // "don't ask again" stores AskLater and moves the menu on once.
    auto answer = [pending, self, step](void (PushController::*handler)(const std::string&)) {
        return [pending, self, step, handler](const std::string& permissionName) {
            if (!*pending) return;
            *pending = false;
            // The answer is stored before the next step starts, so that step already reads the new
            // value.
            if (PushController* module = self.Get(); module && handler) (module->*handler)(permissionName);
            NextStep(step);
        };
    };
    auto callbacks = std::make_shared<platform::PermissionCallbacks>();
    callbacks->PermissionDenied = answer(&PushController::PermissionCallbacks_PermissionDenied);
    callbacks->PermissionGranted = answer(&PushController::PermissionCallbacks_PermissionGranted);
    callbacks->PermissionDeniedAndDontAskAgain = answer(&PushController::PermissionCallbacks_PermissionDeniedAndDontAskAgain);
    // A dismissal is no answer: without a handler nothing is stored, and only the step ends.
    callbacks->PermissionRequestDismissed = answer(nullptr);
    permissions->RequestUserPermission(kPermission, std::move(callbacks));
}

void PushController::PermissionCallbacks_PermissionGranted(const std::string& permissionName) {
    engine::Debug::Log(permissionName + " PermissionCallbacks_PermissionGranted");
    Store(NotificationPermissionGranted::Granted);
}

void PushController::PermissionCallbacks_PermissionDenied(const std::string& permissionName) {
    engine::Debug::Log(permissionName + " PermissionCallbacks_PermissionDenied");
    Store(NotificationPermissionGranted::AskLater);
}

void PushController::PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName) {
    engine::Debug::Log(permissionName + " PermissionDeniedAndDontAskAgain");
    Store(NotificationPermissionGranted::DontAsk);
}

void PushController::Store(NotificationPermissionGranted answer) {
    DataStorage& storage = DataStorage::Instance();
    storage.PlayerData.notificationPermission = answer;
    storage.SaveData();
}

void PushPermission::Init() { PushController::Instance().AskPermission(engine::Handle<engine::Component>(this)); }
