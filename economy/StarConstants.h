/*
 * Holds the preference key under which the star balance is saved.
 */
#pragma once

namespace game {

struct StarConstants {
  static constexpr const char* STAR_KEY = "Star";
};

}  // namespace game
