/*
 * Declares small records and enumerations together with the descriptions that let the registry,
 * serializers and dumper walk their fields. Each type names itself inside its body, which also
 * lets its description reach non-public members, and each description lists the fields in the
 * order that readers and tests then see. Sample and Leaf cover inheritance, Node covers recursion,
 * and the rest cover special cases.
 */
#pragma once
// Records and enumerations that the core tests describe and register.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"

namespace coretest {

struct IHasName {
    NOX_TYPE(IHasName)
    virtual ~IHasName() = default;
    virtual std::string Name() const = 0;
};

struct ConfRow {
    NOX_TYPE(ConfRow)
    virtual ~ConfRow() = default;
    int32_t id = 0;

protected:
    // Starts at a value other than zero so that tests can recognise it in dumps and field walks.
    int32_t loaded = 7;
};

struct Sample : ConfRow, IHasName {
    NOX_TYPE(Sample)
    std::string Name() const override { return "sample"; }
    int32_t a = 0;
    // One copy for the whole program, defined in the source file; it is described with Static
    // because it has no place inside an object.
    static int32_t S;
    std::string b;
    int16_t small = 0;
    uint32_t big = 0;
    uint8_t tiny = 0;
    float f = 0;
    double d = 0;
    bool flag = false;
    std::vector<int32_t> list;
    std::map<std::string, std::string> dict;
    engine::Vector3 pos;

private:
    int32_t hidden = 3;
};

struct Leaf : Sample {
    NOX_TYPE(Leaf)
    int32_t extra = 0;
};

struct Node {
    NOX_TYPE(Node)
    std::string s;
    std::shared_ptr<Node> next;
    // A vector of the type being defined is allowed here because Node is complete before the
    // vector's members are used.
    std::vector<Node> children;
};

struct NoPublic {
    NOX_TYPE(NoPublic)
private:
    int32_t x = 0;
};

// Described but deliberately left out of registration, so that readers can be shown to refuse it.
struct Unregistered {
    NOX_TYPE(Unregistered)
    int32_t v = 0;
};

enum class Color { Red = 1, Green = 2, Blue = 4 };
// Shares its names with Color but has other values and another order, so matching by value or
// position gives wrong pairs.
enum class Colour { Blue = 40, Red = 10, Green = 20 };
// Two names for one value, for code that must cope with or refuse duplicates.
enum class Twins { One = 1, Uno = 1 };

// Registers the types above (except Unregistered) in their definition order. Idempotent.
void RegisterTestTypes();

}  // namespace coretest

NOX_DESCRIBE(coretest::IHasName) {}
NOX_DESCRIBE(coretest::ConfRow) {
    t.Field("id", &ConfRow::id);
    t.Private("loaded", &ConfRow::loaded);
}
// Tests rely on this order by index, for example list at 9 and hidden last of 13, so a new field
// here means adjusting them.
NOX_DESCRIBE(coretest::Sample) {
    t.Base<ConfRow>();
    t.Interface<IHasName>();
    t.Field("a", &Sample::a);
    t.Static("S", &Sample::S);
    t.Field("b", &Sample::b);
    t.Field("small", &Sample::small);
    t.Field("big", &Sample::big);
    t.Field("tiny", &Sample::tiny);
    t.Field("f", &Sample::f);
    t.Field("d", &Sample::d);
    t.Field("flag", &Sample::flag);
    t.Field("list", &Sample::list);
    t.Field("dict", &Sample::dict);
    t.Field("pos", &Sample::pos);
    t.Private("hidden", &Sample::hidden);
}
NOX_DESCRIBE(coretest::Leaf) {
    t.Base<Sample>();
    t.Field("extra", &Leaf::extra);
}
NOX_DESCRIBE(coretest::Node) {
    t.Field("s", &Node::s);
    t.Field("next", &Node::next);
    t.Field("children", &Node::children);
}
NOX_DESCRIBE(coretest::NoPublic) { t.Private("x", &NoPublic::x); }
NOX_DESCRIBE(coretest::Unregistered) { t.Field("v", &Unregistered::v); }
NOX_DESCRIBE_ENUM(coretest::Color) {
    t.Member("Red", coretest::Color::Red, "red");
    t.Member("Green", coretest::Color::Green);
    t.Member("Blue", coretest::Color::Blue, "blue");
}
NOX_DESCRIBE_ENUM(coretest::Colour) {
    t.Member("Blue", coretest::Colour::Blue);
    t.Member("Red", coretest::Colour::Red);
    t.Member("Green", coretest::Colour::Green);
}
NOX_DESCRIBE_ENUM(coretest::Twins) {
    t.Member("One", coretest::Twins::One);
    t.Member("Uno", coretest::Twins::Uno);
}
