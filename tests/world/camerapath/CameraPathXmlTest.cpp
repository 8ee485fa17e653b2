// Building camera paths from their XML files: defaults, placement of the list entries, the
// value forms, failures that leave nothing behind, and the converters' round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraPathFixture.h"
#include "world/camerapath/XMLVariableConverter.h"

using engine::Vector3;

namespace {

// Writes camera path files as text, has CameraPath::InstanceForXML build them, and checks the
// components or the error that comes back. PathText holds a complete valid file whose sections a
// test replaces, with Common supplying the elements that the list entries share and Tag wrapping
// each one. Build is for texts that must load, Fail for texts that must not. The last two tests
// leave paths aside and call the converters directly, first writing values and reading them back,
// then parsing single scalars.
std::string Tag(const std::string& name, const std::string& body) { return "<" + name + ">" + body + "</" + name + ">\n"; }

// The index a is written as both cpointA and point, so one argument serves entries placed between
// two points and entries fixed to one. The elements that only one kind of entry has go in extra.
std::string Common(const std::string& mode, const std::string& extra, const std::string& name = "",
                   const std::string& a = "0", const std::string& b = "1") {
    return Tag("positionModes", mode) + Tag("cpointA", a) + Tag("cpointB", b) + Tag("curvePercentage", "0.5") +
           Tag("point", a) + Tag("customName", name) + Tag("index", "0") + Tag("_percent", "0.25") +
           Tag("_animationPercentage", "0.25") + Tag("worldPositionX", "0") + Tag("worldPositionY", "0") +
           Tag("worldPositionZ", "0") + Tag("lockPoint", "False") + extra;
}

struct PathText {
    std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    // Left empty, the file has neither element, which is how a test sees the path's defaults.
    std::string header;  // interpolation, looped...
    std::string orientations, tilts, events, fovs, speeds, delays;
    // The spellings vary on purpose: a padded upper-case boolean, a capitalised one, one
    // enumeration by name and one by number. A test that assigns this string replaces the whole
    // section, so it must list every element it still needs.
    std::string animator = Tag("animationObject", "") + Tag("orientationTarget", "") +
                           Tag("animateSceneObjectInEditor", "false") + Tag("playOnStart", " FALSE ") +
                           Tag("animationMode", "once") + Tag("orientationMode", "8") + Tag("normalised", "True") +
                           Tag("pathSpeed", "5");

