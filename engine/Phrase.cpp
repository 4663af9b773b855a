/*
 * Builds and renders phrase trees: Render() works depth first, turning nested terms into text
 * before the outer term is formatted, all with one Localization.
 */
#include "engine/Phrase.h"

#include <fmt/format.h>

namespace engine {

Phrase Phrase::Term(std::string term, std::vector<Phrase> args) {
  Phrase phrase;
  phrase._kind = Kind::Term;
  phrase._term = std::move(term);
  phrase._args = std::move(args);
  return phrase;
}

std::string Phrase::Render(const Localization& localization) const {
  switch (_kind) {
    case Kind::None: return {};
    case Kind::Value:
      return std::visit(
          [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
              return value;
            else
              return fmt::format("{}", value);
          },
          _value);
    case Kind::Term: {
      std::vector<TextArg> args;
      args.reserve(_args.size());
      // A value goes in untouched so the term can still format it as a number; an unset phrase
      // becomes an empty string and keeps later arguments in their positions.
      for (const Phrase& part : _args)
        args.push_back(part._kind == Kind::Value ? part._value : TextArg(part.Render(localization)));
      return localization.Format(_term, args);
    }
  }
  return {};
}

}  // namespace engine
