// The network side's single instances in one table: null before their Initilize, one instance
// however often it runs, null again after Release, and a second Release harmless.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "net/AppEventDispatcher.h"
#include "net/AppNet.h"
#include "net/GameSocket.h"
#include "net/HttpClientMgr.h"
#include "net/HttpLoader.h"
#include "net/SocketThread.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/SingleInstanceCheck.h"

namespace {

using noxtest::SingleInstance;

std::string StorageFolder() { return engine::Application::persistentDataPath() + "/downloads"; }

const std::vector<SingleInstance>& Table() {
    static const std::vector<SingleInstance> table = {
        {"AppEventDispatcher", [] { AppEventDispatcher::Initilize(); }, [] { return AppEventDispatcher::Instance(); },
         [] { AppEventDispatcher::Release(); }},
        {"AppNet", [] { AppNet::initilize(); }, [] { return AppNet::Instance(); }, [] { AppNet::Release(); }},
        {"GameSocket", [] { VelaNet::GameSocket::initilize(nullptr); }, [] { return VelaNet::GameSocket::Instance(); },
         [] { VelaNet::GameSocket::Release(); }},
        {"SocketThread", [] { VelaNet::SocketThread::initilize([] {}); },
         [] { return VelaNet::SocketThread::Instance(); }, [] { VelaNet::SocketThread::Release(); }},
        {"HttpClientMgr", [] { VelaNet::HttpClientMgr::Initilize(); }, [] { return VelaNet::HttpClientMgr::Instance(); },
         [] { VelaNet::HttpClientMgr::Release(); }},
        // The download service of each copy; Dispose without an instance does nothing.
        {"VelaNet::HttpLoader", [] { VelaNet::HttpLoader::Initialize(StorageFolder(), ""); },
         [] { return VelaNet::HttpLoader::Instance(); }, [] { VelaNet::HttpLoader::Dispose(); }},
        {"VelaCommon::HTTP::HttpLoader", [] { VelaCommon::HTTP::HttpLoader::Initialize(StorageFolder(), ""); },
         [] { return VelaCommon::HTTP::HttpLoader::Instance(); }, [] { VelaCommon::HTTP::HttpLoader::Dispose(); }},
    };
    return table;
}

class NetSingleInstancesTest : public noxtest::EngineTest {
protected:
    void TearDown() override {
        for (const SingleInstance& s : Table()) s.release();
        EngineTest::TearDown();
    }
};

TEST_F(NetSingleInstancesTest, NullBeforeInitilizeOneInstanceNullAfterReleaseAndReleaseTwiceIsHarmless) {
    for (const SingleInstance& s : Table()) noxtest::ExpectSingleInstanceLifecycle(s);
    Frames(2);
    for (const char* tag : {VelaNet::SocketThread::Tag, VelaNet::HttpClientMgr::Tag, VelaNet::HttpLoader::Tag})
        EXPECT_EQ(engine::GameObject::Find(tag), nullptr) << tag;
    EXPECT_EQ(VelaNet::HttpClientMgr::Client(), nullptr);
    EXPECT_EQ(VelaNet::HttpLoadMgr::Instance(), nullptr);
    EXPECT_EQ(VelaCommon::HTTP::HttpLoadMgr::Instance(), nullptr);
}

// The facade keeps its own reference to the socket: a release empties the class-wide slot and
// the facade goes on with the object it holds.
TEST_F(NetSingleInstancesTest, TheFacadeKeepsItsSocketWhenTheSlotIsReleased) {
    AppNet::initilize();
    VelaNet::GameSocket* socket = VelaNet::GameSocket::Instance();
    ASSERT_EQ(socket, &AppNet::Instance()->socket());
    EXPECT_EQ(VelaNet::GameSocket::Shared().get(), socket);
    VelaNet::GameSocket::Release();
    EXPECT_EQ(VelaNet::GameSocket::Instance(), nullptr);
    EXPECT_EQ(&AppNet::Instance()->socket(), socket);
    EXPECT_FALSE(AppNet::Instance()->IsConnect());
    AppNet::Release();
}

}  // namespace
