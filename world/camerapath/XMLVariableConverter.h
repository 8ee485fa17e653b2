#pragma once
// The compound values of the camera-path files: the writer forms of the authoring tools and
// their readers. A vector is the element named after the value holding x, y (and z); a
// quaternion x, y, z, w; a colour r, g, b, a; a curve keyframe elements, each with inTangent,
// outTangent, time and value. Each child sits on a line of its own; numbers are written in
// the shortest decimal form that reads back to the same float (no locale).
//
// The scalar readers take the file's value forms: floats and ints by std::from_chars with
// surrounding blanks trimmed, bools "True"/"False" in any case. They return false on text
// that does not parse. The compound readers take the first child of each name and fail when
// one is missing or does not parse.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "world/camerapath/CpXml.h"

class XMLVariableConverter {
public:
    static std::string FloatToText(float value);
    static std::string ToXML(std::string_view name, engine::Vector2 value);
    static std::string ToXML(std::string_view name, engine::Vector3 value);
    static std::string ToXML(std::string_view name, engine::Quaternion value);
    static std::string ToXML(std::string_view name, engine::Color value);
    static std::string ToXML(std::string_view name, const engine::AnimationCurve& curve);

    [[nodiscard]] static bool ParseFloat(std::string_view text, float& out);
    [[nodiscard]] static bool ParseInt(std::string_view text, int32_t& out);
    [[nodiscard]] static bool ParseBool(std::string_view text, bool& out);

    [[nodiscard]] static bool FromXMLtoVector3(const cp::xml::XMLNode& node, engine::Vector3& out);
    [[nodiscard]] static bool FromXMLtoQuaternion(const cp::xml::XMLNode& node, engine::Quaternion& out);
    [[nodiscard]] static bool FromXMLtoColor(const cp::xml::XMLNode& node, engine::Color& out);
    // Adds every keyframe of the element to a new curve, in document order.
    [[nodiscard]] static bool FromXMLtoAnimationCurve(const cp::xml::XMLNode& node, engine::AnimationCurve& out);
};
