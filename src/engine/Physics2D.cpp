/*
 * Finds trigger overlaps between enabled box colliders and tells the handlers on both objects when
 * one begins or ends. Colliders join and leave a shared world in OnEnable and OnDisable; once a
 * frame StepOverlaps works out the present pairs and compares them with the stored contacts. Both
 * lists stay sorted by creation order, which the binary searches and set differences rely on.
 * Handlers may disable colliders while being told, so contacts are changed before the calls go
 * out.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// A pair of overlapping colliders, the older one first.
struct Contact {
    BoxCollider2D* first;
    BoxCollider2D* second;
    // Orders by the first collider, then the second: the pair of orders (1, 5) comes before (2,
    // 3).
    bool operator<(const Contact& o) const {
        auto a = first->creationOrder(), b = o.first->creationOrder();
        return a != b ? a < b : second->creationOrder() < o.second->creationOrder();
    }
    bool operator==(const Contact&) const = default;
    bool Involves(const BoxCollider2D* c) const { return first == c || second == c; }
};

// Colliders leave both lists when disabled and when destroyed, so no pointer in them dangles.
struct OverlapWorld {
    std::vector<BoxCollider2D*> enabled;  // in creation order
    std::vector<Contact> contacts;        // sorted
    // One 32-bit mask per layer: bit n of ignored[m] is set when layers m and n do not meet.
    std::array<std::uint32_t, Physics2D::kLayerCount> ignored{};
    unsigned long long nextOrder = 0;
    bool registered = false;
};

OverlapWorld& World() {
    // Never destroyed: colliders still loaded at exit leave it during static destruction.
    static OverlapWorld* world = new OverlapWorld();
    return *world;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics2D::kLayerCount; }

// Compares addresses without reading through c, so it can be asked about a collider that has since
// been destroyed.
bool IsEnabled(const BoxCollider2D* c) {
    auto& list = World().enabled;
    return std::find(list.begin(), list.end(), c) != list.end();
}

bool Meet(const BoxCollider2D& a, const BoxCollider2D& b) {
    if ((!a.isTrigger && !b.isTrigger) || &a.gameObject() == &b.gameObject()) return false;
    if (Physics2D::GetIgnoreLayerCollision(a.layer(), b.layer())) return false;
    Rect r = a.WorldRect(), s = b.WorldRect();
    // Strict comparisons leave out touching edges: spans 0 to 1 and 1 to 2 fail because 1 < 1 is
    // false.
    return r.x < s.x + s.width && s.x < r.x + r.width && r.y < s.y + s.height && s.y < r.y + r.height;
}

// Tells every handler on the receiver's object; the list is copied since a handler may add or
// remove components.
void Tell(BoxCollider2D& receiver, BoxCollider2D& other, bool enter) {
    // The copied shared pointers also keep each component alive until the loop ends, even if a
    // handler removes it.
    std::vector<std::shared_ptr<Component>> components = receiver.gameObject().components();
    for (auto& c : components)
        if (auto* handler = dynamic_cast<ITriggerHandler2D*>(c.get()))
            Engine::SafeInvoke([&] {
                if (enter)
                    handler->OnTriggerEnter2D(other);
                else
                    handler->OnTriggerExit2D(other);
            });
}

void Raise(const Contact& c, bool enter) {
    Tell(*c.first, *c.second, enter);
    Tell(*c.second, *c.first, enter);
}

// Ends a contact if it still stands; a handler may already have ended it.
void End(const Contact& c) {
    auto& contacts = World().contacts;
    auto it = std::find(contacts.begin(), contacts.end(), c);
    if (it == contacts.end()) return;
    // Erased before the handlers run: if one disables either collider, OnDisable no longer finds
    // this contact and the exit is not sent twice.
    contacts.erase(it);
    Raise(c, false);
}

void Begin(const Contact& c) {
    auto& contacts = World().contacts;
    // Has to come before the search below, which reads the creation order through both pointers.
    if (!IsEnabled(c.first) || !IsEnabled(c.second)) return;
    auto at = std::lower_bound(contacts.begin(), contacts.end(), c);
    if (at != contacts.end() && *at == c) return;
    // Stored before the handlers run, so one that disables a collider on entry still gets the
    // matching exit.
    contacts.insert(at, c);
    Raise(c, true);
}

// Exits of pairs that no longer overlap, then entries of new pairs, each in creation order. Pairs
// are taken from a snapshot; one ended or disabled by an earlier handler is skipped.
void StepOverlaps() {
    OverlapWorld& world = World();
    std::vector<Contact> now;
    // Since enabled is in creation order and j starts after i, each pair has the older collider
    // first and now comes out sorted without a sort. Four colliders take six tests.
    for (size_t i = 0; i < world.enabled.size(); ++i)
        for (size_t j = i + 1; j < world.enabled.size(); ++j)
            if (Meet(*world.enabled[i], *world.enabled[j])) now.push_back({world.enabled[i], world.enabled[j]});
    // With contacts {AB, AC} and now {AC, BC}, ended is {AB} and begun is {BC}. These are separate
    // lists because End and Begin alter world.contacts.
    std::vector<Contact> ended, begun;
    std::set_difference(world.contacts.begin(), world.contacts.end(), now.begin(), now.end(), std::back_inserter(ended));
    std::set_difference(now.begin(), now.end(), world.contacts.begin(), world.contacts.end(), std::back_inserter(begun));
    for (const Contact& c : ended) End(c);
    for (const Contact& c : begun) Begin(c);
}

}  // namespace

// ---- BoxCollider2D ----

BoxCollider2D::BoxCollider2D() : order_(World().nextOrder++) {
    OverlapWorld& world = World();
    // The first collider built hooks up the overlap step for all of them. The reset hook leaves
    // registered and nextOrder alone, so the step is not added again and order numbers stay
    // unique.
    if (world.registered) return;
    world.registered = true;
    Engine::Get().AddPhaseHandler(FramePhase::Overlap, StepOverlaps);
    Engine::AddResetHook([] {
        OverlapWorld& w = World();
        w.enabled.clear();
        w.contacts.clear();
        w.ignored.fill(0);
    });
}

// Drops the contacts without telling any handler; exit calls come from OnDisable or the overlap
// step.
BoxCollider2D::~BoxCollider2D() {
    OverlapWorld& world = World();
    std::erase(world.enabled, this);
    std::erase_if(world.contacts, [this](const Contact& c) { return c.Involves(this); });
}

void BoxCollider2D::SetLayer(int layer) {
    // A layer serves as an array index and a shift count, so one out of range is refused and the
    // old layer stays.
    if (!ValidLayer(layer)) {
        Debug::LogError(Format("Collider layer {0} of {1} is out of range 0 to {2}", layer, name(),
                               Physics2D::kLayerCount - 1));
        return;
    }
    layer_ = layer;
}

Rect BoxCollider2D::WorldRect() const {
    Vector3 scale = transform().lossyScale();
    Vector3 centre = transform().position();
    // The size takes the absolute scale but the offset keeps the sign, so a mirrored object
    // mirrors its box. With centre 10, scale -2, size 1 and offset 0.5, w is 2, x is 9 and the
    // left edge 8.
    float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
    float x = centre.x + offset.x * scale.x, y = centre.y + offset.y * scale.y;
    return {x - w / 2, y - h / 2, w, h};
}

void BoxCollider2D::OnEnable() {
    auto& list = World().enabled;
    // A collider enabled again returns to its place by creation order, not to the end.
    auto at = std::lower_bound(list.begin(), list.end(), order_,
                               [](BoxCollider2D* c, unsigned long long o) { return c->order_ < o; });
    list.insert(at, this);
}

void BoxCollider2D::OnDisable() {
    OverlapWorld& world = World();
    // Removed first, so an overlap step in progress cannot begin new contacts for it. The contacts
    // are then copied because End erases from the list being read.
    std::erase(world.enabled, this);
    std::vector<Contact> ending;
    std::copy_if(world.contacts.begin(), world.contacts.end(), std::back_inserter(ending),
                 [this](const Contact& c) { return c.Involves(this); });
    for (const Contact& c : ending) End(c);
}

// ---- Physics2D ----

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError(Format("Cannot set the collision of layers {0} and {1}: layers run from 0 to {2}", layer1,
                               layer2, kLayerCount - 1));
        return;
    }
    auto& ignored = World().ignored;
    // Both directions are written so that a query needs one row: layers 3 and 5 change bit 5 of
    // row 3 and bit 3 of row 5.
    auto set = [&](int row, int column) {
        if (ignore)
            ignored[static_cast<size_t>(row)] |= 1u << column;
        else
            ignored[static_cast<size_t>(row)] &= ~(1u << column);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // An invalid layer reads as ignored, which keeps the index and shift in range.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return true;
    return (World().ignored[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

}  // namespace engine
