#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && enableCalled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (destroying_ || !awakened_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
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

std::string Component::KindName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : mangled;
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
