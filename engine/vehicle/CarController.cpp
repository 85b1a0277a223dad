#include "engine/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleSystem.h"

namespace engine {

namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
// Below this speed (km/h) the car counts as standing: the brake pedal reverses.
constexpr float kStandingSpeed = 1.0f;
// The strongest push one wheel's suspension gives, per kilogram of the car: room for landings
// and kerbs well beyond the car's weight.
constexpr float kMaxSuspensionForcePerKg = 40.0f;
// Rounding of the chassis box swept ahead of a fast car, metres.
constexpr float kSweepMargin = 0.01f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float ForwardSpeed(const btRigidBody& chassis) {
    const btVector3 forward = chassis.getWorldTransform().getBasis().getColumn(2);
    return chassis.getLinearVelocity().dot(forward) * kMetresPerSecondToKmh;
}

}  // namespace

// The car's part of the physics world: an action the world steps, the wheels' ray caster, and
// the Bullet vehicle built on the car's current body.
struct CarController::Drive : btActionInterface, btVehicleRaycaster {
    explicit Drive(CarController& car) : car(car) {}

    void updateAction(btCollisionWorld* /*world*/, btScalar seconds) override { car.Step(seconds); }
    void debugDraw(btIDebugDraw* /*drawer*/) override {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        RaycastHit hit;
        if (!car.world_->SolidHitOnSegment(car.Owner(), ToGlm(from), ToGlm(to), hit)) {
            return nullptr;
        }
        result.m_hitPointInWorld = ToBt(hit.point);
        result.m_hitNormalInWorld = ToBt(hit.normal);
        result.m_distFraction = hit.distance / (to - from).length();
        // The vehicle treats whatever a wheel stands on as fixed ground.
        return &getFixedBody();
    }

    // A new vehicle on `chassis` from the car's wheels, keeping the wheels' spin.
    void Build(btRigidBody& chassis) {
        std::vector<btScalar> spin;
        if (vehicle) {
            for (int i = 0; i < vehicle->getNumWheels(); ++i) {
                spin.push_back(vehicle->getWheelInfo(i).m_rotation);
            }
        }
        wheels = car.wheels;
        if (wheels.empty()) Log::Warning("CarController on '{}' has no wheels", car.Owner().Name());
        const btRaycastVehicle::btVehicleTuning tuning;
        vehicle = std::make_unique<btRaycastVehicle>(tuning, &chassis, this);
        vehicle->setCoordinateSystem(0, 1, 2);
        const btScalar mass = chassis.getInvMass() > 0.0f ? 1.0f / chassis.getInvMass() : 0.0f;
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            const CarWheel& wheel = wheels[i];
            // The axle points left so that, with Y up, the wheels roll towards +Z.
            btWheelInfo& info = vehicle->addWheel(
                ToBt(wheel.position), btVector3(0.0f, -1.0f, 0.0f), btVector3(-1.0f, 0.0f, 0.0f),
                wheel.suspensionRestLength, wheel.radius, tuning, wheel.steered);
            info.m_suspensionStiffness = wheel.suspensionStiffness;
            info.m_wheelsDampingCompression = wheel.suspensionDamping;
            info.m_wheelsDampingRelaxation = wheel.suspensionDamping;
            info.m_frictionSlip = wheel.friction;
            info.m_rollInfluence = car.rollInfluence;
            info.m_maxSuspensionForce = mass * kMaxSuspensionForcePerKg;
            info.m_maxSuspensionTravelCm = wheel.suspensionRestLength * 100.0f;
            if (i < spin.size()) info.m_rotation = spin[i];
        }
        vehicle->resetSuspension();
        car.TakeVisualRests();
    }

    // Bullet's continuous collision leaves out bodies made of several shapes, as ours are. A
    // long step pokes the chassis into a wall, or carries its centre past a thin one so that the
    // contact pushes it through. So a step longer than a quarter of the chassis' smallest size
    // first sweeps its bounding box (turned with the car) ahead; if that runs into something
    // fixed, the car is slowed to arrive there and the contact does the rest. Moving bodies are
    // left to their contacts, which pass the momentum on.
    void KeepOutOfWalls(btRigidBody& chassis, btScalar seconds) {
        const btVector3 velocity = chassis.getLinearVelocity();
        const btVector3 motion = velocity * seconds;
        const btScalar length = motion.length();
        if (length < 1e-4f) return;
        btVector3 min;
        btVector3 max;
        chassis.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        if (length < 0.5f * half[half.minAxis()]) return;
        const btMatrix3x3& basis = chassis.getWorldTransform().getBasis();
        btVector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            corners[i] =
                basis * btVector3(i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(),
                                  i & 4 ? half.z() : -half.z());
        }
        btConvexHullShape box(corners[0].m_floats, 8, sizeof(btVector3));
        box.setMargin(kSweepMargin);
        const btVector3 from = chassis.getWorldTransform() * ((max + min) * 0.5f);
        RaycastHit hit;
        if (!car.world_->SolidSweep(car.Owner(), box, ToGlm(from), ToGlm(from + motion), hit)) {
            return;
        }
        if (const RigidBody* body = hit.rigidBody.Get(); body && !body->IsKinematic()) return;
        const btVector3 normal = ToBt(hit.normal);
        const btScalar approach = -velocity.dot(normal);
        const btScalar allowed = hit.distance * -(motion / length).dot(normal) / seconds;
        if (approach <= allowed) return;
        chassis.setLinearVelocity(velocity + normal * (approach - allowed));
    }

    CarController& car;
    std::vector<CarWheel> wheels;  // as built
    std::unique_ptr<btRaycastVehicle> vehicle;
};

