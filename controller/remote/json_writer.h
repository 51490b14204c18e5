// A small JSON writer for the API: objects, arrays, strings, numbers, true/false/null, with
// the commas put in. Strings are taken as UTF-8; what is not valid UTF-8 in them is written as
// U+FFFD, so the output is always valid JSON in UTF-8.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of an object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view utf8);
  JsonWriter& Number(int64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  const std::string& Text() const { return text_; }

 private:
  // A comma before every value of an array and every member of an object but the first.
  void BeforeValue();
  std::string text_;
  std::vector<bool> first_;  // per open object or array: nothing written in it yet
  bool afterKey_ = false;
};

// `utf8` as a JSON string, quotes included.
std::string JsonQuote(std::string_view utf8);
