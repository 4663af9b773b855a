/*
 * Gives each feedback reason its name, localisation term and English text, all from one switch, so
 * the three accessors can't disagree about a reason.
 */
#include "flow/AppRateLocalizations.h"

namespace game {
namespace {

struct ReasonText {
  const char* name;
  const char* term;
  const char* text;
};

// The members point to string literals, which live as long as the program; that is why the
// accessors may return a pointer out of the temporary struct.
ReasonText Lookup(FeedbackReason reason) {
  switch (reason) {
    case FeedbackReason::AppFreeze:
      return {"AppFreeze", "Function/AppRateFeedback/Reason/AppFreeze", "The game freezes"};
    case FeedbackReason::ToManyAds: return {"ToManyAds", "Function/AppRateFeedback/Reason/ToManyAds", "Too many ads"};
    case FeedbackReason::AppLoadingSlowly:
      return {"AppLoadingSlowly", "Function/AppRateFeedback/Reason/AppLoadingSlowly", "It loads slowly"};
    case FeedbackReason::TooEasy: return {"TooEasy", "Function/AppRateFeedback/Reason/TooEasy", "Levels are too easy"};
    case FeedbackReason::TooHard: return {"TooHard", "Function/AppRateFeedback/Reason/TooHard", "Levels are too hard"};
    case FeedbackReason::Other: return {"Other", "Function/AppRateFeedback/Reason/Other", "Something else (mail us)"};
    case FeedbackReason::None: break;
  }
  // None and any value outside the enum's list end here, with an empty but non-null term and text.
  return {"None", "", ""};
}

}  // namespace

const char* AppRateLocalizations::Term(FeedbackReason reason) { return Lookup(reason).term; }
const char* AppRateLocalizations::Text(FeedbackReason reason) { return Lookup(reason).text; }
const char* AppRateLocalizations::Name(FeedbackReason reason) { return Lookup(reason).name; }

}  // namespace game
