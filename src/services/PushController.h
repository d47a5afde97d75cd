#pragma once

#include <memory>
#include <string>

#include "core/GameEnums.h"
#include "core/Module.h"
#include "engine/Object.h"
#include "platform/Permissions.h"
#include "platform/PushClient.h"

// Starts the push-notification client once per launch, and asks for the notification permission
// as one of the main menu's start-up steps.
class PushController : public TraventCore::ModuleInstance<PushController> {
public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    PushController(std::string pushAppID, std::unique_ptr<platform::IPushClient> client,
                   std::unique_ptr<platform::IPermissions> permissions);

    void Init() override;
    // Ends the start-up step of `step` once, whatever the answer. An answer that arrives after `step`
    // is gone is still stored, but the step's menu is gone too, so no next step is started.
    void AskPermission(engine::Handle<engine::Component> step);

    void PermissionCallbacks_PermissionGranted(const std::string& permissionName);
    void PermissionCallbacks_PermissionDenied(const std::string& permissionName);
    void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName);

    std::string pushAppID;

private:
    void Store(NotificationPermissionGranted answer);

    std::unique_ptr<platform::IPushClient> client;
    std::unique_ptr<platform::IPermissions> permissions;
};

// The main menu's start-up step that asks for the notification permission.
class PushPermission : public engine::Component {
public:
    void Init();
};
