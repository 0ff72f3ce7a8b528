// The qualification process commands.
//
// The command is split as the program builds it: the command name, one blank, the form name
// between single quotes (each quote inside doubled), for Application-Format-Qual-SField one
// blank and the secondary form likewise, and then, when anything follows, one blank and the
// stored qualification, which is the whole rest of the command. A command that ends after
// the form names formats an empty qualification.
//
// The program turns every "$\" of a reply to Application-Format-Qual and
// Application-Format-Qual-Filter into "$" (the server marks a dollar sign it means literally
// that way). The formatted text never needs that mark itself: its dollar signs are meant as
// they stand. But a name or a text may hold a dollar sign followed by a backslash, which the
// program would then shorten; so the reply writes each "$\" as "$\\", which the program turns
// back into "$\". The reply to Application-Format-Qual-SField goes to the program unchanged
// and is not marked.

#include "arserver/process_commands.h"

#include <optional>

#include "arserver/expression_fields.h"
#include "arserver/expression_tokenizer.h"

namespace arserver {
namespace {

enum class Command { Qualification, FilterQualification, JoinQualification };

std::optional<Command> CommandNamed(std::string_view name) {
  if (name == "Application-Format-Qual") return Command::Qualification;
  if (name == "Application-Format-Qual-Filter") return Command::FilterQualification;
  if (name == "Application-Format-Qual-SField") return Command::JoinQualification;
  return std::nullopt;
}

std::string MarkDollarBackslashes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '\\') out += '\\';
  }
  return out;
}

// Reads the parts of one command, left to right.
class CommandReader {
 public:
  explicit CommandReader(std::string_view command) : m_command(command) {}

  ProcessResult Fail(std::size_t offset, std::string reason) const {
    ProcessResult result;
    result.error = {TextPosition(m_command, offset), std::move(reason)};
    return result;
  }

  std::string_view Name() {
    const std::size_t blank = m_command.find(' ');
    m_pos = blank == std::string_view::npos ? m_command.size() : blank;
    return m_command.substr(0, m_pos);
  }

  // One blank and a quoted argument; on failure the reason.
  std::optional<std::string> Quoted(std::string& error, std::size_t& errorOffset,
                                    std::string_view what) {
    errorOffset = m_pos;
    if (m_pos >= m_command.size() || m_command[m_pos] != ' ') {
      error = "expected a blank and " + std::string(what) + " between single quotes";
      return std::nullopt;
    }
    ++m_pos;
    errorOffset = m_pos;
    if (m_pos >= m_command.size() || m_command[m_pos] != '\'') {
      error = std::string(what) + " must be between single quotes";
      return std::nullopt;
    }
    std::string name;
    for (++m_pos; m_pos < m_command.size(); ++m_pos) {
      if (m_command[m_pos] != '\'') {
        name += m_command[m_pos];
      } else if (m_pos + 1 < m_command.size() && m_command[m_pos + 1] == '\'') {
        name += '\'';
        ++m_pos;
      } else {
        ++m_pos;
        if (m_pos < m_command.size() && m_command[m_pos] != ' ') {
          errorOffset = m_pos;
          error = "unexpected text after " + std::string(what) +
                  " (a single quote inside a name is written twice)";
          return std::nullopt;
        }
        return name;
      }
    }
    error = "missing closing quote of " + std::string(what);
    return std::nullopt;
  }

  // The rest after one blank: the stored qualification, and where it starts.
  std::string_view Rest(std::size_t& offset) const {
    offset = m_pos < m_command.size() ? m_pos + 1 : m_pos;
    return m_command.substr(offset);
  }

 private:
  std::string_view m_command;
  std::size_t m_pos = 0;
};

}  // namespace

ProcessResult RunProcessCommand(std::string_view command, const FieldCatalog& catalog) {
  CommandReader reader(command);
  const std::string_view name = reader.Name();
  const auto kind = CommandNamed(name);
  if (!kind) return reader.Fail(0, "unknown process command '" + std::string(name) + "'");
  std::string error;
  std::size_t errorOffset = 0;
  const auto form = reader.Quoted(error, errorOffset, "the form name");
  if (!form) return reader.Fail(errorOffset, error);
  std::optional<std::string> secondary;
  if (*kind == Command::JoinQualification) {
    secondary = reader.Quoted(error, errorOffset, "the secondary form name");
    if (!secondary) return reader.Fail(errorOffset, error);
  }
  std::size_t encodedOffset = 0;
  const std::string_view encoded = reader.Rest(encodedOffset);
  const auto qualifier = DecodeQualification(encoded);
  if (!qualifier) {
    ProcessResult failed = reader.Fail(encodedOffset, {});
    failed.error.position += qualifier.error.position - 1;
    failed.error.reason = "the stored qualification cannot be read: " + qualifier.error.reason;
    return failed;
  }
  ProcessResult result;
  result.ok = true;
  if (*kind == Command::JoinQualification) {
    result.text = FormatJoinQualification(*qualifier.value, *form, *secondary, catalog);
  } else {
    result.text = MarkDollarBackslashes(FormatQualification(*qualifier.value, *form, catalog));
  }
  return result;
}

}  // namespace arserver
