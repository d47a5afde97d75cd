/*
 * Keeps a map from permission name to answer, loaded once from a JSON file at construction and
 * written back whole after each answer. A request looks in the map first: a stored DeniedForGood
 * is answered at once, while a permission granted, denied or not yet asked gets a dialog. Each
 * choice in that dialog stores its answer and then runs the matching callback.
 */
#include "platform/DesktopPermissions.h"

#include <nlohmann/json.hpp>

#include "engine/FileStorage.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace platform {

namespace {
constexpr size_t kMaxFileBytes = 64 * 1024;
// Indexed by the value of Answer, so the order here must follow the enum. The strings are also the
// file's format: an entry with a renamed string is skipped on load and counts as not asked.
const char* const kAnswerNames[] = {"granted", "denied", "deniedForGood"};

// Handlers are optional, and calling an empty std::function would throw.
void Call(const std::function<void(const std::string&)>& answer, const std::string& permission) {
    if (answer) answer(permission);
}
}  // namespace

DesktopPermissions::DesktopPermissions(std::filesystem::path path) : file(std::move(path)) {
    std::string text;
    engine::FileError error;
    if (!engine::FileStorage::Exists(file.string())) return;
    if (!engine::FileStorage::ReadAllText(file.string(), kMaxFileBytes, text, error)) {
        engine::Debug::LogWarning(engine::Format("[Permissions] {0}; every permission counts as not asked", error.message));
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // the check below covers both bad syntax and a valid array or number.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogWarning(engine::Format("[Permissions] {0} is no JSON object; every permission counts as not asked", file.string()));
        return;
    }
    for (const auto& [permission, value] : json.items()) {
        // "denied" matches index 1 and becomes Answer::Denied; an unknown string or a value of
        // another type adds no entry.
        for (int answer = 0; answer < 3; ++answer)
            if (value.is_string() && value.get<std::string>() == kAnswerNames[answer]) answers[permission] = static_cast<Answer>(answer);
    }
}

DesktopPermissions::~DesktopPermissions() {
    if (DesktopDialog* open = dialog.Get()) engine::GameObject::Destroy(&open->gameObject());
}

bool DesktopPermissions::HasUserAuthorizedPermission(const std::string& permission) {
    auto found = answers.find(permission);
    return found != answers.end() && found->second == Answer::Granted;
}

void DesktopPermissions::RequestUserPermission(const std::string& permission, std::shared_ptr<PermissionCallbacks> callbacks) {
    if (!callbacks) callbacks = std::make_shared<PermissionCallbacks>();
    if (auto found = answers.find(permission); found != answers.end() && found->second == Answer::DeniedForGood) {
        Call(callbacks->PermissionDeniedAndDontAskAgain, permission);
        return;
    }
    if (DesktopDialog* open = dialog.Get()) open->Dismiss();
    // The choices can outlive this object. Once life is gone the answer is no longer stored, but
    // the caller's handler still runs.
    std::weak_ptr<int> alive = life;
    auto answer = [this, alive, permission, callbacks](Answer given, std::function<void(const std::string&)> PermissionCallbacks::*handler) {
        return [this, alive, permission, callbacks, given, handler] {
            // Stored before the handler runs, so a handler that calls HasUserAuthorizedPermission
            // sees the new answer.
            if (!alive.expired()) Store(permission, given);
            Call((*callbacks).*handler, permission);
        };
    };
    DesktopDialog::Setup setup;
    setup.name = "PermissionDialog";
    setup.titleKey = "PermissionTitle";
    setup.messageKey = "PermissionText";
    setup.choices = {{"Allow", "PermissionAllow", answer(Answer::Granted, &PermissionCallbacks::PermissionGranted)},
                     {"Deny", "PermissionDeny", answer(Answer::Denied, &PermissionCallbacks::PermissionDenied)},
                     {"DontAskAgain", "PermissionDontAsk",
                      answer(Answer::DeniedForGood, &PermissionCallbacks::PermissionDeniedAndDontAskAgain)}};
    // A dismissal stores nothing, so an earlier answer stays as it was.
    setup.onDismissed = [permission, callbacks] { Call(callbacks->PermissionRequestDismissed, permission); };
    dialog = &DesktopDialog::Show(std::move(setup));
}

void DesktopPermissions::Store(const std::string& permission, Answer answer) {
    // The map changes before the write, so an answer holds for this run even when the file cannot
    // be written.
    answers[permission] = answer;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, given] : answers) json[name] = kAnswerNames[static_cast<int>(given)];
    engine::FileError error;
    if (!engine::FileStorage::WriteAllTextSafely(file.string(), json.dump(2), error))
        engine::Debug::LogError(engine::Format("[Permissions] The answer for {0} is not kept: {1}", permission, error.message));
}

}  // namespace platform
