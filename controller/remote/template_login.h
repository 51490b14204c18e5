// The settings template's remote login is printed in every copy of the program: a remote that
// listens with it unchanged lets anyone on the network in.
#pragma once
#include <string>

// True when both the user name and the stored (base64) password are still the template's.
bool IsTemplateLogin(const std::string& userName, const std::string& storedPassword);

// The start-up's reason for not listening, fixed English like the other remote start-up message.
extern const char kTemplateLoginRefusal[];
