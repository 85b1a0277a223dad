/*
 * Describes the engine's components to a TypeRegistry, so that scene files can name a type and its
 * fields as text. RegisterEngineTypes runs one function per area, all filling the registry passed
 * in; no other state is kept. Field binds a data member directly, Property a getter with a setter,
 * Setter a write function with its default stated beside it, and Event a callback member. Enums,
 * records and base types are added ahead of the components that build on them. The quoted names
 * are what scene files contain, so changing one breaks the files that use it.
 */
#include "engine/scene/EngineTypes.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/TimelineDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/RenderTexture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavModifierVolume.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/scene/TimelineSignal.h"
#include "engine/services/NativeAdView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/OnScreenStickZone.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransparencyGroup.h"
#include "engine/ui/VerticalListLayout.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/HoldButton.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"

namespace engine {
namespace {

// Passed wherever a field or parameter is a colour, because the C++ type does not say so: `white`
// below is a glm::vec4, which could as well be four unrelated numbers.
constexpr ValueKind kColour = ValueKind::Colour;

// Enums for the fields registered in the functions below. Each row ties the text a scene file
// writes to an enumerator, so a new enumerator stays out of reach for scene files until it gets a
// row. LightType and NavArea are registered next to the components that use them instead.
void RegisterEnums(TypeRegistry& types) {
    types.AddEnum<ImageType>("ImageType",
                             {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
    types.AddEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                             {"Vertical", FillMethod::Vertical},
                                             {"Radial360", FillMethod::Radial360}});
    types.AddEnum<CanvasMode>("CanvasMode", {{"ScreenOverlay", CanvasMode::ScreenOverlay},
                                             {"WorldSpace", CanvasMode::WorldSpace}});
    types.AddEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                           {"Bold", FontStyle::Bold},
                                           {"Italic", FontStyle::Italic},
                                           {"BoldItalic", FontStyle::BoldItalic}});
    types.AddEnum<TextAlignment>("TextAlignment", {{"UpperLeft", TextAlignment::UpperLeft},
                                                   {"UpperCenter", TextAlignment::UpperCenter},
                                                   {"UpperRight", TextAlignment::UpperRight},
                                                   {"MiddleLeft", TextAlignment::MiddleLeft},
                                                   {"MiddleCenter", TextAlignment::MiddleCenter},
                                                   {"MiddleRight", TextAlignment::MiddleRight},
                                                   {"LowerLeft", TextAlignment::LowerLeft},
                                                   {"LowerCenter", TextAlignment::LowerCenter},
                                                   {"LowerRight", TextAlignment::LowerRight}});
    types.AddEnum<CameraClear>("CameraClear", {{"Sky", CameraClear::Sky},
                                               {"SolidColor", CameraClear::SolidColor},
                                               {"DepthOnly", CameraClear::DepthOnly}});
    // ControllerReader.cpp has its own table with these two names for controller files; keep the
    // two lists in step.
    types.AddEnum<Ease>("Ease", {{"Linear", Ease::Linear}, {"InOut", Ease::InOut}});
    types.AddEnum<CameraBlendStyle>(
        "CameraBlendStyle",
        {{"Cut", CameraBlendStyle::Cut}, {"EaseInOut", CameraBlendStyle::EaseInOut}});
}

