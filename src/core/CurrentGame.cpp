/*
 * Logs a stage change before storing it, while _stage still holds the old value.
 */
#include "core/CurrentGame.h"

#include "engine/Format.h"
#include "engine/Log.h"

void CurrentGame::stage(int value) {
    engine::Debug::Log(engine::Format("[STAGE] {0} => {1}", _stage, value));
    _stage = value;
}
