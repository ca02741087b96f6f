/*
 * A sequence is a tween whose body places other tweens and makes calls on a timeline in seconds.
 * The building methods add items and keep the timeline's length and the tween's duration in step;
 * in play, Apply turns a position from 0 to 1 into a time and Seek visits the items up to it.
 * Changing a live sequence after it has begun throws.
 */
#include <algorithm>
#include <stdexcept>

#include "Engine/Flow/Flow.h"
#include "Engine/Flow/Tween.h"

namespace Engine {
namespace {

/// Plays tweens and calls at their times on the sequence's timeline. Going forward it places them in
/// order and makes the calls it passes; going back it places them in reverse order so the earliest
/// one's start values win, and makes no calls.
class SequenceBody : public Detail::TweenBody {
public:
    // Holds either a tween or a call. `placed` starts at -1, a time that clamping never yields, so
    // the first visit always places the tween.
    struct Item {
        double start;
        std::shared_ptr<Detail::TweenState> tween;  // or a call
        std::function<void()> call;
        double placed = -1;
        bool ended = false;
    };

    std::vector<Item> items;
    double length = 0;
    // Where Join puts its tween: the start of the last appended one.
    double lastStart = 0;

    // When the loop changes, the old one is first run to its end, so a long frame still completes
    // its tweens and makes its calls. A forward loop then rewinds to 0, while a backwards one
    // carries on down from where the last ended.
    void Apply(const Detail::TweenPoint& point) override {
        if (point.loop != _loop) {
            Seek(_backwards ? 0 : length);  // the end of the loop it was in
            if (!point.backwards) {
                Seek(0);
                _time = -1;  // a loop that starts over makes its calls again
            }
            _loop = point.loop;
            _backwards = point.backwards;
        }
        Seek(Clamp01(point.position) * length);
    }

private:
    void Seek(double to) {
        const double from = _time;
        const bool forward = to >= from;
        _time = to;
        if (forward) {
            for (Item& item : items)
                Visit(item, from, to, true);
        } else {
            for (auto item = items.rbegin(); item != items.rend(); ++item)
                Visit(*item, from, to, false);
        }
    }

    // A call is made when its start lies after `from` and no later than `to`. One at 2 is made in
    // the step from 1.5 to 2 and not again from 2 to 2.5.
    static void Visit(Item& item, double from, double to, bool forward) {
        if (!item.tween) {
            if (forward && from < item.start && item.start <= to) item.call();
            return;
        }
        Detail::TweenState& tween = *item.tween;
        // A tween not yet reached is left unbegun, but one that has begun is put back to its start
        // when the timeline goes back past it.
        if (!tween.Alive() || (to < item.start && !tween.Begun())) return;
        const double local = std::clamp(to - item.start, 0.0, tween.Length());
        if (local == item.placed) return;
        item.placed = local;
        const bool ended = tween.Place(local);
        // Only on arriving at the end; moving back off it clears `ended`, so a later pass
        // completes it again.
        if (ended && !item.ended && tween.onComplete) tween.onComplete();
        item.ended = ended;
    }

    double _time = -1;
    int64_t _loop = 0;
    bool _backwards = false;
};

}  // namespace

void Sequence::Add(double start, const TweenHandle& tween, bool appended) const {
    std::shared_ptr<Detail::TweenState> sequence = Live();
    if (!sequence) return;
    if (sequence->Begun()) throw std::logic_error("a sequence cannot change once it has begun");
    std::shared_ptr<Detail::TweenState> child = tween.Live();
    if (!child) throw std::invalid_argument("a tween that has ended cannot go into a sequence");
    if (child == sequence || child->inSequence || child->Begun())
        throw std::invalid_argument("only a tween that has not begun and is in no sequence can go into one");
    // The sequence's length is worked out from its items, so each needs a finite one.
    if (child->loops < 0) throw std::invalid_argument("an endless tween cannot go into a sequence");
    auto& body = static_cast<SequenceBody&>(*sequence->body);
    child->inSequence = true;
    body.items.push_back({start, child, nullptr});
    // Append 3 seconds, then 2: the second starts at 3 and the length is 5. Joining 4 seconds also
    // starts at 3 and makes the length 7, where the next Append begins.
    if (appended) body.lastStart = start;
    body.length = std::max(body.length, start + child->Length());
    sequence->duration = static_cast<float>(body.length);
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    if (auto sequence = Live()) Add(static_cast<SequenceBody&>(*sequence->body).length, tween, true);
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    if (auto sequence = Live()) Add(static_cast<SequenceBody&>(*sequence->body).lastStart, tween, false);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const TweenHandle& tween) const {
    Add(std::max(0.0f, atSeconds), tween, false);
    return *this;
}

// Only lengthens the timeline; a Join after it still lines up with the last appended tween.
Sequence Sequence::AppendInterval(float seconds) const {
    if (auto sequence = Live()) {
        if (sequence->Begun()) throw std::logic_error("a sequence cannot change once it has begun");
        auto& body = static_cast<SequenceBody&>(*sequence->body);
        body.length += std::max(0.0f, seconds);
        sequence->duration = static_cast<float>(body.length);
    }
    return *this;
}

// Sits at the current end without adding length, so a tween appended next starts at the same time.
Sequence Sequence::AppendCallback(std::function<void()> call) const {
    if (auto sequence = Live()) {
        if (sequence->Begun()) throw std::logic_error("a sequence cannot change once it has begun");
        auto& body = static_cast<SequenceBody&>(*sequence->body);
        body.items.push_back({body.length, nullptr, std::move(call)});
    }
    return *this;
}

namespace Tweens {

Sequence NewSequence() {
    std::shared_ptr<Detail::TweenState> state =
        Flow::Current().Tweens().Add(std::make_unique<SequenceBody>(), nullptr, 0);
    state->isSequence = true;
    state->ease = Ease::Linear;
    return Sequence(state);
}

}  // namespace Tweens
}  // namespace Engine
