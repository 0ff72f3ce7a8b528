#pragma once
// Large servers for benchmarks and trials: forms, fields, workflow, menus, containers, images
// and entries made up from a seed, the same for the same seed and counts on every machine.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arvocab/ar_types.h"

namespace arserver {

/// What to generate; by default a server of the size of a full service-management
/// installation.
struct GeneratorSettings {
  std::uint64_t seed = 1;
  int forms = 2000;
  int fieldsPerForm = 100;  ///< at least the 9 core fields every form has
  int activeLinks = 25000;
  int actionsPerActiveLink = 3;
  int filters = 20000;
  int escalations = 2000;
  int menus = 3000;
  int containers = 1500;
  /// How often each active link action type (1 to 18) is drawn; index 0 is not used. All
  /// zero: every type equally often.
  std::vector<int> actionWeights;
  int images = 500;
  int entriesPerForm = 5;  ///< on average: each regular form gets 0 to twice as many
  /// The entries of the first generated form instead (0: as many as the others get), for
  /// searches over a large form.
  int bigFormEntries = 0;
  /// The fields of the first generated form when above fieldsPerForm, for the details of a
  /// large form. The fields past fieldsPerForm are drawn apart, so that every other object is
  /// the one the same settings without it make.
  int bigFormFields = 0;
  /// A help text of this many bytes (a long paragraph of sentences, then short ones, CR LF
  /// between them) for the first generated active link instead of its own (0: its own), for the
  /// details of a long text.
  int bigHelpTextBytes = 0;
  /// Told how far the generation is: what it makes now ("forms", "active links", ...), how many
  /// of how many are made; may be empty.
  std::function<void(std::string_view what, int done, int total)> progress;
};

/// Reads "2:40,4:20,3:10" (type:weight, ...) into settings.actionWeights; false for a text of
/// another shape or a type outside 1 to 18.
bool ParseActionWeights(const std::string& text, GeneratorSettings* settings);

/// Adds the forms, active links, menus, containers, images and entries to a server in one
/// transaction, with prepared statements.
/// False and a status when the database fails (nothing is then added).
bool GenerateServer(Database& db, const GeneratorSettings& settings, arapi::ARStatusList* status);

}  // namespace arserver