// User interface types. The order of the calls matters where a setter depends on a value set
// earlier, as for the slider: each limit's setter moves the other limit when the two would cross.
// From 0 to 1, a minValue of 5 gives SetRange(5, 5), and a maxValue of 10 then gives SetRange(5,
// 10). A minValue of -5 keeps the 1, and a maxValue of -3 then gives SetRange(-5, -3). The value
// comes last, once both limits are final.
void RegisterUi(TypeRegistry& types) {
    // Anchors and pivot before the position, which is relative to them.
    types.Add<RectTransform>("RectTransform")
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Setter("anchoredPosition", &RectTransform::SetAnchoredPosition, glm::vec2(0.0f));
    types.Add<Canvas>("Canvas")
        .Field("mode", &Canvas::mode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder);
    // Added with AddBase, so it cannot be placed on its own. Image and Text name Graphic as their
    // second template argument and get color and receivesTouches that way, without repeating them.
    types.AddBase<Graphic>("Graphic")
        .Field("color", &Graphic::color, kColour)
        .Field("receivesTouches", &Graphic::receivesTouches);
    types.Add<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite, ValueKind::Sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    types.Add<Text, Graphic>("Text")
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("style", &Text::style)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText);
    types.AddBase<Selectable>("Selectable").Field("interactable", &Selectable::interactable);
    types.Add<Button, Selectable>("Button").Event("onClick", &Button::onClick);
    // The range before the value, which it clamps.
    types.Add<Slider, Selectable>("Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Setter(
            "minValue", [](Slider& s, float v) { s.SetRange(v, std::max(v, s.MaxValue())); }, 0.0f)
        .Setter(
            "maxValue", [](Slider& s, float v) { s.SetRange(std::min(v, s.MinValue()), v); }, 1.0f)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
        .Event("onValueChanged", &Slider::onValueChanged);
    types.Add<ScrollList>("ScrollList")
        .Field("content", &ScrollList::content)
        .Field("viewport", &ScrollList::viewport)
        .Field("horizontal", &ScrollList::horizontal)
        .Field("vertical", &ScrollList::vertical);
    // Has no fields to set; the entry is still needed, as a type that is not registered has no
    // name a scene file could use.
    types.Add<RectMask>("RectMask");
    types.Add<VerticalListLayout>("VerticalListLayout")
        .Field("paddingLeft", &VerticalListLayout::paddingLeft)
        .Field("paddingRight", &VerticalListLayout::paddingRight)
        .Field("paddingTop", &VerticalListLayout::paddingTop)
        .Field("spacing", &VerticalListLayout::spacing)
        .Field("stretchChildWidth", &VerticalListLayout::stretchChildWidth);
    // alpha has a getter and a setter, so the group's own code runs when it is written; the three
    // switches are plain members.
    types.Add<TransparencyGroup>("TransparencyGroup")
        .Property("alpha", &TransparencyGroup::Alpha, &TransparencyGroup::SetAlpha)
        .Field("interactable", &TransparencyGroup::interactable)
        .Field("blocksTouches", &TransparencyGroup::blocksTouches)
        .Field("ignoreParentGroups", &TransparencyGroup::ignoreParentGroups);
    // Methods makes Play callable by name, which is separate from the fields: a public method that
    // is not listed here stays out of reach of scene files.
    types.Add<ParticleBurst>("ParticleBurst")
        .Field("count", &ParticleBurst::count)
        .Field("duration", &ParticleBurst::duration)
        .Field("spreadRadius", &ParticleBurst::spreadRadius)
        .Field("particleSize", &ParticleBurst::particleSize)
        .Field("sprite", &ParticleBurst::sprite, ValueKind::Sprite)
        .Field("color", &ParticleBurst::color, kColour)
        .Field("attractorTarget", &ParticleBurst::attractorTarget)
        .Event("onAllArrived", &ParticleBurst::onAllArrived)
        .Methods({{"Play", &ParticleBurst::Play}});
    types.Add<OnScreenButton>("OnScreenButton").Field("controlPath", &OnScreenButton::controlPath);
    // Also the base of JoystickControl in RegisterVehicle, so a field added here shows up there
    // too.
    types.Add<OnScreenStick>("OnScreenStick")
        .Field("movementRange", &OnScreenStick::movementRange)
        .Field("controlPath", &OnScreenStick::controlPath);
    types.Add<OnScreenStickZone>("OnScreenStickZone").Field("stick", &OnScreenStickZone::stick);
}

