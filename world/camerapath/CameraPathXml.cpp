// Building a camera path from its XML file. The reader helpers throw a BuildError naming the
// element where the file first went wrong; InstanceForXML catches it, destroys the half-built
// object and hands the reason back, so a failed load leaves nothing behind. The order of the
// steps follows the file's own order: position, curve settings, control points, animator,
// then the six point lists, and a final recalculation of the stored values.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camerapath/CameraPath.h"
#include "world/camerapath/CameraPathAnimator.h"
#include "world/camerapath/CameraPathDelayList.h"
#include "world/camerapath/CameraPathEventList.h"
#include "world/camerapath/CameraPathFOVList.h"
#include "world/camerapath/CameraPathOrientationList.h"
#include "world/camerapath/CameraPathSpeedList.h"
#include "world/camerapath/CameraPathTiltList.h"
#include "world/camerapath/CpXml.h"
#include "world/camerapath/XMLVariableConverter.h"

using cp::xml::XMLNode;
using XVC = XMLVariableConverter;

namespace {

// Takes over the base constructors, so the text given at the throw is what InstanceForXML gets
// from what().
struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One element being read, with the way to it for error messages.
struct Reader {
    // Borrowed, not owned: the parsed tree must outlive the Reader. Build keeps its root in a
    // local for that reason.
    const XMLNode& node;
    std::string where;

    // Throws instead of returning null, so callers can use the result directly. Maybe is the
    // counterpart for optional elements.
    const XMLNode& Need(std::string_view name) const {
        const XMLNode* child = node.GetNode(name);
        if (!child) throw BuildError("missing element " + where + ">" + std::string(name));
        return *child;
    }
    const XMLNode* Maybe(std::string_view name) const { return node.GetNode(name); }
    // Quotes the offending text, or an empty string if the element is absent. Being noreturn, it
    // lets Enum end without a return statement.
    [[noreturn]] void Bad(std::string_view name, std::string_view what) const {
        throw BuildError("bad " + std::string(what) + " in " + where + ">" + std::string(name) + ": \"" +
                         std::string(node.GetNode(name) ? node.GetNode(name)->text() : "") + "\"");
    }
    float Float(std::string_view name) const {
        float v = 0;
        if (!XVC::ParseFloat(Need(name).text(), v)) Bad(name, "float");
        return v;
    }
    int32_t Int(std::string_view name) const {
        int32_t v = 0;
        if (!XVC::ParseInt(Need(name).text(), v)) Bad(name, "int");
        return v;
    }
    bool Bool(std::string_view name) const {
        bool v = false;
        if (!XVC::ParseBool(Need(name).text(), v)) Bad(name, "bool");
        return v;
    }
    // A missing element and an empty one both give an empty string. Where the element itself is
    // required, the caller has to call Need as well.
    std::string Text(std::string_view name) const {
        const XMLNode* child = Maybe(name);
        return child ? child->text() : std::string();
    }
    // An enumeration member by its exact name or its number.
    template <class E, size_t N>
    E Enum(std::string_view name, const char* const (&names)[N]) const {
        // Held by reference because the view t points into it. Names are compared without
        // surrounding blanks, so " loop " matches "loop"; text made up only of blanks becomes an
        // empty view.
        const std::string& text = Need(name).text();
        std::string_view t = text;
        size_t first = t.find_first_not_of(" \t\r\n");
        t = first == std::string_view::npos ? std::string_view() : t.substr(first, t.find_last_not_of(" \t\r\n") - first + 1);
        // The position in the array becomes the enumerator's value, so each name table must follow
        // the order of its enumeration, without gaps.
        for (size_t i = 0; i < N; ++i)
            if (t == names[i]) return static_cast<E>(i);
        int32_t v = -1;
        // The number must also lie inside the table: for kPositionModes "2" gives FixedToPercent,
        // while "3" is rejected because N is 3.
        if (XVC::ParseInt(text, v) && v >= 0 && static_cast<size_t>(v) < N) return static_cast<E>(v);
        Bad(name, "enumeration");
    }
    // Extends the way with a zero-based index, so the third control point reads
    // "camerapath>controlpoints>controlpoint 2" in an error.
    Reader Sub(const XMLNode& child, std::string_view name, size_t index) const {
        return Reader{child, where + ">" + std::string(name) + " " + std::to_string(index)};
    }
};

constexpr const char* kInterpolations[] = {"Linear", "SmoothStep", "CatmullRom", "Hermite", "Bezier"};
constexpr const char* kAnimationModes[] = {"once", "loop", "reverse", "reverseLoop", "pingPong"};
constexpr const char* kOrientationModes[] = {"custom",          "target",           "mouselook",
                                             "followpath",      "reverseFollowpath", "followTransform",
                                             "twoDimentions",   "fixedOrientation", "none"};
// These positions match the values 0, 1 and 2 of CameraPathPoint::PositionModes. Spelling and case
// count, since Enum compares exactly.
constexpr const char* kPositionModes[] = {"Free", "FixedToPoint", "FixedToPercent"};
constexpr const char* kEventTypes[] = {"Broadcast", "Call"};
constexpr const char* kArgumentTypes[] = {"None", "Float", "Int", "String"};

// An active scene object by name or path; null for an empty or unmatched name.
engine::GameObject* FindObject(const std::string& name) {
    return name.empty() ? nullptr : engine::GameObject::Find(name);
}

// Turns list elements into components on the object. PointAt resolves indices against the path's
// current points, so the control points and the looped flag must be in place before any entry is
// read.
class Builder {
public:
    Builder(engine::GameObject* object, CameraPath* path) : object_(object), path_(path) {}

