/*
 * Turns stored forms and active links into indented begin/end text, and such text, which may also
 * hold entries, back into the store. The describe functions run with either archive: TextWriter
 * leaves out a value whose text equals the default, and TextReader leaves a member alone when its
 * key is absent, so both must agree on defaults. Import parses the whole text into a tree, then
 * reads and stores one top-level block after another inside a single transaction. The first error
 * ends the run before the commit and is reported with its line.
 */
#include "arserver/definition_text.h"

#include <charconv>
#include <map>

#include "arapi/ar_errors.h"
#include "arapi/ar_operations.h"
#include "arserver/active_link_store.h"
#include "arserver/definition_describe.h"
#include "arserver/diary_codec.h"
#include "arserver/entry_store.h"
#include "arserver/form_store.h"
#include "arserver/store_field_catalog.h"
#include "arserver/text_tree.h"

namespace arserver {
namespace {

using namespace arapi;

// A record read from its default with the members that choose what else it holds (an
// action's type) already set, so that writer and reader agree on every default.
template <typename T>
T DefaultLike(const T&) {
  return T{};
}
// Without the real type, the collecting run would walk the members of the default type, and those
// of the real one would have no defaults to be compared with. An overload for another record has
// to stand above TextWriter, or its templates pick the general version.
ARActiveLinkActionStruct DefaultLike(const ARActiveLinkActionStruct& real) {
  ARActiveLinkActionStruct def;
  def.action = real.action;
  return def;
}
// The key of that choosing member, which is always written.
template <typename T>
const char* ChoosingKey(const T&) {
  return nullptr;
}
// DefaultLike copies the type, so it would always equal its default and be left out; the reader
// could then not tell which members follow.
const char* ChoosingKey(const ARActiveLinkActionStruct&) { return "type"; }

// ---------------------------------------------------------------------------------------------
// Scalars as text

std::string Text(const std::string& v) { return v; }
std::string Text(bool v) { return v ? "1" : "0"; }
// to_chars without a precision gives the shortest text that reads back as the same double,
// whatever the locale: 0.1 becomes "0.1". Such a text always fits the buffer, so the error code is
// not looked at.
std::string Text(double v) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}
std::string Text(const std::vector<std::uint8_t>& v) {
  static const char* hex = "0123456789abcdef";
  std::string text;
  for (const auto b : v) {
    text += hex[b >> 4];
    text += hex[b & 15];
  }
  return text;
}
template <typename T>
requires std::is_integral_v<T> std::string Text(T v) { return std::to_string(v); }

bool Parse(const std::string& text, std::string& v) {
  v = text;
  return true;
}
bool Parse(const std::string& text, bool& v) {
  if (text == "1" || text == "true" || text == "yes")
    v = true;
  else if (text == "0" || text == "false" || text == "no")
    v = false;
  else
    return false;
  return true;
}
// The whole text must be used up: "2.5x" is refused because ptr stops at the x, although v already
// holds 2.5 by then. Callers must not use v after false.
bool Parse(const std::string& text, double& v) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}
// Takes pairs of hex digits, so an odd length is refused and an empty text gives no bytes.
// Comparing ptr catches a half-valid pair: for "1g" from_chars succeeds, but after one character.
bool Parse(const std::string& text, std::vector<std::uint8_t>& v) {
  if (text.size() % 2 != 0) return false;
  v.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint8_t byte = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
    if (ec != std::errc() || ptr != text.data() + i + 2) return false;
    v.push_back(byte);
  }
  return true;
}
// from_chars checks the range of T, so "300" fails for an 8-bit type and "-1" for an unsigned one.
template <typename T>
requires std::is_integral_v<T>
bool Parse(const std::string& text, T& v) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

const char* Expected(const std::string&) { return "a text"; }
const char* Expected(bool) { return "1 or 0"; }
template <typename T>
requires std::is_integral_v<T>
const char* Expected(T) {
  return std::is_signed_v<T> ? "a whole number" : "a whole number of 0 or more";
}

