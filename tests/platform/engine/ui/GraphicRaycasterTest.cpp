// The engine pieces under the UI raycasters: a font's character info at a size, camera
// projection and screen rays, the graphic registry of each canvas (as canvases and graphics
// come and go), the filter climb ending at a canvas that overrides sorting, and the event
// system routing a canvas through its raycaster component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/ICanvasRaycastFilter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A raycast filter that rejects every point, so a hit on a graphic shows that this filter was not
// consulted.
struct Refuse : Component, ICanvasRaycastFilter {
    bool IsRaycastLocationValid(Vector2) override { return false; }
};

// Counts the clicks that reach its object.
struct Taps : Component, IPointerClickHandler {
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

// Fixes the screen at 800x600, which puts the centre at (400, 300) for the projection tests.
class GraphicRaycasterTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        noxtest::EngineTest::SetUp();
        Screen::SetResolution(800, 600, true);
    }
    // Creates an object under the parent; passing false keeps its local values rather than its
    // world position.
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Lists the objects in the canvas's registry in stored order, so a test can compare both
    // membership and order.
    static std::vector<std::string> Names(const Canvas* c) {
        std::vector<std::string> out;
        for (const Ref<Graphic>& g : c->graphics()) out.push_back(g->gameObject()->name());
        return out;
    }
};

TEST_F(GraphicRaycasterTest, FontCharacterInfoScalesTheTableAndLacksUnknownCharacters) {
    Font font("f", 20.0f, 8.0f);
    font.SetAdvance(U'a', 10);
    CharacterInfo info;
    // The advance of 10 belongs to the font's size of 20, so at size 40 it doubles to 20.
    EXPECT_TRUE(font.GetCharacterInfo(U'a', info, 40));
    EXPECT_FLOAT_EQ(info.advance, 20);
    EXPECT_FALSE(font.GetCharacterInfo(U'b', info, 40));  // the default advance plays no part
    // info still held 20 from the call before, so the 0 shows that a failed lookup resets the
    // output.
    EXPECT_EQ(info.advance, 0.f);
    // Size 0 is still a successful lookup for a known character; just the advance scales down to
    // 0.
    EXPECT_TRUE(font.GetCharacterInfo(U'a', info, 0));
    EXPECT_EQ(info.advance, 0.f);
}

TEST_F(GraphicRaycasterTest, ACameraProjectsPointsAndCastsRaysThroughScreenPoints) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->transform()->SetLocalPosition({1, 2, -10});
    // The point lies straight ahead of the camera, so it lands on the screen centre. Its z is the
    // distance in front of the camera: 40 - (-10) = 50.
    const Vector3 centre = camera->WorldToScreenPoint({1, 2, 40});
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 300, 1e-3);
    EXPECT_NEAR(centre.z, 50, 1e-3);
    EXPECT_LT(camera->WorldToScreenPoint({1, 2, -20}).z, 0);  // behind

    // A point off the axis goes to the screen and back as a ray. The ray has to pass through it,
    // whatever its origin is.
    const Vector3 point{6, -3, 30};
    const Vector3 screen = camera->WorldToScreenPoint(point);
    const Ray ray = camera->ScreenPointToRay(screen);
    const Vector3 toPoint = point - ray.origin;
    // How far along the ray the nearest spot to the point lies; this holds for a direction of unit
    // length.
    const float along = Vector3::Dot(toPoint, ray.direction);
    EXPECT_NEAR((ray.origin + ray.direction * along - point).magnitude(), 0, 1e-3);
    // x and y become fractions of the screen, 200 / 800 and 450 / 600, and z passes through
    // unchanged.
    EXPECT_EQ(camera->ScreenToViewportPoint({200, 450, 3}), (Vector3{0.25f, 0.75f, 3}));

    // A 20-unit square facing the camera 50 ahead holds the screen centre, not a corner.
    GameObject* quad = GameObject::Create("quad");
    quad->transform()->SetLocalPosition({1, 2, 40});
    const Rect square{-10, -10, 20, 20};
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(quad->transform(), square, {400, 300}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(quad->transform(), square, {2, 2}, camera));
    // Seen from the side the square has no area on the screen, so even its centre is missed.
    quad->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));  // edge-on
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(quad->transform(), square, {400, 300}, camera));
}

