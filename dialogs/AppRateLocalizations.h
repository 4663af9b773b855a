#pragma once
// The answers of the feedback form: each reason and its localisation term.
namespace game {

enum class FeedbackReason {
  None = 0,
  AppFreeze = 1,
  ToManyAds = 2,
  AppLoadingSlowly = 3,
  TooEasy = 4,
  TooHard = 5,
  Other = 6
};

struct AppRateLocalizations {
  static const char* Term(FeedbackReason reason);
  // The reason's name as its button and analytics know it ("AppFreeze", ...).
  static const char* Name(FeedbackReason reason);
};

}  // namespace game