// A value with its data type on one line: "<type>:<content>" ("4:Summary", "2:60", "0:").
std::string ValueText(const ARValueStruct& v) {
  std::string content;
  switch (v.dataType) {
    case AR_DATA_TYPE_NULL:
      break;
    case AR_DATA_TYPE_REAL:
      content = Text(v.realVal);
      break;
    case AR_DATA_TYPE_CHAR:
    case AR_DATA_TYPE_DIARY:
    case AR_DATA_TYPE_DECIMAL:
    case AR_DATA_TYPE_CURRENCY:
      content = v.charVal;
      break;
    case AR_DATA_TYPE_BYTES:
    case AR_DATA_TYPE_ATTACH:
      content = Text(v.bytes);
      break;
    // Types without a case of their own are written from intVal. ParseValueText groups the types
    // the same way; a type moved here must move there too, or written text no longer reads back.
    default:
      content = Text(v.intVal);
      break;
  }
  return Text(v.dataType) + ":" + content;
}

bool ParseValueText(const std::string& text, ARValueStruct& v) {
  // Only the first colon separates, so the content may hold more of them: "4:a:b" is type 4 with
  // "a:b".
  const auto colon = text.find(':');
  v = ARValueStruct{};
  if (colon == std::string::npos || !Parse(text.substr(0, colon), v.dataType)) return false;
  const std::string content = text.substr(colon + 1);
  switch (v.dataType) {
    case AR_DATA_TYPE_NULL:
      return content.empty();
    case AR_DATA_TYPE_REAL:
      return Parse(content, v.realVal);
    case AR_DATA_TYPE_CHAR:
    case AR_DATA_TYPE_DIARY:
    case AR_DATA_TYPE_DECIMAL:
    case AR_DATA_TYPE_CURRENCY:
      v.charVal = content;
      return true;
    case AR_DATA_TYPE_BYTES:
    case AR_DATA_TYPE_ATTACH:
      return Parse(content, v.bytes);
    default:
      return Parse(content, v.intVal);
  }
}

// A key in quotes followed by the rest of a reason: "key" takes ...
std::string Quoted(std::string_view key, std::string_view rest) {
  std::string text;
  text.reserve(key.size() + rest.size() + 2);
  text += '"';
  text += key;
  text += '"';
  text += rest;
  return text;
}

constexpr const char* kValueShape = "<data type>:<value>, such as 4:text or 2:60";

// ---------------------------------------------------------------------------------------------
// Writing

class TextWriter {
 public:
  // The caller owns out and the catalog, and both must outlive the writer. Each nested block gets
  // a writer of its own, one level deeper, so equal keys in different blocks do not share a
  // default.
  TextWriter(std::string& out, int depth, const FieldCatalog& catalog)
      : m_out(out), m_depth(depth), m_catalog(catalog) {}

  // Runs describe on a default record while m_collecting is set: Value then stores its texts in
  // m_defaults, and the other describing members return at once. The caller runs describe again on
  // the real record, so describe must do nothing that cannot be done twice. If a default bool
  // gives "0", a real false is left out and a true is written as 1.
  template <typename T, typename F>
  void CollectDefaults(const T& real, F& describe) {
    T def = DefaultLike(real);
    m_collecting = true;
    describe(*this, def);
    m_collecting = false;
    if (const char* key = ChoosingKey(real)) m_defaults.erase(key);
  }