    // Control points are numbered in the order of the vector. The path's own position uses padding
    // and an exponent, and must read as 1.5 and -20.
    std::string Text() const {
        std::string cps;
        int i = 0;
        for (const Vector3& p : points) {
            cps += Tag("controlpoint",
                       Tag("customName", "") + Tag("index", std::to_string(i++)) + Tag("percentage", "0") +
                           Tag("normalisedPercentage", "0") + Tag("_positionX", std::to_string(p.x)) +
                           Tag("_positionY", std::to_string(p.y)) + Tag("_positionZ", std::to_string(p.z)) +
                           Tag("_splitControlPoints", "false") + Tag("_forwardControlPointX", "1") +
                           Tag("_forwardControlPointY", "0") + Tag("_forwardControlPointZ", "0") +
                           Tag("_backwardControlPointX", "-1") + Tag("_backwardControlPointY", "0") +
                           Tag("_backwardControlPointZ", "0"));
        }
        return "<?xml version=\"1.0\"?>\n" +
               Tag("camerapath", Tag("positionx", " 1.5 ") + Tag("positiony", "0") + Tag("positionz", "-2e1") + header +
                                     Tag("controlpoints", cps) + Tag("animator", animator) +
                                     Tag("Orientations", orientations) + Tag("Tilts", tilts) + Tag("Events", events) +
                                     Tag("FOVs", fovs) + Tag("Speeds", speeds) + Tag("Delays", delays));
    }
};

class CameraPathXml : public noxtest::CameraPathTest {
protected:
    // A failed build is recorded with the reader's message but does not end the test, so callers
    // must assert that the result is not null before using it.
    CameraPath* Build(const PathText& text) {
        std::string error;
        engine::GameObject* object = CameraPath::InstanceForXML(text.Text(), &error);
        EXPECT_NE(object, nullptr) << error;
        return object ? object->GetComponent<CameraPath>() : nullptr;
    }
    std::string Fail(const std::string& text) {
        std::string error;
        // Find only tells whether some object has this name, so the check compares presence before
        // and after, not a number of objects.
        size_t before = engine::GameObject::Find("CameraPath") ? 1 : 0;
        EXPECT_EQ(CameraPath::InstanceForXML(text, &error), nullptr);
        // Lets a frame pass, so that an object whose destruction waits for the end of the frame is
        // not taken for a leftover.
        Frames(1);
        EXPECT_EQ(engine::GameObject::Find("CameraPath") ? 1u : 0u, before);
        return error;
    }
};

TEST_F(CameraPathXml, DefaultsAndFileValues) {
    PathText t;
    t.fovs = Tag("FOV", Common("Free", Tag("FOV", "40"))) + Tag("FOV", Common("FixedToPercent", Tag("FOV", "90")));
    // A speed of 0 in the file has to come out as the entry's floor of 1e-7, so loading goes
    // through the same limit as SetSpeed.
    t.speeds = Tag("Speed", Common("FixedToPoint", Tag("speed", "0")));
    // The name "Start Point" makes this the path's intro delay. It holds no curve elements, so the
    // curve checked below is the default.
    t.delays = Tag("Delay", Common("FixedToPercent", Tag("time", "1") + Tag("introStartEasePercentage", "0.1") +
                                                         Tag("outroEndEasePercentage", "0.2"), "Start Point"));
    CameraPath* path = Build(t);
    ASSERT_NE(path, nullptr);
    // Neither looped nor interpolation is in this file: an open Bezier path is the default.
    EXPECT_FALSE(path->looped());
    EXPECT_EQ(path->interpolation(), CameraPath::Interpolation::Bezier);
    EXPECT_EQ(path->realNumberOfPoints(), 3);
    EXPECT_NEAR(path->transform()->position().x, 1.5f, 1e-6);
    EXPECT_NEAR(path->transform()->position().z, -20.f, 1e-6);
    EXPECT_TRUE(path->GetPoint(0)->hideInInspector);
    // AddPoint's automatic entries were cleared: only the file's entries remain.
    EXPECT_EQ(path->orientationList()->count(), 0);
    EXPECT_EQ(path->tiltList()->count(), 0);
    // The FixedToPercent field of view is read but not in the list.
    ASSERT_EQ(path->fovList()->count(), 1);
    EXPECT_FLOAT_EQ(static_cast<CameraPathFOV*>(path->fovList()->pointAt(0))->FOV, 40);
    ASSERT_EQ(path->speedList()->count(), 1);
    EXPECT_FLOAT_EQ(static_cast<CameraPathSpeed*>(path->speedList()->pointAt(0))->speed(), 1e-7f);
    CameraPathDelay* start = path->delayList()->introPoint();
    ASSERT_NE(start, nullptr);
    // The entry's stored _percent is 0.25, yet the start delay sits at 0.
    EXPECT_FLOAT_EQ(start->percent(), 0);
    EXPECT_FLOAT_EQ(start->time, 1);
    // The default intro curve is flat at 1 from time 0 to 1, so a delay without a curve of its own
    // does not slow the approach.
    ASSERT_EQ(start->introCurve.length(), 2);
    EXPECT_FLOAT_EQ(start->introCurve.keys()[0].time, 0);
    EXPECT_FLOAT_EQ(start->introCurve.keys()[0].value, 1);
    EXPECT_FLOAT_EQ(start->introCurve.keys()[1].time, 1);
    EXPECT_FLOAT_EQ(start->introCurve.keys()[1].value, 1);
    auto* animator = path->GetComponent<CameraPathAnimator>();
    EXPECT_FALSE(animator->playOnStart);
    // The file gives the number 8 here, not a name.
    EXPECT_EQ(animator->orientationMode, CameraPathAnimator::orientationModes::none);
    EXPECT_FLOAT_EQ(animator->pathSpeed(), 5);
    // The test never calls RecalculateStoredValues, so a length near the 20 units between the end
    // points shows that the build did it.
    EXPECT_GT(path->pathLength(), 19.f);
}

TEST_F(CameraPathXml, LoopedIndexesWrapAndEnumerationsByNumber) {
    PathText t;
    t.header = Tag("interpolation", "0") + Tag("looped", "TRUE");
    // Index 4 on a looped path of three points wraps to 4 - 3 = 1, the point expected below.
    t.tilts = Tag("Tilt", Common("Free", Tag("tilt", "15"), "", "4", "2"));
    CameraPath* path = Build(t);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->looped());
    EXPECT_EQ(path->interpolation(), CameraPath::Interpolation::Linear);
    ASSERT_EQ(path->tiltList()->count(), 1);
    EXPECT_EQ(path->tiltList()->pointAt(0)->cpointA.get(), path->GetPoint(1));
}

