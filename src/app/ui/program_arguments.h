#pragma once
// veltrane's command line, read by the toolkit's parser before the toolkit starts, so that it
// needs no display.

#include <optional>

#include "app/program_command_line.h"

namespace veltrane {

/// The answer to the command line argv (argc words, the program's name first): --help (-h) and
/// --version (-V) print and end; any other option or word is refused (status 2). No value when
/// the program is to start: no words, or only the toolkit's own options, which it reads itself.
std::optional<CommandLineAnswer> ReadProgramArguments(int argc, char** argv);

}  // namespace veltrane
