// Toys and vehicles on spawned roles: toy seats and their bind points, seating, unseating and
// disposing a wedding car with riders, and the arrival messages of the driven vehicles.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/TimerMgr.h"
#include "entities/EntityFixture.h"
#include "entities/RecordingBillboard.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/SitState.h"
#include "entities/vehicle/NetTruckEntity.h"
#include "entities/vehicle/NetWeddingCarEntity.h"
#include "entities/vehicle/ToyEntity.h"
#include "entities/vehicle/TruckEntity.h"
#include "entities/vehicle/WeddingCarEntity.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"
#include "support/GroundScene.h"

using engine::Vector3;

namespace {

// Records also the commands without a role id and the position reports.
class VehicleSink : public noxtest::EntityCommandSink {
public:
    void call(LuaCallCmd id) override { calls.push_back({id, 0, ""}); }
    void callThreeFloat(LuaCallCmd id, int64_t a, float x, float y, float z) override {
        calls.push_back({id, a, std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z)});
    }
};

class VehiclesTest : public noxtest::EntityTest {
protected:
    static constexpr int32_t kSeats = 1100;  // a model with "saddle" and "saddle2"

    void AddResources(noxtest::Rows& modelInfo, noxtest::Rows& modelConfig) override {
        modelInfo.push_back({"1100", R"({"ID":1100,"Model":"seats","Scale":1,"height":3})"});
        modelConfig.push_back({"seats", R"({"Id":"seats","ResPath":"Prefabs/Role/Seats","PsNum":0})"});
        Bundle("prefabs/role/seats",
               {{"children", {{{"name", "body"}, {"children", {{{"name", "saddle"}}}}}, {{"name", "saddle2"}}}}});
    }
    void SetUp() override {
        EntityTest::SetUp();
        noxtest::MakeGround();
        VelaTimer::TimerMgr::Initilize();
        sink = std::make_shared<VehicleSink>();
        VelaLuaCallMgr::Release();
        VelaLuaCallMgr::Register(sink);
        noxtest::RecordingBillboard::Install(&board);
    }
    void TearDown() override {
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
    // Creates a role of that type and model through the creation table, in place.
    template <class T>
    T* Make(int64_t id, RoleType type, int32_t skin, Vector3 at = {0, 0, 0}) {
        Record(id, type, skin)->MoveSpeed = 6;
        EntityMgr::create(EntityMgr::Roles().GetData(id), nullptr);
        for (int i = 0; i < 30 && !Initialised(id); ++i) Frames(1);
        T* made = EntityMgr::Roles().GetRole<T>(id);
        if (made) made->Kick(at);
        return made;
    }
    // A rider that can sit.
    EntityRole* Rider(int64_t id, Vector3 at) {
        EntityRole* rider = Make<EntityRole>(id, RoleType::Entity, kHero, at);
        if (rider) {
            rider->FSM()->AddState(std::make_shared<SitState>());
            rider->TransFSM(StateFlags::Idle);
        }
        return rider;
    }
    int Count(LuaCallCmd cmd) const { return static_cast<int>(sink->Of(cmd).size()); }

    noxtest::RecordingBillboard* board = nullptr;
};

}  // namespace

