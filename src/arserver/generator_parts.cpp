/*
 * Builds the pieces that generated servers share: padded names, filler prose and two equality
 * qualifications. The prose draws every word and length from a generator seeded by the caller, so
 * equal arguments give equal text. Both qualifications go through one helper, which puts a field
 * of the queried form on the left and takes ownership of the finished right-hand operand.
 */
#include "arserver/generator_parts.h"

#include <cstdio>

#include "arserver/seeded_random.h"

namespace arserver {

using namespace arapi;

namespace {

ARQualifierStruct FieldEquals(std::uint32_t fieldId, ARFieldValueOrArithStruct value) {
  ARQualifierStruct q;
  q.operation = AR_COND_OP_REL_OP;
  q.relOp.operation = AR_REL_OP_EQUAL;
  q.relOp.operand1.tag = AR_FIELD;
  q.relOp.operand1.fieldId = fieldId;
  q.relOp.operand2 = std::move(value);
  return q;
}

}  // namespace

// Padding to five digits makes names with the same prefix sort by number up to 99999. A result
// longer than 95 characters is cut by the buffer.
std::string Numbered(const char* prefix, int number) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s %05d", prefix, number);
  return buffer;
}

std::string LongHelpText(std::uint64_t seed, int bytes) {
  static const std::vector<std::string> kWords = {
      "the",      "request", "field",     "form",   "value",   "entry",    "status", "assigned",
      "group",    "when",    "is",        "set",    "to",      "and",      "of",     "a",
      "changes",  "support", "approval",  "person", "change",  "submit",   "modify", "window",
      "workflow", "runs",    "only",      "after",  "before",  "menu",     "button", "closed",
      "shows",    "message", "O'Brien's", "100%",   "\"New\"", "C:\\temp", "<none>", "user_name"};
  SeededRandom random(seed ^ 0x6e1b7e87ULL);
  // A negative count is taken as 0, which skips the loop and gives an empty text.
  const std::size_t size = static_cast<std::size_t>(bytes > 0 ? bytes : 0);
  std::string text;
  text.reserve(size + 16);
  // Texts pasted into a help box often come without line breaks: the first paragraph holds
  // three quarters of the text, the rest are paragraphs of a few hundred bytes.
  std::size_t paragraphEnd = size * 3 / 4;
  // Whole sentences are added until the size is reached or passed. For 1000 bytes the first break
  // comes at the first sentence end at or after byte 750.
  while (text.size() < size) {
    std::string sentence = random.Pick(kWords);
    // Only a lower-case ASCII letter is raised; words starting with a digit, quote or bracket stay
    // as they are.
    sentence[0] = static_cast<char>(sentence[0] >= 'a' && sentence[0] <= 'z' ? sentence[0] - 32
                                                                             : sentence[0]);
    for (std::uint32_t w = 0, n = 4 + random.Below(14); w < n; ++w) {
      sentence += ' ' + random.Pick(kWords);
    }
    text += sentence + ". ";
    if (text.size() >= paragraphEnd) {
      // The space after the full stop becomes the CR, so no paragraph ends in a blank.
      text.back() = '\r';
      text += '\n';
      if (random.OneIn(4)) text += "\r\n";
      paragraphEnd = text.size() + 300 + random.Below(900);
    }
  }
  // Cuts the overshoot to the exact size, possibly inside a word or between CR and LF.
  text.resize(size);
  return text;
}

ARQualifierStruct StatusIs(std::uint32_t value) {
  ARFieldValueOrArithStruct status;
  status.tag = AR_VALUE;
  status.value = ARValueStruct::Number(AR_DATA_TYPE_ENUM, value);
  return FieldEquals(7, std::move(status));
}

ARQualifierStruct SameRequest() {
  ARFieldValueOrArithStruct current;
  current.tag = AR_FIELD_CURRENT;
  current.fieldId = 1;
  return FieldEquals(1, std::move(current));
}

}  // namespace arserver