  template <typename T>
  void Value(const char* key, T& v) {
    std::string text = Text(v);
    if (m_collecting) {
      m_defaults[key] = std::move(text);
      return;
    }
    // A key the default run never reached has no entry here and is written whatever its value.
    const auto def = m_defaults.find(key);
    if (def != m_defaults.end() && def->second == text) return;
    Line(key, text);
  }
  void Diary(const char* key, std::string& raw) {
    if (m_collecting || raw.empty()) return;
    const auto entries = DecodeDiary(raw);
    // A diary that cannot be decoded is written as its stored text under "<key> raw", which
    // TextReader::Diary takes over without encoding it.
    if (!entries) {
      Line((std::string(key) + " raw").c_str(), raw);
      return;
    }
    for (auto& entry : entries.value->diaryList) {
      Begin(key);
      TextWriter sub(m_out, m_depth + 1, m_catalog);
      sub.Line("user", entry.user);
      sub.Line("time", Text(entry.timeVal));
      // An entry without a text gets no line, while an empty text gets an empty one; the reader
      // keeps the two apart with Has.
      if (entry.value) sub.Line("text", *entry.value);
      End();
    }
  }
  // The block is built in inner first, since only then is it known whether anything differs from
  // the defaults; if nothing does, begin and end are left out as well. The text in inner is
  // already indented for its depth.
  template <typename T, typename F>
  void Object(const char* key, T& v, F&& describe) {
    if (m_collecting) return;
    std::string inner;
    TextWriter sub(inner, m_depth + 1, m_catalog);
    sub.CollectDefaults(v, describe);
    describe(sub, v);
    if (inner.empty()) return;
    Begin(key);
    m_out += inner;
    End();
  }
  // Unlike Object, writes a block even for an item that equals the default throughout, because
  // dropping it would change the number and positions of the items read back.
  template <typename T, typename F>
  void Objects(const char* key, std::vector<T>& list, F&& describe) {
    if (m_collecting) return;
    for (auto& item : list) {
      Begin(key);
      TextWriter sub(m_out, m_depth + 1, m_catalog);
      sub.CollectDefaults(item, describe);
      describe(sub, item);
      End();
    }
  }
  template <typename T>
  void Values(const char* key, std::vector<T>& list) {
    if (m_collecting) return;
    for (auto& item : list) Line(key, Text(item));
  }
  void Qualifier(const char* key, ARQualifierStruct& q, const std::string& form) {
    if (m_collecting || q.operation == AR_COND_OP_NONE) return;
    Line(key, FormatQualification(q, form, m_catalog));
  }
  void JoinQualifier(const char* key, ARQualifierStruct& q, const std::string& a,
                     const std::string& b) {
    if (m_collecting || q.operation == AR_COND_OP_NONE) return;
    Line(key, FormatJoinQualification(q, a, b, m_catalog));
  }
  void Assignment(const char* key, ARAssignStruct& s, const std::string& target,
                  const std::string& source) {
    if (m_collecting || s.assignType == AR_ASSIGN_TYPE_NONE) return;
    Line(key, FormatAssignment(s, target, source, m_catalog));
  }

  void TypedValue(const char* key, ARValueStruct& v) {
    if (m_collecting || v.dataType == AR_DATA_TYPE_NULL) return;
    Line(key, ValueText(v));
  }
  // A null value is still written here, as "0:", because the property itself must survive.
  // Property 5 with the value 2:60 becomes "5 2:60".
  void Properties(const char* key, std::vector<ARPropStruct>& props) {
    if (m_collecting) return;
    for (const auto& p : props) Line(key, Text(p.prop) + " " + ValueText(p.value));
  }

  void Begin(const std::string& key) { m_out += Indent() + "begin " + key + "\n"; }
  void End() { m_out += Indent() + "end\n"; }
  void Line(const char* key, const std::string& value) {
    m_out += Indent() + key + " : " + EscapeTextValue(value) + "\n";
  }

 private:
  std::string Indent() const { return std::string(static_cast<std::size_t>(m_depth) * 2, ' '); }
  std::string& m_out;
  int m_depth;
  const FieldCatalog& m_catalog;
  bool m_collecting = false;
  // Text of each default by key. It stays empty in a writer that never ran CollectDefaults.
  std::map<std::string, std::string> m_defaults;
};

