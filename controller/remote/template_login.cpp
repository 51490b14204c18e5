/*
 * Tells whether the remote login is still the settings template's default. It scans the template's
 * lines for the UserName and Password values of [RemoteControl] and compares them with the stored
 * pair.
 */
#include "remote/template_login.h"

#include "settings/default_ini.h"

namespace {

// The value of `key` ("UserName=") in the template's [RemoteControl] section, without its line end.
std::string TemplateValue(const std::string& key) {
  // Set again at every header, so only lines between [RemoteControl] and the next header are
  // searched.
  bool inSection = false;
  for (const char* line : IniTemplate) {
    const std::string text(line);
    if (!text.empty() && text[0] == '[') {
      // A prefix compare, so the header's trailing CR LF does not stop the match.
      inSection = text.compare(0, 15, "[RemoteControl]") == 0;
    } else if (inSection && text.compare(0, key.size(), key) == 0) {
      std::string value = text.substr(key.size());
      while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
      return value;
    }
  }
  // An absent key gives empty, and then only an empty setting would equal it.
  return std::string();
}

}  // namespace

const char kTemplateLoginRefusal[] =
    "The web remote did not start: its user name and password are still those of the settings "
    "template, which everyone knows.\r\nChoose your own password in Settings and restart Quorlin.";

bool IsTemplateLogin(const std::string& userName, const std::string& storedPassword) {
  // Both values must match exactly, case included; a changed user name alone is enough to pass.
  return userName == TemplateValue("UserName=") && storedPassword == TemplateValue("Password=");
}