CarController::CarController() : drive_(std::make_unique<Drive>(*this)) {}

CarController::~CarController() {
    LeaveWorld();
}

void CarController::OnEnable() {
    steerAngle_ = 0.0f;
    body_ = GetComponent<RigidBody>();
    if (!body_) {
        Log::Warning("CarController on '{}' needs a RigidBody on its object", Owner().Name());
        return;
    }
    PhysicsWorld* world = GetEngine().Systems().Get<PhysicsWorld>();
    if (!world) {
        Log::Warning("CarController on '{}' has no physics world to drive in", Owner().Name());
        return;
    }
    // Back from a teleport (or a first start): standing still wherever the Transform is.
    body_->SetVelocity(glm::vec3(0.0f));
    body_->SetAngularVelocity(glm::vec3(0.0f));
    world->DynamicsWorld().addAction(drive_.get());
    world_ = world;
}

void CarController::OnDisable() {
    engineRunning_ = false;
    LeaveWorld();
}

void CarController::LeaveWorld() {
    // A world that is already gone took the action with it.
    if (world_ && GetEngine().Systems().Get<PhysicsWorld>() == world_) {
        world_->DynamicsWorld().removeAction(drive_.get());
    }
    world_ = nullptr;
    drive_->vehicle.reset();
}

void CarController::OnFrame() {
    PlaceVisuals();
}

void CarController::StartEngine() {
    engineRunning_ = true;
    if (RigidBody* body = body_.Get()) body->WakeUp();
}

void CarController::KillEngine() {
    engineRunning_ = false;
}

float CarController::Speed() const {
    const RigidBody* body = body_.Get();
    if (!body) return 0.0f;
    return glm::dot(body->Velocity(), GetTransform().Forward()) * kMetresPerSecondToKmh;
}

