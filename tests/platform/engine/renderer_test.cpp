/*
 * Covers what the renderers do with materials, property blocks, meshes and sprites, and how their
 * world boxes are worked out. A box starts in local space, from a mesh, a set local box or a
 * sprite's size and pivot, and then follows the object's transform. Materials and property blocks
 * are checked for sharing: a change made through one holder must not show up in another.
 */
#include "platform/engine/renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/mesh_collider.h"
#include "platform/engine/mesh_filter.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/sprite_renderer.h"

namespace velmor {
namespace {

class RendererTest : public ::testing::Test {
  protected:
    // Declared before object because members are built in order and destroyed in reverse: the
    // engine exists when Create runs and outlives this handle.
    Engine engine;
    std::shared_ptr<SceneObject> object = SceneObject::Create("o");
};

TEST_F(RendererTest, AMaterialSharedWithOthersBecomesTheRenderersOwnOnFirstUse) {
    auto shared = std::make_shared<Material>();
    shared->set_name("cards");
    shared->SetColor("_Color", Color::white());
    auto first = object->AddComponent<SpriteRenderer>();
    auto second = SceneObject::Create("p")->AddComponent<SpriteRenderer>();
    first->set_sharedMaterial(shared);
    second->set_sharedMaterial(shared);

    // Asking for material() is what makes the copy; sharedMaterial() hands out the shared one
    // untouched, as second shows below.
    auto own = first->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(first->material(), own) << "copied once";
    EXPECT_EQ(own->name(), "cards (Instance)");
    own->set_color({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), Color::white()) << "the others keep the shared one";
    EXPECT_EQ(second->sharedMaterial(), shared);

    auto given = std::make_shared<Material>();
    second->set_material(given);
    EXPECT_EQ(second->material(), given) << "a material set as its own is not copied";
    auto bare = SceneObject::Create("q")->AddComponent<MeshRenderer>();
    EXPECT_NE(bare->material(), nullptr) << "made when there is none";
}

TEST_F(RendererTest, APropertyBlockIsCopiedInAndOutAndLaysOverTheValues) {
    auto renderer = object->AddComponent<SpriteRenderer>();
    PropertyBlock block;
    block.SetFloat("_Glow", 2);
    renderer->SetPropertyBlock(block);
    // Changed after the block was handed over, so reading 2 rather than 5 proves that the renderer
    // holds its own copy.
    block.SetFloat("_Glow", 5);
    PropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat("_Glow"), 2.0f);
    EXPECT_TRUE(renderer->HasPropertyBlock());

    PropertyBlock base;
    base.SetFloat("_Glow", 1);
    base.SetColor("_Color", Color::white());
    // Values set in the overlaid block win, so _Glow goes from 1 to 2, and those it lacks, such as
    // _Color, stay.
    base.Overlay(read);
    EXPECT_EQ(base.GetFloat("_Glow"), 2.0f);
    EXPECT_EQ(base.GetColor("_Color"), Color::white());
    EXPECT_EQ(base.GetTextureScale("_MainTex"), (Vector2{1, 1})) << "unset tiling";
}

TEST_F(RendererTest, MeshesKeepTheirDataAndTheirBoxesFollowTheTransform) {
    auto mesh = std::make_shared<Mesh>();
    mesh->set_vertices({{0, 0, 0}, {2, 0, 0}, {0, 4, 1}});
    mesh->set_triangles({0, 1, 2});
    EXPECT_EQ(mesh->bounds().center, (Vector3{1, 2, 0.5f}));
    EXPECT_EQ(mesh->bounds().size, (Vector3{2, 4, 1}));
    // Two indices do not make a triangle, and index 3 is past the last of the three vertices.
    EXPECT_THROW(mesh->set_triangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh->set_triangles({0, 1, 3}), std::invalid_argument);
    EXPECT_EQ(mesh->triangles().size(), 3u) << "a refused list leaves the old one";

    object->transform().localPosition = {10, 0, 0};
    object->transform().localScale = {2, 2, 2};
    auto renderer = object->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->bounds().center, (Vector3{10, 0, 0})) << "no filter yet";
    object->AddComponent<MeshFilter>()->mesh = mesh;
    // The mesh's centre (1, 2, 0.5) is doubled by the scale and moved by 10 along x, giving (12,
    // 4, 1). Its size (2, 4, 1) is only scaled.
    EXPECT_EQ(renderer->bounds().center, (Vector3{12, 4, 1}));
    EXPECT_EQ(renderer->bounds().size, (Vector3{4, 8, 2}));

    auto collider = object->AddComponent<MeshCollider>();
    collider->sharedMesh = mesh;
    EXPECT_EQ(collider->bounds().size, (Vector3{4, 8, 2}));

    auto skinned = object->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = mesh;
    EXPECT_EQ(skinned->bounds().size, (Vector3{4, 8, 2}));
    // A local box that was set takes the place of the mesh's own box, and is scaled and moved in
    // the same way.
    skinned->set_localBounds(Bounds{{0, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(skinned->bounds().center, (Vector3{10, 0, 0}));
    EXPECT_EQ(skinned->bounds().size, (Vector3{2, 2, 2}));
}

TEST_F(RendererTest, ASpriteBoxSitsAroundItsPivotAndFlipsMirrorIt) {
    auto texture = Texture::Create(200, 100);
    // Starting at x 150 with a width of 100, the rectangle would reach 250 in a texture 200 wide.
    EXPECT_THROW(Sprite::Create(texture, {150, 0, 100, 100}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr), std::invalid_argument);
    auto renderer = object->AddComponent<SpriteRenderer>();
    // At 100 pixels per unit the sprite is 2 by 1 units. With the pivot in its lower left corner,
    // the centre lies at (1, 0.5) from the object; flipping mirrors around the pivot, so x becomes
    // -1.
    renderer->sprite = Sprite::Create(texture, {0, 0, 200, 100}, {0, 0}, 100);
    EXPECT_EQ(renderer->bounds().center, (Vector3{1, 0.5f, 0}));
    renderer->flipX = true;
    EXPECT_EQ(renderer->bounds().center, (Vector3{-1, 0.5f, 0}));
}

}  // namespace
}  // namespace velmor
