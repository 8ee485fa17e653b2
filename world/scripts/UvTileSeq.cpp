/*
 * Writes the tile choice once, in Start, to the matching materials below the object, so later
 * changes to the fields do not reach them.
 */
#include "world/scripts/UvTileSeq.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"

void UvTileSeq::Start() {
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>())
        for (const auto& material : renderer->sharedMaterials()) {
            // Empty material slots are skipped. The match is case-sensitive and may be anywhere in
            // the shader name: "UvTile" passes, "tiled" does not.
            if (!material || material->shaderName().find("Tile") == std::string::npos) continue;
            material->SetInt("_Index", index);
            material->SetInt("_SizeX", Col);
            material->SetInt("_SizeY", Row);
        }
}

void UvTileSeq::OnDeserialize(const engine::json::Value& fields) {
    index = static_cast<int32_t>(engine::json::ReadInt(fields, "index", index));
    Col = static_cast<int32_t>(engine::json::ReadInt(fields, "Col", Col));
    Row = static_cast<int32_t>(engine::json::ReadInt(fields, "Row", Row));
}
