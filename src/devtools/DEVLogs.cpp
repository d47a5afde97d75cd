/*
 * Copies engine log messages into one list shared by the log pages, for display and posting. The
 * callback that feeds it lives as long as the page, while the list stays until an engine reset
 * clears it.
 */
#include "devtools/DEVLogs.h"

#include "core/DataStorage.h"
#include "devtools/WebForms.h"
#include "engine/Engine.h"

void DEVLogs::Start() {
    // Static, so the reset hook is registered once however many pages start.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::AddResetHook([] { allLogs.Clear(); });
    }
    logCallback = engine::Log::AddCallback(
        [this](const std::string& message, const std::string&, engine::LogType type) { Capture(message, type); });
}

void DEVLogs::OnDestroy() { engine::Log::RemoveCallback(logCallback); }

void DEVLogs::Capture(const std::string& message, engine::LogType type) {
    if (message.find("manifest") != std::string::npos) return;
    std::string line = LogLine(message, type);
    allLogs.Add(isNeedToBeColored && type == engine::LogType::Error ? "<color=\"red\">" + line + "</color>" : std::move(line));
}

void DEVLogs::SendLogs() {
    // The record becomes a line of the shared list, so it is in both the shown and the posted
    // text, and later posts can carry it too.
    allLogs.Add("[DATA] " + DataStorage::Instance().PlayerData.ToJsonText());
    if (engine::Text* shown = label.Get()) shown->text = allLogs.Joined("\n\n");
    StartCoroutine(SendForm(WebForm::ErrorReportForm, allLogs.Joined("\n"), engine::LogType::Log, engine::LogType::Error));
}
