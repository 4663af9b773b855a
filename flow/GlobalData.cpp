/*
 * Creates the shared record on the first call and returns that same object afterwards.
 */
#include "flow/GlobalData.h"

namespace game {

GlobalData& GlobalData::Instance() {
  static GlobalData data;
  return data;
}

}  // namespace game