    CameraPathControlPoint* PointAt(const Reader& r, std::string_view name) const {
        int32_t index = r.Int(name);
        int32_t count = path_->realNumberOfPoints();
        if (index < 0) throw BuildError("Index can't be minus: " + r.where + ">" + std::string(name));
        // On a looped path the index after the last point means the first: with 4 points, 4
        // becomes 0. An open path rejects 4. The count test avoids a modulo by zero; with no
        // points, the range check below then throws.
        if (path_->looped() && count > 0) index %= count;
        if (index >= count) throw BuildError("Index out of range: " + r.where + ">" + std::string(name));
        return path_->GetPoint(index);
    }

    // Adds an entry of kind T placed by its position mode and reads the common children into
    // it. FixedToPercent entries are placed only in the delay list: elsewhere they are read
    // but are not part of the list.
    template <class T, class List>
    T* Place(const Reader& r, List* list) {
        // The component is on the object before its elements are read. If a later read throws, it
        // goes when InstanceForXML destroys the object.
        auto* entry = object_->AddComponent<T>();
        entry->hideInInspector = true;
        auto mode = r.Enum<CameraPathPoint::PositionModes>("positionModes", kPositionModes);
        // The value -1 means neither delay. The cast to void keeps the variable used in
        // instantiations for other kinds, where the constexpr branches drop out.
        float startOrEnd = -1;  // the start (0) or end (1) delay: placed after the stored values
        (void)startOrEnd;
        float curvePercentage = r.Float("curvePercentage");
        switch (mode) {
            case CameraPathPoint::PositionModes::Free:
                list->AddPoint(entry, PointAt(r, "cpointA"), PointAt(r, "cpointB"), curvePercentage);
                break;
            case CameraPathPoint::PositionModes::FixedToPoint:
                list->AddPoint(entry, PointAt(r, "point"));
                break;
            case CameraPathPoint::PositionModes::FixedToPercent:
                if constexpr (std::is_same_v<T, CameraPathDelay>) {
                    std::string name = r.Text("customName");
                    // These two names pick out the end delays, which skip AddPoint here and go
                    // through SetIntroPoint or SetOutroPoint once the common fields are read. Any
                    // other delay is placed at its stored percent.
                    if (name == "Start Point") startOrEnd = 0.0f;
                    else if (name == "End Point") startOrEnd = 1.0f;
                    else list->AddPoint(entry, r.Float("_percent"));
                }
                break;
        }
        // AddPoint has already set the mode of the entries it placed; this also covers those that
        // were not passed to it.
        entry->positionModes = mode;
        entry->curvePercentage = curvePercentage;
        entry->customName = r.Text("customName");
        entry->index = r.Int("index");
        // For a free entry this value is provisional: RecalculatePoints replaces it when both
        // control points live. For one fixed to a point, percent() prefers the control point's
        // value.
        entry->SetPercent(r.Float("_percent"));
        entry->SetAnimationPercentage(r.Float("_animationPercentage"));
        entry->worldPosition = {r.Float("worldPositionX"), r.Float("worldPositionY"), r.Float("worldPositionZ")};
        entry->lockPoint = r.Bool("lockPoint");
        if constexpr (std::is_same_v<T, CameraPathDelay>) {
            // The start and end delays sit at 0 and 1 whatever percent the file stored.
            if (startOrEnd == 0.0f) list->SetIntroPoint(entry);
            else if (startOrEnd == 1.0f) list->SetOutroPoint(entry);
        }
        return entry;
    }

