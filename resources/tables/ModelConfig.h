#pragma once
// A resource row: where a model, effect or audio clip is bundled and how large its pool is.
// Key: Id.
#include <cstdint>
#include <string>

#include "resources/tables/ConfBase.h"

class ModelConfig : public ConfBase {
    NOX_TYPE(ModelConfig)
    std::string Id;       // resource id, the row key
    std::string ResPath;  // path of the bundle that holds the resource
    int32_t PsNum = 0;    // pool size to use for the resource

    std::string UniqueID() const override { return Id; }
};

NOX_DESCRIBE(ModelConfig) {
    t.Base<ConfBase>();
    t.Field("Id", &ModelConfig::Id);
    t.Field("ResPath", &ModelConfig::ResPath);
    t.Field("PsNum", &ModelConfig::PsNum);
}
