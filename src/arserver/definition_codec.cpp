/*
 * Turns definition structures into compact byte records and back. Each Encode or Decode function
 * hands a describe function to the helper Encode or Decode, which runs it over a BinaryWriter or a
 * BinaryReader. Both archives are driven by the same walk and ignore the keys, so the order and
 * types of the described members are the format itself. Adding, removing or reordering a member in
 * a describe function therefore changes how stored records read. The reader carries a position and
 * a failure flag through the walk, and the result is judged only once the walk has ended.
 */
#include "arserver/definition_codec.h"

#include <cstring>
#include <optional>
#include <type_traits>

#include "arserver/definition_describe.h"
#include "arserver/definition_describe_filters.h"

namespace arserver {
namespace {

// First byte of every record; the reader refuses any other value. If the walk changes and this
// stays the same, older records are read with their members shifted.
constexpr std::uint8_t kRecordVersion = 1;

// The binary records keep qualifications, assignments and typed values as their structures
// (the text forms' extra arguments name forms the records do not need).
template <typename Archive>
class StructuredParts {
 public:
  void Qualifier(const char*, arapi::ARQualifierStruct& q, const std::string&) {
    describe::Qualifier(Self(), q);
  }
  void Qualifier(const char*, arapi::ARQualifierStruct& q, const std::string&, const std::string&) {
    describe::Qualifier(Self(), q);
  }
  void JoinQualifier(const char*, arapi::ARQualifierStruct& q, const std::string&,
                     const std::string&) {
    describe::Qualifier(Self(), q);
  }
  void Assignment(const char*, arapi::ARAssignStruct& s, const std::string&, const std::string&) {
    describe::Assign(Self(), s);
  }
  void TypedValue(const char*, arapi::ARValueStruct& v) { describe::Value(Self(), v); }
  // Ends in the byte vector overload of Put or Get: one length and then the raw bytes, not a
  // varint for each byte.
  void ByteLines(const char* key, std::vector<std::uint8_t>& bytes) { Self().Value(key, bytes); }
  void Properties(const char* key, std::vector<arapi::ARPropStruct>& props) {
    Self().Objects(key, props, [](auto& a, arapi::ARPropStruct& p) { describe::Prop(a, p); });
  }

 private:
  // The cast holds only because each archive derives from StructuredParts of itself; nested parts
  // then go through the archive's own templates without virtual calls.
  Archive& Self() { return static_cast<Archive&>(*this); }
};

class BinaryWriter : public StructuredParts<BinaryWriter> {
 public:
  // The braces make a vector holding the version byte; parentheses would take the value as a
  // length and give zero bytes.
  Blob bytes{kRecordVersion};

  // The describe helpers Code and FieldText fall back to this, since the archive has neither, so
  // code ranges are not checked in binary records.
  template <typename T>
  void Value(const char*, T& v) {
    Put(v);
  }
  void Diary(const char*, std::string& v) { Put(v); }
  template <typename T, typename F>
  void Object(const char*, T& v, F&& describe) {
    describe(*this, v);
  }
  template <typename T, typename F>
  void Objects(const char*, std::vector<T>& list, F&& describe) {
    PutCount(list.size());
    for (auto& item : list) describe(*this, item);
  }
  template <typename T>
  void Values(const char*, std::vector<T>& list) {
    PutCount(list.size());
    for (auto& item : list) Put(item);
  }
  template <typename T, typename F>
  void Optional(const char*, std::optional<T>& v, F&& describe) {
    Put(v.has_value());
    if (v) describe(*this, *v);
  }

