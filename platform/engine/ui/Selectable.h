#pragma once
// Base of the UI controls the pointer can use (button, and later toggles and sliders): the
// interactable flag, the pointer state (inside, pressed) and the transition that shows the
// state on the target graphic. The colour tint transition cross-fades the target graphic's
// renderer colour (Graphic::tintColor) to the state's colour times the multiplier; the other
// transitions are kept but show nothing headless. The target graphic defaults to the graphic
// on the same object (taken when the control wakes). A control that is not interactable, or
// not active and enabled, shows the disabled state and its handlers act on nothing.
// Main thread.
//
// Description: {"interactable": true, "transition": 0..3}.
#include <cstdint>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 4 };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Graphic* targetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* graphic);

    // Interactable, and active and enabled.
    bool IsInteractable() const;
    // Gives this control the current event system's selection (nothing without one).
    void Select();
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDeserialize(const json::Value& fields) override;
    // Shows the current state on the target graphic.
    void UpdateTransition();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> target_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
