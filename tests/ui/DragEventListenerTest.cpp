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

class DragEventListenerTest : public ListenerTest {};

TEST_F(DragEventListenerTest, ADragRaisesBeginDragEndAndDropAndDisposeClearsThem) {
    DragEventListener* l = DragEventListener::Get(button, 4, 1.0f, "d");
    std::vector<std::string> seen;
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

}  // namespace
}  // namespace noxtest