// The extra text goes between the body and the end line and must already be indented to level 1.
// The definition is not const because the describe functions also serve the reader, which fills
// it; callers pass a copy.
template <typename T, typename F>
std::string WriteBlock(const char* kind, T& definition, const FieldCatalog& catalog, F&& describe,
                       const std::string& extra = {}) {
  std::string out;
  TextWriter top(out, 0, catalog);
  top.Begin(kind);
  TextWriter body(out, 1, catalog);
  body.CollectDefaults(definition, describe);
  describe(body, definition);
  out += extra;
  top.End();
  return out;
}

// ---------------------------------------------------------------------------------------------
// Reading

class TextReader {
 public:
  // m_used has one flag per child of node: reading a child sets its flag, and Finish reports those
  // left over. The error is shared with all nested readers, so a failure deep inside also stops
  // the outer ones.
  TextReader(const TextNode& node, const FieldCatalog& catalog, TextTreeError& error)
      : m_node(node), m_used(node.children.size(), false), m_catalog(catalog), m_error(error) {}

  bool Failed() const { return m_error.line != 0; }

  /// Marks children the caller reads itself (a form's fields).
  void Skip(const std::string& key) {
    for (std::size_t i = 0; i < m_node.children.size(); ++i) {
      if (m_node.children[i].key == key) m_used[i] = true;
    }
  }

  // An absent key leaves v at the value it had, which is how defaults dropped by the writer come
  // back. Only the first line with the key is read; a second stays unused for Finish to report.
  template <typename T>
  void Value(const char* key, T& v) {
    const TextNode* node = Take(key, false);
    if (node != nullptr && !Parse(node->value, v)) {
      Fail(node->line, Quoted(key, std::string(" takes ") + Expected(v)));
    }
  }
  // A raw line is taken in place of entry blocks; if both are given, the blocks stay unread and
  // Finish refuses them.
  void Diary(const char* key, std::string& raw) {
    if (const TextNode* node = Take(std::string(key) + " raw", false)) {
      raw = node->value;
      return;
    }
    ARDiaryList diary;
    while (const TextNode* node = Take(key, true)) {
      TextReader sub(*node, m_catalog, m_error);
      ARDiaryStruct entry;
      std::string text;
      sub.Value("user", entry.user);
      sub.Value("time", entry.timeVal);
      if (sub.Has("text")) {
        sub.Value("text", text);
        entry.value = text;
      }
      sub.Finish();
      diary.diaryList.push_back(std::move(entry));
    }
    if (!diary.diaryList.empty() && !Failed()) raw = EncodeDiary(diary);
  }
  template <typename T, typename F>
  void Object(const char* key, T& v, F&& describe) {
    if (const TextNode* node = Take(key, true)) {
      TextReader sub(*node, m_catalog, m_error);
      describe(sub, v);
      sub.Finish();
    }
  }
  // Items are added in text order. After a failure Take returns null and ends the loop, but the
  // half-read item is already in the list, so callers must check Failed before they use it.
  template <typename T, typename F>
  void Objects(const char* key, std::vector<T>& list, F&& describe) {
    while (const TextNode* node = Take(key, true)) {
      T item{};
      TextReader sub(*node, m_catalog, m_error);
      describe(sub, item);
      sub.Finish();
      list.push_back(std::move(item));
    }
  }
  template <typename T>
  void Values(const char* key, std::vector<T>& list) {
    while (const TextNode* node = Take(key, false)) {
      T item{};
      if (!Parse(node->value, item))
        Fail(node->line, Quoted(key, std::string(" takes ") + Expected(item)));
      list.push_back(std::move(item));
    }
  }
  void Qualifier(const char* key, ARQualifierStruct& q, const std::string& form) {
    if (const TextNode* node = Take(key, false)) {
      Accept(node, ParseQualification(node->value, form, m_catalog), q);
    }
  }
  void JoinQualifier(const char* key, ARQualifierStruct& q, const std::string& a,
                     const std::string& b) {
    if (const TextNode* node = Take(key, false)) {
      Accept(node, ParseJoinQualification(node->value, a, b, m_catalog), q);
    }
  }
  void Assignment(const char* key, ARAssignStruct& s, const std::string& target,
                  const std::string& source) {
    if (const TextNode* node = Take(key, false)) {
      Accept(node, ParseAssignment(node->value, target, source, m_catalog), s);
    }
  }

