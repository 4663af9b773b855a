/*
 * Plays a level as someone who obeys each hint, and reports the lock lines where that fails. Play
 * loops through planning from the current state, applying only the plan's first move and planning
 * again, with the time already spent taken off the clock. Faults runs Play for each line from
 * LevelAnalysis::LockLines and words the failures.
 */
#include "tools/levelcheck/HintFollow.h"

#include <fmt/format.h>

#include "solver/PlayerClock.h"
#include "tools/levelcheck/LevelAnalysis.h"

namespace game {

HintFollowing HintFollow::Play(const LevelConfig& config, const std::vector<int>& lockLine, float orthographicSize,
                               double pace) {
  HintFollowing following;
  following.lockLine = lockLine;
  const PlayBoard board(config, lockLine);
  PlayerClock clock(config, orthographicSize);
  // A level without a clock gets the planner's no-limit value, since a limit of 0 would leave no
  // time at all.
  const double limit = config.time > 0 ? config.time : HintPlanner::kNoLimit;
  PlayBoard::State state = board.Start();
  std::vector<BoardMove> played, line;
  // The time a line takes from now is timed after the moves played, as the movers then stand.
  auto elapsed = [&] { return played.empty() ? 0 : clock.Seconds(played, pace) - PlayerClock::kSettleSeconds; };
  // Far more moves than the goods need is a wander; the player gives up.
  const int moveCap = 4 * board.ItemCount() + 30;
  while (!board.IsWon(state)) {
    // With 30 goods the cap is 4 * 30 + 30 = 150 moves. The win is tested first, so winning on the
    // 150th still counts.
    if (static_cast<int>(played.size()) >= moveCap) {
      following.stop = fmt::format("still not won after {} moves", played.size());
      break;
    }
    const double spent = elapsed();
    auto seconds = [&](const std::vector<BoardMove>& ahead) {
      std::vector<BoardMove> all = played;
      all.insert(all.end(), ahead.begin(), ahead.end());
      const double total = clock.Seconds(all, pace);
      // A negative total marks a move that can never be made, so it is passed on as -1 and not
      // mixed with the time spent. Otherwise, 38 s in total after 30 s spent makes the line cost 8
      // s.
      return total < 0 ? -1 : total - spent;
    };
    // Built anew for each move, because both the timing and the time left depend on the moves
    // played.
    const HintPlanner planner(board, {}, seconds, limit - spent);
    const HintPlan plan = planner.Plan(state, line);
    // The empty-line test also guards the front() calls below.
    if (plan.kind == HintKind::NoWin || plan.line.empty()) {
      following.stop = fmt::format("the hint says no winning move is left after {} moves", played.size());
      break;
    }
    // Only a winning line is handed to the next Plan; after any other hint it starts from an empty
    // one.
    line = plan.kind == HintKind::Win ? plan.line : std::vector<BoardMove>{};
    played.push_back(plan.line.front());
    const PlayBoard::Result next = board.Apply(state, plan.line.front());
    if (next.outcome == PlayBoard::Outcome::Lost) {
      following.stop = fmt::format("the hint's move {} runs out of space", played.size());
      break;
    }
    // Not reached after a losing move, so the win test below then sees the board as it stood
    // before that move.
    state = next.state;
  }
  following.won = board.IsWon(state);
  following.moves = static_cast<int>(played.size());
  following.seconds = clock.Seconds(played, pace);
  return following;
}

// A level without locks yields one empty lock line, so it is still played once. The checks run in
// order: a stop first, then negative seconds, which the comparison with the clock would let
// through.
std::vector<std::string> HintFollow::Faults(const LevelConfig& config, float orthographicSize, double pace) {
  std::vector<std::string> faults;
  for (const std::vector<int>& lockLine : LevelAnalysis::LockLines(config)) {
    const HintFollowing following = Play(config, lockLine, orthographicSize, pace);
    std::string locks;
    for (int c : lockLine) locks += (locks.empty() ? "" : ", ") + std::to_string(c);
    const std::string with = locks.empty() ? std::string() : " with containers " + locks + " locked";
    if (!following.won) {
      faults.push_back(fmt::format("following hints{} does not win: {}", with, following.stop));
    } else if (following.seconds < 0) {
      faults.push_back(fmt::format("following hints{} needs two shelves that are never on the screen together", with));
    } else if (config.time > 0 && following.seconds > config.time) {
      faults.push_back(fmt::format("following hints{} at {} s a move takes {:.1f} s ({} moves) of its {} s", with, pace,
                                   following.seconds, following.moves, config.time));
    }
  }
  return faults;
}

}  // namespace game