    template <class List, class Fill>
    void Entries(const Reader& cp, std::string_view container, std::string_view entryName, List* list,
                 const Fill& fill) {
        // Drops whatever the list already holds, such as tilts that OnPointAdded made for new
        // control points, so that only entries from the file remain.
        list->Clear();
        // The container is required even when it has no entries; an empty one just leaves the list
        // empty.
        const XMLNode& holder = cp.Need(container);
        size_t i = 0;
        for (const XMLNode* node : holder.GetNodeList(entryName)) {
            Reader r = cp.Sub(*node, std::string(container) + ">" + std::string(entryName), i++);
            fill(r);
        }
    }

    engine::GameObject* object_;
    CameraPath* path_;
};

// Fills the object step by step and throws BuildError at the first problem, leaving the object
// partly built for the caller to destroy.
void Build(engine::GameObject* object, std::string_view xml) {
    auto* path = object->AddComponent<CameraPath>();
    auto* animator = object->AddComponent<CameraPathAnimator>();
    // Owns every node that the Readers below refer to, so it must stay alive until the end of the
    // function.
    auto root = cp::xml::XMLParser::Parse(xml);
    const XMLNode* top = root->GetNode("camerapath");
    if (!top) throw BuildError("missing element camerapath");
    Reader cp{*top, "camerapath"};
    Builder b(object, path);

    object->transform()->SetPosition({cp.Float("positionx"), cp.Float("positiony"), cp.Float("positionz")});
    // Interpolation, linkedPath and looped may be absent, which leaves the path's own setting. A
    // linked name that matches no object is ignored rather than treated as an error.
    if (cp.Maybe("interpolation"))
        path->SetInterpolation(cp.Enum<CameraPath::Interpolation>("interpolation", kInterpolations));
    if (cp.Maybe("linkedPath"))
        if (engine::GameObject* linked = FindObject(cp.Text("linkedPath")))
            path->SetNextPath(linked->GetComponent<CameraPath>());
    // Has to precede the lists, because PointAt wraps indices only on a looped path.
    if (cp.Maybe("looped")) path->SetLooped(cp.Bool("looped"));

    // The lists place their entries once, after the last one: placing after each would cost the
    // square of their number on a long file.
    CameraPathPointList* lists[] = {path->orientationList(), path->tiltList(), path->eventList(),
                                    path->fovList(),         path->speedList(), path->delayList()};
    // Set before the control points are added, so tilts made by OnPointAdded are held too. An
    // exception needs no release, since the lists are destroyed with the object.
    for (CameraPathPointList* list : lists) list->HoldRecalculation(true);

    path->ClearPoints();
    size_t i = 0;
    for (const XMLNode* node : cp.Need("controlpoints").GetNodeList("controlpoint")) {
        Reader r = cp.Sub(*node, "controlpoints>controlpoint", i++);
        auto* point = object->AddComponent<CameraPathControlPoint>();
        point->hideInInspector = true;
        point->customName = r.Text("customName");
        point->index = r.Int("index");
        point->percentage = r.Float("percentage");
        point->normalisedPercentage = r.Float("normalisedPercentage");
        point->SetPosition({r.Float("_positionX"), r.Float("_positionY"), r.Float("_positionZ")});
        point->SetSplitControlPoints(r.Bool("_splitControlPoints"));
        point->SetForwardControlPoint(
            {r.Float("_forwardControlPointX"), r.Float("_forwardControlPointY"), r.Float("_forwardControlPointZ")});
        point->SetBackwardControlPoint(
            {r.Float("_backwardControlPointX"), r.Float("_backwardControlPointY"), r.Float("_backwardControlPointZ")});
        // Comes after all the reads, so a point with a bad value throws before the path receives
        // it.
        path->AddPoint(point);
    }

    Reader a{cp.Need("animator"), "camerapath>animator"};
    // The results are dropped on purpose: these calls only demand that the elements exist. They
    // may be empty, and an empty or unmatched name leaves the animator's target unchanged.
    a.Need("animationObject");
    a.Need("orientationTarget");
    if (engine::GameObject* o = FindObject(a.Text("animationObject"))) animator->animationObject = o->transform();
    if (engine::GameObject* o = FindObject(a.Text("orientationTarget"))) animator->orientationTarget = o->transform();
    animator->animateSceneObjectInEditor = a.Bool("animateSceneObjectInEditor");
    animator->playOnStart = a.Bool("playOnStart");
    animator->animationMode = a.Enum<CameraPathAnimator::animationModes>("animationMode", kAnimationModes);
    animator->orientationMode = a.Enum<CameraPathAnimator::orientationModes>("orientationMode", kOrientationModes);
    animator->normalised = a.Bool("normalised");
    animator->SetPathSpeed(a.Float("pathSpeed"));

    b.Entries(cp, "Orientations", "Orientation", path->orientationList(), [&](const Reader& r) {
        auto* e = b.Place<CameraPathOrientation>(r, path->orientationList());
        e->rotation = {r.Float("rotationX"), r.Float("rotationY"), r.Float("rotationZ"), r.Float("rotationW")};
        // Optional: a missing element or an unknown object leaves lookAt as it was.
        if (engine::GameObject* o = FindObject(r.Text("lookAt"))) e->lookAt = o->transform();
    });
    b.Entries(cp, "Tilts", "Tilt", path->tiltList(), [&](const Reader& r) {
        // The right side of an assignment is evaluated first, so a bad tilt throws before Place
        // creates the component.
        b.Place<CameraPathTilt>(r, path->tiltList())->tilt = r.Float("tilt");
    });
    b.Entries(cp, "Events", "Event", path->eventList(), [&](const Reader& r) {
        auto* e = b.Place<CameraPathEvent>(r, path->eventList());
        e->type = r.Enum<CameraPathEvent::Types>("type", kEventTypes);
        // Required here because Text would quietly turn a missing name into an empty one. The
        // target, methodName and methodArgument below may be absent.
        r.Need("eventName");
        e->eventName = r.Text("eventName");
        e->target = FindObject(r.Text("target"));
        e->methodName = r.Text("methodName");
        e->methodArgument = r.Text("methodArgument");
        e->argumentType = r.Enum<CameraPathEvent::ArgumentTypes>("argumentType", kArgumentTypes);
    });
    b.Entries(cp, "FOVs", "FOV", path->fovList(), [&](const Reader& r) {
        b.Place<CameraPathFOV>(r, path->fovList())->FOV = r.Float("FOV");
    });
    b.Entries(cp, "Speeds", "Speed", path->speedList(), [&](const Reader& r) {
        // SetSpeed raises small values to kMinimumSpeed, so a stored 0 becomes 1e-7.
        b.Place<CameraPathSpeed>(r, path->speedList())->SetSpeed(r.Float("speed"));
    });
    b.Entries(cp, "Delays", "Delay", path->delayList(), [&](const Reader& r) {
        auto* e = b.Place<CameraPathDelay>(r, path->delayList());
        e->time = r.Float("time");
        e->introStartEasePercentage = r.Float("introStartEasePercentage");
        e->outroEndEasePercentage = r.Float("outroEndEasePercentage");
        // Each curve is optional and keeps the delay's own curve when absent. One that is present
        // but can't be converted fails the whole load.
        for (auto [name, curve] : {std::pair{"introCurve", &e->introCurve}, std::pair{"outroCurve", &e->outroCurve}})
            if (const XMLNode* c = r.Maybe(name))
                if (!XVC::FromXMLtoAnimationCurve(*c, *curve)) r.Bad(name, "curve");
    });
    // Releasing places and sorts each list once, now that all entries are in. The recalculation of
    // the path comes last, so that it works on the complete path.
    for (CameraPathPointList* list : lists) list->HoldRecalculation(false);
    path->RecalculateStoredValues();
}

}  // namespace

// Returns null on failure, and only then writes the reason. The error pointer may be null if the
// caller doesn't want it.
engine::GameObject* CameraPath::InstanceForXML(std::string_view xml, std::string* error) {
    engine::GameObject* object = engine::GameObject::Create("CameraPath");
    try {
        Build(object, xml);
        return object;
    } catch (const BuildError& e) {
        if (error) *error = e.what();
        engine::Object::DestroyImmediate(object);
        return nullptr;
    }
}
