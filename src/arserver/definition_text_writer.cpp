/*
 * Writes definitions and entries in the form the import reads. The export functions fetch records
 * from the database, and WriteBlock wraps each one in a begin and end pair. The describe function
 * of a kind runs twice over a TextWriter: first over a default record, to note the text of its
 * defaults, then over the real record, to write the lines that differ. Nested members get writers
 * of their own, one level deeper, that go through the same two passes.
 */
#include <map>

#include "arserver/active_link_store.h"
#include "arserver/base64_codec.h"
#include "arserver/container_store.h"
#include "arserver/definition_describe.h"
#include "arserver/definition_describe_filters.h"
#include "arserver/definition_text.h"
#include "arserver/definition_text_values.h"
#include "arserver/diary_codec.h"
#include "arserver/dollar_fields.h"
#include "arserver/entry_search.h"
#include "arserver/escalation_store.h"
#include "arserver/filter_store.h"
#include "arserver/form_store.h"
#include "arserver/image_store.h"
#include "arserver/menu_store.h"
#include "arserver/store_field_catalog.h"
#include "arserver/text_tree.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_struct_items.h"

namespace arserver {
namespace {

using namespace arapi;
using namespace deftext;

// A record read from its default with the members that choose what else it holds (an
// action's type) already set, so that writer and reader agree on every default.
template <typename T>
T DefaultLike(const T&) {
  return T{};
}
ARActiveLinkActionStruct DefaultLike(const ARActiveLinkActionStruct& real) {
  ARActiveLinkActionStruct def;
  def.action = real.action;
  return def;
}
ARCharMenuDefinition DefaultLike(const ARCharMenuDefinition& real) {
  ARCharMenuDefinition def;
  def.menu.menuType = real.menu.menuType;
  return def;
}
ARFilterActionStruct DefaultLike(const ARFilterActionStruct& real) {
  ARFilterActionStruct def;
  def.action = real.action;
  return def;
}
// The key of that choosing member, which is always written.
template <typename T>
const char* ChoosingKey(const T&) {
  // Null means that no key has to be kept out of the comparison with the defaults.
  return nullptr;
}
const char* ChoosingKey(const ARActiveLinkActionStruct&) { return "type"; }
const char* ChoosingKey(const ARCharMenuDefinition&) { return "type"; }
const char* ChoosingKey(const ARFilterActionStruct&) { return "type"; }

// ---------------------------------------------------------------------------------------------
// Writing

class TextWriter {
 public:
  // The writer appends to the caller's string, so writers of different depth can share one output
  // as long as they take turns.
  TextWriter(std::string& out, int depth, const FieldCatalog& catalog)
      : m_out(out), m_depth(depth), m_catalog(catalog) {}

  template <typename T, typename F>
  void CollectDefaults(const T& real, F& describe) {
    // This has to run before the real record is described, because Value compares with what is
    // collected here. While m_collecting is set, the describe function produces no output.
    T def = DefaultLike(real);
    m_collecting = true;
    describe(*this, def);
    m_collecting = false;
    // The default record copies the choosing member from the real one, so the two texts are equal
    // and the line would be left out. Erasing the key makes Value write it, and the reader learns
    // the type.
    if (const char* key = ChoosingKey(real)) m_defaults.erase(key);
  }

