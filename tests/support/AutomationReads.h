#pragma once

#include <string>

#include "engine/AutomationDriver.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// What a test reads off the screen through the automation driver.

// The text of the label at `path`, or a note that there is none.
inline std::string TextAt(const engine::AutomationDriver& automation, const std::string& path) {
    engine::GameObject* object = automation.Find(path);
    return object ? object->GetComponent<engine::Text>()->text : "(missing " + path + ")";
}

// Whether the object at `path` is there and shown.
inline bool ShownAt(const engine::AutomationDriver& automation, const std::string& path) {
    engine::GameObject* object = automation.Find(path);
    return object && object->activeInHierarchy();
}
