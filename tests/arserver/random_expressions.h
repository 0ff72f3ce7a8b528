#pragma once
// Random qualification and assignment records of every shape the readers make, over the forms
// of the expression fixture, for the round-trip tests of the writers.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "arvocab/ar_qualifier.h"

namespace arserver::testing {

class RandomExpressions {
 public:
  explicit RandomExpressions(std::uint32_t seed) : m_random(seed) {}

  /// A condition on form whose $fields$ belong to screenForm, at most depth levels deep.
  arapi::ARQualifierStruct Condition(const std::string& form, const std::string& screenForm,
                                     int depth);
  /// An assignment of Set Fields on targetForm from sourceForm, at most depth levels deep.
  arapi::ARAssignStruct Assignment(const std::string& targetForm, const std::string& sourceForm,
                                   int depth);

 private:
  arapi::ARFieldValueOrArithStruct Operand(const std::string& form, const std::string& screen,
                                           int depth);
  arapi::ARValueStruct Literal(bool inValueSet);
  std::string Text();
  std::uint32_t FieldOf(const std::string& form);
  std::uint32_t Below(std::uint32_t n) {
    return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(m_random);
  }
  bool OneIn(std::uint32_t n) { return Below(n) == 0; }

  std::mt19937 m_random;
};

}  // namespace arserver::testing
