// monkey: random and state-driven play over every shipped level; exits 1 when a rule broke.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include "tools/monkey/Monkey.h"

// Fills the options from the command line, plays the whole budget in one blocking call and turns
// the returned report into text and an exit code. Nothing is printed until that call returns. The
// seed heads the summary so that it can be passed back through --seed.
int main(int argc, char** argv) {
  CLI::App cli{"Plays random games of every shipped level and checks the rules after every frame."};
  monkey::MonkeyOptions options;
  std::string assets;
  cli.add_option("--assets", assets, "Folder of the game's assets")->required()->check(CLI::ExistingDirectory);
  cli.add_option("--frames", options.frames, "Frame budget of the whole run")->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed, "Seed of the monkey and of the game");
  cli.add_option("--language", options.language, "Language of the texts (a catalogue under Localization/)");
  CLI11_PARSE(cli, argc, argv);
  // CLI11_PARSE leaves main on a bad argument or --help, so the checked folder reaches the options
  // only after a successful parse.
  options.assets = assets;
  const monkey::MonkeyReport r = monkey::Monkey(options).Run();
  fmt::print(
      "monkey: seed {}, {} frames, {} levels played ({} passed, {} failed; {} hard, {} super-hard, {} slow), {} "
      "drags, {} presses ({} restarts after a set), {} stray touches, {} clock jumps, {} solver checks\n",
      options.seed, r.frames, r.episodes, r.passed, r.failed, r.hardEpisodes, r.superHardEpisodes, r.slowEpisodes,
      r.drags, r.presses, r.restartsAfterMerges, r.strayTouches, r.clockJumps, r.solverChecks);
  fmt::print("dialogs seen: {}\n", fmt::join(r.panels, " "));
  fmt::print("buttons pressed ({}): {}\n", r.pressed.size(), fmt::join(r.pressed, " "));
  for (const std::string& v : r.violations) fmt::print("VIOLATION {}\n", v);
  // The whole run counts as one test: three violations still print "0 passed, 1 failed".
  fmt::print("{} passed, {} failed\n", r.violations.empty() ? 1 : 0, r.violations.empty() ? 0 : 1);
  return r.violations.empty() ? 0 : 1;
}