 private:
  void PutCount(std::size_t n) { PutVarint(n); }
  // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
  // 0x02. Zero still takes one byte, which GetCount relies on.
  void PutVarint(std::uint64_t v) {
    while (v >= 0x80) {
      bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(v));
  }
  // Being no template, this wins over the integral overload for a bool.
  void Put(bool v) { bytes.push_back(v ? 1 : 0); }
  template <typename T>
  requires std::is_integral_v<T>
  void Put(T v) {
    if constexpr (std::is_signed_v<T>) {
      const auto wide = static_cast<std::int64_t>(v);
      // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
      // become 0, 1, 2, 3. Without it -1 would take ten bytes.
      PutVarint((static_cast<std::uint64_t>(wide) << 1) ^ static_cast<std::uint64_t>(wide >> 63));
    } else {
      PutVarint(v);
    }
  }
  void Put(double v) {
    std::uint64_t raw = 0;
    std::memcpy(&raw, &v, sizeof raw);
    // Always eight bytes, lowest first, whatever the byte order of the host.
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
  }
  void Put(const std::string& v) {
    PutCount(v.size());
    bytes.insert(bytes.end(), v.begin(), v.end());
  }
  void Put(const std::vector<std::uint8_t>& v) {
    PutCount(v.size());
    bytes.insert(bytes.end(), v.begin(), v.end());
  }
};

// Reads what BinaryWriter wrote; any short or inconsistent record sets failed and yields zeros,
// never a read past the end.
class BinaryReader : public StructuredParts<BinaryReader> {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> blob) : m_blob(blob) {
    // A wrong version only sets the flag; the walk still runs and Decode drops its result. With an
    // empty blob m_at starts beyond the size, so the getters must allow for that.
    if (m_blob.empty() || m_blob[0] != kRecordVersion) m_failed = true;
    m_at = 1;
  }
  // Bytes left over after a whole walk count as damage too: a walk ending at byte 8 of a 10 byte
  // record fails.
  bool Failed() const { return m_failed || m_at != m_blob.size(); }
  /// Failed, but for a reader that stops before the record's end.
  bool FailedSoFar() const { return m_failed; }

  template <typename T>
  void Value(const char*, T& v) {
    Get(v);
  }
  void Diary(const char*, std::string& v) { Get(v); }
  template <typename T, typename F>
  void Object(const char*, T& v, F&& describe) {
    describe(*this, v);
  }
  template <typename T, typename F>
  void Objects(const char*, std::vector<T>& list, F&& describe) {
    // Clearing first makes every element start from its defaults, so members that describe skips
    // hold nothing from before.
    list.clear();
    list.resize(GetCount());
    for (auto& item : list) describe(*this, item);
  }
  template <typename T>
  void Values(const char*, std::vector<T>& list) {
    list.clear();
    list.resize(GetCount());
    for (auto& item : list) Get(item);
  }
  template <typename T, typename F>
  void Optional(const char*, std::optional<T>& v, F&& describe) {
    bool present = false;
    Get(present);
    v.reset();
    if (present) describe(*this, v.emplace());
  }

