/*
 * Changes values over time along ease curves, singly or on the timeline of a sequence.
 * Tweens::Start puts each new state in the runner's list, which owns it, while handles hold only
 * weak pointers. Once a frame StepTweens passes the tweens that are due to Drive, which has GoTo
 * split the play position into loops and PlayContent set the value or step a sequence's entries. A
 * tween placed in a sequence changes hands: the sequence owns and steps it from then on, and the
 * runner drops it.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// Frame deltas are summed in doubles: a 0.25 s tween at 60 fps must end on its 15th step.
constexpr double kEpsilon = 1e-9;
// As an upper bound for clamping, infinity lets the position of an endless tween grow without
// limit.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// The loop a play position falls in and the time into that loop; a position on a loop boundary
// belongs to the loop it ends, so the next step sees the boundary crossed.
std::pair<long long, double> SplitLoops(double position, double loopDuration) {
    // A loop without length would divide by zero below; it stays at the start of loop 0.
    if (loopDuration <= 0) return {0, 0.0};
    // With 0.25 s loops, position 0.3 gives loop 1 and 0.05 s into it, while 0.5 gives ceil(2) - 1
    // = loop 1 at its full 0.25 s. Position 0 would give -1, hence the lower bound.
    auto loop = std::max(0LL, static_cast<long long>(std::ceil(position / loopDuration - kEpsilon)) - 1);
    double into = position - static_cast<double>(loop) * loopDuration;
    // Snaps times within kEpsilon of either end, so summed frame deltas land exactly on the loop's
    // boundaries.
    if (into > loopDuration - kEpsilon) into = loopDuration;
    if (into < kEpsilon) into = 0;
    return {loop, into};
}

// One overload for each value type, so that ValueTween can blend its T by a single name.
float Interpolate(float a, float b, float k) { return Lerp(a, b, k); }
Vector2 Interpolate(Vector2 a, Vector2 b, float k) { return a + (b - a) * k; }
Vector3 Interpolate(Vector3 a, Vector3 b, float k) { return Lerp(a, b, k); }
Color Interpolate(Color a, Color b, float k) { return Color::Lerp(a, b, k); }
}  // namespace

// One tween or sequence: its settings and where it stands. A sequence owns the tweens placed in it.
class TweenState {
public:
    virtual ~TweenState() = default;

    virtual double LoopDuration() const = 0;
    // Moves the content of one loop from one time to another (backwards in a yo-yo's return);
    // fresh when the loop is entered from its start.
    virtual void PlayContent(double from, double to, bool fresh) = 0;
    // Back to the start values, for a restarting loop.
    virtual void Rewind() = 0;
    // hasTarget tells a tween made without a target, which counts as alive, from one whose target
    // has since gone.
    virtual bool TargetsAlive() const { return !hasTarget || static_cast<bool>(target); }

    // Content without length plays once whatever loops says; otherwise an endless tween of zero
    // duration would never get anywhere.
    int Loops() const { return LoopDuration() <= 0 ? 1 : loops; }
    // Delay and all loops together: a 0.5 s delay and three 0.25 s loops span 1.25 s.
    double Span() const { return Loops() < 0 ? kEndless : delay + LoopDuration() * Loops(); }
    // Where Kill(complete) jumps to: the end, or the end of the current loop of an endless tween.
    double EndPosition() const {
        if (Loops() >= 0) return Span();
        // With 1 s loops, no delay and position 2.3 the current loop is 2, so the tween ends at 3.
        long long loop = SplitLoops(std::max(0.0, position - delay), LoopDuration()).first;
        return delay + LoopDuration() * static_cast<double>(loop + 1);
    }
    bool Active() const {
        if (dead) return false;
        // A nested tween counts as active as long as its sequence does, even after its own part
        // has played, since a later loop can play it again.
        if (!nested) return true;
        auto p = parent.lock();
        return p && p->Active();
    }

    // Moves the play head; true when it reached the end going forwards.
    bool GoTo(double to);

    Handle<Object> target;
    bool hasTarget = false;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;  // -1 for endless
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    std::function<void()> onComplete;

    bool nested = false;
    std::weak_ptr<TweenState> parent;
    long long createdFrame = 0;
    // Seconds played including the delay and all earlier loops; GoTo subtracts the delay to get
    // the time within the loops.
    double position = 0;
    // Set when the delay is over and content first plays; from then on a sequence takes no more
    // entries.
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool completed = false;  // a nested tween's completion was raised in the current loop
    int busy = 0;                // inside its own step
    bool completeAsked = false;  // Kill(complete) came from inside its own step
};

bool TweenState::GoTo(double to) {
    double from = position;
    position = to;
    // Still inside the delay, so nothing plays. A started tween moving backwards goes on instead,
    // so that its content returns to the start value.
    if (to < delay - kEpsilon && (!started || from <= to)) return false;
    double d = LoopDuration();
    int count = Loops();
    double total = count < 0 ? kEndless : d * count;
    // A tween that has just left its delay plays from 0, so the overshoot counts: with a 0.1 s
    // delay, a step from 0.09 to 0.12 plays the first 0.02 s.
    double p0 = started ? std::clamp(from - delay, 0.0, total) : 0.0;
    double p1 = std::clamp(to - delay, 0.0, total);
    // Only forward moves can end a tween. The tolerance absorbs rounding in the summed deltas, and
    // p1 then snaps to the exact end.
    bool ended = count >= 0 && to >= from && p1 >= total - kEpsilon;
    if (ended) p1 = total;
    bool fresh = !started;
    started = true;
    auto [k0, u0] = SplitLoops(p0, d);
    auto [k1, u1] = SplitLoops(p1, d);
    // Odd yoyo loops are mirrored: in a 1 s loop, 0.25 s into loop 1 is content time 0.75.
    auto content = [&](long long loop, double into) { return loopType == LoopType::Yoyo && loop % 2 ? d - into : into; };
    if (p1 >= p0) {
        // Plays each loop the step touches. With 1 s loops, a step from 0.9 to 2.1 plays 0.9 to 1,
        // then 0 to 1, then 0 to 0.1. A callback may kill the tween midway, so dead is tested
        // before each loop.
        for (long long k = k0; k <= k1 && !dead; ++k) {
            // A yoyo loop starts where the last one stopped and needs no rewind. A restarting loop
            // counts as fresh, so callbacks at its time 0 fire again.
            if (k != k0 && loopType == LoopType::Restart) {
                Rewind();
                fresh = true;
            }
            PlayContent(content(k, k == k0 ? u0 : 0), content(k, k == k1 ? u1 : d), fresh);
            fresh = false;
        }
    } else {
        // Backward moves come from a sequence in its yoyo return; the loops are walked down and
        // each runs from its end to its start.
        for (long long k = k0; k >= k1 && !dead; --k)
            PlayContent(content(k, k == k0 ? u0 : d), content(k, k == k1 ? u1 : 0), false);
    }
    return ended;
}

namespace {

template <class T>
class ValueTween final : public TweenState {
public:
    // A negative duration becomes 0, which makes the tween jump to its end in its first step.
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(std::max(0.0, duration)) {}

    double LoopDuration() const override { return duration_; }

    void PlayContent(double, double to, bool) override {
        // The start value is read on the first play, after the delay, and kept for good, so every
        // later loop begins from the same value.
        if (!captured_) {
            start_ = getter_();
            captured_ = true;
        }
        float k = duration_ > 0 ? EaseValue(ease, static_cast<float>(to / duration_)) : 1.0f;
        // At exactly 0 or 1 the stored value is set unblended, so rounding cannot leave the result
        // slightly off.
        setter_(k == 1 ? end_ : k == 0 ? start_ : Interpolate(start_, end_, k));
    }

    void Rewind() override {
        if (captured_) setter_(start_);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    double duration_;
    bool captured_ = false;
};

// Entries stay in the order they were placed, not sorted by time, and that is also the order they
// run in when one step reaches several of them.
class SequenceState final : public TweenState {
public:
    struct Entry {
        double time;
        std::shared_ptr<TweenState> tween;  // or a callback
        std::function<void()> callback;
    };

    double LoopDuration() const override { return duration; }

    void PlayContent(double from, double to, bool fresh) override {
        if (to >= from) {
            for (size_t i = 0; i < entries.size() && !dead; ++i) PlayForward(entries[i], from, to, fresh);
        } else {
            for (size_t i = entries.size(); i-- > 0 && !dead;) PlayBackward(entries[i], from, to);
        }
    }

    void Rewind() override {
        // Goes backwards so that the earliest entry has the last word: if A moved a value from 0
        // to 10 and B from 10 to 20, B restores 10 and then A restores 0.
        for (size_t i = entries.size(); i-- > 0;) {
            TweenState* t = entries[i].tween.get();
            if (!t || !t->started) continue;
            t->Rewind();
            // Clearing the play state lets the delay and the completion callback of the entry run
            // again in the next loop.
            t->position = 0;
            t->started = false;
            t->completed = false;
        }
    }

    bool TargetsAlive() const override {
        if (!TweenState::TargetsAlive()) return false;
        // Losing the target of a single entry stops the whole sequence.
        return std::all_of(entries.begin(), entries.end(),
                           [](const Entry& e) { return !e.tween || e.tween->TargetsAlive(); });
    }

    std::vector<Entry> entries;
    double duration = 0;
    double lastPlaced = 0;

private:
    static void PlayForward(Entry& e, double from, double to, bool fresh) {
        double at = e.time - kEpsilon;
        if (!e.tween) {
            // Fires in the one step that reaches the time: for 0.5, the step from 0.49 to 0.5
            // fires and the next one from 0.5 does not. At time 0 nothing lies before it, so the
            // fresh flag lets it fire.
            if ((from < at || (fresh && from <= e.time)) && at <= to) Engine::SafeInvoke(e.callback);
            return;
        }
        TweenState& t = *e.tween;
        // Skips an entry that is not reached yet or was already over before this step.
        if (to < at || from > e.time + t.Span()) return;
        // Limiting to the span lands the entry on its end when the step overshoots. A step
        // starting exactly there reports the end a second time, and completed keeps the callback
        // from running twice.
        if (t.GoTo(std::min(to - e.time, t.Span())) && !t.completed) {
            t.completed = true;
            if (t.onComplete) Engine::SafeInvoke(t.onComplete);
        }
    }

    static void PlayBackward(Entry& e, double from, double to) {
        if (!e.tween) {
            double at = e.time + kEpsilon;
            // Mirrors the forward test with the tolerance on the other side, so a callback at the
            // turning point of a yoyo is not fired again on the way back.
            if (to <= at && at < from) Engine::SafeInvoke(e.callback);
            return;
        }
        TweenState& t = *e.tween;
        if (from < e.time || to > e.time + t.Span()) return;
        t.GoTo(std::max(0.0, to - e.time));
        // The next forward pass may raise the completion again.
        t.completed = false;
    }
};

struct TweenRunner {
    std::vector<std::shared_ptr<TweenState>> tweens;
    Ease defaultEase = Ease::OutQuad;
    bool registered = false;
};

TweenRunner& Runner() {
    static TweenRunner runner;
    return runner;
}

void Finish(TweenState& t) {
    // Marked dead before the callback runs, so the handle already reads as inactive there and a
    // Kill from inside it does nothing.
    t.dead = true;
    if (t.onComplete) Engine::SafeInvoke(t.onComplete);
}

// Steps a top-level tween; a setter that throws kills its tween, and a Kill(complete) asked for
// from inside its own step is carried out once the step is over.
void Drive(TweenState& t, double to, bool finish) {
    struct Step {
        TweenState& t;
        double to;
        bool ended = false, ok = false;
    } step{t, to};
    ++t.busy;
    Engine::SafeInvoke([&step] {
        step.ended = step.t.GoTo(step.to);
        step.ok = true;
    });
    --t.busy;
    // ok stays false when GoTo was left by an exception, so the tween dies without its completion
    // callback.
    if (!step.ok) t.dead = true;
    // A plain Kill during the step wins: neither the end of the tween nor a requested completion
    // is carried out.
    if (t.dead) return;
    if (t.completeAsked) {
        t.completeAsked = false;
        // Passing finish is what completes an endless tween, for which GoTo never reports an end.
        Drive(t, t.EndPosition(), true);
    } else if (step.ended || finish) {
        Finish(t);
    }
}

void StepTweens() {
    auto& list = Runner().tweens;
    long long frame = Time::frameCount();
    size_t count = list.size();  // tweens made during the step start in the next frame
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // The copied pointer keeps the state alive while its callbacks run, since they may add
        // tweens and so reallocate the list.
        std::shared_ptr<TweenState> t = list[i];
        // A tween made earlier in this same frame waits for the next one, so its first step covers
        // a full frame delta.
        if (t->dead || t->nested || t->paused || t->createdFrame == frame) continue;
        if (!t->TargetsAlive()) {
            // With the target gone the setter must not run, so the tween ends without its
            // completion callback.
            t->dead = true;
            continue;
        }
        Drive(*t, t->position + (t->realTime ? Time::unscaledDeltaTime() : Time::deltaTime()), false);
    }
    // Removal waits until after the loop so that indices hold. Nested tweens leave here too, as
    // their sequence now owns them.
    std::erase_if(list, [](const std::shared_ptr<TweenState>& t) { return t->dead || t->nested; });
}

void EnsureRegistered() {
    TweenRunner& runner = Runner();
    if (runner.registered) return;
    // The reset hook empties the list but leaves this flag set, so the handler and the hook are
    // added only once.
    runner.registered = true;
    Engine::Get().AddPhaseHandler(FramePhase::Tweens, StepTweens);
    Engine::AddResetHook([] {
        Runner().tweens.clear();
        Runner().defaultEase = Ease::OutQuad;
    });
}

template <class T>
std::shared_ptr<TweenState> MakeValueTween(Handle<Object> target, std::function<T()> getter,
                                           std::function<void(T)> setter, T end, double duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    // Read before target is moved from. A handle that tests false here makes a tween without a
    // target.
    t->hasTarget = static_cast<bool>(target);
    t->target = std::move(target);
    return t;
}

Handle<Object> TargetOf(Transform& transform) { return Handle<Object>(&transform.gameObject()); }

}  // namespace

// ---- Handles ----

bool TweenControl::IsActive() const {
    auto t = state_.lock();
    return t && t->Active();
}

bool TweenControl::IsPlaying() const {
    auto t = state_.lock();
    if (!t || !t->Active()) return false;
    // Nested tweens cannot be paused themselves, so the sequence's flag decides.
    auto top = t->nested ? t->parent.lock() : t;
    return top && !top->paused;
}

std::shared_ptr<TweenState> TweenControl::Configurable() const {
    auto t = state_.lock();
    if (!t || t->dead) return nullptr;
    if (t->nested) {
        Debug::LogWarning("A tween placed in a sequence is steered through its sequence; the call was ignored");
        return nullptr;
    }
    return t;
}

void TweenControl::Pause() const {
    if (auto t = Configurable()) t->paused = true;
}

void TweenControl::Play() const {
    if (auto t = Configurable()) t->paused = false;
}

void TweenControl::Kill(bool complete) const {
    auto t = Configurable();
    if (!t) return;
    // Inside its own step the tween is only marked; Drive acts on the mark once GoTo has returned.
    if (t->busy > 0) {
        if (complete)
            t->completeAsked = true;
        else
            t->dead = true;
        return;
    }
    // Completing calls the setter, so it needs live targets; without them the tween just dies,
    // with no callback.
    if (complete && t->TargetsAlive())
        Drive(*t, t->EndPosition(), true);
    else
        t->dead = true;
}

double TweenControl::Duration() const {
    auto t = state_.lock();
    return t ? t->LoopDuration() : 0;
}

template <class Self>
Self TweenSettings<Self>::SetLoops(int loops, LoopType type) const {
    if (auto t = Configurable()) {
        // Any negative count means endless, and 0 becomes 1.
        t->loops = loops < 0 ? -1 : std::max(1, loops);
        t->loopType = type;
    }
    return Chain();
}

template <class Self>
Self TweenSettings<Self>::SetDelay(double seconds) const {
    if (auto t = Configurable()) t->delay = std::max(0.0, seconds);
    return Chain();
}

template <class Self>
Self TweenSettings<Self>::SetRealTime(bool realTime) const {
    if (auto t = Configurable()) t->realTime = realTime;
    return Chain();
}

template <class Self>
Self TweenSettings<Self>::OnComplete(std::function<void()> callback) const {
    if (auto t = Configurable()) t->onComplete = std::move(callback);
    return Chain();
}

// The template bodies exist only in this source file, so each handle type needs an instantiation
// here or its users will not link.
template class TweenSettings<TweenHandle>;
template class TweenSettings<TweenSequence>;

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // Default is resolved now; a later SetDefaultEase does not alter this tween.
    if (auto t = Configurable()) t->ease = ease == Ease::Default ? Tweens::DefaultEase() : ease;
    return *this;
}

// ---- Sequences ----

TweenSequence TweenSequence::Place(double time, const TweenHandle& tween, const char* how) const {
    // The cast holds because only Tweens::Sequence makes non-empty handles of this type.
    auto self = std::static_pointer_cast<SequenceState>(Configurable());
    if (!self) return *this;
    auto child = tween.state_.lock();
    std::string problem;
    if (self->started)
        problem = "the sequence is already running";
    else if (!child || child->dead)
        problem = "the tween has ended or was killed";
    else if (dynamic_cast<SequenceState*>(child.get()))
        problem = "sequences do not nest";
    else if (child->nested || child->started)
        problem = "the tween is already running or in a sequence";
    if (!problem.empty()) {
        Debug::LogError(Format("Cannot {0} a tween to a sequence: {1}", how, problem));
        return *this;
    }
    // An endless span would make the sequence's duration infinite.
    if (child->loops < 0) {
        Debug::LogWarning("An endless tween plays its loop once inside a sequence");
        child->loops = 1;
    }
    child->nested = true;
    // A weak link back, because the entry owns the child and two strong links would keep both
    // alive forever.
    child->parent = self;
    time = std::max(0.0, time);
    self->entries.push_back({time, child, {}});
    self->lastPlaced = time;
    // On a 1 s sequence, appending a 0.5 s tween places it at 1 and gives 1.5 s; joining one of
    // 0.8 s also starts at 1 and gives 1.8 s. Nested tweens refuse new settings, so the span stays
    // right.
    self->duration = std::max(self->duration, time + child->Span());
    return *this;
}

TweenSequence TweenSequence::Append(const TweenHandle& tween) const {
    auto self = std::static_pointer_cast<SequenceState>(state_.lock());
    return Place(self ? self->duration : 0, tween, "append");
}

TweenSequence TweenSequence::Join(const TweenHandle& tween) const {
    auto self = std::static_pointer_cast<SequenceState>(state_.lock());
    // Intervals and callbacks do not move lastPlaced, so this joins the last tween, whether
    // appended, joined or inserted.
    return Place(self ? self->lastPlaced : 0, tween, "join");
}

TweenSequence TweenSequence::Insert(double time, const TweenHandle& tween) const { return Place(time, tween, "insert"); }

TweenSequence TweenSequence::AppendInterval(double seconds) const {
    if (auto self = std::static_pointer_cast<SequenceState>(Configurable()); self && !self->started)
        self->duration += std::max(0.0, seconds);
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    auto self = std::static_pointer_cast<SequenceState>(state_.lock());
    return InsertCallback(self ? self->duration : 0, std::move(callback));
}

TweenSequence TweenSequence::InsertCallback(double time, std::function<void()> callback) const {
    auto self = std::static_pointer_cast<SequenceState>(Configurable());
    if (!self || !callback) return *this;
    if (self->started) {
        Debug::LogError("Cannot add a callback to a sequence that is already running");
        return *this;
    }
    time = std::max(0.0, time);
    self->entries.push_back({time, nullptr, std::move(callback)});
    // A callback past the end extends the timeline, so the play head can reach it.
    self->duration = std::max(self->duration, time);
    return *this;
}

// ---- Tweens ----

TweenHandle Tweens::Start(std::shared_ptr<TweenState> state) {
    EnsureRegistered();
    state->createdFrame = Time::frameCount();
    // The default ease is fixed at creation, so changing it later affects only new tweens.
    state->ease = Runner().defaultEase;
    Runner().tweens.push_back(state);
    return TweenHandle(state);
}

TweenHandle Tweens::To(Handle<Object> target, std::function<float()> getter, std::function<void(float)> setter,
                       float end, double duration) {
    return Start(MakeValueTween(std::move(target), std::move(getter), std::move(setter), end, duration));
}

TweenHandle Tweens::To(Handle<Object> target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                       Vector2 end, double duration) {
    return Start(MakeValueTween(std::move(target), std::move(getter), std::move(setter), end, duration));
}

TweenHandle Tweens::To(Handle<Object> target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 end, double duration) {
    return Start(MakeValueTween(std::move(target), std::move(getter), std::move(setter), end, duration));
}

TweenHandle Tweens::To(Handle<Object> target, std::function<Color()> getter, std::function<void(Color)> setter,
                       Color end, double duration) {
    return Start(MakeValueTween(std::move(target), std::move(getter), std::move(setter), end, duration));
}

TweenHandle Tweens::Move(Transform& transform, Vector3 worldPosition, double duration) {
    Transform* t = &transform;
    // The raw pointer relies on the target check made before each step. Setting the world position
    // each time keeps the path fixed in the world even if the parent moves.
    return To(TargetOf(transform), [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, worldPosition,
              duration);
}

TweenHandle Tweens::MoveLocal(Transform& transform, Vector3 localPosition, double duration) {
    Transform* t = &transform;
    return To(TargetOf(transform), [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
              localPosition, duration);
}

TweenHandle Tweens::Scale(Transform& transform, Vector3 localScale, double duration) {
    Transform* t = &transform;
    return To(TargetOf(transform), [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, localScale,
              duration);
}

TweenHandle Tweens::Scale(Transform& transform, float uniformScale, double duration) {
    return Scale(transform, Vector3{uniformScale, uniformScale, uniformScale}, duration);
}

TweenHandle Tweens::Rotate(Transform& transform, float degrees, double duration) {
    Transform* t = &transform;
    return To(
        TargetOf(transform), [t] { return t->rotation(); },
        [t](float world) { t->SetLocalRotation(world - (t->parent() ? t->parent()->rotation() : 0.0f)); }, degrees,
        duration);
}

// A sequence left empty has no length and ends at its first step.
TweenSequence Tweens::Sequence() { return TweenSequence(Start(std::make_shared<SequenceState>()).state_); }

int Tweens::Kill(const Handle<Object>& target, bool complete) {
    auto& list = Runner().tweens;
    int killed = 0;
    size_t count = list.size();  // tweens started by completion callbacks are not the ones asked for
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        std::shared_ptr<TweenState> t = list[i];
        // Sequences have no target and nested tweens are skipped, so killing by target reaches
        // only free-standing tweens.
        if (t->dead || t->nested || !t->hasTarget || !(t->target == target)) continue;
        TweenHandle(t).Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::Kill(Transform& transform, bool complete) { return Kill(TargetOf(transform), complete); }

// Default cannot stand for itself, so it brings back OutQuad.
void Tweens::SetDefaultEase(Ease ease) { Runner().defaultEase = ease == Ease::Default ? Ease::OutQuad : ease; }

Ease Tweens::DefaultEase() { return Runner().defaultEase; }

}  // namespace engine
