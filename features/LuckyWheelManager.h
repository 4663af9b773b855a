#pragma once
// The lucky wheel's settings, kept across scenes. Made at app start by the module loader, it
// loads the record and runs the daily refill of the free spin; the home screen checks the refill
// again while it runs, so a run left open past midnight gets the new day's free spin too.
#include <optional>
#include <utility>

#include "engine/Singleton.h"
#include "features/LuckyWheelSettings.h"

namespace game {

class LuckyWheelManager : public engine::SceneSingleton<LuckyWheelManager> {
 public:
  void Awake() override;
  // An empty wheel when the record is missing or damaged.
  const LuckyWheelSettings& GetSettings() const { return _settings; }
  bool IsLoaded() const { return _isLoaded; }
  // Replaces the settings (tests and tools); a wheel already built keeps its slots.
  void SetSettings(LuckyWheelSettings settings) { _settings = std::move(settings); }
  // The slot the last spin of this run drew (and lands on).
  std::optional<int> LastSlot() const { return _lastSlot; }
  void SetLastSlot(int slot) { _lastSlot = slot; }

 private:
  LuckyWheelSettings _settings;
  bool _isLoaded = false;
  std::optional<int> _lastSlot;
};

}  // namespace game
