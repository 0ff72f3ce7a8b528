/*
 * Turns a definition text into stored objects inside a single transaction. ImportDefinitionText
 * parses the text into a tree of lines and blocks, and Importer walks the top-level blocks in
 * order and picks a handler by the block's key. For each block a TextReader is passed to a
 * describe function, which names the keys and the members they fill; the writer of that kind then
 * stores the result with Put. Readers of nested blocks share one error slot in which the first
 * failure stays and stops further reading, so callers check once after Finish and not after each
 * call.
 */
#include <list>
#include <set>

#include "arserver/active_link_store.h"
#include "arserver/base64_codec.h"
#include "arserver/container_store.h"
#include "arserver/database_errors.h"
#include "arserver/definition_describe.h"
#include "arserver/definition_describe_filters.h"
#include "arserver/definition_text.h"
#include "arserver/definition_text_values.h"
#include "arserver/diary_codec.h"
#include "arserver/dollar_fields.h"
#include "arserver/entry_store.h"
#include "arserver/escalation_store.h"
#include "arserver/filter_store.h"
#include "arserver/form_store.h"
#include "arserver/image_store.h"
#include "arserver/menu_store.h"
#include "arserver/store_field_catalog.h"
#include "arserver/text_tree.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"
#include "arvocab/ar_struct_items.h"

namespace arserver {
namespace {

using namespace arapi;
using namespace deftext;

// ---------------------------------------------------------------------------------------------
// Reading

bool InRange(std::int64_t code, const describe::CodeRange& range) {
  // Both bounds belong to the range.
  if (code < range.low || code > range.high) return false;
  // A mask of 0 means a range without gaps. Otherwise bit n stands for code n: with bounds 0 to 7
  // the mask 0xE7 accepts 0, 1, 2, 5, 6 and 7 and refuses 3 and 4. Codes of 64 and above are
  // refused before the shift, which has no defined result past the width of a 64-bit mask.
  return range.taken == 0 || (code < 64 && ((range.taken >> code) & 1) != 0);
}

// "a code from 1 to 12", or with gaps "one of the codes 0, 1, 2, 5, 6, 7".
std::string RangeText(const describe::CodeRange& range) {
  if (range.taken == 0) {
    return std::string(range.noun) + " from " + std::to_string(range.low) + " to " +
           std::to_string(range.high);
  }
  std::string text = "one of the codes";
  const char* separator = " ";
  // The limit of 64 is the one InRange applies to masks, so no code that could be accepted is left
  // out of the message.
  for (std::int64_t code = range.low; code <= range.high && code < 64; ++code) {
    if (!InRange(code, range)) continue;
    text += separator + std::to_string(code);
    separator = ", ";
  }
  return text;
}

// Reads the members of one block, with one method for each shape a member can have. A key that is
// absent leaves its member as the caller set it, so defaults need no lines in the text. After the
// first error Take finds nothing more, and the remaining calls of a describe function run through
// without effect.
class TextReader {
 public:
  // The node, the catalog and the error are held by reference and must outlive the reader.
  TextReader(const TextNode& node, const FieldCatalog& catalog, TextTreeError& error)
      : m_node(node), m_used(node.children.size(), false), m_catalog(catalog), m_error(error) {}

  bool Failed() const { return m_error.line != 0; }

  /// Marks children the caller reads itself (a form's fields).
  void Skip(const std::string& key) {
    // Without these marks Finish would report the children as unknown.
    for (std::size_t i = 0; i < m_node.children.size(); ++i) {
      if (m_node.children[i].key == key) m_used[i] = true;
    }
  }

