#pragma once
// The rich-text plug-in over a hypertext label (text with clickable link regions and inline
// quads). Every member does nothing, or answers "" and 0, until Init found the label. Link
// names reach the handler as text only. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/ui/TextGenerator.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace VelaCommon::UI::Interface {

class IRichTextPlugin {
public:
    virtual ~IRichTextPlugin() = default;
    virtual void Init(engine::GameObject* obj) = 0;
    // cb(link name) for each link clicked.
    virtual void RegisterLinkHandle(std::function<void(const std::string&)> cb) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() = 0;
    virtual float GetPreferredHeight() = 0;
    virtual float GetPreferredWidth() = 0;
    virtual float GetWidth() = 0;
    virtual float GetHeight() = 0;
    // The object's plain text widget; null when none.
    virtual engine::Text* GetTextComponent() = 0;
    virtual void SetSize(float width, float height) = 0;
    virtual void SetAlignment(engine::TextAnchor anchor) = 0;
    virtual void SetHorizontalWrapMode(engine::HorizontalWrapMode mode) = 0;
    virtual void SetVerticalWrapMode(engine::VerticalWrapMode mode) = 0;
    virtual void SetIsFaceMat(bool on) = 0;
    virtual void SetIsStaticeMat(bool on) = 0;
    virtual void SetOutLineColor(engine::Color color) = 0;
    virtual void Release() = 0;
};

}  // namespace VelaCommon::UI::Interface