TEST_F(CameraPathXml, FailuresNameTheElementAndLeaveNothing) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Each text breaks one thing in an otherwise complete file, so the message can only come from
    // that element.
    PathText minus, past, badFloat, badEnum, badBool, missing;
    minus.tilts = Tag("Tilt", Common("Free", Tag("tilt", "1"), "", "-1", "0"));
    // The valid indexes are 0 to 2. This path is not looped, so 3 is refused where a looped path
    // would wrap it to 0.
    past.orientations = Tag("Orientation", Common("FixedToPoint", "", "", "3"));
    badFloat.fovs = Tag("FOV", Common("Free", Tag("FOV", "4,5")));
    // Enumeration names are matched with their case, unlike booleans: "free" is not "Free".
    badEnum.speeds = Tag("Speed", Common("free", Tag("speed", "1")));
    badBool.header = Tag("looped", "yes");
    missing.animator = Tag("animationObject", "");
    std::string noControlPoints = PathText().Text();
    // Only the opening tag is renamed, and 15 is the length of "<controlpoints>". The closing tag
    // can stay, since the parser does not compare end tag names.
    noControlPoints.replace(noControlPoints.find("<controlpoints>"), 15, "<controlpointz>");
    // A message leads to the element through its parents, with the entry's index: "FOVs>FOV 0>FOV"
    // is the value in the first entry. An empty text already fails at the root element, and a bare
    // root at its first required child.
    for (const Case& c : {Case{minus.Text(), "Index can't be minus"}, Case{past.Text(), "Index out of range"},
                          Case{badFloat.Text(), "FOVs>FOV 0>FOV"}, Case{badEnum.Text(), "positionModes"},
                          Case{badBool.Text(), "looped"}, Case{missing.Text(), "animator>orientationTarget"},
                          Case{noControlPoints, "controlpoints"}, Case{"", "camerapath"},
                          Case{"<camerapath>", "positionx"}}) {
        SCOPED_TRACE(c.message);
        EXPECT_NE(Fail(c.text).find(c.message), std::string::npos);
    }
}

