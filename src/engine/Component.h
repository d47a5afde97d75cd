#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour on a scene object. The engine calls the lifecycle hooks: Awake and OnEnable when the
// object is instantiated active, Start before the first Update, Update every frame, OnDisable and
// OnDestroy when it goes (at the end of the frame for a destruction), OnApplicationPause and
// OnApplicationQuit. An exception thrown from a hook is logged and ends only that call.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    TaskHandle StartCoroutine(Task task);
    void StopCoroutine(const TaskHandle& task);
    void StopAllCoroutines();

    // The kind name shown by the automation driver: the class name.
    virtual std::string KindName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend std::uint32_t RolesOf(const Component& component);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;
    // What the component is to the canvas's walks, once they have asked.
    static constexpr std::uint32_t kRolesUnknown = ~0u;
    mutable std::uint32_t roles_ = kRolesUnknown;
};

}  // namespace engine