 private:
  std::uint64_t GetVarint() {
    std::uint64_t v = 0;
    // Ten bytes at most, shifts 0 to 63; a tenth byte that still announces another is a failure.
    // 0xAC 0x02 gives 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 64; shift += 7) {
      if (m_at >= m_blob.size()) {
        m_failed = true;
        return 0;
      }
      const std::uint8_t b = m_blob[m_at++];
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) return v;
    }
    m_failed = true;
    return 0;
  }
  // Every element takes at least one byte, so a count above what is left is damage.
  std::size_t GetCount() {
    const std::uint64_t n = GetVarint();
    // The flag is tested first because for an empty blob the subtraction would wrap. With 3 bytes
    // left a count of 5 fails before any resize. After any failure each count is 0, so lists stay
    // empty and recursive walks such as Qualifier come to an end. A list whose describe writes
    // nothing for an element would break the one byte rule.
    if (m_failed || n > m_blob.size() - m_at) {
      m_failed = true;
      return 0;
    }
    return static_cast<std::size_t>(n);
  }
  void Get(bool& v) {
    if (m_at >= m_blob.size()) {
      m_failed = true;
      v = false;
      return;
    }
    v = m_blob[m_at++] != 0;
  }
  template <typename T>
  requires std::is_integral_v<T>
  void Get(T& v) {
    const std::uint64_t raw = GetVarint();
    if constexpr (std::is_signed_v<T>) {
      // Undoes the writer's folding: the second operand is 0 for even raw and all ones for odd, so
      // 3 gives 1 with all bits flipped, -2.
      v = static_cast<T>(static_cast<std::int64_t>((raw >> 1) ^ (~(raw & 1) + 1)));
    } else {
      v = static_cast<T>(raw);
    }
  }
  void Get(double& v) {
    // The second test catches m_at beyond the end, where the subtraction wraps to a huge number
    // and passes the first.
    if (m_blob.size() - m_at < 8 || m_at > m_blob.size()) {
      m_failed = true;
      v = 0;
      return;
    }
    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i) raw |= static_cast<std::uint64_t>(m_blob[m_at + i]) << (8 * i);
    m_at += 8;
    std::memcpy(&v, &raw, sizeof v);
  }
  void Get(std::string& v) {
    // A failed count is 0, which leaves the text empty and m_at where it was.
    const std::size_t n = GetCount();
    v.assign(reinterpret_cast<const char*>(m_blob.data()) + m_at, n);
    m_at += n;
  }
  void Get(std::vector<std::uint8_t>& v) {
    const std::size_t n = GetCount();
    v.assign(m_blob.begin() + static_cast<std::ptrdiff_t>(m_at),
             m_blob.begin() + static_cast<std::ptrdiff_t>(m_at + n));
    m_at += n;
  }

  // Not owned: the bytes must outlive the reader. Texts and byte strings are copied out, so the
  // decoded definition does not refer to them.
  std::span<const std::uint8_t> m_blob;
  std::size_t m_at = 0;
  // Once set it is never cleared, so one check after the walk is enough.
  bool m_failed = false;
};

template <typename T, typename F>
Blob Encode(const T& definition, F&& describe) {
  // The describe functions take members by non-const reference because the reader fills them
  // through the same code, hence a copy of the const definition.
  T copy = definition;
  BinaryWriter writer;
  describe(writer, copy);
  // A member of a local is not moved by a plain return, so without the move the whole record would
  // be copied.
  return std::move(writer.bytes);
}

// Whether describe reads the whole record, or only its leading members.
enum class Reading { Whole, Front };

template <typename T, typename F>
std::optional<T> Decode(std::span<const std::uint8_t> blob, F&& describe,
                        Reading reading = Reading::Whole) {
  T definition;
  BinaryReader reader(blob);
  describe(reader, definition);
  // A Front walk stops early and expects bytes to remain, so damage behind the head goes
  // unnoticed. It works only while the full describe function begins with exactly the head's
  // members.
  if (reading == Reading::Whole ? reader.Failed() : reader.FailedSoFar()) return std::nullopt;
  return definition;
}

// Field needs a form argument for its table qualification; StructuredParts drops it, so it never
// reaches the record.
const std::string kNoForm;

}  // namespace

Blob EncodeForm(const arapi::ARFormDefinition& form) {
  // The describe functions are templates and cannot be passed by name; the generic lambda lets the
  // archive type choose the instance.
  return Encode(form, [](auto& a, auto& d) { describe::Form(a, d); });
}
Blob EncodeField(const arapi::ARFieldDefinition& field) {
  return Encode(field, [](auto& a, auto& d) { describe::Field(a, d, kNoForm); });
}
// Each action is stored as its type and that type's members only; members belonging to other
// action types come back as defaults.
Blob EncodeActiveLink(const arapi::ARActiveLinkDefinition& activeLink) {
  return Encode(activeLink, [](auto& a, auto& d) { describe::ActiveLink(a, d); });
}
// The menu type goes before the content because the reader picks the content's members by the type
// it has just read.
Blob EncodeCharMenu(const arapi::ARCharMenuDefinition& menu) {
  return Encode(menu, [](auto& a, auto& d) { describe::CharMenu(a, d); });
}
Blob EncodeContainer(const arapi::ARContainerDefinition& container) {
  return Encode(container, [](auto& a, auto& d) { describe::Container(a, d); });
}
Blob EncodeImage(const arapi::ARImageDefinition& image) {
  return Encode(image, [](auto& a, auto& d) { describe::Image(a, d); });
}

