// The two row layouts over plain elements: visible elements edge to edge around x = 0, hidden
// ones taking no place, the row height from the tallest visible element, and the centre row's
// outer slots touching the inner ones or taking their place when those are hidden.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "presentation/billboard/CenterPartLayout.h"
#include "presentation/billboard/HorizontalPartLayout.h"
#include "support/VectorExpect.h"

namespace {

using engine::Vector3;

class Element : public IPartElement {
public:
    Element(float w, float h, bool visible = true) : w_(w), h_(h), visible_(visible) {}
    float Height() override { return h_; }
    float Width() override { return w_; }
    bool isVisible() override { return visible_; }
    void setLocalPostion(Vector3 pos) override {
        pos_ = pos;
        placed_ = true;
    }
    void SetBodyMask(bool m) override { mask_ = m; }
    bool isMask() const override { return mask_; }
    Vector3 pos_;
    bool placed_ = false;

private:
    float w_, h_;
    bool visible_, mask_ = false;
};

std::shared_ptr<Element> E(float w, float h, bool visible = true) { return std::make_shared<Element>(w, h, visible); }

struct RowCase {
    const char* what;
    std::vector<std::shared_ptr<Element>> elements;
    float bottom;
    float height;
    std::vector<float> xs;  // of the visible elements, in order
};

TEST(PartLayoutTest, HorizontalRowsCloseUpAroundTheCentre) {
    const std::vector<RowCase> cases = {
        {"one element", {E(2, 0.5f)}, 1, 0.5f, {0}},
        {"two side by side", {E(2, 0.5f), E(1, 0.3f)}, 0, 0.5f, {-0.5f, 1.0f}},
        {"a hidden middle takes no place", {E(1, 0.2f), E(5, 9, false), E(1, 0.4f)}, 2, 0.4f, {-0.5f, 0.5f}},
        {"nothing visible: height 0", {E(1, 1, false)}, 3, 0, {}},
    };
    for (const RowCase& c : cases) {
        HorizontalPartLayout row;
        for (const auto& e : c.elements) row.addElemet(e).addElemet(e);  // the second add is ignored
        EXPECT_EQ(row.elemetLst.size(), c.elements.size()) << c.what;
        EXPECT_FLOAT_EQ(row.reSort(c.bottom), c.height) << c.what;
        size_t i = 0;
        for (const auto& e : c.elements) {
            if (!e->isVisible()) {
                EXPECT_FALSE(e->placed_) << c.what;
                continue;
            }
            ASSERT_LT(i, c.xs.size()) << c.what;
            EXPECT_NEAR(e->pos_.x, c.xs[i++], 1e-6f) << c.what;
            EXPECT_NEAR(e->pos_.y, c.bottom + c.height / 2, 1e-6f) << c.what;
        }
    }
}

TEST(PartLayoutTest, AnElementThatWentAwayTakesNoPlace) {
    HorizontalPartLayout row;
    auto kept = E(1, 1);
    row.addElemet(E(3, 3)).addElemet(kept);  // the first is dropped at once
    EXPECT_FLOAT_EQ(row.reSort(0), 1);
    EXPECT_NEAR(kept->pos_.x, 0, 1e-6f);
}

struct CenterCase {
    const char* what;
    bool leftMost, left, center, right, rightMost;  // visible
    float lmX, lX, cX, rX, rmX;
    float height;
};

TEST(PartLayoutTest, TheCentreRowsOuterSlotsTouchTheInnerOnes) {
    // Widths: leftMost 0.4, left 0.6, centre 2, right 0.8, rightMost 0.5; heights 9 for the
    // outer slots (they do not count), 0.3 / 0.5 / 0.4 for left, centre and right.
    const std::vector<CenterCase> cases = {
        {"all shown", true, true, true, true, true, -1.8f, -1.3f, 0, 1.4f, 2.05f, 0.5f},
        {"left hidden: leftMost touches the centre", true, false, true, true, true, -1.2f, 0, 0, 1.4f, 2.05f, 0.5f},
        {"centre hidden", true, true, false, true, false, -0.8f, -0.3f, 0, 0.4f, 0, 0.4f},
        {"only the outer slots", true, false, false, false, true, -0.2f, 0, 0, 0, 0.25f, 0},
    };
    for (const CenterCase& c : cases) {
        auto lm = E(0.4f, 9, c.leftMost), l = E(0.6f, 0.3f, c.left), ce = E(2, 0.5f, c.center), r = E(0.8f, 0.4f, c.right),
             rm = E(0.5f, 9, c.rightMost);
        CenterPartLayout row;
        row.setLeftMost(lm).setLeft(l).setCenter(ce).setRight(r).setRightMost(rm);
        EXPECT_FLOAT_EQ(row.reSort(1), c.height) << c.what;
        const float y = 1 + c.height / 2;
        auto check = [&](const std::shared_ptr<Element>& e, bool shown, float x) {
            EXPECT_EQ(e->placed_, shown) << c.what;
            if (!shown) return;
            EXPECT_NEAR(e->pos_.x, x, 1e-5f) << c.what;
            EXPECT_NEAR(e->pos_.y, y, 1e-5f) << c.what;
        };
        check(lm, c.leftMost, c.lmX);
        check(l, c.left, c.lX);
        check(ce, c.center, c.cX);
        check(r, c.right, c.rX);
        check(rm, c.rightMost, c.rmX);
    }
}

}  // namespace
