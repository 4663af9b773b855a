/*
 * Maps each feedback reason to its name and its localisation term through one switch, so the two
 * cannot drift apart.
 */
#include "dialogs/AppRateLocalizations.h"

namespace game {
namespace {

struct ReasonText {
  const char* name;
  const char* term;
};

// The strings are literals, so the pointers outlive the returned struct. None, or a value outside
// the enum, ends at the last return with the name "None" and an empty term.
ReasonText Lookup(FeedbackReason reason) {
  switch (reason) {
    case FeedbackReason::AppFreeze: return {"AppFreeze", "Function/AppRateFeedback/Reason/AppFreeze"};
    case FeedbackReason::ToManyAds: return {"ToManyAds", "Function/AppRateFeedback/Reason/ToManyAds"};
    case FeedbackReason::AppLoadingSlowly:
      return {"AppLoadingSlowly", "Function/AppRateFeedback/Reason/AppLoadingSlowly"};
    case FeedbackReason::TooEasy: return {"TooEasy", "Function/AppRateFeedback/Reason/TooEasy"};
    case FeedbackReason::TooHard: return {"TooHard", "Function/AppRateFeedback/Reason/TooHard"};
    case FeedbackReason::Other: return {"Other", "Function/AppRateFeedback/Reason/Other"};
    case FeedbackReason::None: break;
  }
  return {"None", ""};
}

}  // namespace

const char* AppRateLocalizations::Term(FeedbackReason reason) { return Lookup(reason).term; }
const char* AppRateLocalizations::Name(FeedbackReason reason) { return Lookup(reason).name; }

}  // namespace game
