/*
 * Turns a JSON script into input for the running client. Load checks each item and stores it as an
 * event; Install copies the events and hooks the start of each frame. Text, keys and swipes are
 * handed to the engine's input queue once their frame in the run is known, while taps, GUI
 * buttons, drags and flings are carried out by the hook itself when their frame comes. Events
 * counted from the game's start wait until AppMain exists, and are then shifted to the run's frame
 * numbers.
 */
#include "app/RunnerInput.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/AppMain.h"
#include "platform/base/FileRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Input.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
// The key names a script may use. The error text at the end of Load lists the same names, so a new
// key belongs in both.
const std::map<std::string, engine::KeyCode>& Keys() {
    static const std::map<std::string, engine::KeyCode> keys{
        {"Return", engine::KeyCode::Return}, {"Backspace", engine::KeyCode::Backspace},
        {"Escape", engine::KeyCode::Escape}, {"Space", engine::KeyCode::Space}, {"Tab", engine::KeyCode::Tab},
    };
    return keys;
}
}  // namespace

bool RunnerInput::Load(const std::string& path, std::string* error) {
    // Prefixes the path and returns false, so that a check can report and leave in one statement.
    // The error pointer may be null.
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    const auto text = base::ReadFileText(path);
    if (!text) return fail("cannot be read");
    std::string parseError;
    const auto doc = engine::json::Parse(*text, &parseError);
    if (!doc) return fail(parseError);
    if (!doc->is_array()) return fail("not a JSON array of events");
    events_.clear();
    size_t index = 0;
    for (const engine::json::Value& item : *doc) {
        // Counts from zero: the first item of the array is reported as "event 0".
        const std::string at = "event " + std::to_string(index++);
        const engine::json::Value& frame = engine::json::Member(item, "frame");
        if (!frame.is_number_integer() || frame.get<int64_t>() < 1) return fail(at + ": \"frame\" must be a whole number from 1");
        Event e;
        e.frame = frame.get<int64_t>();
        const std::string from = engine::json::ReadString(item, "from", "game");
        if (from != "game" && from != "start") return fail(at + ": \"from\" must be \"game\" or \"start\"");
        e.fromStart = from == "start";
        const engine::json::Value& tap = engine::json::Member(item, "tap");
        const engine::json::Value& typed = engine::json::Member(item, "text");
        const engine::json::Value& key = engine::json::Member(item, "key");
        const engine::json::Value& button = engine::json::Member(item, "button");
        const engine::json::Value& drag = engine::json::Member(item, "drag");
        const engine::json::Value& fling = engine::json::Member(item, "fling");
        const engine::json::Value& swipe = engine::json::Member(item, "swipe");
        // The kinds are tried in a fixed order and the first match wins, so an item with both
        // "swipe" and "tap" becomes a swipe. An array under "swipe" settles the kind at once: if
        // its contents are wrong, loading fails instead of trying the next kind.
        if (swipe.is_array()) {
            const engine::json::Value& by = engine::json::Member(item, "by");
            const int64_t frames = engine::json::ReadInt(item, "frames", 0);
            if (swipe.size() != 2 || !swipe[0].is_number() || !swipe[1].is_number() || !by.is_array() || by.size() != 2 ||
                !by[0].is_number() || !by[1].is_number() || frames < 1 || frames > 1000)
                return fail(at + ": a swipe needs [x, y], \"by\": [dx, dy] and \"frames\" from 1 to 1000");
            e.kind = Event::Kind::Swipe;
            e.start = {swipe[0].get<float>(), swipe[1].get<float>()};
            // For swipes, drags and flings the point holds the whole distance to move, not a
            // position, and the key field holds the number of moves.
            e.point = {by[0].get<float>(), by[1].get<float>()};
            e.key = static_cast<int32_t>(frames);
        } else if (drag.is_string() || fling.is_string()) {
            const char* kind = drag.is_string() ? "drag" : "fling";
            const engine::json::Value& by = engine::json::Member(item, "by");
            const int64_t frames = engine::json::ReadInt(item, "frames", 0);
            if (!by.is_array() || by.size() != 2 || !by[0].is_number() || !by[1].is_number() || frames < 1 || frames > 1000)
                return fail(at + ": a " + kind + " needs \"by\": [dx, dy] and \"frames\" from 1 to 1000");
            const float dx = by[0].get<float>(), dy = by[1].get<float>();
            // Checked after the conversion, as a JSON number can be finite as a double and still
            // be too large for a float.
            if (!std::isfinite(dx) || !std::isfinite(dy)) return fail(at + ": a " + kind + "'s \"by\" must be finite");
            e.kind = drag.is_string() ? Event::Kind::Drag : Event::Kind::Fling;
            e.value = (drag.is_string() ? drag : fling).get<std::string>();
            e.point = {dx, dy};
            e.key = static_cast<int32_t>(frames);
        } else if (tap.is_string()) {
            e.kind = Event::Kind::TapObject;
            e.value = tap.get<std::string>();
        } else if (tap.is_array() && tap.size() == 2 && tap[0].is_number() && tap[1].is_number()) {
            e.kind = Event::Kind::TapPoint;
            e.point = {tap[0].get<float>(), tap[1].get<float>()};
        } else if (typed.is_string()) {
            e.kind = Event::Kind::Text;
            e.value = typed.get<std::string>();
        } else if (key.is_string() && Keys().count(key.get<std::string>())) {
            e.kind = Event::Kind::Key;
            e.value = key.get<std::string>();
            e.key = static_cast<int32_t>(Keys().at(e.value));
        } else if (button.is_string() && !button.get<std::string>().empty()) {
            e.kind = Event::Kind::Button;
            e.value = button.get<std::string>();
        } else {
            return fail(at + ": needs \"tap\" (a name or [x, y]), \"drag\", \"fling\", \"swipe\", \"text\", \"key\" (Return, Backspace, Escape, Space, Tab)"
                             " or \"button\" (a GUI button's text)");
        }
        events_.push_back(std::move(e));
    }
    return true;
}