// Drawing components, their light enum and the built-in mesh generators. A generator is a name, a
// list of parameters with defaults, and a function that builds the mesh from the arguments. The
// name and type in each args.Get must agree with a MakeParam of the same generator: "size", for
// example, is a glm::vec3 for Box but a glm::vec2 for Plane.
void RegisterRender(TypeRegistry& types) {
    // The kinds mark the two values as references to a mesh and a material. A mesh can be written
    // as one of the generators below with its parameters.
    types.Add<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh, ValueKind::Mesh)
        .Field("material", &MeshRenderer::material, ValueKind::Material);
    types.AddEnum<LightType>("LightType", {{"Directional", LightType::Directional},
                                           {"Point", LightType::Point},
                                           {"Spot", LightType::Spot}});
    types.Add<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color, kColour)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("innerSpotAngle", &Light::innerSpotAngle);
    types.Add<Outline>("Outline")
        .Field("color", &Outline::color, kColour)
        .Field("width", &Outline::width);

    // Procedural primitives, centred on the object, in one colour (materials are usually white
    // and let the vertex colour show).
    const glm::vec4 white(1.0f);
    // Box has no parameter that is checked, so its function has no failing path. It still states
    // Result as the return type, the shape all the mesh functions share.
    types.AddMeshGenerator("Box",
                           {MakeParam("size", glm::vec3(1.0f)), MakeParam("color", white, kColour)},
                           [](const GeneratorArgs& args) -> Result<std::shared_ptr<Mesh>> {
                               return std::make_shared<Mesh>(Primitives::Box(
                                   args.Get<glm::vec3>("size"), args.Get<glm::vec4>("color")));
                           });
    // An omitted parameter takes its MakeParam default, so a bare "Plane" is 1 by 1 with a single
    // segment.
    types.AddMeshGenerator(
        "Plane",
        {MakeParam("size", glm::vec2(1.0f)), MakeParam("segments", 1),
         MakeParam("color", white, kColour)},
        [](const GeneratorArgs& args) -> Result<std::shared_ptr<Mesh>> {
            // Zero or negative segments would leave nothing to build, so the request ends with a
            // message instead of a mesh. 1 is the smallest accepted value.
            if (args.Get<int>("segments") < 1)
                return Result<std::shared_ptr<Mesh>>::Fail("segments must be at least 1");
            return std::make_shared<Mesh>(Primitives::Plane(args.Get<glm::vec2>("size"),
                                                            args.Get<int>("segments"),
                                                            args.Get<glm::vec4>("color")));
        });
    types.AddMeshGenerator("Sphere",
                           {MakeParam("radius", 0.5f), MakeParam("segments", 24),
                            MakeParam("rings", 12), MakeParam("color", white, kColour)},
                           [](const GeneratorArgs& args) -> Result<std::shared_ptr<Mesh>> {
                               // Fewer than 3 points around the axis enclose no area. The default
                               // 24 by 12 passes, and so does 3 by 2; 2 by 12 and 24 by 1 are
                               // refused.
                               if (args.Get<int>("segments") < 3 || args.Get<int>("rings") < 2)
                                   return Result<std::shared_ptr<Mesh>>::Fail(
                                       "a sphere needs at least 3 segments and 2 rings");
                               return std::make_shared<Mesh>(Primitives::Sphere(
                                   args.Get<float>("radius"), args.Get<int>("segments"),
                                   args.Get<int>("rings"), args.Get<glm::vec4>("color")));
                           });
    types.AddMeshGenerator(
        "Cylinder",
        {MakeParam("radius", 0.5f), MakeParam("height", 2.0f), MakeParam("segments", 24),
         MakeParam("color", white, kColour)},
        [](const GeneratorArgs& args) -> Result<std::shared_ptr<Mesh>> {
            if (args.Get<int>("segments") < 3)
                return Result<std::shared_ptr<Mesh>>::Fail("a cylinder needs at least 3 segments");
            return std::make_shared<Mesh>(
                Primitives::Cylinder(args.Get<float>("radius"), args.Get<float>("height"),
                                     args.Get<int>("segments"), args.Get<glm::vec4>("color")));
        });
    types.AddMeshGenerator(
        "Capsule",
        {MakeParam("radius", 0.5f), MakeParam("height", 2.0f), MakeParam("segments", 24),
         MakeParam("rings", 12), MakeParam("color", white, kColour)},
        [](const GeneratorArgs& args) -> Result<std::shared_ptr<Mesh>> {
            if (args.Get<int>("segments") < 3 || args.Get<int>("rings") < 2)
                return Result<std::shared_ptr<Mesh>>::Fail(
                    "a capsule needs at least 3 segments and 2 rings");
            return std::make_shared<Mesh>(Primitives::Capsule(
                args.Get<float>("radius"), args.Get<float>("height"), args.Get<int>("segments"),
                args.Get<int>("rings"), args.Get<glm::vec4>("color")));
        });
    types.AddMeshGenerator(
        "Cone",
        {MakeParam("radius", 0.5f), MakeParam("height", 1.0f), MakeParam("segments", 24),
         MakeParam("color", white, kColour)},
        [](const GeneratorArgs& args) -> Result<std::shared_ptr<Mesh>> {
            // The circle at the cone's base needs 3 points for the same reason as the sphere;
            // radius and height are passed on as given.
            if (args.Get<int>("segments") < 3)
                return Result<std::shared_ptr<Mesh>>::Fail("a cone needs at least 3 segments");
            return std::make_shared<Mesh>(
                Primitives::Cone(args.Get<float>("radius"), args.Get<float>("height"),
                                 args.Get<int>("segments"), args.Get<glm::vec4>("color")));
        });
}

