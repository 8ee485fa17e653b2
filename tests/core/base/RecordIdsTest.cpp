// Every id entry point of the system draws from the one process-wide counter: ids are never 0
// and never repeat across the entry points, per-object ids are fixed on first read, and
// threads taking ids at once through different entry points still get distinct ids.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/base/AbsController.h"
#include "core/base/ObjectUtils.h"
#include "core/base/RecordIds.h"
#include "core/data/BaseData.h"
#include "core/data/StaticExpansion.h"
#include "core/events/BaseObject.h"
#include "core/events/EventUtils.h"

namespace {

struct IdSource {
    const char* name;
    // 64 bits wide, so the int32_t ids and the long ones can be compared in one set.
    std::function<int64_t()> take;
};

// Each call of a per-object source reads the id of a new object (its first read).
std::vector<IdSource> Sources() {
    // The objects are temporaries that die as soon as their id is read, so an id must stay unique
    // after its object is gone.
    return {
        {"RecordIds::Next", [] { return RecordIds::Next(); }},
        {"RecordIds::NextLong", [] { return RecordIds::NextLong(); }},
        {"EventUtils::UniqueID", [] { return EventUtils::UniqueID(); }},
        {"ObjectUtils::UniqueID", [] { return ObjectUtils::UniqueID(); }},
        {"ObjectUtils::UniqueLID", [] { return ObjectUtils::UniqueLID(); }},
        {"StaticExpansion::UniqueID", [] { return StaticExpansion::UniqueID(); }},
        {"BaseObject::UniqueID", [] { return VelaEvent::BaseObject().UniqueID(); }},
        {"AbsController::UniqueID", [] { return AbsController().UniqueID(); }},
        {"BaseData::UniqueID", [] { return BaseData().UniqueID(); }},
    };
}

TEST(RecordIdsTest, IdsFromEveryEntryPointAreNonZeroAndNeverRepeat) {
    const std::vector<IdSource> sources = Sources();
    std::set<int64_t> seen;
    size_t taken = 0;
    for (int round = 0; round < 2000; ++round) {
        for (const IdSource& s : sources) {
            const int64_t id = s.take();
            ++taken;
            // Stricter than non-zero: a counter that wrapped to a negative number would fail here
            // too.
            ASSERT_GT(id, 0) << s.name;
            ASSERT_TRUE(seen.insert(id).second) << s.name << " repeated " << id;
        }
    }
    EXPECT_EQ(seen.size(), taken);
}

TEST(RecordIdsTest, PerObjectIdsAreAssignedOnFirstReadAndStayFixed) {
    VelaEvent::BaseObject object;
    AbsController controller;
    BaseData data;
    // Drawn after the three objects exist. An id handed out in a constructor would be smaller than
    // this one and fail the comparison below.
    const int32_t before = RecordIds::Next();
    const std::vector<std::pair<const char*, std::function<int32_t()>>> reads{
        {"BaseObject", [&] { return object.UniqueID(); }},
        {"AbsController", [&] { return controller.UniqueID(); }},
        {"BaseData", [&] { return data.UniqueID(); }},
    };
    std::set<int32_t> ids;
    for (const auto& [name, read] : reads) {
        const int32_t first = read();
        EXPECT_GT(first, before) << name << ": assigned at the first read, after the objects were made";
        EXPECT_EQ(read(), first) << name;
        EXPECT_EQ(read(), first) << name;
        ids.insert(first);
    }
    EXPECT_EQ(ids.size(), reads.size());

    // A slot of 0 means no id yet. The first call stores a new id in the slot, and the second
    // finds it there and returns it instead of drawing another.
    int32_t slot = 0;
    const int32_t assigned = RecordIds::OnFirstRead(slot);
    EXPECT_NE(assigned, 0);
    EXPECT_EQ(slot, assigned);
    EXPECT_EQ(RecordIds::OnFirstRead(slot), assigned);
}

TEST(RecordIdsTest, ThreadsTakingIdsThroughDifferentEntryPointsGetDistinctIds) {
    const std::vector<IdSource> sources = Sources();
    constexpr int kEach = 20000;
    std::vector<std::vector<int64_t>> taken(sources.size());
    std::vector<std::thread> threads;
    // One thread for each source. t is captured by value because the loop goes on changing it
    // while the threads run. Each thread writes only to its own vector, and the outer vector
    // already has its full size, so no lock is needed.
    for (size_t t = 0; t < sources.size(); ++t)
        threads.emplace_back([&, t] {
            // Keeps reallocation out of the loop, so the threads spend their time competing for
            // ids.
            taken[t].reserve(kEach);
            for (int n = 0; n < kEach; ++n) taken[t].push_back(sources[t].take());
        });
    // The vectors may be read only after every writer has finished.
    for (auto& th : threads) th.join();
    std::set<int64_t> all;
    for (size_t t = 0; t < sources.size(); ++t)
        for (int64_t id : taken[t]) {
            ASSERT_GT(id, 0) << sources[t].name;
            all.insert(id);
        }
    // The set drops duplicates, so one repeated id makes it smaller than the 9 * 20000 = 180000
    // ids taken.
    EXPECT_EQ(all.size(), sources.size() * kEach);
}

}  // namespace
