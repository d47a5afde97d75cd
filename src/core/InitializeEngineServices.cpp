/*
 * Hands the environment name to the services with a callback that discards the result.
 */
#include "core/InitializeEngineServices.h"

void InitializeEngineServices::Start() {
    services->InitializeAsync({environment}, [](bool) {});
}
