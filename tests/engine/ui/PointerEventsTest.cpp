/*
 * Feeds pointer, wheel, key and text input to the event system and checks which objects hear it
 * and in what order. Input is queued and handled when the driver runs a frame, so the tests push
 * events, run a frame and then look. Probe components append what they receive to a journal shared
 * through a global pointer, which the fixture points at its own list for the length of a test.
 * Other tests watch the effect on buttons, a scrolling list and an input field instead.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

// Probes are created inside build functions and reach the running test's list through this
// pointer. It is set only between SetUp and TearDown, and Note uses it without a check, so no
// probe may receive an event outside that time.
std::vector<std::string>* journal = nullptr;

// Writes every pointer event it receives to the journal as "name:event".
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IBackKeyHandler {
public:
    void OnPointerDown(PointerEventData*) override { Note("down"); }
    void OnPointerUp(PointerEventData*) override { Note("up"); }
    void OnPointerClick(PointerEventData*) override { Note("click"); }
    void OnBeginDrag(PointerEventData*) override { Note("begin"); }
    void OnDrag(PointerEventData* e) override {
        Note("drag");
        lastCanvas = e->canvasPosition;
    }
    void OnEndDrag(PointerEventData*) override { Note("end"); }
    void OnBackKey() override { Note("back"); }
    // Canvas position of the latest drag event, which shows that window pixels were converted to
    // canvas units.
    Vector3 lastCanvas;

private:
    void Note(const char* what) { journal->push_back(name() + ":" + what); }
};

class PointerEventsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreen(540, 960);
        journal = &events;
    }
    void TearDown() override {
        journal = nullptr;
        UiTest::TearDown();
    }
    // Makes an object the pointer can hit: the Image is the graphic that takes the hit, the Probe
    // records what arrives.
    static GameObject& Target(GameObject& parent, const std::string& name, Vector2 size, Vector2 at = {}) {
        GameObject& o = Child(parent, name, size, at);
        o.AddComponent<Image>();
        o.AddComponent<Probe>();
        return o;
    }
    // Window pixels of a canvas point (the window is half the reference size).
    static Vector2 Px(float x, float y) { return {270 + x / 2, 480 - y / 2}; }
    // Queues press and release together and then runs one frame, so the whole tap is handled in
    // that frame.
    void Tap(Vector2 p) {
        EventSystem::PointerDown(p);
        EventSystem::PointerUp(p);
        driver.Frames(1);
    }
    std::vector<std::string> events;
};

TEST_F(PointerEventsTest, PressGoesToTheTopmostTargetAndClickNeedsTheReleaseOverIt) {
    build = [](GameObject& root) {
        Target(root, "Below", {400, 400});
        // Later siblings lie on top, so this one wins in the middle. It reaches only to 100 on
        // each axis, which leaves (150, 150) to the larger one below.
        Target(root, "Above", {200, 200});
    };
    Load();
    driver.Frames(1);
    Tap(Px(0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"Above:down", "Above:up", "Above:click"}));
    events.clear();
    Tap(Px(150, 150));
    EXPECT_EQ(events, (std::vector<std::string>{"Below:down", "Below:up", "Below:click"}));
    events.clear();
    // Released over another object: up goes to the pressed one, no click.
    EventSystem::PointerDown(Px(0, 0));
    EventSystem::PointerUp(Px(150, 150));
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Above:down", "Above:up"}));
}

TEST_F(PointerEventsTest, TheDragStaysWithThePressedObjectWhereverThePointerGoes) {
    build = [](GameObject& root) {
        Target(root, "Tile", {100, 100});
        Target(root, "Spot", {100, 100}, {300, 0});
    };
    Load();
    driver.Frames(1);
    EventSystem::PointerDown(Px(0, 0));
    driver.Frames(1);
    // Four canvas units are two window pixels, too little to begin a drag.
    EventSystem::PointerMove(Px(4, 0));
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Tile:down"})) << "under the drag threshold";
    // The first move crosses the threshold and yields both begin and drag, the second only a drag.
    // The release brings up before end and no click, and Spot hears nothing although the pointer
    // is over it.
    EventSystem::PointerMove(Px(150, 0));
    EventSystem::PointerMove(Px(300, 0));
    EventSystem::PointerUp(Px(300, 0));
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Tile:down", "Tile:begin", "Tile:drag", "Tile:drag", "Tile:up", "Tile:end"}));
    Probe& tile = *canvasObject->FindChild("Tile")->GetComponent<Probe>();
    // Window x 420 is (420 - 270) * 2 = 300 in canvas units.
    EXPECT_NEAR(tile.lastCanvas.x, 300, 0.01f);
}

TEST_F(PointerEventsTest, GroupsDecideWhatTheHitReaches) {
    build = [](GameObject& root) {
        Target(root, "Below", {400, 400});
        GameObject& ghost = Child(root, "Ghost", {400, 400});
        // The setting on the group holds for the children too: a tap in the middle passes through
        // PassThrough and lands on Below.
        ghost.AddComponent<CanvasGroup>().blocksRaycasts = false;
        Target(ghost, "PassThrough", {200, 200});
        GameObject& locked = Child(root, "Locked", {100, 100}, {300, 300});
        locked.AddComponent<CanvasGroup>().interactable = false;
        Target(locked, "Disabled", {100, 100});
        Target(root, "Off", {100, 100}, {-300, -300}).SetActive(false);
        Target(root, "Under", {100, 100}, {-300, -300});
    };
    Load();
    driver.Frames(1);
    Tap(Px(0, 0));
    Tap(Px(300, 300));
    Tap(Px(-300, -300));
    // The second tap left no entry at all, because the group around Disabled is not interactable.
    EXPECT_EQ(events, (std::vector<std::string>{"Below:down", "Below:up", "Below:click", "Under:down", "Under:up", "Under:click"}));
    // The group that is not interactable still covers what lies below it.
    EXPECT_EQ(&EventSystem::Raycast(Px(300, 300))->gameObject(), canvasObject->FindChild("Locked")->FindChild("Disabled"));
}

TEST_F(PointerEventsTest, AMaskAddedWithoutARectangleClipsToADefaultOne) {
    build = [](GameObject& root) {
        // Made without a rectangle on purpose: adding the mask has to supply one.
        GameObject& mask = root.CreateChild("Mask");
        mask.AddComponent<RectMask2D>();
        Target(mask, "Wide", {600, 100});
    };
    Load();
    driver.Frames(1);
    Tap(Px(0, 0));
    // Wide reaches to x 300, so this point is inside it but outside the mask's rectangle. Only the
    // first tap may show in the journal.
    Tap(Px(250, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"Wide:down", "Wide:up", "Wide:click"}));
}

TEST_F(PointerEventsTest, DraggingAListCancelsTheButtonPressedInIt) {
    int clicks = 0;
    build = [&](GameObject& root) {
        GameObject& list = Child(root, "List", {400, 300});
        list.AddComponent<Image>();
        GameObject& content = Child(list, "Content", {400, 1000});
        // Pinned by its top edge, the content of 1000 in a list of 300 can scroll by 700.
        RectTransform::Of(content).SetAnchors({0.5f, 1}, {0.5f, 1});
        RectTransform::Of(content).SetPivot({0.5f, 1});
        auto& scroll = list.AddComponent<ScrollRect>();
        scroll.content = RectTransform::Of(content);
        GameObject& row = Child(content, "Row", {400, 100});
        RectTransform::Of(row).SetAnchors({0.5f, 1}, {0.5f, 1});
        // The list's top is at y 150, so the row's centre is at 150 - 50 = 100, where the test
        // taps.
        RectTransform::Of(row).SetAnchoredPosition({0, -50});
        row.AddComponent<Image>();
        row.AddComponent<Button>().onClick.Add([&] { ++clicks; });
        GameObject& far = Child(content, "Far", {400, 100});
        RectTransform::Of(far).SetAnchors({0.5f, 1}, {0.5f, 1});
        RectTransform::Of(far).SetAnchoredPosition({0, -850});
        far.AddComponent<Image>();
        // Adding 100 instead of 1 lets a single counter tell the two buttons apart.
        far.AddComponent<Button>().onClick.Add([&] { clicks += 100; });
    };
    Load();
    driver.Frames(1);
    GameObject& list = *canvasObject->FindChild("List");
    auto& scroll = *list.GetComponent<ScrollRect>();
    Tap(Px(0, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    // Dragged up by 200 units: the list scrolls and the row's click is cancelled.
    EventSystem::PointerDown(Px(0, 100));
    driver.Frames(1);
    EventSystem::PointerMove(Px(0, 200));
    EventSystem::PointerMove(Px(0, 300));
    EventSystem::PointerUp(Px(0, 300));
    driver.Frames(1);
    EXPECT_EQ(clicks, 1);
    // The pointer went from y 100 to 300. The position runs from 1 at the top to 0 at the end, so
    // 200 of the 700 units are taken off 1.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 200.0f / 700, 0.001f);
    // The far row is clipped away until scrolled into view.
    Tap(Px(0, -500));
    // Far's centre is at 150 - 850 + 200 = -500 after the drag, exactly under the tap, yet outside
    // the list's y range of -150..150.
    EXPECT_EQ(clicks, 1);
    // The pointer has to be over the list again before the wheel turns, as the last tap left it
    // below.
    EventSystem::PointerMove(Px(0, 0));
    EventSystem::Scroll({0, -20});
    driver.Frames(1);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
    // Scrolled by the full 700, Far's centre is at 150 - 850 + 700 = 0.
    Tap(Px(0, 0));
    EXPECT_EQ(clicks, 101);
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    Tap(Px(0, 100));
    // Back at the top the first row is under y 100 again and adds 1 to the 101.
    EXPECT_EQ(clicks, 102);
}

TEST_F(PointerEventsTest, BackKeyReachesListenersAndIsDownForOneFrame) {
    build = [](GameObject& root) {
        // Neither object has a graphic or a rectangle; the back key needs just an active listener.
        root.CreateChild("Shell").AddComponent<Probe>();
        root.CreateChild("Asleep").AddComponent<Probe>();
        root.FindChild("Asleep")->SetActive(false);
    };
    Load();
    EventSystem::BackKey();
    driver.Frames(1);
    EXPECT_TRUE(EventSystem::backKeyDown());
    EXPECT_EQ(events, (std::vector<std::string>{"Shell:back"}));
    driver.Frames(1);
    EXPECT_FALSE(EventSystem::backKeyDown());
}

TEST_F(PointerEventsTest, AnArrowKeyIsDownForTheOneFrameThatHandledIt) {
    Load();
    EventSystem::KeyDown(KeyCode::UpArrow);
    EXPECT_FALSE(EventSystem::GetKeyDown(KeyCode::UpArrow)) << "queued until the frame's input phase";
    // The key counts as down from the frame that takes it off the queue until the next frame
    // starts handling input.
    driver.Frames(1);
    EXPECT_TRUE(EventSystem::GetKeyDown(KeyCode::UpArrow));
    EXPECT_FALSE(EventSystem::GetKeyDown(KeyCode::DownArrow));
    driver.Frames(1);
    EXPECT_FALSE(EventSystem::GetKeyDown(KeyCode::UpArrow));
}

TEST_F(PointerEventsTest, AModalObjectTakesThePointerAndTheBackKeyUntilItIsGone) {
    GameObject* modal = nullptr;
    build = [&modal](GameObject& root) {
        Target(root, "Under", {1080, 1920});
        root.CreateChild("Shell").AddComponent<Probe>();
        // The modal object covers y 400..800, so the tap at -600 falls on Under alone. The pointer
        // is captured by reference because the object exists only once Load has run build.
        modal = &Child(root, "Modal", {400, 400}, {0, 600});
        modal->AddComponent<Probe>();
        Target(*modal, "Button", {200, 200});
    };
    Load();
    EventSystem::SetModal(*modal);
    Tap(Px(0, 600));
    Tap(Px(0, -600));  // outside the modal object: nothing under it hears
    EventSystem::BackKey();
    driver.Frames(1);
    // The back key goes to the modal object and the listeners below it, parent first. Shell and
    // Under, being outside, stay silent.
    EXPECT_EQ(events, (std::vector<std::string>{"Button:down", "Button:up", "Button:click", "Modal:back", "Button:back"}));

    events.clear();
    // Nothing resets the modal state by hand: destroying the object must be enough to give input
    // back to the rest of the canvas.
    GameObject::Destroy(modal);
    driver.Frames(1);
    Tap(Px(0, -600));
    EventSystem::BackKey();
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Under:down", "Under:up", "Under:click", "Under:back", "Shell:back"}));
}

TEST_F(PointerEventsTest, InputFieldTakesTypedTextWhileFocused) {
    build = [](GameObject& root) {
        GameObject& field = Child(root, "Name", {600, 100});
        field.AddComponent<Image>();
        auto& input = field.AddComponent<InputField>();
        auto& label = Child(field, "Text", {600, 100}).AddComponent<Text>();
        // The label covers the whole field. Not being a raycast target, it leaves the tap to the
        // field's own Image.
        label.raycastTarget = false;
        input.textComponent = Handle<Text>(&label);
        input.characterLimit = 5;
        Target(root, "Elsewhere", {100, 100}, {0, 500});
    };
    Load();
    driver.Frames(1);
    auto& input = *canvasObject->FindChild("Name")->GetComponent<InputField>();
    std::vector<std::string> ended;
    input.onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
    // No field has the focus yet, so this text must not turn up later either.
    EventSystem::TextInput("ignored");
    driver.Frames(1);
    EXPECT_EQ(input.text(), "");
    Tap(Px(0, 0));
    EXPECT_TRUE(input.isFocused());
    EventSystem::TextInput("Лёша");
    // The limit of 5 counts characters, not bytes: the four Cyrillic letters already take eight
    // bytes in UTF-8. Only the first character of this text still fits, and the Backspace that
    // follows removes it again.
    EventSystem::TextInput("<b>");
    EventSystem::EditKeyDown(EditKey::Backspace);
    driver.Frames(1);
    EXPECT_EQ(input.text(), "Лёша");
    // Removes the last letter whole, both of its bytes. Enter then ends the editing and reports
    // the text.
    EventSystem::EditKeyDown(EditKey::Backspace);
    EventSystem::EditKeyDown(EditKey::Enter);
    driver.Frames(1);
    EXPECT_EQ(input.text(), "Лёш");
    EXPECT_FALSE(input.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Лёш"}));
    Tap(Px(0, 0));
    // A press outside the field ends the editing as well, which makes the second report.
    Tap(Px(0, 500));
    EXPECT_FALSE(input.isFocused());
    EXPECT_EQ(ended.size(), 2u);
    // The field turns rich text off on its label, so typed tags appear as plain characters.
    EXPECT_FALSE(canvasObject->FindChild("Name")->FindChild("Text")->GetComponent<Text>()->richText);
}

TEST_F(PointerEventsTest, PressedButtonShrinksAndSpringsBack) {
    build = [](GameObject& root) {
        GameObject& b = Child(root, "Button", {300, 132});
        b.AddComponent<Image>();
        b.AddComponent<Button>();
    };
    Load();
    driver.Frames(1);
    Transform& t = canvasObject->FindChild("Button")->transform();
    EventSystem::PointerDown(Px(0, 0));
    // Ten frames are enough for the scale to arrive at its pressed value, and ten more for the way
    // back.
    driver.Frames(10);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.95f);
    EventSystem::PointerUp(Px(0, 0));
    driver.Frames(10);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);
}

}  // namespace
