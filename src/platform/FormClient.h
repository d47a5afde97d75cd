#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/HttpPoster.h"

namespace platform {

// How a form post ended: ConnectionError when no answer came (no connection, a time-out, no
// address), ProtocolError for an answer with an HTTP status of 400 or more.
enum class FormResult { Success, ConnectionError, ProtocolError };
const char* FormResultName(FormResult result);

// A form post as the task that waits for it sees it: in progress until its answer has been delivered.
class FormRequest {
public:
    // Already ended in a ConnectionError, without the network.
    static std::shared_ptr<const FormRequest> Failed(std::string why);

    bool isDone() const { return done; }
    FormResult result() const { return result_; }
    // Empty after a success.
    const std::string& error() const { return error_; }

private:
    friend class FormClient;
    void Finish(FormResult result, std::string error);

    bool done = false;
    FormResult result_ = FormResult::Success;
    std::string error_;
};

// Posts web forms with libcurl: an application/x-www-form-urlencoded body of exactly one field, its
// value URL-encoded, and no retry.
class FormClient {
public:
    // So that a silent server holds neither the worker nor the quit for long.
    static constexpr std::chrono::milliseconds kTimeout{30000};

    explicit FormClient(std::chrono::milliseconds timeout = kTimeout) : timeout(timeout) {}

    // Posts `text` as the value of `field` to `url`; `formName` names the form in the error of a post
    // without an address, which never touches the network. The request is finished from a later
    // Drain, never inside Post; a request nobody holds any more by then is dropped.
    std::shared_ptr<const FormRequest> Post(const std::string& formName, const std::string& url, const std::string& field,
                                            const std::string& text);
    // The frame loop calls it once per frame on the main thread.
    void Drain() { poster.Drain(); }

private:
    std::chrono::milliseconds timeout;
    HttpPoster poster;
};

}  // namespace platform
