/*
 * Turns the argument list into a CommandLine in two passes: the first looks just for a request for
 * help or the version, the second sorts the rest into words and option values while checking them
 * against the command's spec. The first plain word picks that spec, so the command must come
 * before its options. The word count is checked last, and the first problem met ends the reading.
 */
#include "arserverctl/command_line.h"

#include <algorithm>

namespace arserverctl {

std::optional<std::string> Arguments::Option(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end() || found->second.empty()) return std::nullopt;
  return found->second.back();
}

std::vector<std::string> Arguments::All(const std::string& name) const {
  const auto found = options.find(name);
  return found == options.end() ? std::vector<std::string>{} : found->second;
}

namespace {

CommandLine Bad(std::string problem) {
  CommandLine line;
  line.problem = std::move(problem);
  return line;
}

// The pointer leads into the caller's specs, which must outlive the CommandLine that keeps it.
const CommandSpec* FindCommand(std::string_view name, std::span<const CommandSpec> commands) {
  for (const CommandSpec& command : commands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

bool Takes(const CommandSpec& command, std::string_view option) {
  return std::find(command.options.begin(), command.options.end(), option) != command.options.end();
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            std::span<const CommandSpec> commands) {
  // Done before any checking, so help is given even when the rest of the line is wrong, and also
  // when the word stands where an option's value would.
  for (const std::string& word : args) {
    if (word == "--") break;
    if (word == "--help" || word == "-h") {
      CommandLine line;
      line.kind = CommandLine::Kind::Help;
      return line;
    }
    if (word == "--version" || word == "-V") {
      CommandLine line;
      line.kind = CommandLine::Kind::Version;
      return line;
    }
  }
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-" counts as a word, not an option.
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      line.arguments.positional.push_back(word);
      if (line.arguments.positional.size() == 1) {
        line.command = FindCommand(word, commands);
        if (line.command == nullptr) return Bad("unknown command \"" + word + "\"");
      }
      continue;
    }
    if (line.command == nullptr) return Bad("an option comes before the command: " + word);
    if (word.rfind("--", 0) != 0) {
      return Bad("unknown option " + word + " of \"" + std::string(line.command->name) + "\"");
    }
    const std::size_t equals = word.find('=');
    // For "--port=80" equals is 6, so 4 characters from position 2 give "port"; without "=" the
    // count is npos and takes the rest.
    const std::string name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
    if (!Takes(*line.command, name)) {
      return Bad("unknown option --" + name + " of \"" + std::string(line.command->name) + "\"");
    }
    if (equals != std::string::npos) {
      line.arguments.options[name].push_back(word.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      // The next word is the value whatever it starts with, and ++i keeps the loop from reading it
      // again.
      line.arguments.options[name].push_back(args[++i]);
    } else {
      return Bad("--" + name + " needs a value");
    }
  }
  if (line.command == nullptr) return Bad("no command given");
  const int words = static_cast<int>(line.arguments.positional.size()) - 1;
  const std::string usage =
      std::string(line.command->name) + " " + std::string(line.command->words);
  if (words < line.command->minWords) return Bad("too few words: " + usage);
  if (line.command->maxWords >= 0 && words > line.command->maxWords) {
    // With maxWords 1 and two words given, index 2 is the first word too many, since index 0 holds
    // the command.
    return Bad("too many words (\"" +
               line.arguments.positional[static_cast<std::size_t>(line.command->maxWords) + 1] +
               "\"): " + usage);
  }
  line.kind = CommandLine::Kind::Run;
  return line;
}

}  // namespace arserverctl