  void TypedValue(const char* key, ARValueStruct& v) {
    if (const TextNode* node = Take(key, false);
        node != nullptr && !ParseValueText(node->value, v)) {
      Fail(node->line, Quoted(key, std::string(" takes ") + kValueShape));
    }
  }
  void Properties(const char* key, std::vector<ARPropStruct>& props) {
    while (const TextNode* node = Take(key, false)) {
      ARPropStruct p;
      // The first space ends the property number, so the value may contain spaces: "5 4:two words"
      // gives property 5 and the text "two words".
      const auto space = node->value.find(' ');
      if (space == std::string::npos || !Parse(node->value.substr(0, space), p.prop) ||
          !ParseValueText(node->value.substr(space + 1), p.value)) {
        Fail(node->line, Quoted(key, std::string(" takes <property> ") + kValueShape));
        return;
      }
      props.push_back(std::move(p));
    }
  }

  bool Has(const std::string& key) const {
    for (std::size_t i = 0; i < m_node.children.size(); ++i) {
      if (!m_used[i] && m_node.children[i].key == key) return true;
    }
    return false;
  }

  /// Every child must have been read: anything left is unknown here or given twice.
  void Finish() {
    for (std::size_t i = 0; i < m_node.children.size() && !Failed(); ++i) {
      if (!m_used[i]) {
        Fail(m_node.children[i].line,
             Quoted(m_node.children[i].key,
                    " is not known in " + Quoted(m_node.key, " or is given twice")));
      }
    }
  }

  void Fail(int line, std::string reason) {
    if (!Failed()) m_error = TextTreeError{line, std::move(reason)};
  }

 private:
  // Returns the first unread child with this key and marks it read, or null if there is none. A
  // line where a block belongs, or the reverse, is an error and is not passed over. After a
  // failure every call returns null, so the describe functions run to their end without reading
  // anything more. The pointer leads into the tree and is valid as long as the tree is.
  const TextNode* Take(const std::string& key, bool block) {
    if (Failed()) return nullptr;
    for (std::size_t i = 0; i < m_node.children.size(); ++i) {
      const TextNode& child = m_node.children[i];
      if (m_used[i] || child.key != key) continue;
      if (child.block != block) {
        Fail(child.line, Quoted(key, block ? " is a block: begin " + key + " ... end"
                                           : " is a line: " + key + " : value"));
        return nullptr;
      }
      m_used[i] = true;
      return &child;
    }
    return nullptr;
  }
  // Copies the parsed result, or reports the position in the line's value that the parser
  // complained about; target is left alone on failure.
  template <typename T>
  void Accept(const TextNode* node, const ParseResult<T>& result, T& target) {
    if (result) {
      target = *result.value;
      return;
    }
    Fail(node->line, Quoted(node->key, " at character ") + std::to_string(result.error.position) +
                         ": " + result.error.reason);
  }

  const TextNode& m_node;
  std::vector<bool> m_used;
  const FieldCatalog& m_catalog;
  TextTreeError& m_error;
};

const std::string kNoForm;

void FailAt(ARStatusList* status, int line, const std::string& reason) {
  AddARError(status, ARError::DefinitionBad, "line " + std::to_string(line) + ": " + reason);
}

// The store's own complaint, with the line of the object it is about.
void PlaceStoreError(ARStatusList* status, int line) {
  if (status == nullptr || status->empty()) return;
  // The last entry is taken to be the one the store has just added; its own text is kept behind
  // the line number.
  auto& entry = status->statusList.back();
  entry.appendedText = "line " + std::to_string(line) + ": " + entry.appendedText.value_or("");
}

