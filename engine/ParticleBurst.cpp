/*
 * Simulates a burst of particles in world space and draws each as a camera-projected quad. Play
 * adds particles, Update ages, moves and removes them, and Collect turns the survivors into draw
 * commands. Particles keep their own positions, so moving the node later does not drag them along.
 */
#include "engine/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"

namespace engine {

void ParticleBurst::Play() {
  Random& random = GetEngine().random;
  _played = true;
  const Vec3 origin = GetNode().Position();
  for (int i = 0; i < count; ++i) {
    const float angle = random.Range(0.f, 360.f) * kDegToRad;
    const float speed = random.Range(minSpeed, maxSpeed);
    _particles.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
  }
}

void ParticleBurst::Update(float dt) {
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
  }
  std::erase_if(_particles, [this](const Particle& p) { return p.age >= lifetime; });
  // Without _played, a node whose burst has not started would be destroyed for having no
  // particles.
  if (_played && _particles.empty() && destroyWhenDone) GetEngine().world.Destroy(&GetNode());
}

void ParticleBurst::Collect(const Camera& camera, DrawCommands& out) const {
  if (texture.empty()) return;
  for (const Particle& p : _particles) {
    // With the default lifetime and sizes, age 0.3 gives t 0.5, size 0.25 and half the alpha.
    const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1;
    const float half = Lerp(startSize, endSize, t) * 0.5f;
    DrawCommand& cmd = out.Add();
    cmd.texture = texture;
    cmd.color = color;
    cmd.color.a *= 1 - t;
    const Vec2 local[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int i = 0; i < 4; ++i)
      cmd.corners[i] = camera.WorldToScreenPoint(p.position + Vec3{local[i].x, local[i].y, 0}).XY();
  }
}

}  // namespace engine
