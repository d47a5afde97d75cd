#pragma once

// The tweening library: eased changes of a value over time, stepped once a frame in the frame
// loop's tween step (after the tasks, before overlap and drawing).
//
//   Tweens::Move(transform, {0, 120, 0}, 0.25).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//   Tweens::Scale(transform, 1.06f, 0.5).SetLoops(2, LoopType::Yoyo);
//   Tweens::Kill(transform);  // every tween of that transform, where it stands
//
// Any other value is one call with a getter and a setter; the target is the object that owns the
// value (nullptr for none), so the tween dies with it and Tweens::Kill(target) finds it:
//
//   Tweens::To(group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, 1.0f, 0.5);
//
// Sequences place tweens and callbacks on one timeline:
//
//   Tweens::Sequence().Append(a).Join(b).Insert(0.9, c).AppendInterval(1.5).SetLoops(-1);
//
// A sequence is steered through its own handle; it dies when the target of any of its tweens goes.
//
// A tween reads its start value when it starts (after its delay). It does not move in the frame it
// is made but counts from the next one, so a 0.25 s tween completes in the same frame as a
// WaitForSeconds{0.25} started beside it. Tweens run in game time unless SetRealTime is called.
// Tweens of a Transform have its GameObject as their target; pass the GameObject as the target of
// other placement values too (an anchored position), so Tweens::Kill(transform) finds them.

#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TweenEase.h"

namespace engine {

class Transform;
class TweenState;
class TweenSequence;

enum class LoopType { Restart, Yoyo };

// What every tween and sequence handle can do. A handle is weak: it reads as inactive once the
// tween ended or was killed, and every call on it is then harmless.
class TweenControl {
public:
    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused (a tween still in its delay is playing)
    void Pause() const;
    void Play() const;
    // Stops the tween where it stands, or with complete=true jumps it to its end and runs its
    // completion callback (an endless one ends at the end of its current loop).
    void Kill(bool complete = false) const;
    // One loop, without the delay.
    double Duration() const;

protected:
    TweenControl() = default;
    explicit TweenControl(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    // The state when its settings may still change, else nullptr (with a warning for a tween
    // that belongs to a sequence).
    std::shared_ptr<TweenState> Configurable() const;

    std::weak_ptr<TweenState> state_;

    friend class TweenSequence;
    friend class Tweens;
};

// The settings shared by tweens and sequences, returning the handle for chaining.
template <class Self>
class TweenSettings : public TweenControl {
public:
    // A loop count of -1 loops without end; a yo-yo loop plays backwards every second time.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self SetDelay(double seconds) const;
    Self SetRealTime(bool realTime = true) const;  // unaffected by the time scale
    Self OnComplete(std::function<void()> callback) const;

protected:
    TweenSettings() = default;
    explicit TweenSettings(std::weak_ptr<TweenState> state) : TweenControl(std::move(state)) {}
    Self Chain() const { return static_cast<const Self&>(*this); }
};

class TweenHandle : public TweenSettings<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle SetEase(Ease ease) const;

private:
    friend class Tweens;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : TweenSettings(std::move(state)) {}
};

// A timeline of tweens and callbacks. Its tweens are placed when it is built and are then steered
// only through the sequence; build it in the frame it is made.
class TweenSequence : public TweenSettings<TweenSequence> {
public:
    TweenSequence() = default;
    TweenSequence Append(const TweenHandle& tween) const;           // after everything so far
    TweenSequence Join(const TweenHandle& tween) const;             // beside the last one placed
    TweenSequence Insert(double time, const TweenHandle& tween) const;
    TweenSequence AppendInterval(double seconds) const;
    TweenSequence AppendCallback(std::function<void()> callback) const;
    TweenSequence InsertCallback(double time, std::function<void()> callback) const;

private:
    friend class Tweens;
    explicit TweenSequence(std::weak_ptr<TweenState> state) : TweenSettings(std::move(state)) {}
    TweenSequence Place(double time, const TweenHandle& tween, const char* how) const;
};

class Tweens {
public:
    // A tween of any value from its value at the start to end.
    static TweenHandle To(Handle<Object> target, std::function<float()> getter, std::function<void(float)> setter,
                          float end, double duration);
    static TweenHandle To(Handle<Object> target, std::function<Vector2()> getter,
                          std::function<void(Vector2)> setter, Vector2 end, double duration);
    static TweenHandle To(Handle<Object> target, std::function<Vector3()> getter,
                          std::function<void(Vector3)> setter, Vector3 end, double duration);
    static TweenHandle To(Handle<Object> target, std::function<Color()> getter, std::function<void(Color)> setter,
                          Color end, double duration);

    static TweenHandle Move(Transform& transform, Vector3 worldPosition, double duration);
    static TweenHandle MoveLocal(Transform& transform, Vector3 localPosition, double duration);
    static TweenHandle Scale(Transform& transform, Vector3 localScale, double duration);
    static TweenHandle Scale(Transform& transform, float uniformScale, double duration);
    // World rotation about z in degrees, taken literally: -360 from 0 is one full turn.
    static TweenHandle Rotate(Transform& transform, float degrees, double duration);

    static TweenSequence Sequence();

    // Kills every tween whose target is the given object; returns how many.
    static int Kill(const Handle<Object>& target, bool complete = false);
    static int Kill(Transform& transform, bool complete = false);

    // The ease of tweens that name none (Ease::Default); out-quad until set.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

private:
    static TweenHandle Start(std::shared_ptr<TweenState> state);
};

}  // namespace engine
