// The task host: made on first use on "_assetThread" (an existing object of that name is
// reused), kept across scene loads, tasks stepped once per frame, and Release stops them.
#include <gtest/gtest.h>

#include "platform/engine/Routine.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/bundles/AssetThread.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

using VelaBundle::AssetThread;

engine::Routine Count(int* steps) {
    while (true) {
        ++*steps;
        co_await engine::NextFrame{};
    }
}

class AssetThreadTest : public EngineTest {
protected:
    void TearDown() override {
        AssetThread::Release();
        EngineTest::TearDown();
    }
};

TEST_F(AssetThreadTest, ATaskMakesTheHostAndRunsOncePerFrameUntilRelease) {
    EXPECT_EQ(AssetThread::Instance(), nullptr);
    engine::GameObject* existing = engine::GameObject::Create(AssetThread::kObjectName);
    int steps = 0;
    engine::RoutineHandle task = AssetThread::DoTaskAnsyc(Count(&steps));
    ASSERT_TRUE(task);
    ASSERT_NE(AssetThread::Instance(), nullptr);
    EXPECT_EQ(AssetThread::Instance()->gameObject(), existing);
    EXPECT_TRUE(existing->dontDestroyOnLoad());
    EXPECT_EQ(steps, 1);  // at once, up to the first wait
    Frames(3);
    EXPECT_EQ(steps, 4);
    AssetThread::initilize();  // nothing while the host lives
    EXPECT_EQ(AssetThread::Instance()->gameObject(), existing);

    AssetThread::Release();
    AssetThread::Release();
    EXPECT_EQ(AssetThread::Instance(), nullptr);
    Frames(2);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(engine::GameObject::Find(AssetThread::kObjectName), nullptr);

    AssetThread::LoadFileFromAnsyc(Count(&steps));  // a new host after a release
    EXPECT_NE(AssetThread::Instance(), nullptr);
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(AssetThread::StopTask(task));  // belonged to the old host
}

}  // namespace
}  // namespace noxtest
