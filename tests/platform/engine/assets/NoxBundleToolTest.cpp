// The nox-bundle tool: bundles and the manifest bundle from a source folder, opened back with
// AssetBundle; refused sources and its command line.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "BundleFixture.h"
#include "platform/base/FileRead.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/GameObject.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace noxtest;

namespace {

// Runs the built nox-bundle program as a separate process on a small source tree and judges it by
// its exit code, its two output streams and the bundles it leaves behind. Put and PutSource write
// the sources under root/src, Build makes the argument text for turning them into root/out, and
// Run executes the tool and captures what it prints. Output and Errors read those captures, so
// they describe the latest Run. Exit code 0 means success, 1 a source that can't be built and 2 a
// wrong command line.
class NoxBundleToolTest : public BundleTest {
protected:
    // The arguments go to the shell as they are, so a caller must quote paths that may hold
    // spaces, as Build does. Both capture files are overwritten by the next run.
    int Run(const std::string& args) {
        const std::string tool = std::string(NOX_BINARY_DIR) + "/tools/nox-bundle";
        const std::string command = "'" + tool + "' " + args + " > '" + (root / "out.txt").string() + "' 2> '" +
                                    (root / "err.txt").string() + "'";
        int status = std::system(command.c_str());
        // A tool that ended by a signal has no exit code; -1 keeps that apart from the codes the
        // tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that can't be read gives an empty string, the same as an empty file.
    std::string Read(const fs::path& p) {
        auto b = base::ReadFileText(p);
        return b ? *b : std::string();
    }
    std::string Output() { return Read(root / "out.txt"); }
    std::string Errors() { return Read(root / "err.txt"); }
    void Put(const std::string& relative, const std::string& text) { WriteBytes(root / "src" / relative, ToBytes(text)); }
    // Makes the argument text and runs nothing; pass the result to Run.
    std::string Build(const std::string& options = "--manifest Res --lower") {
        return "'" + (root / "src").string() + "' '" + (root / "out").string() + "' " + options;
    }
    // A source with two bundles (one in a mixed-case folder) and a folder that is no bundle.
    void PutSource() {
        // The dependency is written in the same mixed case as the folder, so it resolves with and
        // without --lower.
        Put("Prefabs/Role/Role_1001/bundle.json", R"({"dependencies": ["Mats/Role_Mat"]})");
        Put("Prefabs/Role/Role_1001/Role_1001.prefab", R"({"name": "role_1001", "children": [{"name": "body"}]})");
        Put("Prefabs/Role/Role_1001/notes.txt", "loose text");
        // A file in a subfolder is left out of the bundle, as the asset list checked in the first
        // test shows.
        Put("Prefabs/Role/Role_1001/sub/ignored.txt", "not in the bundle");
        // Without a "dependencies" key the bundle counts as having none, just like the empty array
        // of audio/click.
        Put("Mats/Role_Mat/bundle.json", R"({})");
        Put("Mats/Role_Mat/role_mat.mat", R"({"shader": "Role/Diffuse"})");
        Put("audio/click/bundle.json", R"({"dependencies": []})");
        Put("audio/click/click.audio", R"({"length": 0.2})");
        Put("loose/readme.txt", "no bundle.json here");
    }
};

TEST_F(NoxBundleToolTest, BuildsEveryBundleFolderAndAManifestThatListsTheirDependencies) {
    PutSource();
    ASSERT_EQ(Run(Build()), 0) << Errors();
    // The three are role_1001, role_mat and click; the loose folder has no bundle.json, so it
    // neither counts nor leaves anything in the output.
    EXPECT_NE(Output().find("nox-bundle: 3 bundles and res.mainfest"), std::string::npos) << Output();
    EXPECT_FALSE(fs::exists(root / "out" / "loose"));

    auto role = AssetBundle::LoadFromFile((root / "out" / "prefabs/role/role_1001").string());
    ASSERT_TRUE(role);
    EXPECT_EQ(role->name(), "prefabs/role/role_1001");
    // Asset names are full lower-case paths, and bundle.json is not among them. The prefab comes
    // before notes.txt, although it would sort after it, because it carries the bundle's name.
    EXPECT_EQ(role->GetAllAssetNames(),
              (std::vector<std::string>{"prefabs/role/role_1001/role_1001.prefab", "prefabs/role/role_1001/notes.txt"}));
    auto prefab = role->LoadAsset<Prefab>("role_1001");
    ASSERT_TRUE(prefab);
    // The prefab's own tree can be read without instantiating it.
    EXPECT_EQ(prefab->root()->transform()->GetChild(0)->gameObject()->name(), "body");
    EXPECT_EQ(role->LoadAsset<TextAsset>("notes")->text(), "loose text");
    auto mats = AssetBundle::LoadFromFile((root / "out" / "mats/role_mat").string());
    ASSERT_TRUE(mats);
    EXPECT_EQ(mats->LoadAsset<Material>("role_mat")->shaderName(), "Role/Diffuse");
    auto audio = AssetBundle::LoadFromFile((root / "out" / "audio/click").string());
    ASSERT_TRUE(audio);
    EXPECT_FLOAT_EQ(audio->LoadAsset<AudioClip>("click")->length(), 0.2f);

    auto manifest = AssetBundle::LoadFromFile((root / "out" / "res.mainfest").string());
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->GetAllAssetNames().size(), 1u);
    auto assets = std::dynamic_pointer_cast<DataAsset>(manifest->LoadAsset(manifest->GetAllAssetNames()[0]));
    ASSERT_TRUE(assets);
    EXPECT_EQ(assets->typeName(), "ManifestAssets");
    // Entries are ordered by bundle name, not by the order in which the sources were written, and
    // --lower has turned the dependency Mats/Role_Mat into mats/role_mat.
    const json::Value expected = json::Value::parse(R"({"Infos": [
        {"name": "audio/click", "Dependencies": []},
        {"name": "mats/role_mat", "Dependencies": []},
        {"name": "prefabs/role/role_1001", "Dependencies": ["mats/role_mat"]}]})");
    EXPECT_EQ(assets->data(), expected) << assets->data().dump();
    EXPECT_EQ(CountLog(LogType::Error), 0);
}

