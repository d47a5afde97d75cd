#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The answers to one permission request, each with the permission's name; unset ones are skipped.
struct PermissionCallbacks {
    std::function<void(const std::string&)> PermissionGranted;
    std::function<void(const std::string&)> PermissionDenied;
    std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
    std::function<void(const std::string&)> PermissionRequestDismissed;
};

// The phone's runtime permissions. Answers arrive on the main thread, one per request.
class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    virtual void RequestUserPermission(const std::string& permission, std::shared_ptr<PermissionCallbacks> callbacks) = 0;
};

}  // namespace platform
