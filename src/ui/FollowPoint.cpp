#include "ui/FollowPoint.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void FollowPoint::Update() {
    engine::GameObject* followed = target.Get();
    if (!followed) {
        // A scene set up without its target: said once, then the object stays where it is.
        engine::Debug::LogError("FollowPoint on " + gameObject().name() + " has no target to follow");
        SetEnabled(false);
        return;
    }
    transform().SetPosition(followed->transform().position());
}
