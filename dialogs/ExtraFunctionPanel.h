/*
 * Declares a top-up dialog that sells units of a single function type, chosen anew by each Show.
 * The base class runs the window and both payments, then calls the protected overrides here, which
 * forward the type to the callbacks.
 */
#pragma once
// The function top-up dialog (see ExtraStockPanel): units of one function for coins or a video.
#include <functional>

#include "dialogs/ExtraStockPanel.h"
#include "economy/FunctionType.h"
#include "services/AdPlacements.h"

namespace game {

class ExtraFunctionPanel : public ExtraStockPanel {
 public:
  using TypeCallback = std::function<void(FunctionType)>;
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/ExtraFunctionPanel";
  static constexpr std::string_view PLACEMENT = PlacementName(ExtraFunctionAdsPlacement::AddExtraFunction);
  static void RegisterPrefab(engine::Engine& engine);

  void Show(FunctionType functionType, int getNeedCurrencyCount, int getFunctionCount);
  void SetGetByCurrencyCallback(TypeCallback callback) { _getByCurrencyCallback = std::move(callback); }
  void SetGetByVideoCallback(TypeCallback callback) { _getByVideoCallback = std::move(callback); }

  FunctionType Type() const { return _functionType; }

 protected:
  const char* VideoPlacement() const override { return PLACEMENT.data(); }
  void OnGetByCurrency() override;
  void OnGetByVideo() override;

 private:
  // Set by Show and still readable through Type after the dialog closes.
  FunctionType _functionType = FunctionType::None;
  // Both callbacks stay set from one showing to the next.
  TypeCallback _getByCurrencyCallback;
  TypeCallback _getByVideoCallback;
};

}  // namespace game
