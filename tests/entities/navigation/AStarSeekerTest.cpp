/*
 * Loads small hand-made waypoint graphs into an AStarSeeker and checks the three stages of a
 * query: installing the nodes, picking those nearest to two positions, and seeking a path between
 * their ids. SetData comes first, since a seek without nodes answers NoData. Distances are
 * horizontal throughout, so several nodes are given heights that would change the result if they
 * counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavLogCapture.h"
#include "entities/navigation/AStarSeeker.h"

using engine::Vector3;

namespace {

std::vector<int32_t> Ids(const std::vector<const AStarNode*>& path) {
    std::vector<int32_t> ids;
    for (const AStarNode* n : path) ids.push_back(n->ID);
    return ids;
}

// 1 - 2 - 3 - 4 along x, with a detour 2 - 5 - 4 above; 8 - 9 apart from the rest.
std::vector<AStarNode> Graph() {
    // From 2 to 4 the straight way costs 20 and the detour over 5 about 63.2, so the expected path
    // has no rival. Node 1 is raised by 5 to show that height is left out.
    return {
        AStarNode(1, {0, 5, 0}, {2}),      AStarNode(2, {10, 0, 0}, {1, 3, 5}), AStarNode(3, {20, 0, 0}, {2, 4}),
        AStarNode(4, {30, 0, 0}, {3, 5}),  AStarNode(5, {20, 0, 30}, {2, 4}),   AStarNode(8, {0, 0, 100}, {9}),
        AStarNode(9, {10, 0, 100}, {8}),
    };
}

}  // namespace

TEST(AStarSeeker, InstallFillsHorizontalNeighbourDistances) {
    AStarSeeker seeker;
    seeker.SetData(Graph());
    const AStarNode* n2 = seeker.Find(2);
    ASSERT_NE(n2, nullptr);
    // With the height difference of 5 this would be about 11.18.
    EXPECT_FLOAT_EQ(n2->GetCost(1), 10.0f);  // heights do not count
    EXPECT_FLOAT_EQ(n2->GetCost(5), std::sqrt(100.0f + 900.0f));
    EXPECT_FLOAT_EQ(n2->GetCost(4), 0.0f);  // not a neighbour
}

TEST(AStarSeeker, NearestNodesTieGoesToTheFirstLoaded) {
    AStarSeeker seeker;
    // Loading 7 ahead of 3 tells load order apart from id order in the tie.
    seeker.SetData({AStarNode(7, {-1, 0, 0}, {}), AStarNode(3, {1, 0, 0}, {}), AStarNode(4, {0, 50, 1}, {})});
    const auto near = seeker.getNearStartAndEnd({0, 0, 0}, {0, -20, 0.9f});
    ASSERT_TRUE(near);
    EXPECT_EQ(near->first->ID, 7);   // 7 and 3 are both 1 away, 4 too: 7 was loaded first
    EXPECT_EQ(near->second->ID, 4);  // heights are ignored on both sides
}

TEST(AStarSeeker, NoNodeWithinReachIsNoAnswer) {
    AStarSeeker seeker;
    EXPECT_FALSE(seeker.getNearStartAndEnd({0, 0, 0}, {1, 0, 1}));
    seeker.SetData({AStarNode(1, {50000, 0, 50000}, {})});
    // This node is about 70,700 away and is refused, while the next query accepts it from about
    // 1,414, so the reach lies somewhere between.
    EXPECT_FALSE(seeker.getNearStartAndEnd({0, 0, 0}, {1, 0, 1}));
    EXPECT_TRUE(seeker.getNearStartAndEnd({49000, 0, 49000}, {50000, 0, 50001}));
}

TEST(AStarSeeker, Paths) {
    AStarSeeker seeker;
    std::vector<const AStarNode*> path;
    EXPECT_EQ(seeker.Seek(1, 4, path), AStarSeekerStatuCode::NoData);
    seeker.SetData(Graph());
    ASSERT_EQ(seeker.Seek(1, 4, path), AStarSeekerStatuCode::Success);
    EXPECT_EQ(Ids(path), (std::vector<int32_t>{1, 2, 3, 4}));
    ASSERT_EQ(seeker.Seek(4, 1, path), AStarSeekerStatuCode::Success);
    EXPECT_EQ(Ids(path), (std::vector<int32_t>{4, 3, 2, 1}));
    ASSERT_EQ(seeker.Seek(5, 5, path), AStarSeekerStatuCode::Success);
    EXPECT_EQ(Ids(path), (std::vector<int32_t>{5}));
    // path still holds node 5 from the search before; a failed search has to empty it.
    EXPECT_EQ(seeker.Seek(1, 9, path), AStarSeekerStatuCode::NotFoundPath);
    EXPECT_TRUE(path.empty());
    // A search after a failed one starts from clean marks.
    ASSERT_EQ(seeker.Seek(8, 9, path), AStarSeekerStatuCode::Success);
    EXPECT_EQ(Ids(path), (std::vector<int32_t>{8, 9}));
}

TEST(AStarSeeker, OneNodePathWhenStartAndEndShareTheNearestNode) {
    AStarSeeker seeker;
    seeker.SetData(Graph());
    // Both points are about 1.41 from node 3. The answer is then that one node, not an empty path.
    const auto near = seeker.getNearStartAndEnd({19, 0, 1}, {21, 0, -1});
    ASSERT_TRUE(near);
    std::vector<const AStarNode*> path;
    ASSERT_EQ(seeker.Seek(near->first->ID, near->second->ID, path), AStarSeekerStatuCode::Success);
    EXPECT_EQ(Ids(path), (std::vector<int32_t>{3}));
}

TEST(AStarSeeker, BadLinksAndRepeatedIdsAreLoggedAndSkipped) {
    // Has to exist before SetData, which writes the warnings; the reference below sees entries
    // added later.
    navtest::LogCapture log(engine::LogType::Warning);
    const std::vector<std::string>& warnings = log.messages;
    AStarSeeker seeker;
    seeker.SetData({AStarNode(1, {0, 0, 0}, {42, 2}), AStarNode(2, {1, 0, 0}, {1, 3}), AStarNode(3, {2, 0, 0}, {2}),
                    AStarNode(2, {9, 0, 9}, {})});
    ASSERT_EQ(warnings.size(), 2u);
    // The repeated id is reported first although it is loaded last, so repeats are sorted out
    // before links are checked.
    EXPECT_NE(warnings[0].find("appears twice"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("links to waypoint 42"), std::string::npos) << warnings[1];
    EXPECT_EQ(seeker.astarNodes().size(), 3u);
    EXPECT_EQ(seeker.Find(1)->neighdorIDs, (std::vector<int32_t>{2}));
    std::vector<const AStarNode*> path;
    // Works only if the first node 2 was kept, as the repeated one has no links.
    ASSERT_EQ(seeker.Seek(1, 3, path), AStarSeekerStatuCode::Success);
    EXPECT_EQ(Ids(path), (std::vector<int32_t>{1, 2, 3}));
}