Blob EncodeFilter(const arapi::ARFilterDefinition& filter) {
  return Encode(filter, [](auto& a, auto& d) { describe::Filter(a, d); });
}
Blob EncodeEscalation(const arapi::AREscalationDefinition& escalation) {
  return Encode(escalation, [](auto& a, auto& d) { describe::Escalation(a, d); });
}

std::optional<arapi::ARFormDefinition> DecodeForm(const Blob& blob) {
  return Decode<arapi::ARFormDefinition>(blob, [](auto& a, auto& d) { describe::Form(a, d); });
}
// Reads the same records as DecodeForm; Form calls FormHead first, which keeps the two in step.
std::optional<arapi::ARFormDefinition> DecodeFormHead(const Blob& blob) {
  return Decode<arapi::ARFormDefinition>(
      blob, [](auto& a, auto& d) { describe::FormHead(a, d); }, Reading::Front);
}
std::optional<arapi::ARFieldDefinition> DecodeField(const Blob& blob) {
  return Decode<arapi::ARFieldDefinition>(blob,
                                          [](auto& a, auto& d) { describe::Field(a, d, kNoForm); });
}
// Stops before the limit and the display properties, so those are neither read nor checked.
std::optional<arapi::ARFieldDefinition> DecodeFieldHead(const Blob& blob) {
  return Decode<arapi::ARFieldDefinition>(
      blob, [](auto& a, auto& d) { describe::FieldHead(a, d); }, Reading::Front);
}
std::optional<arapi::ARActiveLinkDefinition> DecodeActiveLink(std::span<const std::uint8_t> blob) {
  return Decode<arapi::ARActiveLinkDefinition>(
      blob, [](auto& a, auto& d) { describe::ActiveLink(a, d); });
}
std::optional<arapi::ARActiveLinkDefinition> DecodeActiveLinkHead(
    std::span<const std::uint8_t> blob) {
  return Decode<arapi::ARActiveLinkDefinition>(
      blob, [](auto& a, auto& d) { describe::ActiveLinkHead(a, d); }, Reading::Front);
}
std::optional<arapi::ARCharMenuDefinition> DecodeCharMenu(const Blob& blob) {
  return Decode<arapi::ARCharMenuDefinition>(blob,
                                             [](auto& a, auto& d) { describe::CharMenu(a, d); });
}
std::optional<arapi::ARContainerDefinition> DecodeContainer(const Blob& blob) {
  return Decode<arapi::ARContainerDefinition>(blob,
                                              [](auto& a, auto& d) { describe::Container(a, d); });
}
std::optional<arapi::ARContainerDefinition> DecodeContainerHead(const Blob& blob) {
  return Decode<arapi::ARContainerDefinition>(
      blob, [](auto& a, auto& d) { describe::ContainerHead(a, d); }, Reading::Front);
}
std::optional<arapi::ARImageDefinition> DecodeImage(const Blob& blob) {
  return Decode<arapi::ARImageDefinition>(blob, [](auto& a, auto& d) { describe::Image(a, d); });
}

std::optional<arapi::ARFilterDefinition> DecodeFilter(const Blob& blob) {
  return Decode<arapi::ARFilterDefinition>(blob, [](auto& a, auto& d) { describe::Filter(a, d); });
}
std::optional<arapi::AREscalationDefinition> DecodeEscalation(const Blob& blob) {
  return Decode<arapi::AREscalationDefinition>(
      blob, [](auto& a, auto& d) { describe::Escalation(a, d); });
}

}  // namespace arserver
