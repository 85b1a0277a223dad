/*
 * Draws small scenes with OpenGL into a 64 x 64 offscreen target and judges the renderer by the
 * pixels and counters that come out. The fixture opens the window first, then sets up the
 * renderer, the target, a camera and a sun; a test adds objects, calls Draw and looks at single
 * pixels. Scene, settings and camera are shared state, so tests change them between two Draw calls
 * to see one effect at a time. Screen canvases need an engine frame before drawing, because that
 * is where they are laid out. Where no OpenGL context can be made, tests skip instead of failing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/ScreenshotStep.h"
#include "engine/automation/StepTable.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RenderTexture.h"
#include "engine/core/Engine.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransparencyGroup.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// The pixel positions written as plain numbers below are worked out for 64, with the centre at 32,
// so another size would move the scene away from under them.
constexpr int kSize = 64;

// Copies red, green and blue and drops alpha. Row 0 is the top. x and y are passed on as they are,
// so callers keep them between 0 and kSize - 1.
glm::u8vec3 Pixel(const Screenshot::Picture& picture, int x, int y) {
    const std::uint8_t* p = picture.At(x, y);
    return {p[0], p[1], p[2]};
}

// Turns a 0 to 1 colour into the bytes a picture should hold. Rounding matters for exact
// comparisons: 0.5 * 255 is 127.5 and becomes 128, where a plain cast would give 127. A component
// above 1 would not fit a byte.
glm::u8vec3 Bytes(const glm::vec4& color) {
    return glm::u8vec3(glm::round(glm::vec3(color) * 255.0f));
}

// Counts the calls of the graphics source: none during three frames with nothing to draw, one for
// the first screenshot, and no further one for the second.
TEST(RendererGraphicsSourceTest, GraphicsStartOnceAtTheFirstScreenshot) {
    test::TempFolder folder;
    Window window;
    Engine engine;
    auto renderer = std::make_unique<Renderer>(engine);
    int starts = 0;
    renderer->SetGraphicsSource([&] {
        ++starts;
        WindowSettings settings;
        settings.width = kSize;
        settings.height = kSize;
        settings.offscreen = true;
        // The window has to open first, since InitGraphics needs its OpenGL context; the && leaves
        // InitGraphics out when opening fails.
        return window.Open(settings) && renderer->InitGraphics();
    });
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(starts, 0) << "nothing had to be drawn";
    renderer->RequestScreenshot(folder.File("first.png"));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(starts, 1);
    // The count is checked before this skip, so the single start is tested even on a machine that
    // cannot open the window.
    if (!renderer->HasGraphics()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    EXPECT_EQ(renderer->ScreenshotStatus(folder.File("first.png")),
              Renderer::CaptureStatus::Written);
    renderer->RequestScreenshot(folder.File("second.png"));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(renderer->ScreenshotStatus(folder.File("second.png")),
              Renderer::CaptureStatus::Written);
    renderer.reset();  // its GL objects go while the context exists
}

// Renders into a small offscreen framebuffer through SDL's offscreen driver (EGL, no display).
class RenderTest : public ::testing::Test {
protected:
    // A skip or a failed ASSERT in here keeps the test body from running, so tests can use
    // renderer and camera without null checks. InitGraphics and target.Create come after
    // window.Open because they need its context.
    void SetUp() override {
        WindowSettings settings;
        settings.width = kSize;
        settings.height = kSize;
        settings.vsync = false;
        settings.offscreen = true;
        if (!window.Open(settings)) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        screen.SetSize(kSize, kSize);
        engine.Systems().Add(screen);
        renderer = std::make_unique<Renderer>(engine);
        ASSERT_TRUE(renderer->InitGraphics());
        ASSERT_TRUE(target.Create(kSize, kSize));
        // The camera looks down +z at the origin from 5 m away; the sun shines the same way.
        camera = &engine.Scenes().ActiveScene().CreateObject("Camera").AddComponent<Camera>();
        camera->GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        engine.Scenes().ActiveScene().CreateObject("Sun").AddComponent<Light>();
    }

    // Each call makes a mesh and a material of its own, so a test can change one box without
    // touching the others. The size goes into the mesh, not into the transform's scale. The
    // position is the centre: a 1 m box at the origin has its front face at z = -0.5, 4.5 m from
    // the camera.
    MeshRenderer& AddBox(const glm::vec3& position, const glm::vec4& color,
                         const glm::vec3& size = glm::vec3(1.0f)) {
        SceneObject& object = engine.Scenes().ActiveScene().CreateObject("Box");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::Box(size)),
                                                 std::make_shared<Material>(color));
    }

    // Calls the renderer directly instead of running a frame, so two pictures can be compared with
    // no engine time passing between them. Stats() read afterwards belong to the latest Draw.
    Screenshot::Picture Draw() {
        renderer->Render(target.Framebuffer(), target.Size());
        return Screenshot::ReadPixels(target.Framebuffer(), target.Size());
    }

    // Destroyed in reverse: the GL objects go while the window's context still exists.
    Window window;
    Screen screen;
    Engine engine;
    std::unique_ptr<Renderer> renderer;
    RenderTarget target;
    // Owned by the scene, not by the fixture; SetUp fills it in.
    Camera* camera = nullptr;
};

TEST_F(RenderTest, DrawsALitBoxOverTheSkyWithXRightAndYUp) {
    AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    AddBox({1.6f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, glm::vec3(0.5f));
    AddBox({0.0f, 1.6f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec3(0.5f));
    const Screenshot::Picture picture = Draw();
    const glm::u8vec3 centre = Pixel(picture, kSize / 2, kSize / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    EXPECT_EQ(Pixel(picture, 0, 0), Bytes(renderer->Settings().SkyColor()));
    EXPECT_EQ(Pixel(picture, kSize - 1, kSize - 1), Bytes(renderer->Settings().SkyColor()));
    // +x shows on the right, +y at the top (picture rows run from the top).
    EXPECT_GT(Pixel(picture, 51, 32).g, 150);
    // Column 13 mirrors 51 about the centre (32 - 19 and 32 + 19), so sky here shows that the
    // green box is not drawn on the flipped side.
    EXPECT_EQ(Pixel(picture, 13, 32), Bytes(renderer->Settings().SkyColor()));
    EXPECT_GT(Pixel(picture, 32, 13).b, 150);
    EXPECT_EQ(Pixel(picture, 32, 51), Bytes(renderer->Settings().SkyColor()));
    EXPECT_EQ(renderer->Stats().renderersDrawn, 3);
    // The same scene draws the same pixels.
    EXPECT_EQ(Draw().rgba, picture.rgba);
}

// Joining draws may lower the number of batches but must not change the picture. The boxes differ
// in place, depth and turn, so a transform given to the wrong box would show.
TEST_F(RenderTest, RepeatsDrawInOneCallAndLookTheSameAsSeparateMeshes) {
    auto mesh = std::make_shared<Mesh>(Primitives::Box(glm::vec3(0.8f)));
    auto material = std::make_shared<Material>(glm::vec4(0.9f, 0.6f, 0.2f, 1.0f));
    std::vector<MeshRenderer*> boxes;
    for (const glm::vec3 at : {glm::vec3(-1.2f, 0.0f, 0.0f), glm::vec3(0.0f, 0.4f, 1.0f),
                               glm::vec3(1.2f, -0.3f, 2.0f)}) {
        SceneObject& object = engine.Scenes().ActiveScene().CreateObject("Box");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetEulerAngles({20.0f, at.x * 30.0f, 0.0f});
        boxes.push_back(&object.AddComponent<MeshRenderer>(mesh, material));
    }
    // One turned inside out: its triangles wind the other way, so it is a batch of its own.
    boxes[2]->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    const Screenshot::Picture shared = Draw();
    EXPECT_EQ(renderer->Stats().renderersDrawn, 3);
    EXPECT_EQ(renderer->Stats().batches, 2);
    for (MeshRenderer* box : boxes) {
        // Equal copies in new objects: the contents stay the same but nothing is shared any more,
        // so the count rises from 2 batches to 3 while the picture has to match byte for byte.
        box->mesh = std::make_shared<Mesh>(*mesh);
        box->material = std::make_shared<Material>(*material);
    }
    EXPECT_EQ(Draw().rgba, shared.rgba);
    EXPECT_EQ(renderer->Stats().batches, 3);
    EXPECT_GT(Pixel(shared, 32, 32).r, 100);
}

TEST_F(RenderTest, ATexturedMaterialShowsItsTexture) {
    MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    // Unlit keeps the sun and the ambient light out of the result, so the pixel can be compared
    // with the exact texel. With a single texel the texture coordinates do not matter.
    box.material->unlit = true;
    box.material->texture = Texture::FromPixels(1, 1, {0, 200, 0, 255});
    EXPECT_EQ(Pixel(Draw(), kSize / 2, kSize / 2), glm::u8vec3(0, 200, 0));
    box.material->texture.reset();
    EXPECT_EQ(Pixel(Draw(), kSize / 2, kSize / 2), glm::u8vec3(255, 255, 255));
}

TEST_F(RenderTest, CullsByLayerAndViewAndHonoursTheSkyTint) {
    MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    AddBox({0.0f, 0.0f, -20.0f}, {0.0f, 1.0f, 0.0f, 1.0f});  // behind the camera
    box.Owner().SetLayer(5);
    // Bit n of the mask stands for layer n; clearing bit 5 hides the box on that layer from this
    // camera.
    camera->cullingMask = ~(1u << 5);
    renderer->Settings().skybox->SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1.0f});
    const Screenshot::Picture picture = Draw();
    // The tint multiplies the skybox colour. The product is formed before the conversion to bytes,
    // so it is rounded just once.
    const glm::u8vec3 sky = Bytes(renderer->Settings().skybox->color * 0.5f);
    EXPECT_EQ(Pixel(picture, kSize / 2, kSize / 2), sky);
    EXPECT_EQ(renderer->Stats().renderersDrawn, 0);
    // Two boxes are out of sight, yet the count is 1: being left out by layer and being left out
    // by view are not both counted.
    EXPECT_EQ(renderer->Stats().renderersCulled, 1);
}

TEST_F(RenderTest, TheFirstPersonLayerDrawsOverTheWorldWithItsOwnNearPlane) {
    // A red wall half a metre ahead with glass in front of it; what the player holds sits in the
    // wall (green, 0.6 m ahead) and closer to the eye than the camera's near plane (blue).
    AddBox({0.0f, 0.0f, -4.5f}, {1.0f, 0.0f, 0.0f, 1.0f}, {4.0f, 4.0f, 0.1f});
    // If this half-transparent white were blended over the held box, it would lift red to about
    // 128, past the limit of 60 checked below.
    AddBox({0.0f, 0.0f, -4.7f}, {1.0f, 1.0f, 1.0f, 0.5f}, {4.0f, 4.0f, 0.01f});
    // Its front face is 0.5 m from the eye and the wall's is 0.45 m, so ordinary depth testing
    // hides it.
    MeshRenderer& held = AddBox({-0.15f, 0.0f, -4.4f}, {0.0f, 1.0f, 0.0f, 1.0f}, glm::vec3(0.2f));
    MeshRenderer& near = AddBox({0.01f, 0.0f, -4.92f}, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec3(0.01f));
    // A see-through beam from the hand stops at the wall.
    MeshRenderer& beam = AddBox({0.2f, 0.2f, -4.3f}, {1.0f, 1.0f, 0.0f, 0.8f}, glm::vec3(0.3f));
    const auto beamPixel = [](const Screenshot::Picture& picture) {
        return Pixel(picture, 44, 20);
    };
    const auto heldPixel = [](const Screenshot::Picture& picture) {
        return Pixel(picture, 16, 32);
    };
    const auto nearPixel = [](const Screenshot::Picture& picture) {
        return Pixel(picture, 39, 32);
    };

    const Screenshot::Picture world = Draw();
    EXPECT_GT(heldPixel(world).r, 150);  // on the world's layer the wall hides it
    EXPECT_GT(nearPixel(world).r, 150);  // and the near plane cuts it away

    held.Owner().SetLayer(Layers::kFirstPerson);
    near.Owner().SetLayer(Layers::kFirstPerson);
    beam.Owner().SetLayer(Layers::kFirstPerson);
    const Screenshot::Picture picture = Draw();
    // The beam starts 0.55 m from the eye, behind the wall's front at 0.45 m. Unlike the opaque
    // held box, a see-through object on this layer is still hidden by the world, so its pixel must
    // not change.
    EXPECT_EQ(beamPixel(picture), beamPixel(world));
    EXPECT_GT(heldPixel(picture).g, 150);
    EXPECT_LT(heldPixel(picture).r, 60);
    EXPECT_GT(nearPixel(picture).b, 150);
    EXPECT_LT(nearPixel(picture).r, 60);
    // The rest of the world is still there.
    EXPECT_GT(Pixel(picture, 56, 8).r, 150);

    // A camera that leaves the layer out of its mask draws neither.
    camera->cullingMask = ~(1u << Layers::kFirstPerson);
    EXPECT_GT(heldPixel(Draw()).r, 150);
}

TEST_F(RenderTest, FogCoversDistantSurfaces) {
    AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    RenderSettings& settings = renderer->Settings();
    settings.fog = true;
    settings.fogColor = {1.0f, 1.0f, 0.0f, 1.0f};
    settings.fogStart = 0.0f;
    settings.fogEnd = 1.0f;
    // The front face is 4.5 m away and the fog is complete at 1 m, so nothing of the red is left.
    EXPECT_EQ(Pixel(Draw(), kSize / 2, kSize / 2), glm::u8vec3(255, 255, 0));
    // Now 4.5 of 1000 m makes less than half a percent of fog, about one step of green out of 255.
    settings.fogEnd = 1000.0f;
    EXPECT_GT(Pixel(Draw(), kSize / 2, kSize / 2).r, 200);
    EXPECT_LT(Pixel(Draw(), kSize / 2, kSize / 2).g, 40);
    settings.fogMode = FogMode::ExponentialSquared;
    // Density times distance is 10 * 4.5 = 45, squared 2025; e to the power of -2025 is
    // practically zero, so no red gets through. fogStart and fogEnd no longer decide the result.
    settings.fogDensity = 10.0f;
    EXPECT_EQ(Pixel(Draw(), kSize / 2, kSize / 2), glm::u8vec3(255, 255, 0));
    settings.fog = false;
    EXPECT_LT(Pixel(Draw(), kSize / 2, kSize / 2).g, 40);
}

TEST_F(RenderTest, PointAndSpotLightsLightWhatTheyReachAndNothingElse) {
    // A white wall facing the camera, 5 m away; no sun and no ambient light.
    engine.Find("Sun")->GetComponent<Light>()->intensity = 0.0f;
    renderer->Settings().ambientLight = glm::vec4(0.0f);
    AddBox({0.0f, 0.0f, 0.5f}, glm::vec4(1.0f), {8.0f, 8.0f, 1.0f});
    const auto lamp = [this](const glm::vec3& at, LightType type,
                             const glm::vec4& color) -> Light& {
        SceneObject& object = engine.Scenes().ActiveScene().CreateObject("Lamp");
        object.GetTransform().SetPosition(at);
        Light& light = object.AddComponent<Light>();
        light.type = type;
        light.color = color;
        return light;
    };
    // A green bulb a metre in front of the wall's left side, reaching 2 m.
    lamp({-1.8f, 0.0f, -1.0f}, LightType::Point, {0.0f, 1.0f, 0.0f, 1.0f}).range = 2.0f;
    // A red spot 4 m out, straight at the wall's right side, in a 16 degree cone.
    Light& spot = lamp({1.8f, 0.0f, -4.0f}, LightType::Spot, {1.0f, 0.0f, 0.0f, 1.0f});
    spot.range = 8.0f;
    spot.spotAngle = 16.0f;
    spot.innerSpotAngle = 8.0f;

    const Screenshot::Picture picture = Draw();
    // The sun, still in the scene at intensity zero, is not counted.
    EXPECT_EQ(renderer->Stats().localLights, 2);
    const glm::u8vec3 bulb = Pixel(picture, 12, 32);
    EXPECT_GT(bulb.g, 100);
    EXPECT_LT(bulb.r, 10);
    const glm::u8vec3 pool = Pixel(picture, 52, 32);
    EXPECT_GT(pool.r, 100);
    EXPECT_LT(pool.g, 10);
    // The bulb is 1 m from the wall and reaches 2 m, so on the wall its light ends sqrt(4 - 1) =
    // 1.73 m to the side: at x = -1.8 + 1.73 = -0.07, just short of the centre.
    EXPECT_EQ(Pixel(picture, 32, 32), glm::u8vec3(0)) << "beyond the bulb's reach";
    // Half of the 16 degree cone is 8 degrees, and 4 m * tan 8 gives a pool of 0.56 m radius. This
    // pixel is 13 rows above its middle, about a metre up the wall.
    EXPECT_EQ(Pixel(picture, 52, 19), glm::u8vec3(0)) << "outside the spot's cone";

    spot.SetEnabled(false);
    EXPECT_LT(Pixel(Draw(), 52, 32).r, 10);
}

TEST_F(RenderTest, TheSunCastsAShadowWhileItShines) {
    // A white wall facing the camera, a small box 2 m in front of it, and the sun shining past
    // the camera's left shoulder, so the box's shadow falls on the wall right of the box.
    Light& sun = *engine.Find("Sun")->GetComponent<Light>();
    // At 20 degrees the light moves sideways by tan 20 = 0.36 m per metre of depth. Over the 2 m
    // from box to wall that is 0.73 m, and with the box's own size the shadow covers about x = 0.3
    // to 1.1.
    sun.GetTransform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    renderer->Settings().ambientLight = glm::vec4(0.2f);
    AddBox({0.0f, 0.0f, 0.5f}, glm::vec4(1.0f), {8.0f, 8.0f, 1.0f});
    AddBox({0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec3(0.6f));
    // Finds the column that shows a point on the wall's front, so places can be named in metres.
    // The row needs no lookup, since height 0 lies on the middle row.
    const auto onWall = [this](const Screenshot::Picture& picture, float x) {
        const glm::vec3 pixel = camera->WorldToScreenPoint({x, 0.0f, 0.0f});
        return Pixel(picture, static_cast<int>(pixel.x), kSize / 2);
    };
    const Screenshot::Picture sunny = Draw();
    EXPECT_GT(renderer->Stats().shadowCasters, 0);
    // x = 0.9 is in the shadow but not hidden behind the box itself, whose front edge covers the
    // wall only up to 0.3 * 5 / 2.7 = 0.56.
    EXPECT_LT(onWall(sunny, 0.9f).r, 100) << "in the box's shadow";
    EXPECT_GT(onWall(sunny, 1.8f).r, 200) << "in the sun";
    EXPECT_GT(onWall(sunny, -1.2f).r, 200) << "the other side of the box";

    sun.intensity = 0.0f;
    const Screenshot::Picture dark = Draw();
    EXPECT_EQ(renderer->Stats().shadowCasters, 0) << "nothing to cast without a sun";
    // With ambient light alone, the place that was in shadow must look the same as the one that
    // was in the sun.
    EXPECT_EQ(onWall(dark, 0.9f), onWall(dark, 1.8f));
}

TEST_F(RenderTest, OutlineRimsTheSilhouetteWhileEnabled) {
    MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    Outline& outline = box.Owner().AddComponent<Outline>(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    // The front face spans about 6 pixels either side of the centre.
    const Screenshot::Picture lined = Draw();
    // 8 pixels from the centre is just past the face's edge at 6, so it lies on the rim; column
    // 46, 14 pixels out, is already beyond it.
    EXPECT_EQ(Pixel(lined, 40, 32), glm::u8vec3(0, 255, 0));
    EXPECT_EQ(Pixel(lined, 32, 24), glm::u8vec3(0, 255, 0));
    EXPECT_GT(Pixel(lined, 32, 32).b, 150);
    EXPECT_EQ(Pixel(lined, 46, 32), Bytes(renderer->Settings().SkyColor()));
    outline.SetEnabled(false);
    EXPECT_EQ(Pixel(Draw(), 40, 32), Bytes(renderer->Settings().SkyColor()));
}

TEST_F(RenderTest, DrawsScreenOverlayImagesAndTextOnTop) {
    // The front face is 5 m away and reaches 5 m to each side, so it fills the view and gives the
    // overlay a plain red backdrop.
    AddBox({0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, glm::vec3(10.0f));
    Scene& scene = engine.Scenes().ActiveScene();
    SceneObject& root = scene.CreateObject("Canvas");
    // The reference equals the screen size, so one canvas unit is one pixel.
    root.AddComponent<Canvas>().referenceResolution = {kSize, kSize};
    SceneObject& fill = scene.CreateObject("fill", &root.GetTransform());
    RectTransform& fillRect = fill.AddComponent<RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the rectangle over the whole
    // canvas. Filled by half, the image then covers the left 32 columns.
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fillRect.SetSizeDelta({0.0f, 0.0f});
    Image& image = fill.AddComponent<Image>();
    image.color = {0.0f, 0.0f, 1.0f, 1.0f};
    image.type = ImageType::Filled;
    image.SetFillAmount(0.5f);
    SceneObject& label = scene.CreateObject("label", &root.GetTransform());
    RectTransform& labelRect = label.AddComponent<RectTransform>();
    labelRect.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    Text& text = label.AddComponent<Text>();
    text.text = "W";
    text.fontSize = 24.0f;
    text.color = {1.0f, 1.0f, 1.0f, 1.0f};
    text.alignment = TextAlignment::MiddleCenter;
    engine.RunFrame(1.0f / 60.0f);  // lays the canvas out

    const Screenshot::Picture picture = Draw();
    EXPECT_EQ(Pixel(picture, 10, 32), glm::u8vec3(0, 0, 255));
    int white = 0;
    for (int y = 0; y < kSize; ++y) {
        // Green tells the letter apart: the red box and the blue image have none, so a value above
        // 128 must come from the white text.
        for (int x = kSize / 2; x < kSize; ++x) white += Pixel(picture, x, y).g > 128;
        EXPECT_NE(Pixel(picture, 2, y), glm::u8vec3(255));
    }
    EXPECT_GT(white, 15);
    EXPECT_EQ(Pixel(picture, 61, 3), glm::u8vec3(255, 0, 0));

    // A transparency group at half alpha blends the image with the box behind it.
    root.AddComponent<TransparencyGroup>().SetAlpha(0.5f);
    const glm::u8vec3 blended = Pixel(Draw(), 10, 32);
    // Half blue over red gives 127.5 in both channels; the tolerance of 2 leaves room for
    // rounding.
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
}

TEST_F(RenderTest, ACameraDrawsItsLayersIntoATextureThatAnImageShows) {
    constexpr int kPreviewLayer = 9;
    constexpr std::uint32_t kPreviewMask = 1u << kPreviewLayer;
    Scene& scene = engine.Scenes().ActiveScene();
    // The screen camera sees everything but the preview layer, over black.
    camera->cullingMask = ~kPreviewMask;
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}).Owner().SetLayer(kPreviewLayer);
    AddBox({0.0f, 1.6f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec3(0.5f))
        .Owner()
        .SetLayer(kPreviewLayer);
    AddBox({1.6f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, glm::vec3(0.5f));

    // A second camera at the same place draws only the preview layer into a 32 x 32 texture.
    constexpr int kPicture = kSize / 2;
    Camera& preview = scene.CreateObject("Preview").AddComponent<Camera>();
    preview.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    preview.targetTexture = RenderTexture::Create(kPicture, kPicture);
    ASSERT_TRUE(preview.targetTexture);
    preview.cullingMask = kPreviewMask;
    preview.clear = CameraClear::SolidColor;
    preview.backgroundColor = {0.2f, 0.2f, 0.2f, 1.0f};
    EXPECT_EQ(preview.PixelRect(), glm::vec4(0.0f, 0.0f, kPicture, kPicture));

    // Shown 1:1 in the screen's left half, pixels 16 to 48 from the top.
    SceneObject& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>().referenceResolution = {kSize, kSize};
    SceneObject& shown = scene.CreateObject("picture", &root.GetTransform());
    RectTransform& rect = shown.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.25f}, {0.5f, 0.75f});
    rect.SetSizeDelta({0.0f, 0.0f});
    shown.AddComponent<Image>().texture = preview.targetTexture;
    engine.RunFrame(1.0f / 60.0f);  // lays the canvas out

    const Screenshot::Picture picture = Draw();
    // The screen camera skips the preview layer and draws the rest.
    EXPECT_EQ(Pixel(picture, 36, 32), glm::u8vec3(0));
    EXPECT_GT(Pixel(picture, 51, 32).g, 150);
    // The picture holds the preview layer only, upright, over its own background.
    const glm::u8vec3 centre = Pixel(picture, 16, 32);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 40);
    // The texture shows the same view with half the pixels, so the blue box is about 10 pixels
    // from the centre instead of 19: 32 - 10 = 22. Row 42 is its mirror and must hold the
    // background, 0.2 * 255 = 51; an upside-down picture would swap the two.
    EXPECT_GT(Pixel(picture, 16, 22).b, 150);
    EXPECT_EQ(Pixel(picture, 16, 42), glm::u8vec3(51));
    EXPECT_EQ(Pixel(picture, 2, 18), glm::u8vec3(51));
    // The green box would show here if the preview camera ignored its mask.
    EXPECT_LT(Pixel(picture, 25, 32).g, 100);

    // Switched off, the camera stops drawing: a box moved into its view does not show.
    preview.SetEnabled(false);
    AddBox({0.0f, -1.6f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, glm::vec3(0.5f))
        .Owner()
        .SetLayer(kPreviewLayer);
    // The image goes on showing the texture as it was last drawn, so the new white box stays out
    // until the camera is enabled again.
    EXPECT_EQ(Pixel(Draw(), 16, 42), glm::u8vec3(51));
    preview.SetEnabled(true);
    EXPECT_GT(Pixel(Draw(), 16, 42).r, 150);
}

TEST_F(RenderTest, DrawsWorldSpaceCanvasesBehindNearerGeometry) {
    Scene& scene = engine.Scenes().ActiveScene();
    SceneObject& card = scene.CreateObject("Card");
    Canvas& canvas = card.AddComponent<Canvas>();
    canvas.mode = CanvasMode::WorldSpace;
    // 100 x 100 units at 1 cm each: a 1 m square facing the camera at the origin.
    card.GetTransform().SetLocalScale(glm::vec3(0.01f));
    // Adding the Canvas has already given the object a RectTransform, so it is fetched here, not
    // added.
    card.GetComponent<RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    card.AddComponent<Image>().color = {1.0f, 0.0f, 1.0f, 1.0f};
    card.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Pixel(Draw(), kSize / 2, kSize / 2), glm::u8vec3(255, 0, 255));
    EXPECT_EQ(Pixel(Draw(), 2, 2), Bytes(renderer->Settings().SkyColor()));

    // The box's front is at z = -1.15, nearer to the camera than the card at 0. A world-space
    // canvas takes part in the depth test, where an overlay would stay on top.
    AddBox({0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, glm::vec3(0.3f));
    EXPECT_GT(Pixel(Draw(), kSize / 2, kSize / 2).g, 150);
    card.SetLayer(4);
    camera->cullingMask = ~(1u << 4);
    EXPECT_EQ(Pixel(Draw(), 20, 20), Bytes(renderer->Settings().SkyColor()));
}

TEST_F(RenderTest, WithoutAWindowDrawsOnlyForScreenshots) {
    test::TempFolder folder;
    AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    const std::string path = folder.File("shot.png");
    // The window is offscreen, so a frame for which no picture was requested draws nothing.
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(renderer->Stats().renderersDrawn, 0);
    EXPECT_EQ(renderer->ScreenshotStatus(path), Renderer::CaptureStatus::Unknown);

    renderer->RequestScreenshot(path);
    EXPECT_EQ(renderer->ScreenshotStatus(path), Renderer::CaptureStatus::Pending);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(renderer->ScreenshotStatus(path), Renderer::CaptureStatus::Written);
    const std::shared_ptr<Texture> shot = Texture::Load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), kSize);
    // The file was drawn by RunFrame and this picture by Render; equal bytes show that both give
    // the same image and that saving and loading keep the row order.
    EXPECT_EQ(shot->Pixels(), Draw().rgba);

    // The folder does not exist and is not created for the request, which must then end as Failed
    // instead of staying Pending.
    renderer->RequestScreenshot(folder.File("missing-folder/shot.png"));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(renderer->ScreenshotStatus(folder.File("missing-folder/shot.png")),
              Renderer::CaptureStatus::Failed);
}

TEST_F(RenderTest, ScreenshotStepWritesIntoTheDataFolder) {
    test::TempFolder folder;
    DataFolder data = DataFolder::Resolve(folder.Path());
    // The step handler is given the engine through its StepContext, not the folder, so the folder
    // has to be registered there to be found.
    engine.Systems().Add(data);
    StepTable steps;
    RegisterScreenshotStep(steps);
    const StepTable::Entry* entry = steps.Find("screenshot");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->schema.Check({{"do", "screenshot"}}));

    const ScriptStep step{4, "screenshot", {{"do", "screenshot"}, {"file", "menu.png"}}};
    // The first call asks for the picture and waits, the next engine frame writes it, and the
    // second call finds it finished. A handler called twice with no frame in between would have
    // nothing new to see.
    StepContext first(engine, step, 0, 0.0);
    EXPECT_EQ(entry->handler(first), StepOutcome::Wait);
    engine.RunFrame(1.0f / 60.0f);
    StepContext second(engine, step, 1, 1.0 / 60.0);
    EXPECT_EQ(entry->handler(second), StepOutcome::Done);
    EXPECT_TRUE(std::filesystem::exists(folder.File("menu.png")));
    // The same name again keeps the first picture and numbers the second.
    const auto size = std::filesystem::file_size(folder.File("menu.png"));
    std::filesystem::resize_file(folder.File("menu.png"), size - 1);  // tell them apart
    StepContext again(engine, step, 0, 0.0);
    EXPECT_EQ(entry->handler(again), StepOutcome::Wait);
    engine.RunFrame(1.0f / 60.0f);
    StepContext againDone(engine, step, 1, 1.0 / 60.0);
    EXPECT_EQ(entry->handler(againDone), StepOutcome::Done);
    // Still one byte short, so the first file was not written again.
    EXPECT_EQ(std::filesystem::file_size(folder.File("menu.png")), size - 1);
    EXPECT_TRUE(std::filesystem::exists(folder.File("menu-1.png")));

    // F12 names its pictures by the date and a number, one more each time.
    Keyboard keyboard;
    keyboard.Attach(engine);
    for (int press = 0; press < 2; ++press) {
        // Press and release get a frame each, so the second round is a new press and not a key
        // held down.
        keyboard.SetKey("f12", true);
        engine.RunFrame(1.0f / 60.0f);
        keyboard.SetKey("f12", false);
        engine.RunFrame(1.0f / 60.0f);
    }
    std::vector<std::string> dated;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = file.path().filename().string();
        if (name.starts_with("screenshot-")) dated.push_back(name);
    }
    // directory_iterator promises no order; once sorted, names with the same date come out by
    // number.
    std::sort(dated.begin(), dated.end());
    ASSERT_EQ(dated.size(), 2u);
    EXPECT_TRUE(dated[0].ends_with("-1.png")) << dated[0];
    EXPECT_TRUE(dated[1].ends_with("-2.png")) << dated[1];
    // Only the length is compared, because the date in the name changes from day to day.
    EXPECT_EQ(dated[0].size(), std::string("screenshot-YYYYMMDD-1.png").size()) << dated[0];
    // The engine belongs to the fixture and outlives this local keyboard, so the two are parted
    // before the keyboard goes.
    keyboard.Detach();

    const ScriptStep escape{5, "screenshot", {{"do", "screenshot"}, {"file", "../menu.png"}}};
    StepContext refused(engine, escape, 0, 0.0);
    // A name that leads out of the data folder is refused on the first call, with a reason,
    // instead of waiting.
    EXPECT_EQ(entry->handler(refused), StepOutcome::Failed);
    EXPECT_NE(refused.Failure().find("plain file name"), std::string::npos);

    renderer.reset();
    StepContext without(engine, step, 0, 0.0);
    // With the renderer gone nobody could finish the picture, so the step has to fail at once;
    // Wait would never end.
    EXPECT_EQ(entry->handler(without), StepOutcome::Failed);
}

}  // namespace
}  // namespace engine