TEST_F(GraphicRaycasterTest, EachCanvasKeepsItsGraphicsInRegistrationOrderAsCanvasesComeAndGo) {
    GameObject* root = GameObject::Create("root");
    auto* outer = root->AddComponent<Canvas>();
    Child(root, "a")->AddComponent<Image>();
    GameObject* group = Child(root, "group");
    Child(group, "b")->AddComponent<Image>();
    GameObject* late = GameObject::Create("late");
    auto* lateImage = late->AddComponent<Image>();  // enabled before it has a canvas
    late->transform()->SetParent(root->transform(), false);
    // Reparenting alone does not register the graphic with its new canvas; the UpdateDepths call
    // below picks it up.
    EXPECT_EQ(Names(outer), (std::vector<std::string>{"a", "b"}));
    outer->UpdateDepths();
    EXPECT_EQ(Names(outer), (std::vector<std::string>{"a", "b", "late"}));
    // Depths count from 0 across the canvas: a, b, then late.
    EXPECT_EQ(lateImage->depth(), 2);

    // A canvas added in the middle takes over the graphics below it, and the outer one drops them.
    auto* inner = group->AddComponent<Canvas>();
    EXPECT_EQ(Names(outer), (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"b"}));
    inner->SetEnabled(false);
    // With the inner canvas off, b returns to the outer one but at the end of the list. The list
    // keeps registration order, not hierarchy order, in which b comes before late.
    EXPECT_EQ(Names(outer), (std::vector<std::string>{"a", "late", "b"}));
    EXPECT_TRUE(inner->graphics().empty());
    // An inactive object's graphics leave the registry altogether.
    group->SetActive(false);
    EXPECT_EQ(Names(outer), (std::vector<std::string>{"a", "late"}));
}

// A raycast climbs from the graphic through its parents and asks the filters on the way. The
// refusing filter on the root therefore blocks the image until a canvas that overrides sorting
// ends the climb below it.
TEST_F(GraphicRaycasterTest, FiltersAboveACanvasThatOverridesSortingDoNotCount) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Canvas>();
    root->AddComponent<Refuse>();
    GameObject* nested = Child(root, "nested");
    Image* image = Child(nested, "image")->AddComponent<Image>();
    EXPECT_FALSE(image->Raycast({0, 0}));
    auto* canvas = nested->AddComponent<Canvas>();
    EXPECT_FALSE(image->Raycast({0, 0}));  // a nested canvas drawn with its root
    canvas->SetOverrideSorting(true);
    EXPECT_TRUE(image->Raycast({0, 0}));
    // The climb includes the object of the overriding canvas itself, so a filter there still
    // counts.
    nested->AddComponent<Refuse>();
    EXPECT_FALSE(image->Raycast({0, 0}));
}

// Three canvases overlap at one point with orders 0, 1 and 2. The outer two have a raycaster
// component and the middle one does not, so the count that rises shows which route took the tap.
TEST_F(GraphicRaycasterTest, TheEventSystemRoutesACanvasThroughItsRaycaster) {
    GameObject::Create("events")->AddComponent<EventSystem>();
    // Builds a canvas with a raycaster and one tappable image, and returns the image's tap
    // counter.
    auto make = [&](const char* name, int32_t order) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<Canvas>()->SetSortingOrder(order);
        root->AddComponent<GraphicRaycaster>();
        GameObject* go = Child(root, "button");
        go->transform()->SetLocalPosition({100, 100, 0});
        go->AddComponent<Image>();
        return go->AddComponent<Taps>();
    };
    Taps* low = make("low", 0);
    Taps* high = make("high", 2);
    Taps* plain = nullptr;
    {
        GameObject* root = GameObject::Create("plain");
        root->AddComponent<Canvas>()->SetSortingOrder(1);
        GameObject* go = Child(root, "button");
        go->transform()->SetLocalPosition({100, 100, 0});
        go->AddComponent<Image>();
        plain = go->AddComponent<Taps>();
    }
    auto tap = [] {
        EventSystem::current()->InjectPointerDown({100, 100});
        EventSystem::current()->InjectPointerUp({100, 100});
    };
    tap();  // before a frame nothing is drawn on the raycaster canvases: no depth, no hit
    // The plain canvas needs no depth to be hit, so it wins here although high has the greater
    // order.
    EXPECT_EQ(plain->count, 1);
    // A frame gives the graphics their depths, which makes the raycaster canvases hittable.
    Frames(1);
    tap();
    EXPECT_EQ(high->count, 1);
    // The raycaster sits on the canvas object, one level above the counter.
    high->transform()->parent()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    tap();  // a canvas whose raycaster is off takes no hits; the next order down does
    EXPECT_EQ(high->count, 1);
    EXPECT_EQ(plain->count, 2);
    // Low had a working raycaster after the frame, but a canvas above it took each tap.
    EXPECT_EQ(low->count, 0);
}

}  // namespace