void CarController::Stop() {
    if (RigidBody* body = body_.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (!drive_->vehicle) return;
    for (int i = 0; i < drive_->vehicle->getNumWheels(); ++i) {
        drive_->vehicle->getWheelInfo(i).m_deltaRotation = 0.0f;
    }
}

float CarController::SteerAngle() const {
    return glm::degrees(steerAngle_);
}

int CarController::WheelsOnGround() const {
    if (!drive_->vehicle) return 0;
    int count = 0;
    for (int i = 0; i < drive_->vehicle->getNumWheels(); ++i) {
        if (drive_->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact) ++count;
    }
    return count;
}

VehicleInputs CarController::DriverInputs() const {
    const VehicleSystem* system = GetEngine().Systems().Get<VehicleSystem>();
    if (!canControl || !system || system->DrivenCar() != this) return {};
    VehicleInputs in = system->DriveInputs();
    in.throttle = Clamp01(in.throttle);
    in.brake = Clamp01(in.brake);
    in.steer = std::clamp(in.steer, -1.0f, 1.0f);
    in.handbrake = Clamp01(in.handbrake);
    in.boost = canUseNos ? Clamp01(in.boost) : 0.0f;
    return in;
}

CarController::Demand CarController::Pedals(const VehicleInputs& in, float speed) const {
    Demand demand;
    if (!canControl) {
        demand.brake = 1.0f;
        return demand;
    }
    demand.steer = in.steer;
    demand.handbrake = in.handbrake;
    demand.boost = in.boost;
    if (!engineRunning_) {
        demand.brake = in.brake;
    } else if (speed > kStandingSpeed) {
        demand.drive = in.throttle;
        demand.brake = in.brake;
    } else if (speed < -kStandingSpeed) {
        demand.drive = -in.brake;
        demand.brake = in.throttle;
    } else {
        demand.drive = in.throttle > 0.0f ? in.throttle : -in.brake;
    }
    return demand;
}

void CarController::Step(float seconds) {
    RigidBody* body = body_.Get();
    btRigidBody* chassis = body && world_ ? world_->DynamicBody(*body) : nullptr;
    if (!chassis) return;
    if (!drive_->vehicle || drive_->vehicle->getRigidBody() != chassis) drive_->Build(*chassis);
    const VehicleInputs in = DriverInputs();
    if (!chassis->isActive()) {
        // A car asleep stays asleep until its driver asks for something or it is hit.
        if (in.throttle == 0.0f && in.brake == 0.0f && in.steer == 0.0f && in.handbrake == 0.0f) {
            return;
        }
        chassis->activate(true);
    }
    const float speed = ForwardSpeed(*chassis);
    ApplyDemand(Pedals(in, speed), speed, seconds);
    drive_->vehicle->updateVehicle(seconds);
    drive_->KeepOutOfWalls(*chassis, seconds);
}

void CarController::ApplyDemand(const Demand& demand, float speed, float seconds) {
    btRaycastVehicle& vehicle = *drive_->vehicle;
    const std::vector<CarWheel>& built = drive_->wheels;
    const float boost = 1.0f + demand.boost * (boostMultiplier - 1.0f);
    float drive = demand.brake > 0.0f ? 0.0f : demand.drive;
    if (drive > 0.0f && speed >= topSpeed * boost) drive = 0.0f;
    if (drive < 0.0f && -speed >= reverseTopSpeed) drive = 0.0f;
    const bool handbrake = demand.handbrake > 0.0f;
    int driven = 0;
    int handbraked = 0;
    for (const CarWheel& wheel : built) {
        if (wheel.handbrake && handbrake) {
            ++handbraked;
        } else if (wheel.driven) {
            ++driven;
        }
    }
    const float pull = driven > 0 ? drive * engineForce * boost / static_cast<float>(driven) : 0.0f;
    const bool coasting = drive == 0.0f && demand.brake == 0.0f;
    const float brakeEach = (demand.brake * brakeForce + (coasting ? rollingResistance : 0.0f)) /
                            static_cast<float>(std::max<std::size_t>(built.size(), 1));
    const float handbrakeEach =
        handbraked > 0 ? demand.handbrake * handbrakeForce / static_cast<float>(handbraked) : 0.0f;

    const float speedShare = std::clamp(std::abs(speed) / std::max(topSpeed, 1.0f), 0.0f, 1.0f);
    const float lock = glm::radians(maxSteerAngle) * (1.0f + (steerAtTopSpeed - 1.0f) * speedShare);
    const float target = demand.steer * lock;
    const float turn = glm::radians(steerSpeed) * seconds;
    steerAngle_ += std::clamp(target - steerAngle_, -turn, turn);

    for (std::size_t i = 0; i < built.size(); ++i) {
        const CarWheel& wheel = built[i];
        const int index = static_cast<int>(i);
        const bool locked = wheel.handbrake && handbrake;
        const float force = wheel.driven && !locked ? pull : 0.0f;
        vehicle.applyEngineForce(force, index);
        // Bullet takes the brake as the most impulse it may use in this step.
        const float brake = brakeEach + (locked ? handbrakeEach : 0.0f);
        vehicle.setBrake(force != 0.0f ? 0.0f : brake * seconds, index);
        const float grip = locked ? 1.0f + (handbrakeGrip - 1.0f) * demand.handbrake : 1.0f;
        vehicle.getWheelInfo(index).m_frictionSlip = wheel.friction * grip;
        vehicle.setSteeringValue(wheel.steered ? steerAngle_ : 0.0f, index);
    }
}

void CarController::TakeVisualRests() {
    const std::vector<CarWheel>& built = drive_->wheels;
    if (visualRest_.size() < built.size()) visualRest_.resize(built.size());
    const glm::quat toCar = glm::inverse(GetTransform().Rotation());
    for (std::size_t i = 0; i < built.size(); ++i) {
        const SceneObject* visual = built[i].visual.Get();
        if (!visual || visualRest_[i]) continue;
        visualRest_[i] = toCar * visual->GetTransform().Rotation();
    }
}

void CarController::PlaceVisuals() {
    if (!drive_->vehicle) return;
    const std::vector<CarWheel>& built = drive_->wheels;
    const Transform& car = GetTransform();
    const glm::vec3 origin = car.Position();
    const glm::quat rotation = car.Rotation();
    for (std::size_t i = 0; i < built.size(); ++i) {
        SceneObject* visual = built[i].visual.Get();
        if (!visual || !visualRest_[i]) continue;
        const btWheelInfo& info = drive_->vehicle->getWheelInfo(static_cast<int>(i));
        const glm::vec3 centre =
            built[i].position - glm::vec3(0.0f, info.m_raycastInfo.m_suspensionLength, 0.0f);
        const glm::quat turn = glm::angleAxis(info.m_steering, glm::vec3(0.0f, 1.0f, 0.0f)) *
                               glm::angleAxis(info.m_rotation, glm::vec3(1.0f, 0.0f, 0.0f));
        visual->GetTransform().SetPositionAndRotation(origin + rotation * centre,
                                                      rotation * turn * *visualRest_[i]);
    }
}

}  // namespace engine
