/*
 * Each fake appends the calls it receives to public vectors, which a test reads to check what was
 * asked and in which order. Permission and review requests also leave behind the shared object the
 * caller is waiting on, and the Answer methods act on the latest of these. A refused permission, a
 * failed review request or a throwing send is therefore chosen by the test, at the moment it
 * wants.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Haptics.h"
#include "platform/LocalNotifications.h"
#include "platform/Permissions.h"
#include "platform/PushClient.h"
#include "platform/Review.h"

// Scripted stand-ins of the phone's notification, permission, push, review and haptics facilities:
// they record what they were asked and answer only when the test says so.

class FakeLocalNotifications final : public platform::ILocalNotifications {
public:
    struct Sent {
        platform::LocalNotification notification;
        std::string channel;
    };
    std::vector<std::string> calls;
    std::vector<platform::NotificationChannelGroup> groups;
    std::vector<platform::NotificationChannel> channels;
    // Notifications sent since the last cancel, while `calls` keeps the full history, cancels
    // included.
    std::vector<Sent> sent;
    // The send of this number (counting from 1) throws, as a failing facility would.
    int failingSend = 0;

    void CancelAllNotifications() override {
        calls.push_back("cancel");
        sent.clear();
    }
    void RegisterChannelGroup(const platform::NotificationChannelGroup& group) override {
        calls.push_back("group " + group.id);
        groups.push_back(group);
    }
    void RegisterChannel(const platform::NotificationChannel& channel) override {
        calls.push_back("channel " + channel.id);
        channels.push_back(channel);
    }
    void SendNotification(const platform::LocalNotification& notification, const std::string& channelId) override {
        calls.push_back("send");
        // The count goes up before the comparison, so the default 0 matches no send. With
        // failingSend = 2 the first send is stored, the second throws after being logged in
        // `calls` but stays out of `sent`, and the third is stored again.
        if (++sends == failingSend) throw std::runtime_error("scripted failure");
        sent.push_back({notification, channelId});
    }

private:
    // Cancelling does not reset this, so failingSend counts over the life of the object.
    int sends = 0;
};

class FakePermissions final : public platform::IPermissions {
public:
    // Answer leaves this as it is; a test that grants the permission sets it as well.
    bool granted = false;
    std::vector<std::string> requested;
    std::shared_ptr<platform::PermissionCallbacks> pending;

    bool HasUserAuthorizedPermission(const std::string&) override { return granted; }
    void RequestUserPermission(const std::string& permission, std::shared_ptr<platform::PermissionCallbacks> callbacks) override {
        requested.push_back(permission);
        pending = std::move(callbacks);
    }
    // Answers the last request through one of its handlers.
    void Answer(std::function<void(const std::string&)> platform::PermissionCallbacks::*handler) const {
        // The handler is picked by pointer to member, and an unset one is skipped.
        // requested.back() is valid here because `pending` is set only after a permission has been
        // pushed.
        if (pending && (*pending).*handler) ((*pending).*handler)(requested.back());
    }
};

class FakePushClient final : public platform::IPushClient {
public:
    std::vector<std::string> started;
    void Start(const std::string& applicationId) override { started.push_back(applicationId); }
};

class FakeReviewManager final : public platform::IReviewManager {
public:
    std::vector<std::shared_ptr<platform::ReviewInfoOperation>> requests;
    std::vector<std::shared_ptr<platform::ReviewOperation>> flows;

    std::shared_ptr<platform::ReviewInfoOperation> RequestReviewFlow() override {
        requests.push_back(std::make_shared<platform::ReviewInfoOperation>());
        return requests.back();
    }
    std::shared_ptr<platform::ReviewOperation> LaunchReviewFlow(std::shared_ptr<platform::ReviewInfo>) override {
        // The caller and `flows` share this operation, so the test can complete it from there.
        flows.push_back(std::make_shared<platform::ReviewOperation>());
        return flows.back();
    }
    // Completes the latest request, with review information when it succeeds.
    void AnswerRequest(bool success) const {
        // Needs at least one earlier RequestReviewFlow, since back() on an empty vector is
        // undefined.
        auto& request = *requests.back();
        // Set before Complete, so that code reacting to the completion already finds the result.
        if (success) request.result = std::make_shared<platform::ReviewInfo>();
        request.Complete(success ? platform::ReviewOperation::NoError : -1);
    }
};

class FakeHaptics final : public platform::IHaptics {
public:
    std::vector<std::string> played;
    void Initialize() override { played.push_back("initialize"); }
    void Pop() override { played.push_back("pop"); }
    void Peek() override { played.push_back("peek"); }
    void Nope() override { played.push_back("nope"); }
};
