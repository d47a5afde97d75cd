/*
 * Lets a test build a canvas scene and check what is drawn without any pixels. The fixture
 * registers a scene whose builder makes the canvas and then calls the test's `build` function;
 * Load() runs it. A RecordingRenderer handed to the canvas system turns each drawing call into an
 * entry of `calls`, in drawing order, which the test then reads or filters by kind.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

// Remembers every drawing call of a frame, as text, for tests of what the canvas draws.
class RecordingRenderer : public engine::Renderer {
public:
    RecordingRenderer(int w, int h) : w_(w), h_(h) {}
    engine::TextMeasurer& Text() override { return text_; }
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    // Clearing here means `calls` holds just the latest frame, and stays readable after it ends.
    void BeginFrame(engine::Color) override { calls.clear(); }
    // The detail is std::to_string's text, so a radius of 8 reads "8.000000".
    void FillRoundedRect(engine::Rect r, float radius, engine::Color c) override { Add("fill", r, c, std::to_string(radius)); }
    void StrokeRoundedRect(engine::Rect r, float, float t, engine::Color c) override { Add("stroke", r, c, std::to_string(t)); }
    void DrawShadow(engine::Rect r, float, float, engine::Color c) override { Add("shadow", r, c, ""); }
    void DrawSprite(std::string_view id, engine::Rect r, engine::Color c, float) override { Add("sprite", r, c, std::string(id)); }
    void DrawText(std::string_view s, engine::Vector2 p, float size, engine::FontWeight w, engine::Color c) override {
        // A text has no rectangle of its own here: x and y hold its position, width holds the font
        // size and height is 0.
        Call call{"text", {p.x, p.y, size, 0}, c, std::string(s)};
        call.bold = w == engine::FontWeight::Bold;
        calls.push_back(call);
    }
    void PushClip(engine::Rect r) override { Add("clip", r, {}, ""); }
    // Recorded like a drawing call, so a test can see which calls fall between "clip" and
    // "unclip".
    void PopClip() override { Add("unclip", {}, {}, ""); }
    engine::PixelImage ReadPixels() override { return {}; }
    bool SavePng(const std::string&) override { return false; }

    struct Call {
        std::string kind;
        engine::Rect rect;
        engine::Color color;
        std::string detail;
        bool bold = false;
    };
    std::vector<Call> calls;
    // Returns copies in drawing order, which the next frame doesn't clear.
    std::vector<Call> Of(const std::string& kind) const {
        std::vector<Call> out;
        for (auto& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }

private:
    void Add(const char* kind, engine::Rect r, engine::Color c, std::string detail) { calls.push_back({kind, r, c, std::move(detail)}); }
    int w_, h_;
    engine::NullTextMeasurer text_;
};

// A loaded scene "UI" with a canvas at the reference size, in a window of the given size.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetScreen(1080, 1920);
        // The builder reads `build` when the scene loads, not now, so a test can set it at any
        // point before Load(). Left empty, it gives a bare canvas.
        engine::SceneManager::RegisterScene("UI", [this](engine::Scene& scene) {
            canvasObject = &scene.CreateRoot("Canvas");
            canvas = &canvasObject->AddComponent<engine::Canvas>();
            if (build) build(*canvasObject);
        });
    }
    void TearDown() override {
        // Detaches the test's renderer so that the canvas system doesn't carry its pointer into
        // the next test.
        engine::CanvasSystem::SetRenderer(nullptr);
        engine::Application::Reset();
        EngineTest::TearDown();
    }
    void SetScreen(float w, float h) {
        engine::Application::SetScreenSize({w, h});
        // The safe area is set to the whole screen; a test of insets must set its own after this
        // call.
        engine::Application::SetSafeArea({0, 0, w, h});
    }
    // Loads the scene; `build` adds the objects under the canvas.
    void Load() {
        // LoadScene is followed by ApplyPending so that the scene is in place on return, without
        // stepping a frame.
        engine::SceneManager::LoadScene("UI");
        engine::SceneManager::ApplyPending();
    }
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 anchored = {}) {
        engine::GameObject& o = parent.CreateChild(name);
        auto& rt = engine::RectTransform::Of(o);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchored);
        return o;
    }

    std::function<void(engine::GameObject&)> build;
    // Both pointers stay null until Load() and belong to the scene, so they are good only while it
    // is loaded.
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};