// Stores the top-level blocks in text order, each before the next is read. Blocks stored before a
// failure are not taken back here; that is left to the caller's transaction.
class Importer {
 public:
  Importer(Database& db, ARStatusList* status)
      : m_db(db), m_status(status), m_catalog(db), m_forms(db), m_activeLinks(db), m_entries(db) {}

  bool Import(const TextNode& root) {
    for (const auto& node : root.children) {
      if (!node.block) {
        FailAt(m_status, node.line,
               "a definition starts with \"begin form\", \"begin active link\" or \"begin entry\"");
        return false;
      }
      bool ok = false;
      if (node.key == "form")
        ok = ImportForm(node);
      else if (node.key == "active link")
        ok = ImportActiveLink(node);
      else if (node.key == "entry")
        ok = ImportEntry(node);
      else {
        FailAt(m_status, node.line,
               "this server holds forms, active links and entries, not \"" + node.key + "\"");
        return false;
      }
      if (!ok) return false;
    }
    return true;
  }

 private:
  // Has to be called once describe is through and before the record is used: it catches unread
  // children and moves the reader's error into the status list.
  bool Read(TextReader& reader) {
    reader.Finish();
    if (!reader.Failed()) return true;
    FailAt(m_status, m_error.line, m_error.reason);
    return false;
  }

  bool ImportForm(const TextNode& node) {
    ARFormDefinition form;
    TextReader reader(node, m_catalog, m_error);
    // The fields are read below, because describe::Field needs the form's name, which is known
    // only after this first pass.
    reader.Skip("field");
    describe::Form(reader, form);
    if (!Read(reader)) return false;
    std::vector<ARFieldDefinition> fields;
    for (const auto& child : node.children) {
      if (child.key != "field") continue;
      // Skip marked every child called "field", lines included, so the check for a block that Take
      // would make is made here.
      if (!child.block) {
        FailAt(m_status, child.line, "\"field\" is a block: begin field ... end");
        return false;
      }
      ARFieldDefinition field;
      TextReader fieldReader(child, m_catalog, m_error);
      describe::Field(fieldReader, field, form.name);
      if (!Read(fieldReader)) return false;
      fields.push_back(std::move(field));
    }
    if (!m_forms.Put(form, fields, m_status)) {
      PlaceStoreError(m_status, node.line);
      return false;
    }
    return true;
  }

  bool ImportActiveLink(const TextNode& node) {
    ARActiveLinkDefinition activeLink;
    TextReader reader(node, m_catalog, m_error);
    describe::ActiveLink(reader, activeLink);
    if (!Read(reader)) return false;
    if (!m_activeLinks.Put(activeLink, m_status)) {
      PlaceStoreError(m_status, node.line);
      return false;
    }
    return true;
  }

  bool ImportEntry(const TextNode& node) {
    EntryRecord entry;
    for (const auto& child : node.children) {
      if (child.block) {
        FailAt(m_status, child.line, "an entry holds \"form\" and \"value\" lines only");
        return false;
      }
      if (child.key == "form") {
        entry.form = child.value;
      } else if (child.key == "value") {
        // The text may itself contain " : ", as only the first one separates. For "value : 8 :
        // Disk full" the child's value is "8 : Disk full", split is 1, the field id is 8 and the
        // text starts at 1 + 3.
        const auto split = child.value.find(" : ");
        std::uint32_t fieldId = 0;
        if (split == std::string::npos || !Parse(child.value.substr(0, split), fieldId)) {
          FailAt(m_status, child.line, "a value is written \"value : <field id> : <text>\"");
          return false;
        }
        entry.values.emplace_back(fieldId, child.value.substr(split + 3));
      } else {
        FailAt(m_status, child.line, Quoted(child.key, " is not known in \"entry\""));
        return false;
      }
    }
    if (!m_entries.Put(entry, m_status)) {
      PlaceStoreError(m_status, node.line);
      return false;
    }
    return true;
  }