// The manifest lists each bundle's whole dependency set (the client does not expand it), each
// bundle once, itself left out, so a cycle ends.
TEST_F(NoxBundleToolTest, TheAssetNamedAsTheBundleIsListedFirst) {
    // Loaders take a bundle's first asset as its content: the prefab named as the bundle comes
    // first even when another file sorts before it.
    Put("ui/bar/bundle.json", "{}");
    // Apart from case, the file has the folder's name, so this also shows that the match with the
    // bundle name holds under --lower.
    Put("ui/bar/Bar.prefab", R"({"name": "bar"})");
    Put("ui/bar/a_note.txt", "x");
    ASSERT_EQ(Run(Build()), 0) << Errors();
    auto bar = AssetBundle::LoadFromFile((root / "out" / "ui/bar").string());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetAllAssetNames(), (std::vector<std::string>{"ui/bar/bar.prefab", "ui/bar/a_note.txt"}));
}

TEST_F(NoxBundleToolTest, TheManifestListsDependenciesOfDependenciesAndACycleEnds) {
    // The cycle runs a to b to c and back to a, and d is reached from both b and c.
    Put("a/bundle.json", R"({"dependencies": ["b"]})");
    Put("b/bundle.json", R"({"dependencies": ["c", "d"]})");
    Put("c/bundle.json", R"({"dependencies": ["a", "d"]})");
    Put("d/bundle.json", R"({})");
    ASSERT_EQ(Run(Build()), 0) << Errors();
    auto manifest = AssetBundle::LoadFromFile((root / "out" / "res.mainfest").string());
    ASSERT_TRUE(manifest);
    auto assets = manifest->LoadAsset<DataAsset>(manifest->GetAllAssetNames()[0]);
    ASSERT_TRUE(assets);
    // Each list follows one dependency to its end before taking the next. For b that means c
    // first, then a through c; a leads back to b, which is left out; then d through c, and b's own
    // d is already listed. Taking all direct dependencies first would give c, d, a instead.
    const json::Value expected = json::Value::parse(R"({"Infos": [
        {"name": "a", "Dependencies": ["b", "c", "d"]},
        {"name": "b", "Dependencies": ["c", "a", "d"]},
        {"name": "c", "Dependencies": ["a", "b", "d"]},
        {"name": "d", "Dependencies": []}]})");
    EXPECT_EQ(assets->data(), expected) << assets->data().dump();
}

