// The reader walks the bytes with a bounds-checked cursor rather than the byte buffer: every
// count is compared with what is left before a vector is sized for it, so a hostile count
// cannot make the reader allocate more than the file could describe.
#include "world/scene/OcclusionFileReader.h"

#include <cstring>

namespace {

// Invariant: at_ stays at or below the size of bytes_. A failed Int, Float or Text leaves at_ and
// its output alone, but a failed Vector may already have taken one or two floats. Only a view is
// held, so the bytes must outlive the cursor.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    // Signed 64-bit, so it compares with int32 counts and int64 byte totals without unsigned
    // conversion.
    int64_t left() const { return static_cast<int64_t>(bytes_.size() - at_); }
    size_t at() const { return at_; }

    bool Int(int32_t& v) { return Fixed(v); }
    bool Float(float& v) { return Fixed(v); }
    bool Vector(engine::Vector3& v) { return Float(v.x) && Float(v.y) && Float(v.z); }
    // Length 0 succeeds and gives an empty string. The length is tested for a negative value
    // before it is cast to size_t, where -1 would become a huge number.
    bool Text(int32_t length, std::string& out) {
        if (length < 0 || length > left()) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), static_cast<size_t>(length));
        at_ += static_cast<size_t>(length);
        return true;
    }

private:
    template <class T>
    bool Fixed(T& v) {
        if (left() < static_cast<int64_t>(sizeof(T))) return false;
        // Copied rather than read through a cast pointer, because a path of, say, 5 bytes leaves
        // the following ints unaligned.
        std::memcpy(&v, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }

    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

// Returns false so that a caller can report and leave in one statement. The offset is where the
// cursor stopped, after the value at fault: a 4-byte file holding -1 gives "box count -1 is
// negative at byte 4 (0 bytes left)".
bool Fail(std::string* error, const std::string& what, const Cursor& c) {
    if (error) *error = what + " at byte " + std::to_string(c.at()) + " (" + std::to_string(c.left()) + " bytes left)";
    return false;
}

void PutInt(std::vector<uint8_t>& out, int32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

void PutFloat(std::vector<uint8_t>& out, float v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

}  // namespace

bool OcclusionFileReader::Read(std::span<const uint8_t> bytes, OcclusionFileData& out, std::string* error) {
    out = {};
    Cursor c(bytes);
    int32_t count = 0;
    if (!c.Int(count)) return Fail(error, "file too short for the box count", c);
    // Stored before the checks, so after a refusal out.count still shows the negative or oversized
    // count that was read.
    out.count = count;
    if (count < 0) return Fail(error, "box count " + std::to_string(count) + " is negative", c);
    // kMinBoxBytes is int64, so the product cannot overflow. A count of 3 needs 84 bytes and is
    // refused when 80 are left.
    if (count * kMinBoxBytes > c.left())
        return Fail(error, "box count " + std::to_string(count) + " needs at least " + std::to_string(count * kMinBoxBytes) + " bytes", c);
    out.boxes.reserve(static_cast<size_t>(count));
    for (int32_t b = 0; b < count; ++b) {
        OcclusionBoxEntry box;
        int32_t renderers = 0;
        if (!c.Vector(box.position) || !c.Vector(box.size) || !c.Int(renderers))
            return Fail(error, "box " + std::to_string(b) + " ends early", c);
        if (renderers < 0) return Fail(error, "box " + std::to_string(b) + ": renderer count " + std::to_string(renderers) + " is negative", c);
        if (renderers * kMinRendererBytes > c.left())
            return Fail(error, "box " + std::to_string(b) + ": renderer count " + std::to_string(renderers) + " needs at least " +
                                   std::to_string(renderers * kMinRendererBytes) + " bytes",
                        c);
        box.renderers.reserve(static_cast<size_t>(renderers));
        for (int32_t r = 0; r < renderers; ++r) {
            OcclusionRendererEntry entry;
            int32_t length = 0, depth = 0;
            const std::string where = "box " + std::to_string(b) + ", renderer " + std::to_string(r);
            if (!c.Int(length)) return Fail(error, where + " ends early", c);
            if (!c.Text(length, entry.path)) return Fail(error, where + ": path length " + std::to_string(length) + " does not fit", c);
            if (!c.Int(depth)) return Fail(error, where + " ends early", c);
            // Tested before the resize; a depth of 2 needs 8 bytes left. It also guarantees the
            // reads below, which is why their results are not looked at.
            if (depth < 0 || int64_t{depth} * 4 > c.left())
                return Fail(error, where + ": depth " + std::to_string(depth) + " does not fit", c);
            entry.childIndices.resize(static_cast<size_t>(depth));
            for (int32_t& index : entry.childIndices) c.Int(index);
            box.renderers.push_back(std::move(entry));
        }
        // Reached only when all renderers of the box were read, so a fault halfway through drops
        // that box and keeps the earlier ones.
        out.boxes.push_back(std::move(box));
    }
    return true;
}

// Mirrors the field order of Read, so the two must change together. No boxes give 4 bytes holding
// 0; one box without renderers gives 4 + 28 = 32 bytes.
std::vector<uint8_t> OcclusionFileReader::Write(const std::vector<OcclusionBoxEntry>& boxes) {
    std::vector<uint8_t> out;
    PutInt(out, static_cast<int32_t>(boxes.size()));
    for (const OcclusionBoxEntry& box : boxes) {
        for (float v : {box.position.x, box.position.y, box.position.z, box.size.x, box.size.y, box.size.z}) PutFloat(out, v);
        PutInt(out, static_cast<int32_t>(box.renderers.size()));
        for (const OcclusionRendererEntry& r : box.renderers) {
            PutInt(out, static_cast<int32_t>(r.path.size()));
            out.insert(out.end(), r.path.begin(), r.path.end());
            PutInt(out, static_cast<int32_t>(r.childIndices.size()));
            for (int32_t i : r.childIndices) PutInt(out, i);
        }
    }
    return out;
}