void RunnerInput::Install(engine::Engine& engine) {
    // With no script, no hook is added and frames cost nothing extra.
    if (events_.empty()) return;
    engine::Engine* running = &engine;
    // Held apart from the hook: the engine may call a copy of it, and a drag keeps its press
    // point from one frame to the next. Frames count from the game's start: the first frame
    // that begins with the game side (AppMain) in place is frame 1, whatever the launcher
    // took before it (the splash, the update).
    // Events "from" the start keep the run's own frame numbers (the launcher's screens).
    auto pending = std::make_shared<std::vector<Event>>(events_);
    // Typing, keys and swipes go to the engine's input queue once their frame is known.
    auto queue = [running](const Event& e) {
        if (e.kind == Event::Kind::Text) running->input().TypeText(e.value, e.frame);
        else if (e.kind == Event::Kind::Key) running->input().TapKey(static_cast<engine::KeyCode>(e.key), e.frame);
        else if (e.kind == Event::Kind::Swipe) QueueSwipe(e, *running);
    };
    for (Event& e : *pending) {
        // An event counted from the run's start already has its final frame number, so it is ready
        // now and, if it is of a queued kind, goes to the engine at once.
        e.ready = e.fromStart;
        if (e.fromStart) queue(e);
    }
    auto based = std::make_shared<bool>(false);
    // The hook keeps this object and the engine by plain pointer, so both must outlive the frames
    // it runs in.
    engine.AddFrameHook(engine::FramePhase::PreUpdate, [this, running, pending, based, queue] {
        const int64_t frame = running->clock().frameCount();
        // Happens once, in the first frame that finds AppMain; a later AppMain does not shift the
        // events again.
        if (!*based && AppMain::Instance()) {
            *based = true;
            for (Event& e : *pending) {
                if (e.ready) continue;
                // Frame 1 is the current frame, hence the minus one: if the game side appears in
                // run frame 300, an event for frame 120 moves to 419.
                e.frame += frame - 1;
                e.ready = true;
                queue(e);
            }
        }
        for (Event& e : *pending) {
            // The queued kinds were handed over already; without this test they would reach Tap,
            // which treats whatever is not a button or a named object as a screen point.
            if (!e.ready || e.kind == Event::Kind::Text || e.kind == Event::Kind::Key || e.kind == Event::Kind::Swipe) continue;
            // Drags and flings span several frames, so DragStep is called in each one and decides
            // by itself whether the frame is inside its span.
            if (e.kind == Event::Kind::Drag || e.kind == Event::Kind::Fling) DragStep(e, frame);
            else if (e.frame == frame) Tap(e);
        }
    });
}

