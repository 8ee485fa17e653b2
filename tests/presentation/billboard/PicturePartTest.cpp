// The picture, bar and icon parts on live billboards, with the sprite service played by a
// local source that answers when the test says: titles and their requests, the leader, bars,
// the timed fill on the simulated clock, the buff row, and the main player's centre row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BillboardFixture.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/tween/Tween.h"
#include "presentation/billboard/AlliancePart.h"
#include "presentation/billboard/BillboardSprites.h"
#include "presentation/billboard/BuffPart.h"
#include "presentation/billboard/EffectNodePart.h"
#include "presentation/billboard/EnergyPart.h"
#include "presentation/billboard/NamePart.h"
#include "presentation/billboard/TitlePart.h"

namespace {

using noxtest::BillboardTest;

// Keeps every request until Answer; a withdrawal removes it unless keepWithdrawn (an answer
// already on its way).
struct SpriteSource {
    // Requests in the order they came. One name can stand here several times, once for each
    // callback that waits for it.
    std::vector<std::pair<std::string, BillboardSpriteCallback>> pending;
    // Requests taken back while keepWithdrawn is set. Answer still reaches them, but Waiting does
    // not count them.
    std::vector<std::pair<std::string, BillboardSpriteCallback>> withdrawnLate;
    std::vector<std::string> released;
    // Names in the order they were withdrawn, noted even when no matching request was pending any
    // more.
    std::vector<std::string> withdrawn;
    bool keepWithdrawn = false;

    // The parts measure 100 pixels to a unit, so the default 80 by 40 picture is 0.8 wide and 0.4
    // high.
    static std::shared_ptr<engine::Sprite> Make(const std::string& name, float w = 80, float h = 40) {
        return std::make_shared<engine::Sprite>(name, engine::Rect{0, 0, w, h});
    }
    // Answers every waiting request for name (also one withdrawn late).
    void Answer(const std::string& name, float w = 80, float h = 40) {
        for (auto* list : {&pending, &withdrawnLate}) {
            // The list is emptied before any callback runs, because a callback may ask for or
            // withdraw a sprite and so change the list during the loop. The clear is needed since
            // a moved-from vector has no guaranteed content. Requests for other names are put back
            // and keep waiting.
            auto waiting = std::move(*list);
            list->clear();
            for (auto& [n, cb] : waiting) {
                if (n == name) cb.Invoke(Make(name, w, h));
                else list->emplace_back(n, cb);
            }
        }
    }
    size_t Waiting(const std::string& name) const {
        return std::count_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == name; });
    }
};

// Set by SetUp and dropped by TearDown, so each test starts with empty lists. The registered
// functions hold it only weakly.
std::shared_ptr<SpriteSource> source;

class PicturePartTest : public BillboardTest {
protected:
    void SetUp() override {
        BillboardTest::SetUp();
        source = std::make_shared<SpriteSource>();
        // A weak pointer keeps the registered functions from owning the source. A call that comes
        // after TearDown has dropped it finds nothing to lock and does nothing.
        std::weak_ptr<SpriteSource> weak = source;
        BillboardSprites::Register({[weak](const std::string& n, const BillboardSpriteCallback& cb) {
                                        if (auto s = weak.lock()) s->pending.emplace_back(n, cb);
                                    },
                                    [weak](const std::string& n, const BillboardSpriteCallback& cb) {
                                        auto s = weak.lock();
                                        if (!s) return;
                                        s->withdrawn.push_back(n);
                                        // Name and callback must both match, since two requests
                                        // may share a name. Only the first match is taken, so one
                                        // withdrawal never removes two requests.
                                        auto it = std::find_if(s->pending.begin(), s->pending.end(),
                                                               [&](const auto& p) { return p.first == n && p.second == cb; });
                                        if (it == s->pending.end()) return;
                                        // The copy has to come before the erase, which makes the
                                        // iterator invalid.
                                        if (s->keepWithdrawn) s->withdrawnLate.push_back(*it);
                                        s->pending.erase(it);
                                    },
                                    [weak](const std::shared_ptr<engine::Sprite>& sp) {
                                        if (auto s = weak.lock()) s->released.push_back(sp->name());
                                    }});
    }
    void TearDown() override {
        // The empty service goes in before the source is dropped and before the base fixture tears
        // down, so later sprite calls no longer go to this test's source.
        BillboardSprites::Register({});
        source.reset();
        BillboardTest::TearDown();
    }
    // Makes a billboard for role 1 in front of the camera. With load false it comes back before
    // its set-up, so a test can send values early and then call Load itself. With load true the
    // template has arrived and one more frame has run.
    BaseBillboardWidget* Loaded(RoleType type, bool load = true) {
        EntityRole* role = Role(1);
        cameraObject->transform()->SetPosition({0, 2, -20});
        BaseBillboardWidget* w = MakeFor(role, type);
        if (load) {
            w->Load();
            EXPECT_TRUE(RunUntilArrived(w));
            Frames(1);
        }
        return w;
    }
    template <class T>
    static T* PartOf(BaseBillboardWidget* w, BillboardType kind) {
        // Gives null when the billboard has no such part or the part is of another class, so most
        // tests assert the result before using it.
        return dynamic_cast<T*>(w->getPart(kind));
    }
};

