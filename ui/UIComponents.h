#pragma once
// Registers the UI controls that prefabs may hold by type name: the rich text, the canvas
// order and scaler, the top-most raycaster, the three raycast filters and the basic controls.
// The application shell calls it once at start, before any prefab is built. Main thread.

namespace VelaUI {

void RegisterUIComponents();

}  // namespace VelaUI
