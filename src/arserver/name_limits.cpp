/*
 * Measures names in bytes against a limit the caller gives, and words the refusal of one that does
 * not fit.
 */
#include "arserver/name_limits.h"

#include "arvocab/ar_excerpt.h"

namespace arserver {

bool NameFits(std::string_view name, std::size_t limit) {
  return !name.empty() && name.size() <= limit;
}

std::string NameLengthProblem(std::string_view what, std::string_view name, std::size_t limit) {
  const std::string rule = "a name has 1 to " + std::to_string(limit) +
                           " bytes (a letter outside ASCII takes 2 to 4 of them)";
  // An empty name has no excerpt or length to show, so it gets its own wording.
  if (name.empty()) return "the " + std::string(what) + " has no name: " + rule;
  return "the " + std::string(what) + " name \"" + arapi::Excerpt(name, 40) + "\" has " +
         std::to_string(name.size()) + " bytes; " + rule;
}

}  // namespace arserver
