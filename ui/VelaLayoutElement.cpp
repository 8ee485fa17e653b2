/*
 * Looks up the layout element once in init; the header's inline accessors work through that
 * reference until destroy.
 */
#include "ui/VelaLayoutElement.h"

#include "ui/BasicControl.h"

namespace VelaUI {

VelaLayoutElement* VelaLayoutElement::Create(engine::GameObject* go) { return CreateControl<VelaLayoutElement>(go); }

void VelaLayoutElement::init() { element_ = engine::Ref<engine::LayoutElement>(GetComponent<engine::LayoutElement>()); }

}  // namespace VelaUI
