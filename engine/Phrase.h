#pragma once
// A text made of terms, drawn anew in each language: a term with arguments, where an argument
// may itself be a phrase ("+{0} {1}" with a prize's name term), so each language orders and
// words the pieces its own way. Numbers stay numbers until the term formats them, so
// "{0:>3}"-style patterns work inside a phrase as in a single term.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Localization.h"

namespace engine {

class Phrase {
 public:
  Phrase() = default;
  // A value shown as it stands: a number, or a text that needs no words (a time, a sign).
  template <class T>
  requires std::is_arithmetic_v<T> Phrase(T value) : _kind(Kind::Value) {
    if constexpr (std::is_integral_v<T>)
      _value = static_cast<int64_t>(value);
    else
      _value = static_cast<double>(value);
  }
  Phrase(TextArg value) : _kind(Kind::Value), _value(std::move(value)) {}

  static Phrase Term(std::string term, std::vector<Phrase> args = {});

  bool IsSet() const { return _kind != Kind::None; }
  // The term of a term phrase; empty for a value.
  const std::string& HeadTerm() const { return _term; }
  std::string Render(const Localization& localization) const;

 private:
  enum class Kind { None, Value, Term };
  Kind _kind = Kind::None;
  std::string _term;
  TextArg _value;
  std::vector<Phrase> _args;
};

}  // namespace engine
