/*
 * Runs short Lua chunks against the script bindings for scene objects, cameras, textures, meshes,
 * bundles and web requests, and checks what a script would see. Run leaves its results in Lua
 * globals and ExpectCases reads them back in later chunks, so a name set early in a test stays
 * usable to its end. Refusals go through ErrorOf, which turns a raised error into text.
 * Destruction, asynchronous loads and requests are checked after frames have been run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "lua_fixture.h"
#include "platform/base/read_whole_file.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/asset_bundle_writer.h"
#include "platform/engine/bounds.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "platform/lua/lua_bindings.h"
#include "support/loopback_server.h"
#include "support/poll.h"

namespace velmor::test {
namespace {

// Scene objects, components, assets and requests as scripts use them. Bounds is one of
// the value types, registered here in a minimal form unless the surface has it.
class SceneSurfaceTest : public LuaTest {
  protected:
    // Skipped when the class is already known; the mesh cases below read these two fields.
    SceneSurfaceTest() {
        if (!env->FindClass(typeid(Bounds)))
            env->Class<Bounds>("Bounds")
                .Field("center", &Bounds::center)
                .Field("size", &Bounds::size);
    }

    struct Case {
        std::string expression;
        std::string expected;
    };
    // Each expression, turned to text by tostring, against the expected text.
    void ExpectCases(std::initializer_list<Case> cases) {
        // Comparing text also checks the kind of number: a Lua float prints as "11.0", an integer
        // as "5". A case such as "x == y and z" gives the text of z when the comparison holds and
        // "false" when it does not.
        for (const Case& c : cases)
            EXPECT_EQ(Eval<std::string>("tostring(" + c.expression + ")"), c.expected)
                << c.expression;
    }
    // Returns the message that the statement raises. When nothing is raised, pcall gives just
    // true, select(2, ...) yields no value and the result is the empty string.
    std::string ErrorOf(const std::string& statement) {
        return Eval<std::string>("select(2, pcall(function() " + statement + " end)) or ''");
    }
    std::string Picture(int width, int height) {
        auto png = Texture::Create(width, height)->EncodeToPNG();
        return {png.begin(), png.end()};
    }
};

TEST_F(SceneSurfaceTest, ComponentsAreFoundByClassOrByClassName) {
    Run(R"(
        hero = SceneObject("hero")
        sprite = hero:AddComponent("SpriteRenderer")
        camera = hero:AddComponent(Camera)
        child = SceneObject("child")
        child.transform.parent = hero.transform
        filter = child:AddComponent(MeshFilter)
        child:SetActive(false)
    )");
    // Hero carries a sprite renderer and a camera, which makes 2; the filter on the inactive child
    // brings the count to 3. The base class Renderer finds the derived component. Searches through
    // children pass over the inactive child unless the last argument is true.
    ExpectCases({
        {"hero:GetComponent('SpriteRenderer') == sprite", "true"},
        {"hero:GetComponent(Renderer) == sprite", "true"},
        {"hero:GetComponent('Renderer') == sprite", "true"},
        {"hero:GetComponent(MeshFilter)", "nil"},
        {"hero:GetComponents(Component).Count", "2"},
        {"hero:GetComponentInChildren(MeshFilter)", "nil"},
        {"hero:GetComponentInChildren(MeshFilter, true) == filter", "true"},
        {"hero:GetComponentsInChildren('Component', true).Count", "3"},
        {"filter:GetComponentInParent('Camera') == camera", "true"},
        {"sprite.sceneObject == hero and sprite.name", "hero"},
        {"sprite.transform == hero.transform", "true"},
        {"sprite.isActiveAndEnabled and not filter.isActiveAndEnabled", "true"},
    });
    EXPECT_EQ(ErrorOf("hero:GetComponent('Nope')"), "no component class is named \"Nope\"");
    // Vector3 is a class that scripts know, yet it is refused like an unknown name, because the
    // string must name a component class.
    EXPECT_EQ(ErrorOf("hero:GetComponent('Vector3')"), "no component class is named \"Vector3\"");
    EXPECT_EQ(ErrorOf("hero:AddComponent('Renderer')"),
              "Renderer is not a component class that scripts can add");
    EXPECT_EQ(ErrorOf("hero:GetComponent(42)"),
              "bad argument #1 to 'SceneObject.GetComponent' (class expected, got number)");

    Run("removed, again = hero:RemoveComponent('Camera'), hero:RemoveComponent(LuaScript)");
    ExpectCases({{"removed", "true"}, {"again", "false"}});
    // The removed camera is checked after a frame. The Lua variable still holds its handle then,
    // and IsNull can still be called on it.
    RunFrames(1);
    ExpectCases({{"hero:GetComponent(Camera)", "nil"}, {"camera:IsNull()", "true"}});
}

TEST_F(SceneSurfaceTest, TransformsBelongToTheirOwnObjects) {
    // The card is placed before the board moves, so its world x must follow the board: 10 from the
    // board, 0 from the slot and 1 of its own give 11.
    Run(R"(
        board = SceneObject("board")
        slot = SceneObject("slot")
        card = SceneObject("card")
        slot.transform:SetParent(board.transform)
        card.transform:SetParent(slot.transform, false)
        card.tag = "Card"
        card.layer = 5
        slotThroughCard = card.transform.parent
        card.transform.localPosition = Vector3(1, 2, 0)
        board.transform.position = Vector3(10, 0, 0)
    )");
    ExpectCases({
        {"slotThroughCard == slot.transform", "true"},
        {"card.transform.root == board.transform", "true"},
        {"board.transform:Find('slot/card') == card.transform", "true"},
        {"SceneObject.Find('board/slot/card') == card", "true"},
        {"SceneObject.FindWithTag('Card') == card", "true"},
        {"card:CompareTag('Card') and card.layer", "5"},
        {"card.transform.position.x", "11.0"},
        {"slot.transform.childCount", "1"},
        {"slot.transform:GetChild(0).name", "card"},
    });
    // Child indices start at 0 here, so with one child 1 is out of range.
    EXPECT_NE(ErrorOf("slot.transform:GetChild(1)").find("child index 1 is outside"),
              std::string::npos);

    // The card is detached first so that it outlives the slot. Its world position is kept when the
    // parent goes, so x stays 11 although the local x was 1.
    Run("card.transform.parent = nil; SceneObject.Destroy(slot)");
    RunFrames(1);
    ExpectCases({
        {"slotThroughCard:IsNull()", "true"},
        {"card.transform:IsNull()", "false"},
        {"card.transform.position.x", "11.0"},
    });
}

TEST_F(SceneSurfaceTest, CamerasConvertBetweenScreenAndWorld) {
    engine.screen() = {800, 600};
    // The orthographic size is half the height of the view: 3 units up, and 3 * 800 / 600 = 4
    // units to the right. The screen corner (800, 600) therefore lands on (4, 3) with the camera
    // at the origin. The mask 1 << 8 leaves layer 8 alone visible.
    Run(R"(
        eye = SceneObject("eye")
        eye.tag = "MainCamera"
        camera = eye:AddComponent(Camera)
        camera.orthographicSize = 3
        camera.cullingMask = 1 << 8
        camera.backgroundColor = Color(0.1, 0.2, 0.3, 1)
        corner = camera:ScreenToWorldPoint(Vector3(800, 600, 10))
        back = camera:WorldToScreenPoint(corner)
    )");
    ExpectCases({
        {"Camera.main == camera", "true"},
        {"string.format('%.3f,%.3f', corner.x, corner.y)", "4.000,3.000"},
        {"string.format('%.1f,%.1f', back.x, back.y)", "800.0,600.0"},
        {"camera:SeesLayer(8) and not camera:SeesLayer(0)", "true"},
        {"Camera.allCameras.Count", "1"},
    });
}

TEST_F(SceneSurfaceTest, TexturesAndSpritesFromBytesFilesAndResources) {
    WriteFile(data / "Cards/back.png", Picture(4, 2));
    // The byte FF cannot occur in UTF-8. The text replaces it with U+FFFD (EF BF BD), while bytes
    // keeps the 7 written ones: three letters, two for the accented e, a space and FF.
    WriteFile(data / "Texts/rules.txt", "caf\xC3\xA9 \xFF");
    Run(R"(
        t = Texture(2, 2)
        t:SetPixel(0, 0, Color(1, 0, 0, 1))
        copy = Texture.FromBytes(t:EncodeToPNG(), "copy")
        jpeg = Texture.FromBytes(t:EncodeToJPG())
        sprite = Sprite.Create(copy, Rect(0, 0, 2, 1), Vector2(0, 0), 50)
        file = Texture.FromFile(Application.persistentDataPath .. "/Cards/back.png")
        loaded = Resources.Load("Cards/back", Sprite)
        rules = Resources.Load("Texts/rules", TextAsset)
    )");
    // Pixel (1, 1) was not set and comes back with alpha 0, so transparency survives the PNG.
    // Loading Cards/back without a class gives the very texture that the loaded sprite uses: the
    // two loads share one object.
    ExpectCases({
        {"copy:GetPixel(0, 0).r .. ',' .. copy:GetPixel(1, 1).a", "1.0,0.0"},
        {"copy.name .. ' ' .. copy.width .. 'x' .. copy.height", "copy 2x2"},
        {"jpeg.width", "2"},
        {"sprite.texture == copy and sprite.pixelsPerUnit", "50.0"},
        {"file.width .. 'x' .. file.height", "4x2"},
        {"loaded.texture.width .. ' ' .. loaded.name", "4 Cards/back"},
        {"Resources.Load('Cards/back') == loaded.texture", "true"},
        {"rules.text", "caf\xC3\xA9 \xEF\xBF\xBD"},
        {"#rules.bytes", "7"},
        {"Resources.Load('Cards/none')", "nil"},
    });
    EXPECT_EQ(ErrorOf("Texture(9000, 4)"), "texture too large: (unnamed) (9000x4)");
    EXPECT_EQ(ErrorOf("Texture.FromBytes('junk', 'junk.png')").substr(0, 36),
              "cannot decode the picture junk.png: ");
    EXPECT_NE(ErrorOf("Texture.FromFile('../outside.png')").find("must name a file inside"),
              std::string::npos);
    EXPECT_NE(ErrorOf("Resources.Load('../x')").find("must be a relative path"), std::string::npos);
    EXPECT_EQ(ErrorOf("Resources.Load('Cards/back', Camera)"),
              "Camera is not a kind of resource (Texture, Sprite, TextAsset, Shader)");

    // isDone is read in the same chunk, before a frame can run, so it shows that even a picture
    // already loaded is not delivered at once.
    Run(R"(
        request = Resources.LoadAsync("Cards/back", Texture, function(asset) answered = asset end)
        doneAtOnce = request.isDone
    )");
    RunFrames(1);
    ExpectCases({{"doneAtOnce", "false"},
                 {"request.isDone and answered == request.asset", "true"},
                 {"answered == loaded.texture", "true"}});

    Run("SceneSwitcher.Instance:DoImageMaskTransition('Shaders/mask', copy, Color(0, 0, 0, 1))");
}

TEST_F(SceneSurfaceTest, TexturesAndTextsComeFromAssetBundles) {
    auto png = Texture::Create(6, 3)->EncodeToPNG();
    // The name before the list marks the main asset. The file must be in place before LoadBundle
    // looks for it by the bundle's name.
    WriteAssetBundle(AssetBundleManager::BundleFile("cards"),
                     {"back.png",
                      {{"back.png", AssetKind::Texture, png},
                       {"rules.txt", AssetKind::Text, {'r', 'u', 'l', 'e', 's'}}}});
    Run(R"(
        AssetBundleManager.Instance:LoadBundle("cards", 0, function(bundle) cards = bundle end)
    )");
    RunFrames(2);
    // Names in a bundle keep their extension. A sprite created without a rectangle covers the
    // whole texture, hence the width 6.
    ExpectCases({
        {"cards.name .. ' ' .. cards.mainAssetName", "cards back.png"},
        {"cards.mainAsset.width .. 'x' .. cards.mainAsset.height", "6x3"},
        {"cards:GetAsset('rules.txt').text", "rules"},
        {"cards:GetAsset('none')", "nil"},
        {"cards.assetNames.Count", "2"},
        {"Sprite.Create(cards.mainAsset).rect.width", "6.0"},
        {"AssetBundleManager.Instance:IsLoaded('cards')", "true"},
    });
}

TEST_F(SceneSurfaceTest, RenderersMaterialsAndMeshes) {
    // Reading a.material gives that renderer a copy of its own, so the red goes to the copy while
    // shared stays as it was. The vertices come before the triangles because indices are checked
    // against them; indices start at 0 although they sit in a Lua table.
    Run(R"(
        shared = Material()
        shared.name = "cards"
        a = SceneObject("a"):AddComponent(SpriteRenderer)
        b = SceneObject("b"):AddComponent(SpriteRenderer)
        a.sharedMaterial = shared
        b.sharedMaterial = shared
        a.material.color = Color(1, 0, 0, 1)
        a.sortingLayerName = "Cards"
        a.sortingOrder = 3
        a.flipX = true
        a.color = Color(1, 1, 1, 0.5)

        block = PropertyBlock()
        block:SetFloat("_Glow", 2)
        block:SetTexture("_MainTex", Texture(1, 1))
        b:SetPropertyBlock(block)
        readBack = PropertyBlock()
        b:GetPropertyBlock(readBack)

        mesh = Mesh()
        mesh.vertices = {Vector3(0, 0, 0), Vector3(2, 4, 0)}
        mesh.triangles = {0, 1, 1}
        holder = SceneObject("holder")
        holder:AddComponent(MeshFilter).mesh = mesh
        renderer = holder:AddComponent(MeshRenderer)
        collider = holder:AddComponent("MeshCollider")
        collider.sharedMesh = mesh
        skinned = holder:AddComponent(SkinnedMeshRenderer)
        skinned.sharedMesh = mesh
    )");
    // The vertices (0, 0, 0) and (2, 4, 0) give bounds of size (2, 4, 0) around (1, 2, 0). The
    // mesh renderer is given no mesh itself and takes its bounds from the MeshFilter on the same
    // object.
    ExpectCases({
        {"a.material ~= shared and a.material.name", "cards (Instance)"},
        {"shared.color.r .. ',' .. a.material.color.r", "0.0,1.0"},
        {"b.sharedMaterial == shared", "true"},
        {"a.sortingLayerName .. a.sortingOrder", "Cards3"},
        {"readBack:GetFloat('_Glow') .. ' ' .. readBack:GetTexture('_MainTex').width", "2.0 1"},
        {"b:HasPropertyBlock() and not a:HasPropertyBlock()", "true"},
        {"mesh.vertexCount .. ' ' .. mesh.bounds.size.y", "2 4.0"},
        {"renderer.bounds.center.y .. ' ' .. collider.bounds.size.x", "2.0 2.0"},
        {"skinned.localBounds.size.y", "4.0"},
        {"renderer.enabled", "true"},
    });
    EXPECT_NE(ErrorOf("mesh.triangles = {0, 1, 2}").find("names no vertex"), std::string::npos);
}

TEST_F(SceneSurfaceTest, WebRequestsFromScriptsStreamDownloadsIntoTheDataFolder) {
    LoopbackServer server;
    server.ServeBytes("/pack.bin", "packed bytes");
    server.Post("/report", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("got " + request.body, "text/plain");
    });
    Run("base = '" + server.Url("") + "'");
    Run(R"(
        download = WebRequest.Get(base .. "/pack.bin")
        download.downloadHandler = FileDownloadHandler("packs/pack.bin")
        download.timeout = 5
        download:SendWebRequest(function(r) downloaded = r.result == WebRequest.Result.Success end)
        report = WebRequest.Post(base .. "/report", "score=3")
        report:SetRequestHeader("X-Player", "7")
        report:SendWebRequest(function(r) answer = r.text end)
    )");
    // The second function runs frames so that the requests can advance and call back. The globals
    // are compared with nil because downloaded is false after a failed download, and the wait
    // should end then too.
    ASSERT_TRUE(PollUntil([&] { return Eval<bool>("downloaded ~= nil and answer ~= nil"); },
                          [&] { RunFrames(1); }));
    // The file handler sends the bytes to disk, so data is empty even though the download is
    // complete.
    ExpectCases({{"downloaded", "true"},
                 {"answer", "got score=3"},
                 {"report.method .. ' ' .. report.responseCode", "POST 200"},
                 {"download.downloadProgress", "1.0"},
                 {"#download.data", "0"},
                 {"download.error", "nil"}});
    EXPECT_EQ(ReadWholeFile(data / "packs/pack.bin"), "packed bytes");
    auto recorded = server.requests();
    // Both requests are under way together, so the POST is found by its method, not by its place
    // in the list.
    auto posted = std::find_if(recorded.begin(), recorded.end(),
                               [](const auto& r) { return r.method == "POST"; });
    ASSERT_NE(posted, recorded.end());
    EXPECT_EQ(posted->body, "score=3");
    EXPECT_EQ(posted->headers.count("X-Player"), 1u);
    EXPECT_EQ(posted->headers.find("X-Player")->second, "7");
    // An absolute path and one that climbs with ".." are both refused when the handler is built,
    // before a request uses it.
    EXPECT_NE(ErrorOf("FileDownloadHandler('/etc/passwd')").find("must name a file inside"),
              std::string::npos);
    EXPECT_NE(ErrorOf("FileDownloadHandler('../../x')").find("must name a file inside"),
              std::string::npos);
}

}  // namespace
}  // namespace velmor::test
