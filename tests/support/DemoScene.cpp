/*
 * Builds a demo scene entirely in code and loads it at once. Build is registered under the scene's
 * name and runs on loading; small helpers place boxes, fill them and label them. The buttons and
 * the draggable tile report through one status text, which they hold by handle and test before
 * writing. Positions and colours are tied to ExpectDemoPixels, which samples fixed points of the
 * drawn scene.
 */
#include "support/DemoScene.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace demo {

namespace {

// Places a child in canvas units. For a child of the canvas, {380, 560} is window pixel (270 +
// 190, 480 - 280) = (460, 200) in the mapping of the pixel checks.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject& o = parent.CreateChild(name);
    auto& rt = RectTransform::Of(o);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return o;
}

Image& Fill(GameObject& o, const char* hex, float radius = 0) {
    auto& image = o.AddComponent<Image>();
    image.color = Color::Hex(hex);
    image.cornerRadius = radius;
    return image;
}

Text& Label(GameObject& parent, const std::string& text, float size, const char* hex, bool bold = false) {
    GameObject& o = parent.CreateChild("Label");
    RectTransform::Of(o).Stretch();
    auto& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.bold = bold;
    t.color = Color::Hex(hex);
    t.alignment = TextAnchor::MiddleCenter;
    // Lets the pointer through to the button, field or tile that the text lies on.
    t.raycastTarget = false;
    return t;
}

// Follows the pointer while dragged; dropped over the spot it lands there, else it flies home.
class DemoTile : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler, public ITriggerHandler2D {
public:
    Handle<Text> status;
    Vector3 home;
    // In order of entry. A list, because the tile can touch several colliders at once, and
    // handles, because a touched object may be destroyed meanwhile.
    std::vector<Handle<GameObject>> overlaps;

    // Stops a flight that is still running, which would otherwise pull the tile away from the
    // pointer.
    void OnPointerDown(PointerEventData*) override { Tweens::Kill(transform()); }
    void OnDrag(PointerEventData* e) override {
        if (e) transform().SetPosition(e->canvasPosition);
    }
    void OnPointerUp(PointerEventData*) override {
        // The collider entered last wins; an empty list or an empty handle sends the tile home.
        GameObject* spot = overlaps.empty() ? nullptr : overlaps.back().Get();
        Tweens::Move(transform(), spot ? spot->transform().position() : home, 0.25);
        if (status) status->text = spot ? "Placed on " + spot->name() : "Back in the tray";
    }
    void OnTriggerEnter2D(BoxCollider2D& other) override { overlaps.emplace_back(&other.gameObject()); }
    void OnTriggerExit2D(BoxCollider2D& other) override {
        // Removes just the object that was left, so a tile still touching another one keeps that
        // as its target.
        std::erase_if(overlaps, [&](const Handle<GameObject>& h) { return h.Get() == &other.gameObject(); });
    }

protected:
    // Box has placed the tile before this component is added, so the position read here is its
    // place in the tray.
    void Awake() override { home = transform().position(); }
};

