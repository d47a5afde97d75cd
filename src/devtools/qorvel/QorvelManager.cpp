/*
 * Lets the first panel to start claim a shared handle and outlive scene loads; a reset hook,
 * registered during static initialisation, empties the handle so that another can claim it.
 */
#include "devtools/qorvel/QorvelManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace qorvel {

namespace {
// Each test starts as a fresh run does.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { QorvelManager::instance = {}; });
    return true;
}();
}  // namespace

void QorvelManager::Start() {
    if (QorvelManager* kept = instance.Get(); kept && kept != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

}  // namespace qorvel
