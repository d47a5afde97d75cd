#pragma once

#include <memory>

namespace platform {

// An asynchronous operation of the review facility, polled frame by frame.
class ReviewOperation {
public:
    enum : int { NoError = 0 };

    bool IsDone() const { return done; }
    // NoError, or the facility's error code; meaningful once done.
    int Error() const { return error; }
    void Complete(int errorCode) {
        done = true;
        error = errorCode;
    }

private:
    bool done = false;
    int error = NoError;
};

// What one launch of the review flow needs; one serves one launch.
struct ReviewInfo {};

class ReviewInfoOperation : public ReviewOperation {
public:
    std::shared_ptr<ReviewInfo> result;
};

// The phone's in-app review facility.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    virtual std::shared_ptr<ReviewInfoOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) = 0;
};

}  // namespace platform
