#pragma once
// Size wishes of a UI object that layout groups honour: minimum and preferred width and
// height (-1 for none); an element that ignores layout is left out by the groups. Main thread.
//
// Description: {"ignoreLayout": b, "minWidth": f, "minHeight": f, "preferredWidth": f,
//               "preferredHeight": f}.
#include "platform/engine/scene/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;

protected:
    void OnDeserialize(const json::Value& fields) override {
        ignoreLayout = json::ReadBool(fields, "ignoreLayout", ignoreLayout);
        minWidth = json::ReadFloat(fields, "minWidth", minWidth);
        minHeight = json::ReadFloat(fields, "minHeight", minHeight);
        preferredWidth = json::ReadFloat(fields, "preferredWidth", preferredWidth);
        preferredHeight = json::ReadFloat(fields, "preferredHeight", preferredHeight);
    }
};

}  // namespace engine