// Collision shapes and the rigid body. Everything here is a Property or a Setter, so values pass
// through the component's own functions rather than being written into its members.
void RegisterPhysics(TypeRegistry& types) {
    // Shared by the five colliders below. isTrigger and centre have no getter bound, so their
    // defaults, false and (0, 0, 0), are written out by hand and are what the reference listing
    // shows.
    types.AddBase<Collider>("Collider")
        .Setter("isTrigger", &Collider::SetIsTrigger, false)
        .Setter("centre", &Collider::SetCentre, glm::vec3(0.0f));
    types.Add<BoxCollider, Collider>("BoxCollider")
        .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    types.Add<SphereCollider, Collider>("SphereCollider")
        .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
    types.Add<CapsuleCollider, Collider>("CapsuleCollider")
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
    // The mesh's triangles become the collider's shape.
    types.Add<MeshCollider, Collider>("MeshCollider")
        .Setter(
            "mesh",
            [](MeshCollider& collider, const std::shared_ptr<Mesh>& mesh) {
                // An unset mesh leaves the collider as it was. That covers the default, an empty
                // pointer, which would otherwise be dereferenced. The vertices and triangles are
                // handed over, not the Mesh itself.
                if (mesh) collider.SetMesh(mesh->Vertices(), mesh->Triangles());
            },
            std::shared_ptr<Mesh>(), ValueKind::Mesh);
    types.Add<CharacterCollider, Collider>("CharacterCollider")
        .Property("height", &CharacterCollider::Height, &CharacterCollider::SetHeight)
        .Property("radius", &CharacterCollider::Radius, &CharacterCollider::SetRadius)
        .Property("slopeLimit", &CharacterCollider::SlopeLimit, &CharacterCollider::SetSlopeLimit)
        .Property("stepOffset", &CharacterCollider::StepOffset, &CharacterCollider::SetStepOffset)
        .Property("skinWidth", &CharacterCollider::SkinWidth, &CharacterCollider::SetSkinWidth);
    // Not derived from Collider, so it takes no isTrigger or centre. The getter and setter names
    // do not always pair up: isKinematic uses IsKinematic and SetKinematic.
    types.Add<RigidBody>("RigidBody")
        .Property("mass", &RigidBody::Mass, &RigidBody::SetMass)
        .Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
        .Property("useGravity", &RigidBody::UseGravity, &RigidBody::SetUseGravity)
        .Property("freezeRotation", &RigidBody::FreezeRotation, &RigidBody::SetFreezeRotation)
        .Property("drag", &RigidBody::Drag, &RigidBody::SetDrag)
        .Property("angularDrag", &RigidBody::AngularDrag, &RigidBody::SetAngularDrag);
}

