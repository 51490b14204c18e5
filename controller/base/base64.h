// Base64 with the standard alphabet, "=" padding and no line breaks (the remote password's form).
#pragma once
#include <string>

std::string Base64Encode(const std::string& data);
// Skips every character outside the alphabet and "="; takes the symbols in groups of four.
// A group whose third or fourth symbol is "=" yields one or two bytes and ends the text; so does
// a group starting with "=", yielding nothing. An incomplete last group is dropped.
std::string Base64Decode(const std::string& text);
