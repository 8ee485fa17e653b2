#pragma once
// An invisible hit area: a UI graphic with an empty mesh, so it draws nothing but catches the
// pointer over its rectangle. Release removes it when Get added it. Main thread.
#include "platform/engine/ui/Graphic.h"
#include "resources/maps/ICustomRaycast.h"

namespace VelaUI {

class CustomRaycast : public engine::Graphic, public VelaCommon::UI::Interface::ICustomRaycast {
public:
    // The object's hit area; one added when missing is a raycast target and marked isAdd.
    // Null for a null object.
    static CustomRaycast* Get(engine::GameObject* obj);

    void Init(engine::GameObject*) override {}
    void Release() override;

    bool isAdd = false;

    // Rebuild requests are ignored: the mesh stays empty.
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}

protected:
    // No vertices, whatever asks for a rebuild.
    void OnPopulateMesh(engine::VertexHelper& helper) override { helper.Clear(); }
};

}  // namespace VelaUI
