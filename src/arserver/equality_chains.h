#pragma once
// Long chains of equality tests on one column, such as the View By condition of a client that
// chose thousands of forms: "((c.schemaId = 12) OR (c.schemaId = 15) OR ...)". SQLite builds
// one level of its expression tree per OR and refuses a tree deeper than 1000, while a real
// server's database takes such statements; the chain is therefore rewritten into the
// equivalent "(c.schemaId IN (12, 15, ...))" before the statement is prepared.

#include <string>
#include <string_view>

namespace arserver {

/// Chains of at least this many terms are rewritten; shorter ones stay as they were typed.
inline constexpr int kLongEqualityChain = 50;

/// The statement with every long chain "((col = n) OR (col = m) ...)" (one column, plain whole
/// numbers, nothing else inside the outer parentheses) written as "(col IN (n, m, ...))". Text
/// inside quotes, identifiers in quotes or brackets and comments are left alone.
std::string RewriteEqualityChains(std::string_view sql);

}  // namespace arserver