// Cameras, sound, animation and cut-scenes. The records come ahead of the components that go with
// them: CameraBlend before CameraBrain, and the timeline's records before TimelineDirector.
void RegisterCameraAudioAnimation(TypeRegistry& types) {
    // Setter is used for targetTextureSize because what the camera holds is a texture, while scene
    // files give the size to create it with. cullingMask carries ValueKind::LayerMask to mark the
    // value as a set of layers and not a plain number.
    types.Add<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("viewport", &Camera::viewport)
        .Field("cullingMask", &Camera::cullingMask, ValueKind::LayerMask)
        // A picture of this many pixels the camera draws into instead of the screen; none at
        // [0, 0].
        .Setter(
            "targetTextureSize",
            [](Camera& camera, glm::vec2 size) {
                // Both sides must be above zero, so [256, 128] creates a texture and [256, 0] sets
                // the target to null. The sizes arrive as floats and are cut to whole pixels:
                // 256.9 becomes 256.
                camera.targetTexture =
                    size.x > 0.0f && size.y > 0.0f
                        ? RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y))
                        : nullptr;
            },
            glm::vec2(0.0f))
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor, kColour)
        .Field("depth", &Camera::depth);
    types.Add<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("cutIn", &VirtualCamera::cutIn);
    // A record is a value inside a field, not a component, so CameraBlend cannot be placed on an
    // object.
    types.AddRecord<CameraBlend>("CameraBlend")
        .Field("style", &CameraBlend::style)
        .Field("duration", &CameraBlend::duration);
    types.Add<CameraBrain>("CameraBrain").Field("defaultBlend", &CameraBrain::defaultBlend);

    types.Add<AudioSource>("AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip, ValueKind::Clip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
        .Property("playOnEnable", &AudioSource::PlayOnEnable, &AudioSource::SetPlayOnEnable)
        .Methods({{"Play", &AudioSource::Play}, {"Stop", &AudioSource::Stop}});

    // The Controller kind marks a path to a controller file, the format ControllerReader reads.
    types.Add<Animator>("Animator")
        .Property("controller", &Animator::Controller, &Animator::SetController,
                  ValueKind::Controller)
        .Field("speed", &Animator::speed);
    // A cut-scene: its camera and object moves, the objects it shows and hides, and its timed
    // calls (sounds, animations, doors).
    types.AddRecord<TransformKey>("TransformKey")
        .Field("time", &TransformKey::time)
        .Field("value", &TransformKey::value)
        .Field("ease", &TransformKey::ease);
    types.AddRecord<TransformTrack>("TransformTrack")
        .Field("target", &TransformTrack::target)
        .Field("position", &TransformTrack::position)
        .Field("rotation", &TransformTrack::rotation);
    types.AddRecord<ActivationClip>("ActivationClip")
        .Field("target", &ActivationClip::target)
        .Field("start", &ActivationClip::start)
        .Field("end", &ActivationClip::end);
    // What a scene file writes for one timed call. The director is not given this record itself:
    // the signals setter below turns each one into a marker.
    types.AddRecord<TimelineSignal>("TimelineSignal")
        .Field("time", &TimelineSignal::time)
        .Field("name", &TimelineSignal::name)
        .Event("onReached", &TimelineSignal::onReached);
    // The lists are Setters because the director takes them through its Add functions, one element
    // at a time. Nothing is cleared first, so setting a list twice would call Add for its entries
    // again. An empty list, the default, adds nothing.
    types.Add<TimelineDirector>("TimelineDirector")
        .Setter("duration", &TimelineDirector::SetDuration, 0.0f)
        .Setter(
            "tracks",
            [](TimelineDirector& director, std::vector<TransformTrack> tracks) {
                for (TransformTrack& track : tracks) director.AddTransformTrack(std::move(track));
            },
            std::vector<TransformTrack>{})
        .Setter(
            "activations",
            [](TimelineDirector& director, std::vector<ActivationClip> clips) {
                for (ActivationClip& clip : clips) director.AddActivation(std::move(clip));
            },
            std::vector<ActivationClip>{})
        .Setter(
            "signals",
            [](TimelineDirector& director, std::vector<TimelineSignal> signals) {
                for (TimelineSignal& signal : signals) {
                    // The marker's callback takes over the event, so the event lives as long as
                    // the callback does and not just until this setter returns. The lambda is
                    // mutable because values captured by copy or move are const inside it
                    // otherwise, and Invoke is called on the captured event itself.
                    director.AddMarker(
                        {signal.time, signal.name,
                         [event = std::move(signal.onReached)]() mutable { event.Invoke(); }});
                }
            },
            std::vector<TimelineSignal>{})
        .Event("onStopped", &TimelineDirector::onStopped)
        .Methods({{"Play", &TimelineDirector::Play},
                  {"Pause", &TimelineDirector::Pause},
                  {"Stop", &TimelineDirector::Stop}});
}

