// Reading the parts of one request's text: its header lines, its body, and the fields of a
// query or a form body. Everything is bounded by the text itself; nothing is trusted.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct HeaderLine {
  std::string_view name, value;  // blanks around each trimmed
};

// The header lines after the request line, up to the empty line, within HttpRequest::kMaxHeader.
// Lines without a colon are left out.
std::vector<HeaderLine> HeaderLines(std::string_view text);
// True when `name` is `wanted` (given in lower case) in any letter case.
bool HeaderNameIs(std::string_view name, const char* wanted);
// The request line's first word ("GET", "POST"); empty when the line has no blank.
std::string_view RequestMethod(std::string_view text);
// What follows the header's empty line; empty when there is none.
std::string_view RequestBody(std::string_view text);

// "/api/playlist?offset=5" -> "/api/playlist"; "?offset=5" is the query.
std::string_view PathWithoutQuery(std::string_view path);
std::string_view QueryOf(std::string_view path);
// Undoes the form encoding: "+" is a blank, "%hh" a byte; a "%" without two hex digits stays.
std::string FormDecode(std::string_view text);
// The decoded value of the first field `name` in "a=1&b=2" form text; `found` says whether it came.
std::string FormField(std::string_view form, std::string_view name, bool* found = nullptr);
