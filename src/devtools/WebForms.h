#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "platform/FormClient.h"

// The makers' web forms, each with an endpoint that is a setting.
enum class WebForm { ErrorReportForm, DeveloperLogForm, ShapeSubmissionForm };
constexpr size_t kWebFormCount = 3;
// The form's name, which is also the name of its endpoint's setting.
const char* WebFormName(WebForm form);

// Holds the form client for the whole run and delivers its answers once a frame.
class WebForms : public engine::Component {
public:
    using Endpoints = std::array<std::string, kWebFormCount>;  // by WebForm

    explicit WebForms(Endpoints endpoints, std::chrono::milliseconds timeout = platform::FormClient::kTimeout)
        : endpoints(std::move(endpoints)), client(timeout) {}

    // Posts `text` to the form through the running WebForms; without one the request has failed
    // already.
    static std::shared_ptr<const platform::FormRequest> Post(WebForm form, const std::string& text);

protected:
    void Awake() override { running = this; }
    void Update() override { client.Drain(); }

private:
    static inline engine::Handle<WebForms> running;
    Endpoints endpoints;
    platform::FormClient client;
};

// Posts `text` to `form` and, once it is answered, logs "Done!" at `doneLevel` after a success or
// "Not done! {result} {error}" at `failedLevel`. The request is released when the task ends.
engine::Task SendForm(WebForm form, std::string text, engine::LogType doneLevel, engine::LogType failedLevel);
