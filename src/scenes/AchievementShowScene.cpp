#include "engine/ui/Canvas.h"
#include "progression/AchievementShowController.h"
#include "progression/AchievementShowTranslations.h"
#include "progression/MedalColor.h"
#include "progression/MedalStagePictures.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

// A picture that takes the medal's colour.
engine::Image& Tinted(GameObject& parent, const std::string& name, const char* sprite, engine::Vector2 size, engine::Vector2 position,
                      bool isIgnoringAlpha) {
    engine::Image& image = Picture(parent, name, sprite, size, position);
    auto& tint = image.gameObject().AddComponent<MedalColor>();
    tint.image = &image;
    tint.isIgnoringAlpha = isIgnoringAlpha;
    return image;
}

// A light from above the stage, turning about its tip.
void Spotlight(GameObject& parent, AchievementShowController& show, const std::string& name, float x, float rest, float onMedal,
               float swing) {
    engine::Image& light = Picture(parent, name, MedalStagePictures::kSpotlight, {2000, 2000}, {x, 1060});
    light.color = {1, 0.97f, 0.88f, 0.5f};
    light.gameObject().transform().SetLocalRotation(rest);
    show.spotlightCanvasGroupList.push_back(&light.gameObject().AddComponent<engine::CanvasGroup>());
    show.spotlightTransformList.push_back(&light.gameObject());
    show.spotlightRotations.push_back(onMedal);
    show.spotlightRotationsSwing.push_back(swing);
}

void Star(GameObject& parent, AchievementShowController& show, const std::string& name, float size, engine::Vector2 position) {
    engine::Image& star = Tinted(parent, name, "star", {size, size}, position, true);
    show.stars.push_back(&star.gameObject().AddComponent<engine::CanvasGroup>());
}
}  // namespace

void BuildAchievementShowScene(engine::Scene& scene) {
    GameObject& root = OnTopRoot(scene, 60);
    auto& show = root.AddComponent<AchievementShowController>();

    // A stage in the dark in both themes, deeper in the dark one; it also keeps taps off the screen under it.
    GameObject& background = Fill(root, "Background");
    Panel(background, Tone::Pair(Hex("#1B2540"), Hex("#070B16")), 0);
    show.backgroundSolidColor = &background.AddComponent<engine::CanvasGroup>();
    GameObject& area = SafeArea(root);

    Spotlight(area, show, "SpotlightLeft", -430, 60, 28, 18);
    Spotlight(area, show, "SpotlightRight", 430, -60, -28, -18);

    GameObject& floor = Rect(area, "Floor", {720, 200}, {0, -150});
    engine::Image& reflection = Tinted(floor, "Reflection", MedalStagePictures::kGlow, {680, 150}, {}, true);
    show.medalFloorReflectionCanvasGroup = &reflection.gameObject().AddComponent<engine::CanvasGroup>();
    show.medalFloorReflectionTransform = &reflection.gameObject();
    reflection.gameObject().transform().SetLocalScale({0.3f, 0.3f, 1});
    engine::Image& shadow = Picture(floor, "Shadow", MedalStagePictures::kGlow, {360, 80}, {0, 40});
    shadow.color = {0, 0, 0, 0.45f};
    show.medalShadowTransform = &shadow.gameObject();

    GameObject& panel = Rect(area, "MedalPanel", {600, 600}, {0, 240});
    show.medalPanel = &panel;
    Tinted(panel, "Halo", MedalStagePictures::kGlow, {600, 600}, {}, false);
    GameObject& medal = Rect(panel, "Medal", {440, 440});
    show.medalTransform = &medal;
    // The coloured glow around the medal's disc (19 of its 64 units, 10 below its centre).
    GameObject& disc = Rect(medal, "Disc", {262, 262}, {0, -69});
    Panel(disc, engine::Color{0, 0, 0, 0}, 131).raycastTarget = false;
    auto& glow = disc.AddComponent<engine::Shadow>();
    glow.effectDistance = {0, -6};
    glow.softness = 56;
    show.medalShadowEffect = &glow;
    show.medalImage = &Picture(medal, "Picture", "", {440, 440});
    show.medalReflection = &Picture(medal, "Shine", MedalStagePictures::kShine, {440, 440});

    Star(area, show, "Star", 96, {-290, 470});
    Star(area, show, "Star", 72, {300, 60});

    auto& texts = root.AddComponent<AchievementShowTranslations>();
    texts.titleLabel = &Label(Rect(area, "Title", {984, 130}, {0, -340}), "", 72, Hex("#FFFFFF"), true);
    texts.dateLabel = &Label(Rect(area, "Date", {984, 70}, {0, -450}), "", 40, Hex("#C9D2E3"));
    show.textTransformList = {&texts.titleLabel->gameObject(), &texts.dateLabel->gameObject()};
    show.textStart = &Rect(area, "TextStart", {0, 0}, {-1400, 0});
    show.textEnd = &Rect(area, "TextEnd", {0, 0}, {0, 0});

    ClosesScene(TextButton(area, "Continue", "Continue", {600, 132}, {0, -760}, true, {}), root);
}

}  // namespace scenes
