#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/Object.h"
#include "platform/DesktopDialog.h"
#include "platform/Permissions.h"

namespace platform {

// Runtime permissions on the desktop: a request shows a dialog in the window (Allow, Don't allow,
// Don't ask again; the back key or a tap outside dismisses it), and the answer is kept in a file of
// the data folder as the system would keep it. After "Don't ask again" a request answers at once.
class DesktopPermissions final : public IPermissions {
public:
    explicit DesktopPermissions(std::filesystem::path file);
    // An open dialog goes with the stand-in, unanswered.
    ~DesktopPermissions() override;

    bool HasUserAuthorizedPermission(const std::string& permission) override;
    // A request while another one's dialog shows dismisses that one first.
    void RequestUserPermission(const std::string& permission, std::shared_ptr<PermissionCallbacks> callbacks) override;

private:
    enum class Answer { Granted, Denied, DeniedForGood };
    void Store(const std::string& permission, Answer answer);

    std::filesystem::path file;
    std::map<std::string, Answer> answers;
    engine::Handle<DesktopDialog> dialog;
    std::shared_ptr<int> life = std::make_shared<int>();
};

}  // namespace platform