TEST(XMLVariableConverter, WriterToReaderRoundTrip) {
    using X = XMLVariableConverter;
    auto first = [](const std::string& text) { return cp::xml::XMLParser::Parse(text); };
    // Values that a fixed six decimals would spoil: -3e-8 would be written as zero. The
    // comparisons are exact, so the writer must give enough digits to restore the same float.
    Vector3 v{1.25f, -3e-8f, 123456.7f};
    auto vr = first(X::ToXML("v", v));
    Vector3 vb;
    ASSERT_TRUE(X::FromXMLtoVector3(*vr->GetNode("v"), vb));
    EXPECT_EQ(vb.x, v.x);
    EXPECT_EQ(vb.y, v.y);
    EXPECT_EQ(vb.z, v.z);
    engine::Quaternion q{0.1f, 0.2f, 0.3f, 0.9f};
    engine::Quaternion qb;
    // The parsed document is a temporary that lives to the end of this full expression, long
    // enough for the converter to fill qb from its node.
    ASSERT_TRUE(X::FromXMLtoQuaternion(*first(X::ToXML("q", q))->GetNode("q"), qb));
    EXPECT_EQ(qb.x, q.x);
    EXPECT_EQ(qb.w, q.w);
    // One third has no finite decimal form, so it tests the digits written for colours too.
    engine::Color c{0.5f, 0.25f, 1.0f / 3, 1};
    engine::Color cb;
    ASSERT_TRUE(X::FromXMLtoColor(*first(X::ToXML("c", c))->GetNode("c"), cb));
    EXPECT_EQ(cb.b, c.b);
    EXPECT_EQ(cb.a, c.a);
    // The keys have different in and out tangents, so swapping the two on writing or reading would
    // show.
    engine::AnimationCurve curve({{0, 0, 0, 2}, {0.5f, 1, 0.1f, -0.1f}, {1, 0.3f, -1, 0}});
    std::string text = X::ToXML("introCurve", curve);
    EXPECT_NE(text.find("<keyframe>\n<inTangent>"), std::string::npos);  // one child per line
    engine::AnimationCurve back;
    ASSERT_TRUE(X::FromXMLtoAnimationCurve(*first(text)->GetNode("introCurve"), back));
    ASSERT_EQ(back.length(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.keys()[i].time, curve.keys()[i].time);
        EXPECT_EQ(back.keys()[i].value, curve.keys()[i].value);
        EXPECT_EQ(back.keys()[i].inTangent, curve.keys()[i].inTangent);
        EXPECT_EQ(back.keys()[i].outTangent, curve.keys()[i].outTangent);
    }
    // A repeated value in a key: the first is used.
    engine::AnimationCurve repeated;
    auto doc = first("<c><keyframe><inTangent>0</inTangent><outTangent>0</outTangent><time>0</time>"
                     "<value>2</value><value>3</value></keyframe></c>");
    ASSERT_TRUE(X::FromXMLtoAnimationCurve(*doc->GetNode("c"), repeated));
    EXPECT_FLOAT_EQ(repeated.keys().at(0).value, 2);
}

TEST(XMLVariableConverter, ScalarForms) {
    using X = XMLVariableConverter;
    float f = 0;
    int32_t i = 0;
    bool b = false;
    EXPECT_TRUE(X::ParseFloat(" \n-1.5e2\t", f));
    EXPECT_FLOAT_EQ(f, -150);
    EXPECT_TRUE(X::ParseFloat("+2", f));
    // The whole trimmed text must be a plain decimal number. The C library's strtof would take
    // "nan", "inf" and "0x10", and would stop quietly at the comma in "1,5" or the x in "1.5x".
    for (const char* bad : {"", " ", "1,5", "1.5x", "nan", "inf", "--1", "0x10"}) EXPECT_FALSE(X::ParseFloat(bad, f)) << bad;
    EXPECT_TRUE(X::ParseInt(" 42 ", i));
    EXPECT_EQ(i, 42);
    // 99999999999 does not fit in 32 bits (the largest value is 2147483647) and must fail, not
    // wrap or be clamped.
    for (const char* bad : {"", "4.2", "99999999999", "x"}) EXPECT_FALSE(X::ParseInt(bad, i)) << bad;
    EXPECT_TRUE(X::ParseBool(" tRuE ", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(X::ParseBool("FALSE", b));
    EXPECT_FALSE(b);
    // Only the two words count, in any case. Numbers are refused here although enumerations take
    // them.
    for (const char* bad : {"", "1", "yes", "truex"}) EXPECT_FALSE(X::ParseBool(bad, b)) << bad;
}

}  // namespace
