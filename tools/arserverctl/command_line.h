#pragma once
// arserverctl's command line: a command, its words, and its options as "--name value" or
// "--name=value". Each command names the options it takes and how many words follow it, so
// that a mistyped option or a stray word is refused instead of being ignored.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace arserverctl {

/// The words of a command line: the command and its words in order, and every option's values.
struct Arguments {
  std::vector<std::string> positional;  ///< the command first, then its words
  std::map<std::string, std::vector<std::string>> options;

  /// The last value given for the option; none when it was not given.
  std::optional<std::string> Option(const std::string& name) const;
  /// Every value given for the option, in order.
  std::vector<std::string> All(const std::string& name) const;
};

/// What a command takes: between minWords and maxWords words after its name (maxWords -1: any
/// number), and the options named (each with a value).
struct CommandSpec {
  std::string_view name;
  int minWords;
  int maxWords;
  std::vector<std::string_view> options;
  std::string_view words;  ///< how the usage names its words, for messages ("<server> <user>")
};

/// What the command line asks for.
struct CommandLine {
  enum class Kind { Run, Help, Version, Bad };
  Kind kind = Kind::Bad;
  Arguments arguments;
  const CommandSpec* command = nullptr;  ///< for Run
  std::string problem;                   ///< for Bad: what is wrong, for a message
};

/// Reads the command line. --help (-h) and --version (-V) anywhere before a "--" ask for those;
/// "--"
/// ends the options, so the words after it may start with "-".
CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            std::span<const CommandSpec> commands);

}  // namespace arserverctl