  Database& m_db;
  ARStatusList* m_status;
  StoreFieldCatalog m_catalog;
  FormWriter m_forms;
  ActiveLinkWriter m_activeLinks;
  EntryWriter m_entries;
  TextTreeError m_error;
};

}  // namespace

std::string WriteFormText(const ARFormDefinition& form,
                          const std::vector<ARFieldDefinition>& fields,
                          const FieldCatalog& catalog) {
  std::string fieldText;
  for (const auto& field : fields) {
    ARFieldDefinition copy = field;
    std::string name = form.name;
    fieldText +=
        WriteBlock("field", copy, catalog, [&](auto& a, auto& d) { describe::Field(a, d, name); });
  }
  // Fields are blocks inside the form's block, one level deeper.
  std::string indented;
  std::size_t start = 0;
  // Each pass copies one line with its newline. For "begin field\nend\n" the first pass finds end
  // at 11, copies 12 characters and goes on at 12. This relies on the last line ending in a
  // newline too: otherwise find would return npos and end + 1 would wrap to 0.
  while (start < fieldText.size()) {
    const std::size_t end = fieldText.find('\n', start);
    indented += "  " + fieldText.substr(start, end - start + 1);
    start = end + 1;
  }
  ARFormDefinition copy = form;
  return WriteBlock(
      "form", copy, catalog, [](auto& a, auto& d) { describe::Form(a, d); }, indented);
}

std::string WriteActiveLinkText(const ARActiveLinkDefinition& activeLink,
                                const FieldCatalog& catalog) {
  ARActiveLinkDefinition copy = activeLink;
  return WriteBlock("active link", copy, catalog,
                    [](auto& a, auto& d) { describe::ActiveLink(a, d); });
}

// The first item that cannot be found or has an unsupported type ends the export, and *text is set
// only when all items are written. With a null text the call only checks the items.
bool ExportDefinitionText(Database& db,
                          const std::vector<std::pair<std::uint32_t, std::string>>& items,
                          std::string* text, ARStatusList* status) {
  StoreFieldCatalog catalog(db);
  std::string out(kDefinitionTextHeader);
  for (const auto& [type, name] : items) {
    if (type == AR_STRUCT_ITEM_SCHEMA) {
      const auto form = ReadForm(db, name);
      if (!form) {
        AddARError(status, ARError::FormMissing, name);
        return false;
      }
      out += WriteFormText(form->form, ReadAllFields(db, form->schemaId), catalog);
    } else if (type == AR_STRUCT_ITEM_ACTIVE_LINK) {
      const auto found = ReadActiveLinks(db, {name});
      if (!found.front()) {
        AddARError(status, ARError::ActiveLinkMissing, name);
        return false;
      }
      out += WriteActiveLinkText(*found.front(), catalog);
    } else {
      AddARError(status, ARError::ExportUnsupported, std::to_string(type) + " " + name);
      return false;
    }
  }
  if (text != nullptr) *text = std::move(out);
  return true;
}

bool ImportDefinitionText(Database& db, std::string_view text, ARStatusList* status) {
  TextNode root;
  TextTreeError error;
  if (!ParseTextTree(text, &root, &error)) {
    FailAt(status, error.line, error.reason);
    return false;
  }
  Transaction transaction(db);
  if (!transaction.Began()) {
    AddARError(status, ARError::StoreFailed, db.Error());
    return false;
  }
  {
    // The inner braces destroy the importer, with its catalog and store writers, before the
    // commit. A failed import returns without reaching Commit, so undoing the blocks already
    // stored rests on the transaction's destructor.
    Importer importer(db, status);
    if (!importer.Import(root)) return false;
  }
  if (!transaction.Commit()) {
    AddARError(status, ARError::StoreFailed, db.Error());
    return false;
  }
  return true;
}

}  // namespace arserver
