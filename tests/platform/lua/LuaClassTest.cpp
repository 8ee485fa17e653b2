/*
 * Registers C++ functions and classes with Lua and uses them from both sides, covering three ways
 * an object can be held: shared records, values copied into Lua, and engine objects that Lua
 * refers to without owning. The fixture registers the common classes before each test, while tests
 * of free functions and operators add their own with Facade or ClassBuilder. Scripts then act on
 * globals, and the C++ side reads the same objects back to compare identity, lifetime and error
 * texts.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/Facade.h"

namespace noxtest {
namespace {

// A shared-held record class with a base, as the pooled records are.
struct Record {
    virtual ~Record() = default;
    int64_t id = 0;
    int64_t Id() const { return id; }
};
struct RoleRecord : Record {
    std::string name;
    float speed = 1.0f;
    float Speed() const { return speed; }
    void SetSpeed(float v) { speed = v; }
    std::string Greet(const std::string& who) const { return name + " greets " + who; }
};

// An engine object class with a derived class, as the entity tree is.
class Actor : public engine::Object {
public:
    int hits = 0;
    void Hit(int n) { hits += n; }
};
// Roar exists only here, so a script that can call it has been given the derived class and not
// just Actor.
class Monster : public Actor {
public:
    std::string Roar() const { return "roar"; }
};

class LuaClassTest : public LuaTest {
protected:
    // The base SetUp must come first because it creates the state behind L. Base classes are
    // registered ahead of the classes that name them in Base.
    void SetUp() override {
        LuaTest::SetUp();
        // A getter without a setter makes the property read-only; a later test relies on r.id = 3
        // failing.
        LuaBind::ClassBuilder<Record>(L, "Record").Property("id", &Record::Id);
        LuaBind::ClassBuilder<RoleRecord>(L, "Game.RoleRecord")
            .Base<Record>()
            .Method("Greet", &RoleRecord::Greet)
            .Property("speed", &RoleRecord::Speed, &RoleRecord::SetSpeed)
            .Field("name", &RoleRecord::name)
            .Static("New", [](int64_t id) {
                // Returning a shared_ptr makes Lua one of the owners, so the record can outlive
                // the C++ pointers to it.
                auto r = std::make_shared<RoleRecord>();
                r->id = id;
                return r;
            });
        LuaBind::ClassBuilder<engine::GameObject>(L, "GameObject")
            .Property("name", [](const engine::GameObject& go) { return go.name(); })
            .Method("SetName", &engine::GameObject::SetName);
        LuaBind::ClassBuilder<Actor>(L, "Actor").Method("Hit", &Actor::Hit).Field("hits", &Actor::hits);
        LuaBind::ClassBuilder<Monster>(L, "Monster").Base<Actor>().Method("Roar", &Monster::Roar);
    }

    // lua_setglobal pops what Push left, so the stack height is unchanged.
    void SetGlobal(const char* name, auto value) {
        LuaBind::Push(L, value);
        lua_setglobal(L, name);
    }
};

TEST_F(LuaClassTest, FacadeFunctionsConstantsAndReadOnlyProperties) {
    // The property lambda captures this by reference, so changing it later shows whether the
    // getter runs again or a value was stored.
    int develop = 1;
    std::vector<std::string> seen;
    LuaBind::Facade(L, "Vela.Extend")
        .Function("Add", [](int64_t a, int64_t b) { return a + b; })
        .Function("Remove", [&](int id) { seen.push_back("timer " + std::to_string(id)); },
                  [&](const std::string& event) { seen.push_back("event " + event); })
        .Function("Log", [&](LuaBind::VarArgs args) { seen.push_back("log " + std::to_string(args.values.size())); })
        .Function("Opt", [](int a, std::optional<int> b) { return a + b.value_or(100); })
        .Property("IsDevelop", [&] { return develop == 1; })
        .Constant("Limit", 50);

    // 2^53 // 1 is a float in Lua, yet it is accepted as int64_t because its value is whole. The
    // sum 2^53 + 1 has no exact double, so it also shows that the result returns as an integer.
    EXPECT_EQ(Eval<int64_t>("Vela.Extend.Add(2^53 // 1, 1)"), (int64_t{1} << 53) + 1);
    // Remove has two overloads, picked by the type of the Lua argument. Log counts the nil in the
    // middle, giving 3 values.
    EXPECT_TRUE(Run("Vela.Extend.Remove(7) Vela.Extend.Remove('Lua_Protocol') Vela.Extend.Log(1, nil, 'x')"));
    EXPECT_EQ(seen, (std::vector<std::string>{"timer 7", "event Lua_Protocol", "log 3"}));
    // The missing argument arrives as an empty optional, so the result is 1 + 100.
    EXPECT_EQ(Eval<int>("Vela.Extend.Opt(1)"), 101);
    EXPECT_EQ(Eval<int>("Vela.Extend.Opt(1, 2)"), 3);
    EXPECT_EQ(Eval<int>("Vela.Extend.Limit"), 50);
    EXPECT_EQ(Eval<bool>("Vela.Extend.IsDevelop"), true);
    develop = 0;
    EXPECT_EQ(Eval<bool>("Vela.Extend.IsDevelop"), false);  // computed on every read

    EXPECT_FALSE(Run("Vela.Extend.IsDevelop = true"));
    EXPECT_NE(LastError().find("property 'IsDevelop' of Vela.Extend is read-only"), std::string::npos);
}

TEST_F(LuaClassTest, WrongArgumentsRaiseBeforeTheFunctionRuns) {
    // Counts the function bodies that run; it must still be 0 after all the rejected calls.
    int calls = 0;
    LuaBind::Facade(L, "F")
        .Function("Take", [&](int, const std::string&) { ++calls; })
        .Function("Pick", [&](int) { ++calls; }, [&](const std::string&) { ++calls; });
    struct Case {
        const char* call;
        const char* error;
    };
    // Numbers and strings are not converted into each other, unlike in Lua's own library
    // functions: 2 is refused as a string and '1' as an integer. 1.5 is refused because it is not
    // whole.
    const Case cases[] = {
        {"F.Take(1, 2)", "bad argument #2 to 'F.Take' (string expected, got integer)"},
        {"F.Take('1', 'x')", "bad argument #1 to 'F.Take' (integer expected, got string)"},
        {"F.Take(1)", "wrong number of arguments to 'F.Take' (expected (integer, string), got 1)"},
        {"F.Take(1, 'x', 3)", "wrong number of arguments to 'F.Take'"},
        {"F.Take(1.5, 'x')", "bad argument #1 to 'F.Take' (integer expected, got number)"},
        {"F.Pick(true)", "no overload of 'F.Pick' takes (boolean) (known: (integer) or (string))"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Run(c.call)) << c.call;
        EXPECT_NE(LastError().find(c.error), std::string::npos) << c.call << " gave " << LastError();
        EXPECT_NE(LastError().find("chunk:1:"), std::string::npos) << "the error names the Lua caller's line";
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(LuaClassTest, SharedClassesHaveMethodsPropertiesFieldsAndBases) {
    // The id is 2^53 + 1; passing through a double would round it to 9007199254740992.
    ASSERT_TRUE(Run("r = Game.RoleRecord.New(9007199254740993) r.name = 'Ann' r.speed = 2.5"));
    EXPECT_EQ(Eval<int64_t>("r.id"), 9007199254740993);  // from the base class
    EXPECT_EQ(Eval<std::string>("r:Greet('Bo')"), "Ann greets Bo");
    EXPECT_EQ(Eval<double>("r.speed"), 2.5);

    // The comma expression first pushes r, then yields -1, so Read looks at the value just pushed.
    // The pop below balances it.
    auto record = LuaBind::Read<std::shared_ptr<RoleRecord>>(L, (lua_getglobal(L, "r"), -1));
    lua_pop(L, 1);
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->name, "Ann");
    (*record)->name = "Cy";
    EXPECT_EQ(Eval<std::string>("r.name"), "Cy");  // one object on both sides

    // As its base class, and not as an unrelated one.
    lua_getglobal(L, "r");
    // value_or(nullptr) turns a type mismatch into a failed comparison instead of an exception.
    EXPECT_EQ(LuaBind::Read<Record*>(L, -1).value_or(nullptr), record->get());
    EXPECT_FALSE(LuaBind::Read<Actor*>(L, -1).has_value());
    lua_pop(L, 1);

    EXPECT_FALSE(Run("r.id = 3"));  // read-only
    EXPECT_NE(LastError().find("RoleRecord has no writable property 'id'"), std::string::npos);
    EXPECT_FALSE(Run("r.speed = 'fast'"));
    // The object is argument 1 of an assignment, so the assigned value is reported as argument 2.
    EXPECT_NE(LastError().find("bad argument #2 to 'Game.RoleRecord.speed' (number expected, got string)"), std::string::npos);
    // Reading an unknown name gives nil without an error, as with a plain table.
    EXPECT_EQ(Eval<bool>("r.nothing == nil"), true);

    // The record lives while Lua holds it, after C++ let go.
    std::weak_ptr<RoleRecord> weak = *record;
    // Drops the last C++ owner, leaving the one held by Lua.
    record.reset();
    EXPECT_FALSE(weak.expired());
    // Setting r to nil only makes the object unreachable. The explicit full collection runs its
    // finalizer now, so the expiry can be checked at once.
    ASSERT_TRUE(Run("r = nil collectgarbage()"));
    EXPECT_TRUE(weak.expired());
}

// Returned by value, so Lua gets its own copy and no C++ owner is involved.
struct Vec2 {
    double x = 0, y = 0;
};

TEST_F(LuaClassTest, ValueClassesCopyAndTakeOperators) {
    LuaBind::ClassBuilder<Vec2>(L, "Vec2")
        .Field("x", &Vec2::x)
        .Field("y", &Vec2::y)
        .Static("New", [](double x, double y) { return Vec2{x, y}; })
        .Metamethod("__add", [](const Vec2& a, const Vec2& b) { return Vec2{a.x + b.x, a.y + b.y}; })
        .Metamethod("__tostring", [](const Vec2& v) { return std::to_string(v.x) + "," + std::to_string(v.y); });
    ASSERT_TRUE(Run("a = Vec2.New(1, 2) b = a + Vec2.New(10, 20) a.x = 5"));
    // b is (1 + 10, 2 + 20), so the sum is 11 + 22. Changing a.x afterwards does not reach b.
    EXPECT_EQ(Eval<double>("b.x + b.y"), 33.0);
    EXPECT_EQ(Eval<double>("a.x"), 5.0);
    EXPECT_EQ(Eval<std::string>("tostring(Vec2.New(1, 0))"), "1.000000,0.000000");
    lua_getglobal(L, "b");
    Vec2 copy = LuaBind::Check<Vec2>(L, -1);  // read by value: a copy
    lua_pop(L, 1);
    EXPECT_EQ(copy.y, 22.0);
    // The left operand selects Vec2's __add, which then refuses the integer as its second
    // argument.
    EXPECT_FALSE(Run("c = a + 1"));
    EXPECT_NE(LastError().find("bad argument #2 to 'Vec2.__add' (Vec2 expected, got integer)"), std::string::npos) << LastError();
}

TEST_F(LuaClassTest, DestroyedEngineObjectReadsNilAndNeverDangles) {
    auto* go = engine::GameObject::Create("hero");
    SetGlobal("go", go);
    engine::Ref<engine::GameObject> kept(go);
    // The same object is pushed once as a raw pointer and once through a Ref; Lua must see both as
    // equal.
    SetGlobal("again", kept);
    EXPECT_EQ(Eval<std::string>("go.name"), "hero");
    EXPECT_EQ(Eval<bool>("go == again"), true);
    EXPECT_TRUE(Run("go:SetName('knight')"));
    EXPECT_EQ(go->name(), "knight");

    // The C++ pointer go is invalid after this line. The name go in the scripts below is the Lua
    // global, which must notice the destruction by itself.
    engine::Object::DestroyImmediate(go);
    // On a destroyed object, reading a property gives nil, while calling a method raises an error.
    EXPECT_EQ(Eval<bool>("go.name == nil"), true);
    EXPECT_FALSE(Run("go:SetName('ghost')"));
    EXPECT_NE(LastError().find("GameObject object was destroyed"), std::string::npos);
    lua_getglobal(L, "go");
    // The optional holds a null pointer: the type still matches but the object is gone. An empty
    // optional would mean a wrong type.
    EXPECT_EQ(LuaBind::Read<engine::GameObject*>(L, -1), std::optional<engine::GameObject*>(nullptr));
    EXPECT_FALSE(LuaBind::Read<engine::Ref<engine::GameObject>>(L, -1).value());
    lua_pop(L, 1);
    EXPECT_EQ(Eval<std::string>("tostring(go)"), "GameObject (destroyed)");

    // A dead handle pushes as nil.
    SetGlobal("dead", kept);
    EXPECT_EQ(Eval<bool>("dead == nil"), true);
}

TEST_F(LuaClassTest, ObjectPushedThroughItsBaseGetsItsMostDerivedClass) {
    // The unique_ptr stays the owner; Lua gets a reference that does not keep the monster alive.
    auto monster = std::make_unique<Monster>();
    // The cast hides the derived type at compile time, so the class has to be found from the
    // object's dynamic type.
    SetGlobal("m", static_cast<Actor*>(monster.get()));
    EXPECT_EQ(Eval<std::string>("m:Roar()"), "roar");
    EXPECT_TRUE(Run("m:Hit(2) m.hits = m.hits + 1"));
    // Hit adds 2 and the field assignment adds 1, both through members inherited from Actor.
    EXPECT_EQ(monster->hits, 3);
    lua_getglobal(L, "m");
    EXPECT_EQ(LuaBind::Read<Monster*>(L, -1).value_or(nullptr), monster.get());
    lua_pop(L, 1);

    monster.reset();  // deleting the object clears its Refs too
    EXPECT_EQ(Eval<bool>("m.hits == nil"), true);
    EXPECT_FALSE(Run("m:Hit(1)"));
    EXPECT_NE(LastError().find("object was destroyed"), std::string::npos);
}

TEST_F(LuaClassTest, CppExceptionBecomesALuaErrorAndUnwindsCleanly) {
    // Covers a standard exception, the binding's own LuaError and a thrown int. The string and
    // vector parameters own memory, so their destructors must run before the error is handed to
    // Lua.
    LuaBind::Facade(L, "Boom")
        .Function("Std", [](std::string text) -> int { throw std::runtime_error("failed on " + text); })
        .Function("Lua", [](std::vector<std::string>) { throw LuaBind::LuaError("bad list"); })
        .Function("Other", []() { throw 42; });
    // pcall calls the function directly, with no Lua frame in between, so the text has no position
    // in front.
    EXPECT_EQ(Eval<std::string>("select(2, pcall(Boom.Std, string.rep('x', 100)))"),
              "failed on " + std::string(100, 'x'));
    ASSERT_TRUE(Run("ok, err = pcall(Boom.Lua, {'a', 'b'})"));
    EXPECT_EQ(Eval<bool>("ok"), false);
    EXPECT_EQ(Eval<std::string>("err"), "bad list");
    // A thrown int has no message, so the text names the function instead.
    EXPECT_EQ(Eval<std::string>("select(2, pcall(Boom.Other))"), "unknown error in 'Boom.Other'");
    // Raised from a Lua frame, the text carries that frame's position.
    EXPECT_FALSE(Run("local x = 1\nBoom.Std('y')"));
    EXPECT_NE(LastError().find("chunk:2: failed on y"), std::string::npos) << LastError();
}

}  // namespace
}  // namespace noxtest
