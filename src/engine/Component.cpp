/*
 * Forwards a component's queries to its scene object and its coroutines to the engine's scheduler,
 * and turns changes of the enabled flag into paired OnEnable and OnDisable calls.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeName.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && enableCalled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored at this point, so on an object that is not awake or not active
    // the change calls no hook here.
    if (destroying_ || !awakened_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
        // Set before the hook runs, so a SetEnabled call made inside OnEnable sees the new state.
        enableCalled_ = true;
        Engine::SafeInvoke([this] { OnEnable(); });
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        Engine::SafeInvoke([this] { OnDisable(); });
    }
}

TaskHandle Component::StartCoroutine(Task task) { return Engine::Get().tasks().Start(this, std::move(task)); }

void Component::StopCoroutine(const TaskHandle& task) { Engine::Get().tasks().Stop(task); }

void Component::StopAllCoroutines() { Engine::Get().tasks().StopAllOf(this); }

std::string Component::KindName() const { return DemangledTypeName(typeid(*this)); }

}  // namespace engine