  // Parse has to accept the whole value: for a signed number "12x" is refused with the reason that
  // the key takes a whole number.
  template <typename T>
  void Value(const char* key, T& v) {
    const TextNode* node = Take(key, false);
    if (node != nullptr && !Parse(node->value, v)) {
      Fail(node->line, Quoted(key, std::string(" takes ") + Expected(v)));
    }
  }
  // The range is checked only after Parse has succeeded, because before that v need not hold the
  // number from the text. The message gives both the accepted codes and the refused one.
  template <typename T>
  void Code(const char* key, T& v, describe::CodeRange range) {
    const TextNode* node = Take(key, false);
    if (node == nullptr) return;
    if (!Parse(node->value, v)) {
      Fail(node->line, Quoted(key, std::string(" takes ") + Expected(v)));
    } else if (!InRange(static_cast<std::int64_t>(v), range)) {
      Fail(node->line, Quoted(key, " takes " + RangeText(range) + ", not " + std::to_string(v)));
    }
  }
  // The "raw" line carries a diary the writer could not decode, and it is taken over unchanged. It
  // ends the method at once, so diary blocks given beside it stay unused and Finish refuses them.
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
      // An entry without a text line keeps its value unset, which differs from an entry whose text
      // is empty. The writer makes the same distinction.
      if (sub.Has("text")) {
        sub.Value("text", text);
        entry.value = text;
      }
      sub.Finish();
      diary.diaryList.push_back(std::move(entry));
    }
    // With no diary blocks raw keeps what it had, and a list cut short by an error is not encoded.
    if (!diary.diaryList.empty() && !Failed()) raw = EncodeDiary(diary);
  }
  template <typename T, typename F>
  void Object(const char* key, T& v, F&& describe) {
    // The nested block gets a reader with its own marks. Its Finish has to run here, since the
    // marks are lost with the reader and unknown keys inside the block would go unnoticed.
    if (const TextNode* node = Take(key, true)) {
      TextReader sub(*node, m_catalog, m_error);
      describe(sub, v);
      sub.Finish();
    }
  }
  template <typename T, typename F>
  void Objects(const char* key, std::vector<T>& list, F&& describe) {
    // Items are added behind those already in the list, in the order of the text. Each starts
    // value-initialised, so lines the writer left out as defaults get their values back.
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
      // A bad item is still appended, but the error makes the next Take return null, which ends
      // the loop, and the object is later dropped by Importer::Read.
      if (!Parse(node->value, item))
        Fail(node->line, Quoted(key, std::string(" takes ") + Expected(item)));
      list.push_back(std::move(item));
    }
  }
  template <typename T, typename F>
  void Optional(const char* key, std::optional<T>& v, F&& describe) {
    if (const TextNode* node = Take(key, true)) {
      TextReader sub(*node, m_catalog, m_error);
      // The value is created even for an empty block, so "begin" directly followed by "end" means
      // present with defaults, while no block at all means absent.
      describe(sub, v.emplace());
      sub.Finish();
    }
  }
  void Qualifier(const char* key, ARQualifierStruct& q, const std::string& form) {
    Qualifier(key, q, form, form);
  }
  // Field names are resolved through the catalog against two forms; the shorter overload passes
  // the same form for both. In an import the catalog works on the database, which is why forms
  // have to come before the workflow that names their fields.
  void Qualifier(const char* key, ARQualifierStruct& q, const std::string& form,
                 const std::string& screen) {
    if (const TextNode* node = Take(key, false)) {
      Accept(node, ParseQualification(node->value, form, screen, m_catalog), q);
    }
  }
  // Field references in the text are turned into ids, the reverse of what the writer does with
  // DollarFieldNames. This step has no error of its own to report.
  void FieldText(const char* key, std::string& v, const std::string& form) {
    if (const TextNode* node = Take(key, false)) v = DollarFieldIds(node->value, form, m_catalog);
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

  // ParseValueText resets v before it parses, so after a failure the old value is gone.
  void TypedValue(const char* key, ARValueStruct& v) {
    if (const TextNode* node = Take(key, false);
        node != nullptr && !ParseValueText(node->value, v)) {
      Fail(node->line, Quoted(key, std::string(" takes ") + kValueShape));
    }
  }
  void Properties(const char* key, std::vector<ARPropStruct>& props) {
    while (const TextNode* node = Take(key, false)) {
      ARPropStruct p;
      // The line is split at its first blank, so later blanks belong to the value: "12 4:two
      // words" gives property 12 with the text "two words".
      const auto space = node->value.find(' ');
      if (space == std::string::npos || !Parse(node->value.substr(0, space), p.prop) ||
          !ParseValueText(node->value.substr(space + 1), p.value)) {
        Fail(node->line, Quoted(key, std::string(" takes <property> ") + kValueShape));
        return;
      }
      props.push_back(std::move(p));
    }
  }

  // Each line is decoded on its own and must therefore hold complete groups of four characters.
  // The writer's full lines of 76 characters are 19 groups, or 57 bytes.
  void ByteLines(const char* key, std::vector<std::uint8_t>& bytes) {
    while (const TextNode* node = Take(key, false)) {
      const auto part = DecodeBase64(node->value);
      if (!part) {
        Fail(node->line,
             Quoted(key, " takes base64: A-Z, a-z, 0-9, + and / in groups of four, = at the end"));
        return;
      }
      bytes.insert(bytes.end(), part->begin(), part->end());
    }
  }
  void FieldValues(const char* key, std::vector<std::pair<std::uint32_t, std::string>>& values) {
    while (const TextNode* node = Take(key, false)) {
      const std::string& line = node->value;
      // The key is already split off here. In "8 : some text" the split is at index 1 and the text
      // starts at index 4; "8 :" and "8 : " both give an empty text. Only the first " :" divides,
      // so the text may contain more of them.
      const auto split = line.find(" :");
      std::uint32_t fieldId = 0;
      const bool textFollows = split != std::string::npos && split + 2 < line.size();
      if (split == std::string::npos || !Parse(line.substr(0, split), fieldId) ||
          (textFollows && line[split + 2] != ' ')) {
        Fail(node->line, Quoted(key, " is written \"value : <field id> : <text>\""));
        return;
      }
      values.emplace_back(fieldId, textFollows ? line.substr(split + 3) : std::string());
    }
  }

  // Counts only children not taken yet, so the answer for a key turns false once its last child
  // has been read.
  bool Has(const std::string& key) const {
    for (std::size_t i = 0; i < m_node.children.size(); ++i) {
      if (!m_used[i] && m_node.children[i].key == key) return true;
    }
    return false;
  }

  /// Every child must have been read: anything left is unknown here or given twice.
  void Finish() {
    // If a describe function reads "name" once and the block has two such lines, the first is
    // taken and the second is reported here, at its own line.
    for (std::size_t i = 0; i < m_node.children.size() && !Failed(); ++i) {
      if (!m_used[i]) {
        Fail(m_node.children[i].line,
             Quoted(m_node.children[i].key,
                    " is not known in " + Quoted(m_node.key, " or is given twice")));
      }
    }
  }

  // The first error is kept, because later ones may only follow from it.
  void Fail(int line, std::string reason) {
    if (!Failed()) m_error = TextTreeError{line, std::move(reason)};
  }

 private:
  // A list is read by taking its key again and again; each search goes on after the child the
  // last one took for the same key (no earlier child of that key is left unused), so a block
  // of many lines is read in time linear in its length.
  const TextNode* Take(const std::string& key, bool block) {
    // The loops that read lists end when this returns null, so a failure anywhere also ends them.
    if (Failed()) return nullptr;
    // m_lastTaken is the index after the child taken last. With three "value" lines at 0, 1 and 2,
    // the third call starts at 2; a call for another key in between makes the search start at 0
    // again.
    const std::size_t from = key == m_lastKey ? m_lastTaken : 0;
    for (std::size_t i = from; i < m_node.children.size(); ++i) {
      const TextNode& child = m_node.children[i];
      if (m_used[i] || child.key != key) continue;
      // A key in the wrong shape is an error and not passed over, so that the message can show how
      // it is written.
      if (child.block != block) {
        Fail(child.line, Quoted(key, block ? " is a block: begin " + key + " ... end"
                                           : " is a line: " + key + " : value"));
        return nullptr;
      }
      m_used[i] = true;
      m_lastKey = key;
      m_lastTaken = i + 1;
      return &child;
    }
    // Remembering the end makes a repeated call for the same key return without another search.
    m_lastKey = key;
    m_lastTaken = m_node.children.size();
    return nullptr;
  }
  template <typename T>
  void Accept(const TextNode* node, const ParseResult<T>& result, T& target) {
    // The member is changed only on success. The position in the message is the parser's position
    // within the value, not within the line of the text.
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
  std::string m_lastKey;
  std::size_t m_lastTaken = 0;
};

const std::string kNoForm;

void FailAt(ARStatusList* status, int line, const std::string& reason) {
  AddARError(status, ARError::DefinitionBad, "line " + std::to_string(line) + ": " + reason);
}

// The store's own complaint about a definition, with the line of the object it is about. A
// complaint about the database (a lock, a read-only or damaged file) has no line.
void PlaceStoreError(ARStatusList* status, int line) {
  if (status == nullptr || status->empty()) return;
  // The status added last is taken to be the one from the Put that just failed.
  auto& entry = status->statusList.back();
  const auto number = static_cast<ARError>(entry.messageNum);
  if (number != ARError::DefinitionInconsistent && number != ARError::DefinitionBad &&
      number != ARError::BadArgument) {
    return;
  }
  entry.appendedText = "line " + std::to_string(line) + ": " + entry.appendedText.value_or("");
}

// The lines of a block's children of one key, in order (the fields of a form, its views).
std::vector<int> LinesOf(const TextNode& node, const std::string& key) {
  // The result runs parallel to the items read from these children: element 2 is the line of the
  // third one, so an index into the items can be used directly.
  std::vector<int> lines;
  for (const auto& child : node.children) {
    if (child.key == key) lines.push_back(child.line);
  }
  return lines;
}

// An object the text names that the server does not find may be missing, or hidden by a
// damaged page or index: only a check of the file tells the two apart.
void ExplainMissing(Database& db, ARStatusList* status) {
  // The search for damage runs only for this error. When damage is found, the earlier statuses are
  // dropped, so the caller sees the cause and not its consequence.
  if (status == nullptr || !HasARError(*status, ARError::DefinitionInconsistent)) return;
  if (const auto damage = FindDamage(db, {"sv_form", "arschema", "field", "sv_actlink"})) {
    FreeARStatusList(status);
    AddDamagedError(status, *damage);
  }
}

// Stores the blocks of one text with writers that live as long as the import. It works inside the
// caller's transaction and never commits; a false result tells the caller to leave the transaction
// uncommitted. The first failure ends the import, so the shared error slot is never reset.
class Importer {
 public:
  // With batched data tables the form writer may leave tables pending, and Import has to call
  // MakePendingDataTables before they are needed.
  Importer(Database& db, ARStatusList* status)
      : m_status(status),
        m_catalog(db),
        m_forms(db, DataTables::Batched),
        m_activeLinks(db),
        m_menus(db),
        m_containers(db),
        m_images(db),
        m_filters(db),
        m_escalations(db),
        m_entries(db) {}

  bool Import(const TextNode& root) {
    // This has to run before the first container is read, or a reference to a later container
    // could not be told from one to a container outside the text.
    NoteContainersAhead(root);
    for (const auto& node : root.children) {
      if (!node.block) {
        FailAt(m_status, node.line,
               "a definition starts with \"begin <kind>\": form, active link, menu, filter, "
               "escalation, container, image or entry");
        return false;
      }
      // An entry may belong to a form stored a few blocks earlier, so the entry branch first makes
      // the tables still pending. If that fails, the entry is not tried.
      bool ok = false;
      if (node.key == "form")
        ok = ImportForm(node);
      else if (node.key == "active link")
        ok = ImportActiveLink(node);
      else if (node.key == "menu")
        ok = ImportCharMenu(node);
      else if (node.key == "filter")
        ok = ImportObject<ARFilterDefinition>(
            node, [](auto& a, auto& d) { describe::Filter(a, d); }, m_filters);
      else if (node.key == "escalation")
        ok = ImportObject<AREscalationDefinition>(
            node, [](auto& a, auto& d) { describe::Escalation(a, d); }, m_escalations);
      else if (node.key == "container")
        ok = ImportContainer(node);
      else if (node.key == "image")
        ok = ImportImage(node);
      else if (node.key == "entry")
        ok = m_forms.MakePendingDataTables(m_status) && ImportEntry(node);
      else {
        FailAt(m_status, node.line,
               "this server holds forms, active links, menus, filters, escalations, containers, "
               "images and entries, not \"" +
                   arapi::Excerpt(node.key) + "\"");
        return false;
      }
      if (!ok) return false;
    }
    // Covers forms that no entry block follows.
    if (!m_forms.MakePendingDataTables(m_status)) return false;
    // What still waits after the last block is held up by a cycle: if A holds B and B holds A,
    // each waits for the other's name. A container that holds itself ends here as well.
    if (!m_waiting.empty()) {
      FailAt(m_status, m_waiting.front().node->line,
             "the container \"" + m_waiting.front().container.name +
                 "\" holds a container of this text that holds it in turn");
      return false;
    }
    return true;
  }

 private:
  bool Read(TextReader& reader) {
    // Finish comes first, so that leftover children count as errors before the result is judged.
    reader.Finish();
    if (!reader.Failed()) return true;
    FailAt(m_status, m_error.line, m_error.reason);
    return false;
  }

  bool ImportForm(const TextNode& node) {
    ARFormDefinition form;
    TextReader reader(node, m_catalog, m_error);
    // The fields are read after the form itself, because describe::Field needs the form's name.
    reader.Skip("field");
    describe::Form(reader, form);
    if (!Read(reader)) return false;
    std::vector<ARFieldDefinition> fields;
    for (const auto& child : node.children) {
      if (child.key != "field") continue;
      // Skip marked these children as used, so Take never checks their shape and it has to be done
      // here.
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
    // The form is checked together with its fields before anything is stored. The index of a
    // problem leads back to the block that caused it, which gives a closer line than the form's
    // own.
    if (const auto problem = FindFormProblem(form, fields)) {
      int line = node.line;
      if (problem->part == FormProblem::Part::Field) line = LinesOf(node, "field")[problem->index];
      if (problem->part == FormProblem::Part::View) line = LinesOf(node, "view")[problem->index];
      FailAt(m_status, line, problem->reason);
      return false;
    }
    if (!m_forms.Put(form, fields, m_status)) {
      PlaceStoreError(m_status, node.line);
      return false;
    }
    return true;
  }

  // Reads a block through its description and stores it with the writer of its kind.
  template <typename T, typename Describe, typename Writer>
  bool ImportObject(const TextNode& node, Describe&& describe, Writer& writer) {
    T object{};
    TextReader reader(node, m_catalog, m_error);
    describe(reader, object);
    // An object with a reading error must not reach the store, so the check comes before Put.
    if (!Read(reader)) return false;
    if (!writer.Put(object, m_status)) {
      PlaceStoreError(m_status, node.line);
      return false;
    }
    return true;
  }

  bool ImportCharMenu(const TextNode& node) {
    return ImportObject<ARCharMenuDefinition>(
        node, [](auto& a, auto& d) { describe::CharMenu(a, d); }, m_menus);
  }

  // A container is stored after the containers it holds; those given later in the text are
  // waited for, so that a text in name order (as a container list gives it) reads back.
  void NoteContainersAhead(const TextNode& root) {
    for (const auto& node : root.children) {
      if (!node.block || node.key != "container") continue;
      for (const auto& child : node.children) {
        // The names are picked straight from the tree, before any block has been checked. Faults
        // in a block are reported later, when ImportContainer reads it.
        if (!child.block && child.key == "name") m_containersAhead.insert(child.value);
      }
    }
  }

  bool WaitsForContainerAhead(const ARContainerDefinition& container) const {
    for (const auto& reference : container.references.referenceList) {
      // A name that is not ahead in the text is not waited for; whether it exists is left to the
      // store.
      if (reference.type == AR_REFERENCE_CONTAINER && m_containersAhead.count(reference.name) != 0)
        return true;
    }
    return false;
  }

  bool ImportContainer(const TextNode& node) {
    ARContainerDefinition container;
    TextReader reader(node, m_catalog, m_error);
    describe::Container(reader, container);
    if (!Read(reader)) return false;
    // Every container joins the queue, even one that can be stored at once, and passes are made
    // until one stores nothing. If A holds B and B holds C, in the order A, B, C, the first two
    // wait; when C arrives, the passes store C, then B, then A.
    m_waiting.push_back({&node, std::move(container)});
    for (bool stored = true; stored;) {
      stored = false;
      for (auto next = m_waiting.begin(); next != m_waiting.end();) {
        if (WaitsForContainerAhead(next->container)) {
          ++next;
          continue;
        }
        if (!m_containers.Put(next->container, m_status)) {
          // The container that failed may come from an earlier block than the current one, so the
          // line is taken from its own node.
          PlaceStoreError(m_status, next->node->line);
          return false;
        }
        // The name is erased first because it belongs to the list element that the next line
        // destroys. Removing it releases the containers that waited for it.
        m_containersAhead.erase(next->container.name);
        next = m_waiting.erase(next);
        stored = true;
      }
    }
    return true;
  }

  bool ImportActiveLink(const TextNode& node) {
    return ImportObject<ARActiveLinkDefinition>(
        node, [](auto& a, auto& d) { describe::ActiveLink(a, d); }, m_activeLinks);
  }

  bool ImportImage(const TextNode& node) {
    return ImportObject<ARImageDefinition>(
        node, [](auto& a, auto& d) { describe::Image(a, d); }, m_images);
  }

  bool ImportEntry(const TextNode& node) {
    EntryRecord entry;
    TextReader reader(node, m_catalog, m_error);
    describe::Entry(reader, entry);
    if (!Read(reader)) return false;
    // Stays -1 when the complaint is about the entry as a whole. Otherwise it is an index into the
    // entry's values, which were read in the order of the "value" lines.
    int badValue = -1;
    if (!m_entries.Put(entry, m_status, &badValue)) {
      const std::vector<int> lines = LinesOf(node, "value");
      PlaceStoreError(m_status,
                      badValue >= 0 ? lines[static_cast<std::size_t>(badValue)] : node.line);
      return false;
    }
    return true;
  }

  ARStatusList* m_status;
  StoreFieldCatalog m_catalog;
  FormWriter m_forms;
  ActiveLinkWriter m_activeLinks;
  CharMenuWriter m_menus;
  ContainerWriter m_containers;
  ImageWriter m_images;
  FilterWriter m_filters;
  EscalationWriter m_escalations;
  EntryWriter m_entries;
  // The node points into the tree owned by ImportDefinitionText, which outlives the importer.
  struct WaitingContainer {
    const TextNode* node;
    ARContainerDefinition container;
  };
  std::set<std::string> m_containersAhead;  // named in the text and not stored yet
  std::list<WaitingContainer> m_waiting;
  TextTreeError m_error;
};

}  // namespace

bool ImportDefinitionText(Database& db, std::string_view text, ARStatusList* status) {
  TextNode root;
  TextTreeError error;
  // The text is parsed as a whole before the transaction begins, so a text that is no valid tree
  // never touches the database.
  if (!ParseTextTree(text, &root, &error)) {
    FailAt(status, error.line, error.reason);
    return false;
  }
  bool imported = false;
  {
    Transaction transaction(db);
    if (!transaction.Began()) {
      AddDatabaseError(status, db);
      return false;
    }
    {
      // The inner block destroys the importer with its writers before the commit. The outer block
      // ends the transaction before ExplainMissing examines the database.
      Importer importer(db, status);
      imported = importer.Import(root);
    }
    if (imported && !transaction.Commit()) {
      AddDatabaseError(status, db);
      return false;
    }
  }
  if (!imported) ExplainMissing(db, status);
  return imported;
}

}  // namespace arserver