// Seats 0 and 1 share "saddle", seat 2 is "saddle2"; a taken seat and a seat without a bind
// point seat no one; unseating an empty seat changes nothing; unseated, a rider stays where it
// was, idle; the toy has no states, cannot be attacked and titles itself 6 up, 3 behind.
TEST_F(VehiclesTest, ToySeatsAndRiders) {
    EXPECT_EQ(ToyEntity::GetBindName(0), "saddle");
    EXPECT_EQ(ToyEntity::GetBindName(1), "saddle");
    EXPECT_EQ(ToyEntity::GetBindName(2), "saddle2");
    EXPECT_EQ(ToyEntity::GetBindName(7), "saddle7");
    ToyEntity* toy = Make<ToyEntity>(1, RoleType::ToyEntity, kSeats, {4, 0, 4});
    ASSERT_TRUE(toy && board);
    EXPECT_FLOAT_EQ(board->height, 6);
    EXPECT_NEAR(board->offsetX, 0, 1e-5);
    EXPECT_NEAR(board->offsetZ, -3, 1e-5);
    EXPECT_FALSE(toy->isAbleToEnemy());
    EXPECT_EQ(toy->TransFSM(StateFlags::Idle), FSMChangeStatu::Invalid);
    EntityRole* a = Rider(2, {0, 0, 0});
    EntityRole* b = Rider(3, {1, 0, 0});
    ASSERT_TRUE(a && b);
    toy->AddCustomer(a, 0);
    toy->AddCustomer(b, 0);  // taken
    EXPECT_EQ(toy->CustomerAt(0), 2);
    EXPECT_EQ(a->Transform()->parent()->gameObject()->name(), "saddle");
    EXPECT_EQ(b->Transform()->parent(), nullptr);
    toy->AddCustomer(b, 2);
    EXPECT_EQ(b->Transform()->parent()->gameObject()->name(), "saddle2");
    EXPECT_LT(Vector3::Distance(b->Position(), toy->GetBindPosition(2)), 1e-4);
    EXPECT_LT(Vector3::Distance(toy->GetBindPosition(0), toy->GetBindPosition(1)), 1e-6);
    toy->AddCustomer(Rider(4, {2, 0, 0}), 5);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "Toy  has not  sadle point:5"));
    EXPECT_EQ(toy->CustomerAt(5), 0);
    EXPECT_EQ(toy->GetBindPosition(5), Vector3::zero());

    toy->RemoveCustomer(2, 1);  // seat 1 is free
    EXPECT_NE(a->Transform()->parent(), nullptr);
    toy->SetPosition({8, 0, 8});  // the riders move with the toy
    const Vector3 seated = a->Position();
    EXPECT_GT(seated.x, 7);
    toy->RemoveCustomer(2, 0);
    EXPECT_EQ(a->Transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(a->Position(), seated), 1e-4);
    EXPECT_EQ(a->FSM()->CurrentStateFlag, "Idle");
    EXPECT_EQ(toy->CustomerAt(0), 0);

    // Disposed with a rider, the toy unseats it first.
    toy->Dispose();
    EXPECT_TRUE(toy->Customers().empty());
    Frames(2);
    ASSERT_EQ(EntityMgr::Roles().GetRole<EntityRole>(3), b);
    EXPECT_FALSE(b->IsDestroyed());
    EXPECT_EQ(b->Transform()->parent(), nullptr);
}

// A wedding car seats its husband on "saddle" and its wife elsewhere, seated, move-locked and
// facing the car's way; a taken seat refuses a second rider; a wife whose bind point is
// missing is still recorded and unseated with the others; disposing the car unseats both.
TEST_F(VehiclesTest, WeddingCarSeatsAndDisposes) {
    NetWeddingCarEntity* car = Make<NetWeddingCarEntity>(1, RoleType::NetWeddingCar, kSeats, {3, 0, 0});
    EntityRole* husband = Rider(2, {0, 0, 0});
    EntityRole* wife = Rider(3, {-3, 0, 0});
    EntityRole* other = Rider(4, {-6, 0, 0});
    ASSERT_TRUE(car && husband && wife && other);
    car->LookAt(90.0f);
    EXPECT_FALSE(car->isAbleToEnemy());
    car->SetRideWeddingCar(husband, 2035, "saddle");
    EXPECT_EQ(car->HusbandId(), 2);
    EXPECT_EQ(husband->Transform()->parent()->gameObject()->name(), "saddle");
    EXPECT_EQ(husband->FSM()->CurrentStateFlag, "Sit");
    EXPECT_FLOAT_EQ(husband->TheAnimator()->animator()->GetFloat("action"), 2035);
    EXPECT_TRUE(husband->HasMoveLockState());
    EXPECT_NEAR(husband->Prefab()->transform()->eulerAngles().y, car->Prefab()->transform()->eulerAngles().y, 1e-3);

    car->SetRideWeddingCar(other, 2035, "saddle");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "is taken by role 2"));
    EXPECT_EQ(car->HusbandId(), 2);
    EXPECT_FALSE(other->HasMoveLockState());

    car->SetRideWeddingCar(wife, 0, "nowhere");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "WeddingCar  has not  sadle point:nowhere"));
    EXPECT_EQ(car->WifeId(), 3);
    EXPECT_EQ(wife->Transform()->parent(), nullptr);

    car->RemoveCustomers();
    EXPECT_EQ(car->HusbandId(), 0);
    EXPECT_EQ(car->WifeId(), 0);
    for (EntityRole* rider : {husband, wife}) {
        EXPECT_EQ(rider->Transform()->parent(), nullptr);
        EXPECT_LT(Vector3::Distance(rider->Position(), car->Position()), 1e-4);
        EXPECT_EQ(rider->FSM()->CurrentStateFlag, "Idle");
        EXPECT_FALSE(rider->HasMoveLockState());
    }

    car->SetRideWeddingCar(husband, 0, "saddle");
    car->SetRideWeddingCar(wife, 0, "saddle2");
    ASSERT_EQ(wife->Transform()->parent()->gameObject()->name(), "saddle2");
    car->Dispose();
    Frames(2);
    for (EntityRole* rider : {husband, wife}) {
        EXPECT_FALSE(rider->IsDestroyed());
        EXPECT_EQ(rider->Transform()->parent(), nullptr);
        EXPECT_FALSE(rider->HasMoveLockState());
    }
}