// Driving types: the car, its camera and its controls. Runs after RegisterUi, which adds
// OnScreenStick, the base of JoystickControl.
void RegisterVehicle(TypeRegistry& types) {
    // One wheel of a car. steered, driven and handbrake are set per wheel, so a layout such as
    // rear-wheel drive is expressed by flags on the wheels; CarController has no field for it.
    types.AddRecord<CarWheel>("CarWheel")
        .Field("position", &CarWheel::position)
        .Field("radius", &CarWheel::radius)
        .Field("suspensionRestLength", &CarWheel::suspensionRestLength)
        .Field("suspensionStiffness", &CarWheel::suspensionStiffness)
        .Field("suspensionDamping", &CarWheel::suspensionDamping)
        .Field("friction", &CarWheel::friction)
        .Field("steered", &CarWheel::steered)
        .Field("driven", &CarWheel::driven)
        .Field("handbrake", &CarWheel::handbrake)
        .Field("visual", &CarWheel::visual);
    types.Add<CarController>("CarController")
        .Field("wheels", &CarController::wheels)
        .Field("engineForce", &CarController::engineForce)
        .Field("brakeForce", &CarController::brakeForce)
        .Field("handbrakeForce", &CarController::handbrakeForce)
        .Field("handbrakeGrip", &CarController::handbrakeGrip)
        .Field("rollingResistance", &CarController::rollingResistance)
        .Field("maxSteerAngle", &CarController::maxSteerAngle)
        .Field("steerAtTopSpeed", &CarController::steerAtTopSpeed)
        .Field("steerSpeed", &CarController::steerSpeed)
        .Field("topSpeed", &CarController::topSpeed)
        .Field("reverseTopSpeed", &CarController::reverseTopSpeed)
        .Field("rollInfluence", &CarController::rollInfluence)
        .Field("canUseNos", &CarController::canUseNos)
        .Field("boostMultiplier", &CarController::boostMultiplier)
        .Field("canControl", &CarController::canControl);
    types.Add<CarCamera>("CarCamera")
        .Field("actualCamera", &CarCamera::actualCamera)
        .Field("distance", &CarCamera::distance)
        .Field("height", &CarCamera::height)
        .Field("pitchAngle", &CarCamera::pitchAngle)
        .Field("positionDamping", &CarCamera::positionDamping)
        .Field("rotationDamping", &CarCamera::rotationDamping)
        .Field("snapDistance", &CarCamera::snapDistance);
    types.Add<HoldButton>("HoldButton")
        .Field("sensitivity", &HoldButton::sensitivity)
        .Field("gravity", &HoldButton::gravity);
    types.Add<SteeringWheelControl>("SteeringWheelControl")
        .Field("maxAngle", &SteeringWheelControl::maxAngle)
        .Field("returnSpeed", &SteeringWheelControl::returnSpeed);
    // Unlike Graphic, its base OnScreenStick was added with Add and can be placed by itself.
    // JoystickControl inherits movementRange and controlPath and adds only the dead zone.
    types.Add<JoystickControl, OnScreenStick>("JoystickControl")
        .Field("deadZone", &JoystickControl::deadZone);
}

// The navigation areas by name, for fields that hold an area's index.
enum class NavArea : int {};

// Joins the listed areas into one bit mask by OR, so order and repeats make no difference: areas
// 0, 2 and 2 give Bit(0) | Bit(2). An empty list gives 0.
std::uint32_t AreaMask(const std::vector<NavArea>& areas) {
    std::uint32_t mask = 0;
    for (const NavArea area : areas) mask |= NavAreas::Bit(static_cast<int>(area));
    return mask;
}

