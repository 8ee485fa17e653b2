// DragEventListener: a drag on its object raises begin, drag, end and drop with the event;
// Dispose clears the callbacks and the user values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListenerFixture.h"
#include "ui/DragEventListener.h"

namespace noxtest {
namespace {

using VelaUI::DragEventListener;

// Exercises a listener on the shared button from both ends: injected pointer moves must reach the
// four callbacks, and a direct OnDrag call must reach onDrag and then the subscribed handlers.
// Each test collects what ran, in order, in a local list, and finishes with Dispose, which must
// leave no callback, value or handler.
class DragEventListenerTest : public ListenerTest {};

TEST_F(DragEventListenerTest, ADragRaisesBeginDragEndAndDropAndDisposeClearsThem) {
    DragEventListener* l = DragEventListener::Get(button, 4, 1.0f, "d");
    std::vector<std::string> seen;
    // The inner lambda copies name but refers to seen, so seen must live as long as the callbacks
    // can run.
    auto rec = [&](const char* name) {
        return [&seen, name](const engine::PointerEventData& e) {
            seen.push_back(std::string(name) + " " + std::to_string(static_cast<int>(e.position.x)));
        };
    };
    l->onBeginDrag = rec("begin");
    l->onDrag = rec("drag");
    l->onEndDrag = rec("end");
    l->onDrop = rec("drop");
    Down();
    // The first move yields both begin and drag at 120; the second yields only a drag.
    events->InjectPointerMove({120, 100});
    events->InjectPointerMove({130, 100});
    Up({130, 100});
    EXPECT_EQ(seen, (std::vector<std::string>{"begin 120", "drag 120", "drag 130", "drop 130", "end 130"}));
    EXPECT_EQ(Reports(), 0);

    l->Dispose();
    EXPECT_TRUE(!l->onBeginDrag && !l->onDrag && !l->onEndDrag && !l->onDrop);
    EXPECT_EQ(l->intValue, 0);
    EXPECT_EQ(l->floatValue, 0);
    EXPECT_EQ(l->stringValue, "");
}

TEST_F(DragEventListenerTest, SubscribedHandlersRunAfterOnDragAndEachRemovesOnlyItself) {
    DragEventListener* l = DragEventListener::Get(button);
    std::vector<std::string> seen;
    l->onDrag = [&](const engine::PointerEventData&) { seen.push_back("script"); };
    // Removal takes the handler object itself, so each one is kept in a variable.
    DragEventListener::DragHandler first([&](const engine::PointerEventData&) { seen.push_back("first"); });
    DragEventListener::DragHandler second([&](const engine::PointerEventData&) { seen.push_back("second"); });
    engine::GameObject* owner = engine::GameObject::Create("owner");
    DragEventListener::DragHandler owned(owner, [&](const engine::PointerEventData&) { seen.push_back("owned"); });
    l->AddDragHandler(first);
    l->AddDragHandler(second);
    l->AddDragHandler(owned);
    engine::PointerEventData e;
    l->OnDrag(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"script", "first", "second", "owned"}));

    seen.clear();
    EXPECT_TRUE(l->RemoveDragHandler(first));
    // A second removal finds nothing and says so.
    EXPECT_FALSE(l->RemoveDragHandler(first));
    engine::Object::Destroy(owner);  // a destroyed owner's handler is skipped
    l->OnDrag(e);
    // first was removed and owned lost its owner, so two of the four remain.
    EXPECT_EQ(seen, (std::vector<std::string>{"script", "second"}));

    l->Dispose();
    EXPECT_EQ(l->dragHandlerCount(), 0u);
}

}  // namespace
}  // namespace noxtest