  template <typename T>
  void Value(const char* key, T& v) {
    // Values are compared as text, which serves all member types alike. A member with default 0
    // gets no line when it is 0 and gets "key : 5" when it is 5. A key without a collected default
    // is written in any case.
    std::string text = Text(v);
    if (m_collecting) {
      m_defaults[key] = std::move(text);
      return;
    }
    const auto def = m_defaults.find(key);
    if (def != m_defaults.end() && def->second == text) return;
    Line(key, text);
  }
  void Diary(const char* key, std::string& raw) {
    if (m_collecting || raw.empty()) return;
    const auto entries = DecodeDiary(raw);
    // A diary that cannot be decoded goes out unchanged under the "raw" key, which
    // TextReader::Diary looks for first.
    if (!entries) {
      Line((std::string(key) + " raw").c_str(), raw);
      return;
    }
    for (auto& entry : entries.value->diaryList) {
      Begin(key);
      TextWriter sub(m_out, m_depth + 1, m_catalog);
      sub.Line("user", entry.user);
      sub.Line("time", Text(entry.timeVal));
      // The line is written for an empty text too; only an unset value has none.
      if (entry.value) sub.Line("text", *entry.value);
      End();
    }
  }
  template <typename T, typename F>
  void Object(const char* key, T& v, F&& describe) {
    if (m_collecting) return;
    // The content is built apart, so the block can be dropped when all its members are defaults.
    // The reader then finds no block and leaves the member alone.
    std::string inner;
    TextWriter sub(inner, m_depth + 1, m_catalog);
    sub.CollectDefaults(v, describe);
    describe(sub, v);
    if (inner.empty()) return;
    Begin(key);
    m_out += inner;
    End();
  }
  template <typename T, typename F>
  void Objects(const char* key, std::vector<T>& list, F&& describe) {
    if (m_collecting) return;
    // Each item gets its block even when nothing inside differs from the defaults, since the
    // number and order of the blocks are the list itself.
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
    // No item is compared with a default; a zero left out would shorten the list.
    for (auto& item : list) Line(key, Text(item));
  }
  // A block that is there is written even when all it holds are defaults.
  template <typename T, typename F>
  void Optional(const char* key, std::optional<T>& v, F&& describe) {
    if (m_collecting || !v) return;
    Begin(key);
    TextWriter sub(m_out, m_depth + 1, m_catalog);
    sub.CollectDefaults(*v, describe);
    describe(sub, *v);
    End();
  }
  void Qualifier(const char* key, ARQualifierStruct& q, const std::string& form) {
    Qualifier(key, q, form, form);
  }
  void Qualifier(const char* key, ARQualifierStruct& q, const std::string& form,
                 const std::string& screen) {
    // An empty condition has no line, and a missing line leaves the member unset when read. The
    // form and the screen have to be the ones the reader is given, or names would be resolved
    // against other forms.
    if (m_collecting || q.operation == AR_COND_OP_NONE) return;
    Line(key, FormatQualification(q, form, screen, m_catalog));
  }
  void FieldText(const char* key, std::string& v, const std::string& form) {
    // Ids become field names only for the real record. The result still goes through Value, so a
    // text equal to its default is left out.
    std::string named = m_collecting ? v : DollarFieldNames(v, form, m_catalog);
    Value(key, named);
  }
  void JoinQualifier(const char* key, ARQualifierStruct& q, const std::string& a,
                     const std::string& b) {
    if (m_collecting || q.operation == AR_COND_OP_NONE) return;
    Line(key, FormatJoinQualification(q, a, b, m_catalog));
  }
  void Assignment(const char* key, ARAssignStruct& s, const std::string& target,
                  const std::string& source) {
    // As with a qualification, the absence of the line stands for no assignment.
    if (m_collecting || s.assignType == AR_ASSIGN_TYPE_NONE) return;
    Line(key, FormatAssignment(s, target, source, m_catalog));
  }

  void TypedValue(const char* key, ARValueStruct& v) {
    if (m_collecting || v.dataType == AR_DATA_TYPE_NULL) return;
    Line(key, ValueText(v));
  }
  void Properties(const char* key, std::vector<ARPropStruct>& props) {
    if (m_collecting) return;
    // The property number comes first and is followed by one blank, at which the reader divides
    // the line.
    for (const auto& p : props) Line(key, Text(p.prop) + " " + ValueText(p.value));
  }
  void ByteLines(const char* key, std::vector<std::uint8_t>& bytes) {
    if (m_collecting || bytes.empty()) return;
    const std::string text = EncodeBase64(bytes);
    // The line length is a multiple of four, so each line can be decoded alone. For example, 100
    // bytes give 136 characters, written as lines of 76 and 60.
    for (std::size_t at = 0; at < text.size(); at += kBase64LineLength) {
      Line(key, text.substr(at, kBase64LineLength));
    }
  }
  void FieldValues(const char* key, std::vector<std::pair<std::uint32_t, std::string>>& values) {
    if (m_collecting) return;
    // Line puts the key in front, so field 8 under the key "value" becomes "value : 8 : text".
    for (const auto& [fieldId, text] : values) Line(key, Text(fieldId) + " : " + text);
  }