// Navigation types. The components store an area as a number or as a bit mask, but scene files
// write it by name; NavArea gives the registry a type whose values have names, and the setters
// below convert it back.
void RegisterNavigation(TypeRegistry& types) {
    // The names come from NavAreas itself, so they are spelled in one place. The two indices in a
    // row must agree: AreaName(3) goes with NavArea{3}.
    types.AddEnum<NavArea>("NavArea", {{NavAreas::AreaName(0), NavArea{0}},
                                       {NavAreas::AreaName(1), NavArea{1}},
                                       {NavAreas::AreaName(2), NavArea{2}},
                                       {NavAreas::AreaName(3), NavArea{3}},
                                       {NavAreas::AreaName(4), NavArea{4}},
                                       {NavAreas::AreaName(5), NavArea{5}},
                                       {NavAreas::AreaName(6), NavArea{6}}});
    // The rows above are written out by hand for areas 0 to 6. When kCount changes, the build
    // stops here until the rows and this number are brought in line.
    static_assert(NavAreas::kCount == 7, "every area has a name scene files can write");
    types.AddRecord<NavMeshBuildSettings>("NavMeshBuildSettings")
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight)
        .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentMaxClimb", &NavMeshBuildSettings::agentMaxClimb)
        .Field("agentMaxSlope", &NavMeshBuildSettings::agentMaxSlope)
        .Field("tileSize", &NavMeshBuildSettings::tileSize)
        .Field("minRegionArea", &NavMeshBuildSettings::minRegionArea)
        .Field("mergeRegionArea", &NavMeshBuildSettings::mergeRegionArea)
        .Field("maxEdgeLength", &NavMeshBuildSettings::maxEdgeLength)
        .Field("maxSimplificationError", &NavMeshBuildSettings::maxSimplificationError)
        .Field("detailSampleDistance", &NavMeshBuildSettings::detailSampleDistance)
        .Field("detailSampleMaxError", &NavMeshBuildSettings::detailSampleMaxError);
    types.Add<NavMeshSurface>("NavMeshSurface")
        .Field("settings", &NavMeshSurface::settings)
        .Field("sourceRoot", &NavMeshSurface::sourceRoot)
        .Field("maxAgents", &NavMeshSurface::maxAgents)
        .Field("bakeFile", &NavMeshSurface::bakeFile);
    // Shared by NavModifierVolume and OffMeshLink, which both have an area member that takes an
    // int. Because its first parameter is auto, the value type cannot be worked out from the
    // lambda, so the calls below spell out Setter<NavArea>.
    const auto area = [](auto& component, NavArea value) {
        component.area = static_cast<int>(value);
    };
    types.Add<NavModifierVolume>("NavModifierVolume")
        .Field("size", &NavModifierVolume::size)
        .Field("centre", &NavModifierVolume::centre)
        .Setter<NavArea>("area", area, NavArea{NavAreas::kWalkable});
    // The default area is kJump here, where a volume's is kWalkable.
    types.Add<OffMeshLink>("OffMeshLink")
        .Field("startTransform", &OffMeshLink::startTransform)
        .Field("endTransform", &OffMeshLink::endTransform)
        .Field("biDirectional", &OffMeshLink::biDirectional)
        .Setter<NavArea>("area", area, NavArea{NavAreas::kJump})
        .Field("radius", &OffMeshLink::radius);
    types.Add<NavAgent>("NavAgent")
        .Field("speed", &NavAgent::speed)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Field("height", &NavAgent::height)
        // The areas it may walk; every area when the field is left out.
        .Setter<std::vector<NavArea>>("areas",
                                      [](NavAgent& agent, const std::vector<NavArea>& areas) {
                                          // The list is folded into the mask and then forgotten;
                                          // there is no list on the agent to bind, hence a Setter
                                          // and not a Field.
                                          agent.areaMask = AreaMask(areas);
                                      },
                                      {})
        .Field("autoTraverseOffMeshLink", &NavAgent::autoTraverseOffMeshLink)
        .Field("updatePosition", &NavAgent::updatePosition)
        .Field("updateRotation", &NavAgent::updateRotation)
        .Field("obstacleAvoidance", &NavAgent::obstacleAvoidance);
}

// Registers the one component in the services group; all of its fields are plain members.
void RegisterServices(TypeRegistry& types) {
    types.Add<NativeAdView>("NativeAdView")
        .Field("unitId", &NativeAdView::unitId)
        .Field("impressionSeconds", &NativeAdView::impressionSeconds)
        .Field("retrySeconds", &NativeAdView::retrySeconds)
        .Field("adCard", &NativeAdView::adCard)
        .Field("headlineText", &NativeAdView::headlineText)
        .Field("bodyText", &NativeAdView::bodyText)
        .Field("callToActionText", &NativeAdView::callToActionText)
        .Field("advertiserText", &NativeAdView::advertiserText);
}

}  // namespace

// The single entry point. The enums come first, and RegisterUi runs before RegisterVehicle, which
// builds on OnScreenStick; keep both when reordering. A new engine component needs an entry in one
// of these functions before scene files can name it.
void RegisterEngineTypes(TypeRegistry& types) {
    RegisterEnums(types);
    RegisterUi(types);
    RegisterRender(types);
    RegisterPhysics(types);
    RegisterCameraAudioAnimation(types);
    RegisterVehicle(types);
    RegisterNavigation(types);
    RegisterServices(types);
}

}  // namespace engine
