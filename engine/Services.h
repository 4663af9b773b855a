#pragma once
// The game services object: one instance of each service type (notification hubs, cross-scene
// records), made on first use, owned by the engine and destroyed with it, the last made first.
// Nothing of the game lives in static state, so two engines in one process never share any.
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services() {
    while (!_entries.empty()) _entries.pop_back();
  }

  template <class T>
  T& Get() {
    const std::type_index type(typeid(T));
    for (Entry& e : _entries)
      if (e.type == type) return *static_cast<T*>(e.object.get());
    auto object = std::make_shared<T>();
    T& ref = *object;
    _entries.push_back({type, std::move(object)});
    return ref;
  }

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> object;  // keeps the deleter of T
  };
  std::vector<Entry> _entries;
};

}  // namespace engine
