#include "devtools/qorvel/QorvelManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace qorvel {

void QorvelManager::Start() {
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::Engine::AddResetHook([] { instance = {}; });
    }
    if (QorvelManager* kept = instance.Get(); kept && kept != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

}  // namespace qorvel
