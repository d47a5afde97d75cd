/*
 * Gives unservable ad requests one common ending: the reason is logged first, then the close
 * callback runs, if there is one.
 */
#include "services/IAds.h"

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"

void EndUnserved(const AdCallback& onClosed) {
    if (onClosed) engine::Engine::SafeInvoke(onClosed);
}

bool EndedUnserved(const char* kind, const char* why, const AdCallback& onClosed) {
    if (!why) return false;
    engine::Debug::Log(engine::Format("[Ads] The {0} request ends unserved: {1}", kind, why));
    EndUnserved(onClosed);
    return true;
}
