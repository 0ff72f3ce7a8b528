#include "arserver/store_field_catalog.h"

#include <charconv>

#include "arvocab/ar_types.h"

namespace arserver {
namespace {

std::optional<std::uint32_t> Digits(const std::string& text) {
  std::uint32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <typename T, typename Read>
std::optional<T> First(Statement& s, Read read) {
  std::optional<T> result;
  if (s.Step()) result = read(s);
  return result;
}

// The answer kept for key, or the statement's answer, kept unless the read failed (a lock, say,
// is not "no such field").
template <typename Map, typename Ask>
typename Map::mapped_type Kept(Map& kept, const typename Map::key_type& key, Statement& statement,
                               Ask ask) {
  if (auto found = kept.find(key); found != kept.end()) return found->second;
  statement.Reset();
  auto answer = ask(statement);
  const bool failed = !statement.Error().empty();
  statement.Reset();
  if (!failed) kept.emplace(key, answer);
  return answer;
}

}  // namespace

constexpr const char* kByName =
    "SELECT f.fieldId FROM field f, arschema s WHERE s.name = ?1 AND f.schemaId = s.schemaId AND "
    "f.fieldName = ?2";
// A selection field's labels come with its name, a row each (none: one row without a label), so
// that the formatting of a qualification, which asks for the name first, reads them in the same
// statement.
constexpr const char* kById =
    "SELECT f.fieldName, f.datatype, e.enumId, e.value FROM field f JOIN arschema s ON "
    "f.schemaId = s.schemaId LEFT JOIN field_enum_values e ON f.datatype = 6 AND e.schemaId = "
    "f.schemaId AND e.fieldId = f.fieldId WHERE s.name = ?1 AND f.fieldId = ?2";
static_assert(arapi::AR_DATA_TYPE_ENUM == 6);
constexpr const char* kEnumLabels =
    "SELECT e.enumId, e.value FROM field_enum_values e, arschema s WHERE s.name = ?1 AND "
    "e.schemaId = s.schemaId AND e.fieldId = ?2";

StoreFieldCatalog::StoreFieldCatalog(Database& db) : m_db(db) {}

Statement& StoreFieldCatalog::Prepared(std::optional<Statement>& statement, const char* sql) const {
  if (!statement) statement.emplace(m_db.Prepare(sql));
  return *statement;
}

std::optional<std::uint32_t> StoreFieldCatalog::FieldId(const std::string& form,
                                                        const std::string& name) const {
  ForgetWhenChanged();
  const auto id = Kept(Known(form).ids, name, Prepared(m_byName, kByName), [&](Statement& s) {
    s.Bind(1, form).Bind(2, name);
    return First<std::uint32_t>(s,
                                [](Statement& r) { return static_cast<std::uint32_t>(r.Int(0)); });
  });
  if (id) return id;
  const auto digits = Digits(name);
  if (digits && FieldName(form, *digits)) return digits;
  return std::nullopt;
}

std::optional<std::string> StoreFieldCatalog::FieldName(const std::string& form,
                                                        std::uint32_t fieldId) const {
  ForgetWhenChanged();
  FormFields& known = Known(form);
  return Kept(known.names, fieldId, Prepared(m_byId, kById), [&](Statement& s) {
    s.Bind(1, form).Bind(2, fieldId);
    std::optional<std::string> name;
    Labels labels;
    while (s.Step()) {
      if (!name) name = s.Text(0);
      if (!s.IsNull(2)) labels.emplace(static_cast<std::uint32_t>(s.Int(2)), s.Text(3));
    }
    // Every field's labels are known with its name (a field that is no selection field has
    // none), unless the read failed: a lock, say, is not "no labels".
    if (name && s.Error().empty()) known.enumLabels.try_emplace(fieldId, std::move(labels));
    return name;
  });
}

std::optional<std::uint32_t> StoreFieldCatalog::EnumValue(const std::string& form,
                                                          std::uint32_t fieldId,
                                                          const std::string& label) const {
  const auto* labels = EnumLabels(form, fieldId);
  if (labels == nullptr) return std::nullopt;
  // The lowest number wins when two entries share a label, as the server's own look-up does.
  for (const auto& [value, text] : *labels) {
    if (text == label) return value;
  }
  return std::nullopt;
}

std::optional<std::string> StoreFieldCatalog::EnumLabel(const std::string& form,
                                                        std::uint32_t fieldId,
                                                        std::uint32_t value) const {
  const auto* labels = EnumLabels(form, fieldId);
  if (labels == nullptr) return std::nullopt;
  const auto found = labels->find(value);
  if (found == labels->end()) return std::nullopt;
  return found->second;
}

// A qualification names the fields of one form, so the form asked for last is mostly the one
// asked for next.
StoreFieldCatalog::FormFields& StoreFieldCatalog::Known(const std::string& form) const {
  if (m_lastForm != nullptr && m_lastFormName == form) return *m_lastForm;
  FormFields& known = m_forms[form];
  m_lastFormName = form;
  m_lastForm = &known;
  return known;
}

// A selection field's labels are few and asked for one after the other, both ways: all are read
// at once.
const StoreFieldCatalog::Labels* StoreFieldCatalog::EnumLabels(const std::string& form,
                                                               std::uint32_t fieldId) const {
  ForgetWhenChanged();
  auto& known = Known(form).enumLabels;
  if (auto found = known.find(fieldId); found != known.end()) return &found->second;
  Statement& s = Prepared(m_enumLabel, kEnumLabels);
  s.Reset();
  s.Bind(1, form).Bind(2, fieldId);
  Labels all;
  while (s.Step()) all.emplace(static_cast<std::uint32_t>(s.Int(0)), s.Text(1));
  const bool failed = !s.Error().empty();
  s.Reset();
  // A failed read (a lock, say) is not "no labels": nothing is kept and nothing is answered.
  if (failed) return nullptr;
  return &known.emplace(fieldId, std::move(all)).first->second;
}

void StoreFieldCatalog::Forget() const {
  m_forms.clear();
  m_lastForm = nullptr;
}

void StoreFieldCatalog::ForgetWhenChanged() const {
  const std::int64_t changes = sqlite3_total_changes64(m_db.Handle());
  if (changes != m_changes) {
    Forget();
    m_changes = changes;
  }
}

}  // namespace arserver
