/*
 * Pulls the parts that handlers need out of one request's text. HeaderLines, RequestMethod,
 * RequestBody, PathWithoutQuery and QueryOf return views into the given text, so that text must
 * outlive them. FormDecode and FormField build new strings, because decoding changes the bytes.
 */
#include "remote/http_headers.h"

#include "base/text.h"
#include "remote/http_request.h"

std::vector<HeaderLine> HeaderLines(std::string_view text) {
  text = text.substr(0, HttpRequest::kMaxHeader);
  std::vector<HeaderLine> headers;
  // The first line is the request line, so scanning starts after its line feed.
  std::size_t at = text.find('\n');
  while (at != std::string_view::npos) {
    ++at;
    std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A last line with no line feed is still read; end is then npos, which ends the loop.
    if (line.empty()) break;
    std::size_t colon = line.find(':');
    // "Host: a\r\n" gives "Host" and "a"; only the first colon splits, so a value may hold colons.
    if (colon != std::string_view::npos) headers.push_back({TrimBlanks(line.substr(0, colon)), TrimBlanks(line.substr(colon + 1))});
    at = end;
  }
  return headers;
}

bool HeaderNameIs(std::string_view name, const char* wanted) {
  std::size_t i = 0;
  for (; i < name.size() && wanted[i] != '\0'; ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != wanted[i]) return false;
  }
  // Both must end together: "content" or "content-typex" against "content-type" is false.
  return i == name.size() && wanted[i] == '\0';
}

std::string_view RequestMethod(std::string_view text) {
  std::size_t blank = text.find(' ');
  std::size_t line = text.find_first_of("\r\n");
  // The blank must be on the first line: "GET\r\nHost: a" gives empty.
  if (blank == std::string_view::npos || (line != std::string_view::npos && line < blank)) return {};
  return text.substr(0, blank);
}

std::string_view RequestBody(std::string_view text) {
  // The same empty line as HttpRequest looks for: LF LF, or LF CR LF.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    if (text[i - 1] == '\n') return text.substr(i + 1);
    if (i >= 2 && text[i - 1] == '\r' && text[i - 2] == '\n') return text.substr(i + 1);
  }
  // An empty body after the empty line also comes back empty.
  return {};
}

std::string_view PathWithoutQuery(std::string_view path) { return path.substr(0, path.find('?')); }

std::string_view QueryOf(std::string_view path) {
  std::size_t mark = path.find('?');
  return mark == std::string_view::npos ? std::string_view() : path.substr(mark + 1);
}

std::string FormDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string FormField(std::string_view form, std::string_view name, bool* found) {
  if (found) *found = false;
  while (!form.empty()) {
    std::size_t amp = form.find('&');
    std::string_view pair = form.substr(0, amp);
    std::size_t eq = pair.find('=');
    // Names are compared after decoding, so "x%41=1" matches "xA"; a field without "=" is found
    // with an empty value.
    if (FormDecode(pair.substr(0, eq)) == name) {
      if (found) *found = true;
      return eq == std::string_view::npos ? std::string() : FormDecode(pair.substr(eq + 1));
    }
    form = amp == std::string_view::npos ? std::string_view() : form.substr(amp + 1);
  }
  return std::string();
}
