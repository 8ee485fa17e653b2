#pragma once
// A magic-weapon part named by its owner's role id and its part kind, resolved through the
// role registry on every use: an AI or a timer callback that holds it never reaches a part
// that is gone or was replaced (the part it was made for is remembered by address and
// compared, never dereferenced). Main thread.
#include <cstdint>

#include "presentation/parts/PartFlags.h"

class MagicWeaponPart;

class MagicWeaponPartRef {
public:
    MagicWeaponPartRef() = default;
    // Names that part of its owner.
    explicit MagicWeaponPartRef(const MagicWeaponPart& part);

    // The part, when its owner is still registered and still carries this very part.
    MagicWeaponPart* get() const;
    int64_t OwnerID() const { return ownerId_; }
    PartFlags Flag() const { return flag_; }
    void Reset() { *this = MagicWeaponPartRef(); }

private:
    int64_t ownerId_ = 0;
    PartFlags flag_ = PartFlags::None;
    const void* key_ = nullptr;
};