TEST_F(PicturePartTest, WithoutASourceEveryRequestIsAnsweredWithNone) {
    BillboardSprites::Register({});
    int calls = 0;
    bool none = false;
    // The answer comes inside the call itself: calls is already 1 on the next statement, with no
    // frame run in between.
    BillboardSprites::LoadSprite("x", BillboardSpriteCallback([&](std::shared_ptr<engine::Sprite> s) {
                                     ++calls;
                                     none = !s;
                                 }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(none);
    // With no source registered, withdrawing with a null callback and releasing a sprite must
    // simply return. There is nothing to check beyond that.
    BillboardSprites::UnLoadSprite("x", nullptr);
    BillboardSprites::ReleaseSprite(SpriteSource::Make("x"));
}

TEST_F(PicturePartTest, BarsShowTheFractionAndIgnoreTextsThatAreNotFiniteNumbers) {
    BaseBillboardWidget* w = Loaded(RoleType::Monster, false);
    // Sent before the load, so the part has to keep the fraction and apply it when the template
    // arrives. Until then it reports a fixed placeholder height.
    w->set(BillboardType::Blood, "0.5");
    auto* blood = PartOf<BloodPart>(w, BillboardType::Blood);
    ASSERT_NE(blood, nullptr);
    EXPECT_FLOAT_EQ(blood->Height(), EnergyPart::kSizeBeforeSetUp);
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    ASSERT_NE(blood->Value(), nullptr);
    EXPECT_FLOAT_EQ(blood->Value()->localScale().x, 0.5f);
    EXPECT_FALSE(blood->Slow()->gameObject()->activeSelf());
    struct Case {
        const char* text;
        float shown;
    };
    // The rows run in order on one bar, and an ignored text leaves the previous value standing.
    // 1.7 is clamped to 1 and -2 to 0; the spaces around 0.25 are accepted; the five rows after it
    // must still show 0.25. That tells ignoring apart from reading the text as 0. "0.3x" is
    // refused whole, not read as 0.3.
    const Case cases[] = {{"1.7", 1}, {"-2", 0}, {"not a number", 0}, {" 0.25 ", 0.25f}, {"nan", 0.25f},
                          {"inf", 0.25f}, {"-inf", 0.25f}, {"", 0.25f}, {"0.3x", 0.25f}};
    for (const Case& c : cases) {
        w->set(BillboardType::Blood, c.text);
        EXPECT_FLOAT_EQ(blood->Value()->localScale().x, c.shown) << c.text;
        EXPECT_FLOAT_EQ(blood->Process(), c.shown) << c.text;
    }
    // Only the x scale carries the fraction; the bar keeps its full height.
    EXPECT_FLOAT_EQ(blood->Value()->localScale().y, 1);
}

TEST_F(PicturePartTest, TheLeaderShowsOnlyForTrueAfterItsSetUp) {
    BaseBillboardWidget* w = Loaded(RoleType::MainPlayer, false);
    auto* leader = PartOf<LeaderPart>(w, BillboardType::Leader);
    ASSERT_NE(leader, nullptr);
    // Unlike a title's name, a value sent before the set-up is not kept: the leader is still
    // hidden after the load and must be sent again.
    w->set(BillboardType::Leader, "true");
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    EXPECT_FALSE(leader->isVisible());
    w->set(BillboardType::Leader, "true");
    EXPECT_TRUE(leader->isVisible());
    EXPECT_NEAR(leader->Width(), 0.3f, 1e-5f);  // the template's own picture
    // The comparison is exact and case-sensitive, so "True" and "1" hide the leader just as
    // "false" does. It is shown again at the start of each round, so the hiding comes from the
    // text under test.
    for (const char* other : {"false", "True", "1", ""}) {
        w->set(BillboardType::Leader, "true");
        w->set(BillboardType::Leader, other);
        EXPECT_FALSE(leader->isVisible()) << other;
    }
    w->Dispose();
    EXPECT_TRUE(source->released.empty());  // the template's picture is not the service's
}

TEST_F(PicturePartTest, ATitleShowsItsLatestRequestAndReleasesWhatItStopsShowing) {
    BaseBillboardWidget* w = Loaded(RoleType::Monster);
    auto* title = PartOf<TitlePart>(w, BillboardType::Title);
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->Height(), 0);  // set up, no picture
    // Asking for B withdraws A, but A stays answerable, as if its load had already finished.
    // Answering B first and A second checks that a late answer cannot replace the newer picture
    // and is still handed back.
    source->keepWithdrawn = true;
    w->set(BillboardType::Title, "A");
    w->set(BillboardType::Title, "B");
    EXPECT_EQ(source->withdrawn, std::vector<std::string>{"A"});
    source->Answer("B", 120, 40);
    source->Answer("A");  // late: released, not shown
    ASSERT_NE(title->SpriteRender()->sprite(), nullptr);
    EXPECT_EQ(title->SpriteRender()->sprite()->name(), "B");
    EXPECT_EQ(source->released, std::vector<std::string>{"A"});
    EXPECT_NEAR(title->Width(), 1.2f, 1e-5f);
    EXPECT_GT(title->Height(), 0);
    Frames(1);
    // The empty text closes the row.
    w->set(BillboardType::Title, "");
    EXPECT_EQ(title->SpriteRender()->sprite(), nullptr);
    EXPECT_FLOAT_EQ(title->Height(), 0);
    EXPECT_FLOAT_EQ(title->Width(), 0);
    // Each sprite is given back once and in this order: A on its late arrival, B when the empty
    // text took it off.
    EXPECT_EQ(source->released, (std::vector<std::string>{"A", "B"}));
    // A request pending at disposal is withdrawn; none stays with the source.
    source->keepWithdrawn = false;
    // Disposal has to take this request back, or the source would keep a callback into a part that
    // has been disposed of.
    w->set(BillboardType::Title, "C");
    EXPECT_EQ(source->Waiting("C"), 1u);
    w->Dispose();
    EXPECT_EQ(source->Waiting("C"), 0u);
}

TEST_F(PicturePartTest, ANameSentBeforeTheSetUpIsAskedForAtTheSetUp) {
    BaseBillboardWidget* w = Loaded(RoleType::NPC, false);
    w->set(BillboardType::Task, "quest_mark");
    // No request goes out before the set-up. The name is only remembered, and the load then turns
    // it into exactly one request.
    EXPECT_EQ(source->Waiting("quest_mark"), 0u);
    auto* task = PartOf<TaskPart>(w, BillboardType::Task);
    EXPECT_FLOAT_EQ(task->Width(), TitlePart::kSizeBeforeSetUp);
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    EXPECT_EQ(source->Waiting("quest_mark"), 1u);
    source->Answer("quest_mark");
    EXPECT_EQ(task->SpriteRender()->sprite()->name(), "quest_mark");
}

TEST_F(PicturePartTest, TheTimedFillRunsOnTheClockAndTakesItsRowOnlyWhileShown) {
    EntityRole* role = Role(1);
    cameraObject->transform()->SetPosition({0, 2, -20});
    BaseBillboardWidget* w = MakeFor(role, RoleType::Monster);
    auto* fill = PartOf<EffectNodePart>(w, BillboardType::EffectNodeTitle);
    ASSERT_NE(fill, nullptr);
    // As the role does: the fill, then a re-arrangement.
    auto speed = [w](float seconds) {
        // The part's answer decides whether the rows are arranged again, so a change that takes or
        // frees no row costs no arrangement.
        if (w->setPartSpeed(BillboardType::EffectNodeTitle, seconds)) w->startResort();
    };
    w->set(BillboardType::Name, "Hero");
    speed(1);  // before the set-up: waits
    EXPECT_FLOAT_EQ(fill->WaitingDuration(), 1);
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    EXPECT_TRUE(fill->isVisible());
    ASSERT_NE(fill->Fill(), nullptr);
    // 40 frames at 30 a second are 1.33 s, enough for the 1 s fill that was waiting to start at
    // the set-up and finish.
    Frames(40);
    EXPECT_FALSE(fill->isVisible());

    // The name's row sits above the fill's.
    auto* name = PartOf<NamePart>(w, BillboardType::Name);
    // The rows are arranged in a frame, not at the call, so one frame must pass before a position
    // is read. The same holds for the later single frames.
    Frames(1);
    const float nameYHidden = name->Target()->localPosition().y;
    speed(2);
    EXPECT_TRUE(fill->isVisible());
    // The fill restarts from empty at the call itself, before any frame has run.
    EXPECT_FLOAT_EQ(fill->Value()->localScale().x, 0);
    Frames(1);
    EXPECT_GT(name->Target()->localPosition().y, nameYHidden);  // the bar's row is taken
    Frames(29);  // 1 s: the ease-in curve is below half way
    const float mid = fill->Value()->localScale().x;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 0.5f);
    // A second fill mid-way kills the first without completing it: the part stays shown.
    auto first = fill->Fill();
    speed(2);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(fill->isVisible());
    EXPECT_FLOAT_EQ(fill->Value()->localScale().x, 0);
    // The first fill had 1 s left, so its end would have fallen on frame 30 of these 45. The part
    // being visible now shows that the killed tween's completion did not hide it.
    Frames(45);  // 1.5 s of the second fill
    EXPECT_TRUE(fill->isVisible());
    // 45 + 16 = 61 frames, one more than the 60 that 2 s take, which leaves room for rounding in
    // the summed frame times.
    Frames(16);
    EXPECT_FALSE(fill->isVisible());
    EXPECT_FLOAT_EQ(fill->Value()->localScale().x, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(name->Target()->localPosition().y, nameYHidden);  // the row is given back
}

TEST_F(PicturePartTest, BuffsShowTheNewestFiveNewestFirst) {
    BaseBillboardWidget* w = Loaded(RoleType::Monster);
    auto* buff = PartOf<BuffPart>(w, BillboardType::Buff);
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(buff->SlotCount(), 5u);
    EXPECT_FLOAT_EQ(buff->Width(), 0);
    // Six icons for five slots: each new one goes to the front, so the sixth pushes b1 off the end
    // and b1 is released.
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "b" + std::to_string(i);
        w->set(BillboardType::Buff, name);
        source->Answer(name);
    }
    const std::vector<std::string> expected = {"b6", "b5", "b4", "b3", "b2"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(buff->Slot(i)->sprite()->name(), expected[i]) << i;
    EXPECT_EQ(source->released, std::vector<std::string>{"b1"});
    // Icons stand 0.33 apart and the row is shifted left by half its span: (5 - 1) * 0.33 / 2 =
    // 0.66. Two icons give 0.165.
    EXPECT_FLOAT_EQ(buff->Offset(), -0.66f);
    Frames(1);
    EXPECT_NEAR(buff->Target()->localPosition().x, -0.66f, 1e-5f);  // the row keeps the icons centred

    // The scripts replace the row: one name twice shows twice; the old icons go back.
    w->add(BillboardType::Buff, "shield");
    w->add(BillboardType::Buff, "shield");
    w->refresh(BillboardType::Buff);
    // b1 from before plus the five icons just replaced.
    EXPECT_EQ(source->released.size(), 6u);
    // Each entry makes its own request even for an equal name, so a single Answer fills both
    // slots.
    EXPECT_EQ(source->Waiting("shield"), 2u);
    source->Answer("shield");
    EXPECT_EQ(buff->Icons().size(), 2u);
    EXPECT_EQ(buff->Slot(1)->sprite()->name(), "shield");
    EXPECT_EQ(buff->Slot(2)->sprite(), nullptr);
    EXPECT_NEAR(buff->Offset(), -0.165f, 1e-6f);
    // A refresh with nothing queued clears the row.
    w->set(BillboardType::Buff, "late");
    w->refresh(BillboardType::Buff);
    EXPECT_EQ(source->Waiting("late"), 0u);
    EXPECT_TRUE(buff->Icons().empty());
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(buff->Slot(i)->sprite(), nullptr);
    EXPECT_FLOAT_EQ(buff->Width(), 0);
}

class ThreeSlotBuffTest : public PicturePartTest {
protected:
    void SetUp() override {
        // Must be set before the base SetUp runs, so that the slot count is already in place
        // there.
        buffSlots = 3;
        PicturePartTest::SetUp();
    }
};

TEST_F(ThreeSlotBuffTest, ATemplateWithThreeSlotsShowsTheNewestThreeAndLogsOnce) {
    BaseBillboardWidget* w = Loaded(RoleType::Monster);
    auto* buff = PartOf<BuffPart>(w, BillboardType::Buff);
    ASSERT_EQ(buff->SlotCount(), 3u);
    for (const char* n : {"a", "b", "c", "d", "e"}) {
        w->set(BillboardType::Buff, n);
        source->Answer(n);
    }
    // The part still keeps five icons although the template can show three. Slots 0 to 2 get e, d
    // and c, and the offset follows the three shown: (3 - 1) * 0.33 / 2 = 0.33.
    EXPECT_EQ(buff->Icons().size(), 5u);
    EXPECT_EQ(buff->Slot(0)->sprite()->name(), "e");
    EXPECT_EQ(buff->Slot(2)->sprite()->name(), "c");
    EXPECT_FLOAT_EQ(buff->Offset(), -0.33f);
    // Five icons were set, yet the message about too few slots may appear only once in the whole
    // log.
    const auto errors = std::count_if(log.begin(), log.end(), [](const engine::LogEntry& e) {
        return e.message.find(" buffPart erro: limitCount=5  spLst.Count=") != std::string::npos;
    });
    EXPECT_EQ(errors, 1);
}

TEST_F(PicturePartTest, TheMainPlayersCentreRowPlacesVipAndLeaderAgainstTheName) {
    BaseBillboardWidget* w = Loaded(RoleType::MainPlayer, false);
    w->set(BillboardType::Name, "Hero");
    w->set(BillboardType::Vip, "vip3");
    // The realm is switched off before the load, and the sums below use only the widths of name,
    // vip and leader.
    w->setBillboardActive(BillboardType::Realm, false);
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    source->Answer("vip3", 50, 30);
    Frames(1);
    auto* name = PartOf<NamePart>(w, BillboardType::Name);
    auto* vip = PartOf<VipPart>(w, BillboardType::Vip);
    auto* leader = PartOf<LeaderPart>(w, BillboardType::Leader);
    const float c = name->Width();
    EXPECT_NEAR(name->Target()->localPosition().x, 0, 1e-5f);
    // Half the name plus half the 0.5 wide vip picture, so their edges meet. For a name 2 wide the
    // vip's middle is at 1.25 and the 0.3 wide leader's at -1.15.
    EXPECT_NEAR(vip->Target()->localPosition().x, (c + 0.5f) / 2, 1e-5f);
    w->set(BillboardType::Leader, "true");
    Frames(1);
    EXPECT_NEAR(leader->Target()->localPosition().x, -(c + 0.3f) / 2, 1e-5f);  // touching the name
}

// No role class places the alliance label; a billboard of its own carries it here.
class AllianceBillboard : public BaseBillboardWidget {
public:
    // One row holding only the alliance part. The part can be fetched once Attach has run, before
    // any template is loaded.
    void CreateParts() override { addRow(addNew<AlliancePart>()); }
};

TEST_F(PicturePartTest, TheAllianceTakesIconAndNameFromOneTextWithAComma) {
    EntityRole* role = Role(1);
    auto* w = engine::GameObject::Create("Billboard")->AddComponent<AllianceBillboard>();
    w->Attach(role);
    auto* alliance = PartOf<AlliancePart>(w, BillboardType::Alliance);
    ASSERT_NE(alliance, nullptr);
    // Sent before the load, so the text is kept and split at the comma: "crest" is requested as
    // the icon and "Knights" becomes the label. Until the set-up the width is a placeholder of 1.
    w->set(BillboardType::Alliance, "crest,Knights");
    EXPECT_FLOAT_EQ(alliance->Width(), 1);
    w->Load();
    ASSERT_TRUE(RunUntilArrived(w));
    ASSERT_NE(alliance->TextMesh(), nullptr);
    EXPECT_EQ(alliance->TextMesh()->text(), "Knights");
    EXPECT_EQ(source->Waiting("crest"), 1u);
    source->Answer("crest", 40, 40);
    EXPECT_EQ(alliance->SpriteRender()->sprite()->name(), "crest");
    // The width is that of the 40 pixel icon; the label does not add to it.
    EXPECT_NEAR(alliance->Width(), 0.4f, 1e-5f);
    // Without a comma nothing changes and nothing is asked for.
    w->set(BillboardType::Alliance, "Knaves");
    EXPECT_EQ(alliance->IconName(), "crest");
    EXPECT_EQ(alliance->TextMesh()->text(), "Knights");
    EXPECT_TRUE(source->pending.empty());
    // Only the first two pieces count and "extra" is dropped. The old icon goes back to the
    // service once the new one has taken its place.
    w->set(BillboardType::Alliance, "rose,Roses,extra");
    source->Answer("rose", 40, 40);
    EXPECT_EQ(alliance->TextMesh()->text(), "Roses");
    EXPECT_EQ(source->released, std::vector<std::string>{"crest"});
    w->Dispose();
    EXPECT_EQ(source->released, (std::vector<std::string>{"crest", "rose"}));
}

}  // namespace
