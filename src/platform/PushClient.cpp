#include "platform/PushClient.h"

#include "engine/Format.h"
#include "engine/Log.h"

namespace platform {

void DesktopPushClient::Start(const std::string& applicationId) {
    engine::Debug::Log(engine::Format("[Push] Client started for application {0}; the desktop receives no pushed messages",
                                      applicationId));
}

}  // namespace platform
