#include "platform/OnlineServices.h"

namespace platform {

DesktopOnlineServices::~DesktopOnlineServices() {
    if (starter.joinable()) starter.join();
}

void DesktopOnlineServices::InitializeAsync(const OnlineServicesOptions& options, Continuation continuation) {
    if (starter.joinable()) starter.join();
    starter = std::thread([this, environment = options.environmentName, continuation = std::move(continuation)] {
        bool succeeded = !environment.empty();
        toMainThread.Post([continuation, succeeded] {
            if (continuation) continuation(succeeded);
        });
    });
}

}  // namespace platform
