#pragma once
// A burst of sprite particles from its node's position: each flies out in a random direction
// (through the engine's random source), falls with gravity, shrinks from startSize to endSize
// and fades out over its lifetime. Play() starts a burst; with destroyWhenDone the node goes
// away once the last particle is gone.
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class ParticleBurst : public Renderer {
 public:
  std::string texture;
  int count = 12;
  float lifetime = 0.6f;             // seconds
  float minSpeed = 2, maxSpeed = 5;  // world units per second
  float gravity = 9;
  float startSize = 0.4f, endSize = 0.1f;
  Color color = Color::White();
  bool destroyWhenDone = false;

  void Play();
  bool IsAlive() const { return !_particles.empty(); }

  void Update(float dt) override;
  void Collect(const Camera& camera, DrawCommands& out) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age = 0;
  };
  std::vector<Particle> _particles;
  bool _played = false;
};

}  // namespace engine
