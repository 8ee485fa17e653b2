#pragma once
// A UI graphic that shows a text. Its glyph quads are laid out from a font's advance table;
// until the engine has font assets a text has no glyphs and its mesh has no vertices, though
// its mesh effects still run. Main thread.
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

protected:
    void OnPopulateMesh(VertexHelper& helper) override { helper.Clear(); }
    // "text": the text; plus the graphic's fields.
    void OnDeserialize(const json::Value& fields) override;

private:
    std::string text_;
};

}  // namespace engine
