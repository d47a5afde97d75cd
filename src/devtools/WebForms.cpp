/*
 * Sends text to one of a fixed set of web forms through the running WebForms component. SendForm
 * posts, waits in a coroutine until the request is done, then logs the outcome; the component's
 * Update drains the client meanwhile.
 */
#include "devtools/WebForms.h"

#include "engine/Format.h"

namespace {

struct FormInfo {
    const char* name;
    const char* field;
};

// Indexed by the enum's value, as the endpoints are, so the rows must follow the order of WebForm:
// ShapeSubmissionForm, value 2, takes the third.
constexpr FormInfo kForms[kWebFormCount] = {
    {"ErrorReportForm", "entry.2012485369"},
    {"DeveloperLogForm", "entry.518504410"},
    {"ShapeSubmissionForm", "entry.1602491618"},
};

const FormInfo& Info(WebForm form) { return kForms[static_cast<size_t>(form)]; }

}  // namespace

const char* WebFormName(WebForm form) { return Info(form).name; }

std::shared_ptr<const platform::FormRequest> WebForms::Post(WebForm form, const std::string& text) {
    WebForms* forms = running.Get();
    if (!forms) return platform::FormRequest::Failed("no web-form client is running");
    return forms->client.Post(Info(form).name, forms->endpoints[static_cast<size_t>(form)], Info(form).field, text);
}

// Taken by value, the text lives in the coroutine's own frame and cannot dangle when the caller's
// string ends.
engine::Task SendForm(WebForm form, std::string text, engine::LogType doneLevel, engine::LogType failedLevel) {
    std::shared_ptr<const platform::FormRequest> request = WebForms::Post(form, text);
    // GCC 12 destroys a closure made inside a co_await expression twice, so the wait is made before it.
    engine::WaitUntil answered{[request] { return request->isDone(); }};
    co_await std::move(answered);
    if (request->result() == platform::FormResult::Success)
        engine::Log::Write(doneLevel, "Done!");
    else
        engine::Log::Write(failedLevel,
                           engine::Format("Not done! {0} {1}", platform::FormResultName(request->result()), request->error()));
}