bool RunnerInput::Centre(const Event& e, engine::Vector2& point) {
    engine::GameObject* target = engine::GameObject::Find(e.value);
    if (!target) {
        engine::Debug::LogWarning("noxclient: no active object \"" + e.value + "\" for the input of frame " + std::to_string(e.frame));
        return false;
    }
    // Used when the object has neither a rect transform nor a graphic: the rectangle is centred on
    // zero, so the point is the object's own origin.
    engine::Rect r{-50, -50, 100, 100};
    if (auto* rect = target->GetComponent<engine::RectTransform>()) r = rect->rect();
    else if (auto* g = target->GetComponent<engine::Graphic>()) r = g->GetPixelAdjustedRect();
    // The world x and y are taken directly as screen pixels, which fits an overlay canvas.
    const engine::Vector3 c = target->transform()->TransformPoint({r.center().x, r.center().y, 0});
    point = {c.x, c.y};
    return true;
}

void RunnerInput::QueueSwipe(const Event& e, engine::Engine& engine) {
    // Load accepts frame counts from 1 only, so the division is defined.
    const engine::Vector2 step{e.point.x / static_cast<float>(e.key), e.point.y / static_cast<float>(e.key)};
    // All touches are queued in advance. A move by 300 in 10 frames gives Began at offset 0, ten
    // Moved touches 30 pixels apart at offsets 1 to 10, and Ended at offset 11, where the last
    // move stopped.
    for (int32_t s = 0; s <= e.key + 1; ++s) {
        engine::Touch touch;
        touch.fingerId = 0;
        const float done = static_cast<float>(s > e.key ? e.key : s);
        touch.position = {e.start.x + step.x * done, e.start.y + step.y * done};
        touch.phase = s == 0 ? engine::TouchPhase::Began : (s <= e.key ? engine::TouchPhase::Moved : engine::TouchPhase::Ended);
        if (touch.phase == engine::TouchPhase::Moved) touch.deltaPosition = step;
        engine.input().AddTouch(touch, e.frame + s);
    }
}

void RunnerInput::DragStep(Event& e, int64_t frame) {
    const int64_t step = frame - e.frame;
    const bool fling = e.kind == Event::Kind::Fling;
    // A drag lets go with its last move; a fling one frame later, while still moving.
    const int64_t last = fling ? int64_t{e.key} + 1 : e.key;
    // Frames outside the gesture are ignored, and so is an event whose count was set to -1 because
    // its object was not found.
    if (step < 0 || step > last || e.key < 0) return;
    const char* kind = fling ? "fling" : "drag";
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) {
        // Warns for the first step only, not in each frame of the gesture.
        if (step == 0) engine::Debug::LogWarning(std::string("noxclient: no event system for the ") + kind + " of frame " + std::to_string(e.frame));
        return;
    }
    if (step == 0) {
        // The press point is looked up once and kept in the event; later steps are measured from
        // it even if the object moves along with the drag.
        if (!Centre(e, e.start)) {
            e.key = -1;  // nothing to drag: the later steps do nothing
            return;
        }
        engine::Debug::Log(std::string("noxclient: ") + kind + " on \"" + e.value + "\" by (" + std::to_string(e.point.x) + ", " +
                           std::to_string(e.point.y) + ")");
        events->InjectPointerDown(e.start);
        return;
    }
    // Capped at 1 for a fling's extra frame. A drag by -150 in 5 frames from frame 160 moves 30 to
    // the left in each of frames 161 to 165 and releases in 165; a fling of 3 frames from 170
    // moves until 173 and releases in 174.
    const float share = static_cast<float>(std::min<int64_t>(step, e.key)) / static_cast<float>(e.key);
    const engine::Vector2 at{e.start.x + e.point.x * share, e.start.y + e.point.y * share};
    // In a drag's last step both calls run, the move first, so the release happens at the full
    // distance.
    if (step <= e.key) events->InjectPointerMove(at);
    if (step == last) events->InjectPointerUp(at);
}

void RunnerInput::Tap(const Event& e) const {
    if (e.kind == Event::Kind::Button) {  // answered by the GUI pass at the end of this frame
        engine::Debug::Log("noxclient: press of the GUI button \"" + e.value + "\"");
        engine::GUI::PressButton(e.value);
        return;
    }
    engine::EventSystem* events = engine::EventSystem::current();
    engine::Vector2 point = e.point;
    std::string what = "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
    if (e.kind == Event::Kind::TapObject) {
        // Centre has already logged the missing object, so nothing more is said here.
        if (!Centre(e, point)) return;
        what = "\"" + e.value + "\"";
    }
    if (!events) {
        engine::Debug::LogWarning("noxclient: no event system for the tap on " + what + " of frame " + std::to_string(e.frame));
        return;
    }
    engine::Debug::Log("noxclient: tap on " + what);
    // Press and release go out in the same frame at the same point, with no move between them.
    events->InjectPointerDown(point);
    events->InjectPointerUp(point);
}
