#pragma once
// Base of typed incoming messages (see BaseCode).
#include <memory>

#include "core/io/ByteArray.h"
#include "net/BaseCode.h"

namespace VelaNet {

class IDecode {
public:
    virtual ~IDecode() = default;
    virtual std::unique_ptr<IDecode> Clone() const = 0;
    virtual IDecode* Decode(VelaUtils::ByteArray& buffer) = 0;
    virtual void InitInfo(int16_t protocol) = 0;
};

class BaseDecode : public BaseCode, public IDecode {
public:
    using BaseCode::BaseCode;
    // Nothing to copy in the base.
    std::unique_ptr<IDecode> Clone() const override { return nullptr; }
    // The base reads nothing and returns itself.
    IDecode* Decode(VelaUtils::ByteArray&) override { return this; }
    void InitInfo(int16_t) override {}
};

}  // namespace VelaNet