  void Begin(const std::string& key) { m_out += Indent() + "begin " + key + "\n"; }
  void End() { m_out += Indent() + "end\n"; }
  void Line(const char* key, const std::string& value) {
    // Each member has to stay on a single line, so the value is escaped before it is written; a
    // bare line break in it would be read as the start of another line.
    m_out += Indent() + key + " : " + EscapeTextValue(value) + "\n";
  }

 private:
  std::string Indent() const { return std::string(static_cast<std::size_t>(m_depth) * 2, ' '); }
  std::string& m_out;
  int m_depth;
  const FieldCatalog& m_catalog;
  // While this is set, Value fills m_defaults and the other writing methods return without output.
  bool m_collecting = false;
  std::map<std::string, std::string> m_defaults;
};

template <typename T, typename F>
std::string WriteBlock(const char* kind, T& definition, const FieldCatalog& catalog, F&& describe,
                       const std::string& extra = {}) {
  // The definition is not const because describe functions take their record by plain reference,
  // as reading needs to fill it. That is why the public functions pass a copy.
  std::string out;
  TextWriter top(out, 0, catalog);
  top.Begin(kind);
  TextWriter body(out, 1, catalog);
  body.CollectDefaults(definition, describe);
  describe(body, definition);
  // The extra text goes behind the block's own lines and has to be indented already and to end
  // with a line break.
  out += extra;
  top.End();
  return out;
}

}  // namespace

std::string WriteFormText(const ARFormDefinition& form,
                          const std::vector<ARFieldDefinition>& fields,
                          const FieldCatalog& catalog) {
  std::string fieldText;
  // Fields are written one by one at depth 0 and moved inward below. The form's name goes along
  // because describe::Field takes it as the form the field belongs to.
  for (const auto& field : fields) {
    ARFieldDefinition copy = field;
    std::string name = form.name;
    fieldText +=
        WriteBlock("field", copy, catalog, [&](auto& a, auto& d) { describe::Field(a, d, name); });
  }
  // Fields are blocks inside the form's block, one level deeper.
  std::string indented;
  std::size_t start = 0;
  // Every line gets two more blanks, so "begin field" moves to the depth of the form's members.
  // The loop relies on each block ending with a line break: the search finds one for every start,
  // and the copied part includes it.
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

std::string WriteCharMenuText(const ARCharMenuDefinition& menu, const FieldCatalog& catalog) {
  ARCharMenuDefinition copy = menu;
  return WriteBlock("menu", copy, catalog, [](auto& a, auto& d) { describe::CharMenu(a, d); });
}

std::string WriteContainerText(const ARContainerDefinition& container,
                               const FieldCatalog& catalog) {
  ARContainerDefinition copy = container;
  return WriteBlock("container", copy, catalog,
                    [](auto& a, auto& d) { describe::Container(a, d); });
}

std::string WriteImageText(const ARImageDefinition& image, const FieldCatalog& catalog) {
  ARImageDefinition copy = image;
  return WriteBlock("image", copy, catalog, [](auto& a, auto& d) { describe::Image(a, d); });
}

std::string WriteEntryText(const EntryRecord& entry, const FieldCatalog& catalog) {
  EntryRecord copy = entry;
  return WriteBlock("entry", copy, catalog, [](auto& a, auto& d) { describe::Entry(a, d); });
}

std::string WriteFilterText(const ARFilterDefinition& filter, const FieldCatalog& catalog) {
  ARFilterDefinition copy = filter;
  return WriteBlock("filter", copy, catalog, [](auto& a, auto& d) { describe::Filter(a, d); });
}

std::string WriteEscalationText(const AREscalationDefinition& escalation,
                                const FieldCatalog& catalog) {
  AREscalationDefinition copy = escalation;
  return WriteBlock("escalation", copy, catalog,
                    [](auto& a, auto& d) { describe::Escalation(a, d); });
}

bool ExportDefinitionText(Database& db,
                          const std::vector<std::pair<std::uint32_t, std::string>>& items,
                          std::string* text, ARStatusList* status) {
  // One catalog serves all items of the call.
  StoreFieldCatalog catalog(db);
  std::string out(kDefinitionTextHeader);
  for (const auto& [type, name] : items) {
    if (type == AR_STRUCT_ITEM_SCHEMA) {
      // The fields are looked up by the form's schemaId, so the form has to be read before them.
      const auto form = ReadForm(db, name);
      if (!form) {
        AddARError(status, ARError::FormMissing, name);
        return false;
      }
      out += WriteFormText(form->form, ReadAllFields(db, form->schemaId), catalog);
    } else if (type == AR_STRUCT_ITEM_ACTIVE_LINK) {
      // The stores of the other kinds take a list of names. With one name asked for, the front
      // element is its result, and it is empty when no such object exists.
      const auto found = ReadActiveLinks(db, {name});
      if (!found.front()) {
        AddARError(status, ARError::ActiveLinkMissing, name);
        return false;
      }
      out += WriteActiveLinkText(*found.front(), catalog);
    } else if (type == AR_STRUCT_ITEM_CHAR_MENU) {
      const auto found = ReadCharMenus(db, {name});
      if (!found.front()) {
        AddARError(status, ARError::MenuMissing, name);
        return false;
      }
      out += WriteCharMenuText(*found.front(), catalog);
    } else if (type == AR_STRUCT_ITEM_FILTER) {
      const auto found = ReadFilters(db, {name});
      if (!found.front()) {
        AddARError(status, ARError::FilterMissing, name);
        return false;
      }
      out += WriteFilterText(*found.front(), catalog);
    } else if (type == AR_STRUCT_ITEM_ESCALATION) {
      const auto found = ReadEscalations(db, {name});
      if (!found.front()) {
        AddARError(status, ARError::EscalationMissing, name);
        return false;
      }
      out += WriteEscalationText(*found.front(), catalog);
    } else if (type == AR_STRUCT_ITEM_CONTAINER) {
      const auto found = ReadContainers(db, {name});
      if (!found.front()) {
        AddARError(status, ARError::ContainerMissing, name);
        return false;
      }
      out += WriteContainerText(*found.front(), catalog);
    } else if (type == AR_STRUCT_ITEM_IMAGE) {
      const auto found = ReadImages(db, {name});
      if (!found.front()) {
        AddARError(status, ARError::ImageMissing, name);
        return false;
      }
      out += WriteImageText(*found.front(), catalog);
    } else {
      // The status carries the type number as well as the name, because the name alone would not
      // show which kind was refused.
      AddARError(status, ARError::ExportUnsupported, std::to_string(type) + " " + name);
      return false;
    }
  }
  // The output is handed over only after the last item succeeded. With a null text the call still
  // reports whether all items can be exported.
  if (text != nullptr) *text = std::move(out);
  return true;
}

bool AppendEntryText(Database& db, const std::vector<std::string>& forms, std::string* text,
                     ARStatusList* status) {
  StoreFieldCatalog catalog(db);
  std::string out;
  for (const auto& form : forms) {
    // An empty optional means failure, and the status comes from the read itself. A form without
    // entries is no failure and adds nothing.
    const auto records = ReadEntryRecords(db, form, status);
    if (!records) return false;
    for (const auto& record : *records) out += WriteEntryText(record, catalog);
  }
  // The blocks of all forms are gathered first and appended in one step: if the second of two
  // forms fails, the entries of the first are not left in the caller's text.
  if (text != nullptr) *text += out;
  return true;
}

}  // namespace arserver
