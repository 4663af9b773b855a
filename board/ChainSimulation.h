#pragma once
// One hanging chain of hinged pieces between two anchors. While an end is attached, its holder
// follows the anchor; a released end lets go, and a chain released at both ends falls away under
// gravity until the board's chain world removes it below the screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class b2Body;
class b2Joint;

namespace game {

struct ChainSpace;

class ChainSimulation : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 2000;
  static constexpr int kMaxPieceCount = 64;  // anchors far apart still make a bounded chain

  std::string holderPrefab;
  std::string piecePrefab;
  int pieceCount = 10;  // until Init computes it from the anchors
  float eachPieceLength = 0.2f;

  void OnDestroy() override;

  // Lays the pieces out from start to end and hinges them; false (logged) without a chain world.
  bool Init(engine::Node* startPoint, engine::Node* endPoint);
  void ReleaseStart();
  void ReleaseEnd();
  void ReleaseAll();

  // Sets the attached holders moving so that they reach their anchors at the end of the step.
  void FollowAnchors(float dt);
  // Puts the piece and holder pictures where the physics has them.
  void SyncPieces();

  bool IsReleased() const { return !_startPoint && !_endPoint; }
  bool IsStartAttached() const { return static_cast<bool>(_startPoint); }
  bool IsEndAttached() const { return static_cast<bool>(_endPoint); }
  // True when every piece lies below world y.
  bool IsBelow(float y) const;
  const std::vector<engine::Node*>& Pieces() const { return _pieceNodes; }
  engine::Vec3 PiecePosition(size_t index) const;

 private:
  struct Holder {
    b2Body* body = nullptr;
    b2Joint* joint = nullptr;
    engine::Node* node = nullptr;
  };
  void Release(Holder& holder, engine::Ref<engine::Node>& anchor);
  void FollowAnchor(Holder& holder, const engine::Ref<engine::Node>& anchor, float dt);
  engine::Node* MakePart(const std::string& prefab);
  // Leaves the lock for the chain world's node, so that a hidden lock does not hide the fall.
  void DetachFromLock();

  std::shared_ptr<ChainSpace> _space;
  // The anchors on the lock's frame and padlock; a fallen chain lives under the chain world.
  engine::Ref<engine::Node> _startPoint;
  engine::Ref<engine::Node> _endPoint;
  Holder _startHolder;
  Holder _endHolder;
  std::vector<b2Body*> _pieceBodies;
  std::vector<engine::Node*> _pieceNodes;
};

}  // namespace game
