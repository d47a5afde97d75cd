/*
 * Creates a scene's root objects and finds them by name; names may repeat, and the lookup then
 * returns the first in the list.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) {
    auto object = std::make_shared<GameObject>(std::move(name), this);
    roots_.push_back(object);
    return *object;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

}  // namespace engine