// A driven truck or wedding car whose path comes back empty reports its arrival at once (Lua
// 2, 9, 15); along a path it keeps the road path (current target, then the points left),
// reports each target to the position sync and the arrival at the end once; a net truck
// sends none of these messages.
TEST_F(VehiclesTest, DrivenVehiclesReportTheirArrival) {
    Role* truck = Make<TruckEntity>(1, RoleType::Truck, kKnight, {0, 0, 0});
    Role* car = Make<WeddingCarEntity>(2, RoleType::WeddingCar, kSeats, {0, 0, 10});
    Role* net = Make<NetTruckEntity>(3, RoleType::NetTruck, kKnight, {0, 0, -10});
    ASSERT_TRUE(truck && car && net);
    for (Role* r : {truck, car, net}) EXPECT_FALSE(r->isAbleToEnemy());
    auto road = [](Role* r) {
        if (auto* t = dynamic_cast<TruckEntity*>(r)) return t->RoadPath();
        return dynamic_cast<WeddingCarEntity*>(r)->RoadPath();
    };
    for (Role* vehicle : {truck, car}) {
        SCOPED_TRACE(vehicle->ID());
        sink->calls.clear();
        vehicle->PathRequestComplete({});
        EXPECT_EQ(Count(LuaCallCmd::ReqSnycMsg), 1);
        EXPECT_EQ(Count(LuaCallCmd::NavigateReached), 1);
        ASSERT_EQ(Count(LuaCallCmd::onMoveReached), 1);
        EXPECT_EQ(sink->Of(LuaCallCmd::onMoveReached)[0].roleId, vehicle->ID());
        EXPECT_EQ(sink->Of(LuaCallCmd::onMoveReached)[0].value, "true");

        sink->calls.clear();
        const Vector3 start = vehicle->Position();
        const Vector3 p1 = start + Vector3(2, 0, 0), p2 = start + Vector3(2, 0, 2);
        vehicle->PathRequestComplete({p1, p2});
        EXPECT_EQ(vehicle->FSM()->CurrentStateFlag, "Run");
        ASSERT_EQ(road(vehicle).size(), 2u);
        EXPECT_EQ(road(vehicle)[0], p1);
        for (int i = 0; i < 60 && road(vehicle).size() == 2; ++i) Frames(1);
        EXPECT_EQ(road(vehicle), std::vector<Vector3>{p2});
        EXPECT_EQ(Count(LuaCallCmd::onMoveReached), 0);
        for (int i = 0; i < 60 && Count(LuaCallCmd::onMoveReached) == 0; ++i) Frames(1);
        EXPECT_EQ(Count(LuaCallCmd::onMoveReached), 1);
        EXPECT_EQ(Count(LuaCallCmd::NavigateReached), 1);
        EXPECT_TRUE(road(vehicle).empty());
        EXPECT_LT(Vector3::Distance(vehicle->Position(), p2), 0.1);
        EXPECT_EQ(vehicle->FSM()->CurrentStateFlag, "Idle");
    }
    sink->calls.clear();
    net->PathRequestComplete({net->Position() + Vector3(2, 0, 0)});
    for (int i = 0; i < 60 && net->FSM()->CurrentStateFlag == "Run"; ++i) Frames(1);
    EXPECT_EQ(net->FSM()->CurrentStateFlag, "Idle");
    EXPECT_EQ(Count(LuaCallCmd::NavigateReached), 0);
    EXPECT_EQ(Count(LuaCallCmd::onMoveReached), 0);
    EXPECT_EQ(Count(LuaCallCmd::ReqSnycMsg), 0);
    truck->Dispose();
    car->Dispose();
}
