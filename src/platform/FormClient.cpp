/*
 * Turns one field and its text into a URL-encoded POST and gives the caller a request object to
 * poll. Every ending, including a missing address or a worker that cannot start, goes through the
 * same callback, run from a later Drain. The callback holds the request weakly, so the caller must
 * keep the returned pointer to see the result.
 */
#include "platform/FormClient.h"

#include <climits>
#include <new>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/Format.h"

namespace platform {

namespace {

std::string UrlEncoded(const std::string& text) {
    // libcurl takes the length as an int, so a longer text would be cut or turn negative in the
    // cast below.
    if (text.size() > static_cast<size_t>(INT_MAX)) throw std::length_error("a form's text is too long to encode");
    // libcurl ignores the handle here.
    char* encoded = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!encoded) throw std::bad_alloc();
    // "a b&c" becomes "a%20b%26c". The buffer belongs to libcurl and has to go back through
    // curl_free.
    std::string result(encoded);
    curl_free(encoded);
    return result;
}

}  // namespace

const char* FormResultName(FormResult result) {
    switch (result) {
        case FormResult::Success: return "Success";
        case FormResult::ConnectionError: return "ConnectionError";
        case FormResult::ProtocolError: return "ProtocolError";
    }
    // Reached only by a value outside the enum.
    return "ConnectionError";
}

std::shared_ptr<const FormRequest> FormRequest::Failed(std::string why) {
    auto request = std::make_shared<FormRequest>();
    request->Finish(FormResult::ConnectionError, std::move(why));
    return request;
}

void FormRequest::Finish(FormResult result, std::string error) {
    done = true;
    result_ = result;
    error_ = std::move(error);
}

std::shared_ptr<const FormRequest> FormClient::Post(const std::string& formName, const std::string& url,
                                                    const std::string& field, const std::string& text) {
    auto request = std::make_shared<FormRequest>();
    HttpPoster::Done finish = [waiting = std::weak_ptr<FormRequest>(request)](const HttpAnswer& answer) {
        std::shared_ptr<FormRequest> request = waiting.lock();
        if (!request) return;
        // Only a status of 400 or more is a protocol error; a 302, which the poster does not
        // follow, ends as Success.
        if (!answer.answered)
            request->Finish(FormResult::ConnectionError, answer.error);
        else if (answer.status >= 400)
            request->Finish(FormResult::ProtocolError, engine::Format("the server answered HTTP {0}", answer.status));
        else
            request->Finish(FormResult::Success, {});
    };
    std::string error;
    // The address is checked first, so a form without one does not even start the worker. In the
    // last branch field "q" with text "a b" is sent as "q=a%20b"; the empty header list leaves
    // libcurl's default form content type in place.
    if (url.empty())
        poster.Refuse(std::move(finish), engine::Format("no endpoint is set for {0}", formName));
    else if (!poster.Start(error))
        poster.Refuse(std::move(finish), error);
    else
        poster.Post({url, {}, UrlEncoded(field) + "=" + UrlEncoded(text), {}, timeout, field}, std::move(finish));
    return request;
}

}  // namespace platform