TEST_F(NoxBundleToolTest, TheManifestNameKeepsItsCaseWithoutLower) {
    PutSource();
    ASSERT_EQ(Run(Build("--manifest Res")), 0) << Errors();
    EXPECT_TRUE(fs::exists(root / "out" / "Res.mainfest"));
    EXPECT_TRUE(AssetBundle::LoadFromFile((root / "out" / "Res.mainfest").string()));
}

TEST_F(NoxBundleToolTest, BrokenSourcesFailNamingTheFile) {
    struct Case {
        std::string file, text, said;
    };
    // The first three cases replace the good a/bundle.json written in the loop, and the others add
    // a file beside it. In the a/b case the output would need a as a file for one bundle and as a
    // folder for the other. The last case relies on --lower to make A and a the same name, and on
    // a file system that keeps the two folders apart.
    const std::vector<Case> cases = {
        {"a/bundle.json", "{nope", "a/bundle.json: not a JSON object"},
        {"a/bundle.json", R"({"dependencies": "b"})", "\"dependencies\" is not an array"},
        {"a/bundle.json", R"({"dependencies": ["nowhere"]})", "bundle a depends on nowhere, which is not a bundle of the source"},
        {"a/m.mat", R"({"renderQueue": 1})", "a/m.mat: not a valid Material: material description names no \"shader\""},
        {"a/p.prefab", "[1, 2]", "a/p.prefab: not a valid Prefab: not a JSON object"},
        {"a/c.controller", R"({"states": [{"name": "x"}]})", "a/c.controller: not a valid AnimatorController"},
        {"a/b/bundle.json", "{}", "bundle a would be a file and a folder of a/b"},
        {"A/bundle.json", "{}", "two folders make the bundle a"},
    };
    for (const Case& c : cases) {
        // Clears the previous case's files, which would otherwise still be in the source and could
        // cause the failure in place of this one.
        fs::remove_all(root / "src");
        Put("a/bundle.json", "{}");
        Put(c.file, c.text);
        EXPECT_EQ(Run(Build()), 1) << c.file << " " << c.text;
        EXPECT_NE(Errors().find(c.said), std::string::npos) << c.file << ": " << Errors();
    }
    // A missing source folder is a failure of the source, code 1, since the command line itself is
    // well formed.
    EXPECT_EQ(Run("'" + (root / "none").string() + "' '" + (root / "out").string() + "' --manifest res"), 1);
    EXPECT_NE(Errors().find("no folder"), std::string::npos);
}

TEST_F(NoxBundleToolTest, HelpAndBadUsage) {
    // Help wins over other problems: "a b --help" has no --manifest and still succeeds.
    for (const char* help : {"--help", "-h", "a b --help"}) {
        EXPECT_EQ(Run(help), 0) << help;
        // Position 0 means that the usage text opens the output. Help that was asked for goes to
        // standard output and leaves standard error empty.
        EXPECT_EQ(Output().find("usage: nox-bundle <source-folder> <out-folder> --manifest <name> [--lower]"), 0u) << help;
        EXPECT_EQ(Errors(), "") << help;
    }
    struct Case {
        std::string args, said;
    };
    // The folders a and b need not exist, because these command lines are refused with a usage
    // error, code 2, and not with the missing-folder failure.
    for (const Case& c : std::vector<Case>{{"", "needs <source-folder> and <out-folder>"},
                                           {"a", "needs <source-folder> and <out-folder>"},
                                           {"a b c --manifest res", "needs <source-folder> and <out-folder>"},
                                           {"a b", "no --manifest <name> given"},
                                           {"a b --manifest", "--manifest needs a name"},
                                           {"a b --manifest x/y", "the manifest name \"x/y\" is not a file name"},
                                           {"a b --manifest res --verbose", "unknown option \"--verbose\""}}) {
        EXPECT_EQ(Run(c.args), 2) << c.args;
        // The specific complaint must come first on standard error, with the usage text after it.
        EXPECT_EQ(Errors().find("nox-bundle: " + c.said), 0u) << c.args << ": " << Errors();
        EXPECT_NE(Errors().find("usage: nox-bundle"), std::string::npos) << c.args;
    }
}

}  // namespace