void Build(Scene& scene) {
    GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<Canvas>();

    GameObject& background = root.CreateChild("Background");
    RectTransform::Of(background).Stretch();
    Fill(background, "#F4F6FB").raycastTarget = false;

    GameObject& title = Box(root, "Title", {0, 880}, {984, 100});
    Label(title, "Equagrid ÷ <color=#3D7BFD>Демо</color>", 72, "#1F2937", true);

    GameObject& status = Box(root, "Status", {0, 560}, {400, 60});
    auto& statusText = status.AddComponent<Text>();
    statusText.text = "Clicks: 0";
    statusText.fontSize = 32;
    statusText.color = Color::Hex("#6B7280");
    statusText.alignment = TextAnchor::MiddleCenter;
    statusText.raycastTarget = false;
    Handle<Text> statusHandle(&statusText);

    GameObject& play = Box(root, "PlayButton", {0, 700}, {600, 132});
    Fill(play, "#3D7BFD", 24);
    play.AddComponent<Shadow>();
    auto& button = play.AddComponent<Button>();
    Label(play, "Play", 44, "#FFFFFF", true);
    // Shared with the handler, which outlives this function. It counts up before printing, so the
    // first click shows 1.
    auto clicks = std::make_shared<int>(0);
    button.onClick.Add([statusHandle, clicks] {
        if (statusHandle) statusHandle->text = "Clicks: " + std::to_string(++*clicks);
    });

    GameObject& covered = Box(root, "Covered", {380, 560}, {200, 80});
    Fill(covered, "#30A46C", 24);
    covered.AddComponent<Button>().onClick.Add([statusHandle] {
        if (statusHandle) statusHandle->text = "Covered was clicked";
    });
    // Created after Covered and larger on both sides, 240 x 120 against 200 x 80, so it lies over
    // the whole button. Its image is left as a raycast target, unlike the background's, so it
    // takes the clicks and "Covered was clicked" should not appear.
    Fill(Box(root, "Blocker", {380, 560}, {240, 120}), "#1F2937").color.a = 0.3f;

    GameObject& locked = Box(root, "Locked", {-380, 560}, {200, 80});
    // The group sits on the parent, so it locks the button below it without any change to the
    // button itself.
    locked.AddComponent<CanvasGroup>().interactable = false;
    GameObject& lockedButton = Box(locked, "Button", {0, 0}, {200, 80});
    Fill(lockedButton, "#E5484D", 24);
    lockedButton.AddComponent<Button>().onClick.Add([statusHandle] {
        if (statusHandle) statusHandle->text = "Locked was clicked";
    });

    GameObject& sliderObject = Box(root, "Slider", {0, 440}, {800, 40});
    Fill(sliderObject, "#B9C7E6", 20);
    // Has no size of its own, as the slider sizes it through fillRect. At 50 of 100 it covers the
    // left half, from -400 to 0, which is why the pixel checks find the fill colour at -200 and
    // the track at 200.
    GameObject& fill = Box(sliderObject, "Fill", {0, 0}, {0, 0});
    Fill(fill, "#3D7BFD", 20).raycastTarget = false;
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.fillRect = RectTransform::Of(fill);
    // The maximum comes first, so that 50 is within the range when it is set.
    slider.SetMaxValue(100);
    slider.SetValueWithoutNotify(50);

    GameObject& toggleObject = Box(root, "Toggle", {-380, 300}, {80, 80});
    auto& toggleBox = Fill(toggleObject, "#FFFFFF", 16);
    toggleBox.outlineWidth = 3;
    toggleBox.outlineColor = Color::Hex("#D5DCEB");
    auto& check = Fill(Box(toggleObject, "Check", {0, 0}, {56, 56}), "#30A46C", 12);
    check.raycastTarget = false;
    auto& toggle = toggleObject.AddComponent<Toggle>();
    toggle.graphic = Handle<Graphic>(&check);
    toggle.SetIsOnWithoutNotify(true);

    GameObject& field = Box(root, "NameField", {100, 300}, {500, 100});
    auto& fieldBox = Fill(field, "#FFFFFF", 16);
    fieldBox.outlineWidth = 3;
    fieldBox.outlineColor = Color::Hex("#D5DCEB");
    auto& input = field.AddComponent<InputField>();
    Text& typed = Label(field, "", 40, "#1F2937");
    // Label gives both texts the same name; new names let a path tell them apart.
    typed.gameObject().SetName("Text");
    Text& hint = Label(field, "Name", 40, "#6B7280");
    hint.gameObject().SetName("Placeholder");
    input.textComponent = Handle<Text>(&typed);
    input.placeholder = Handle<Graphic>(&hint);
    input.characterLimit = 16;

    GameObject& coin = Box(root, "Coin", {420, 300}, {96, 96});
    Fill(coin, "#F5B400").sprite = "coin";

    GameObject& list = Box(root, "List", {0, -50}, {900, 500});
    Fill(list, "#FFFFFF", 24);
    list.AddComponent<Shadow>();
    GameObject& content = list.CreateChild("Content");
    auto& contentRect = RectTransform::Of(content);
    // Spans the list's width and hangs from its top edge. With the pivot at the top as well, added
    // height grows downwards and the first row stays in place.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.padding = {24, 24, 24, 24};
    column.spacing = 12;
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    // The height follows from the rows: 20 x 100, 19 gaps of 12 and two paddings of 24 make 2276,
    // well over the list's 500, so there is something to scroll.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.content = Handle<RectTransform>(&contentRect);
    for (int i = 1; i <= 20; ++i) {
        // The layout group supplies the width. The list's top is at -50 + 250 = 200, so after the
        // padding of 24 the first row spans 176 to 76, and its centre is the 126 that the pixel
        // check samples.
        GameObject& row = Box(content, "Row", {0, 0}, {0, 100});
        Fill(row, "#E3ECFF", 16);
        Label(row, "Row " + std::to_string(i), 40, "#1F2937");
    }

    GameObject& pulse = Box(root, "Pulse", {-400, -420}, {80, 80});
    auto& pulseImage = Fill(pulse, "#F0445A", 40);
    pulseImage.raycastTarget = false;
    // The scale runs beside the move, and its two loops of 0.5 s end with it after 1 s. The colour
    // change and the pause bring one pass to 1.75 s; the whole then plays back and forth without
    // end.
    Tweens::Sequence()
        .Append(UiTweens::AnchorPosX(RectTransform::Of(pulse), 400, 1.0).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(pulse.transform(), 1.25f, 0.5).SetLoops(2, LoopType::Yoyo))
        .Append(UiTweens::Color(pulseImage, Color::Hex("#F5B400"), 0.5))
        .AppendInterval(0.25)
        .SetLoops(-1, LoopType::Yoyo);

    GameObject& spot = Box(root, "Spot", {300, -760}, {140, 140});
    auto& spotImage = Fill(spot, "#E3ECFF", 16);
    spotImage.outlineWidth = 4;
    spotImage.outlineColor = Color::Hex("#8FB0FF");
    spot.AddComponent<BoxCollider2D>().size = {140, 140};

    GameObject& tile = Box(root, "Tile", {-300, -760}, {140, 140});
    Fill(tile, "#3D7BFD", 16);
    Label(tile, "7", 80, "#FFFFFF", true);
    auto& tileCollider = tile.AddComponent<BoxCollider2D>();
    tileCollider.size = {140, 140};
    // As a trigger the tile reports what it touches, which fills its overlaps, and is not held off
    // by the spot.
    tileCollider.isTrigger = true;
    tile.AddComponent<DemoTile>().status = statusHandle;
}

}  // namespace

void LoadDemoScene() {
    // The name must be registered before it can be loaded. ApplyPending then carries out the
    // requested load, so the scene stands when this function returns.
    SceneManager::RegisterScene(SceneName, Build);
    SceneManager::LoadScene(SceneName);
    SceneManager::ApplyPending();
}

}  // namespace demo
