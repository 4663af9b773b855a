#pragma once
// Work for a worker thread, where the platform has threads; a browser build without them runs the
// work when its answer is first waited for.
#include <future>
#include <utility>

namespace game {

template <class Work>
auto StartWorkerTask(Work&& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return std::async(std::launch::deferred, std::forward<Work>(work));
#else
  return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

}  // namespace game
