#include <gtest/gtest.h>

#include "base/base64.h"
#include "remote/template_login.h"

// The template's login is user "QLUser" with the password "S/d" (stored as base64 "Uy9k").
TEST(TemplateLogin, OnlyTheTemplatesNameAndPasswordTogetherAreRefused) {
  const struct {
    const char* user;
    std::string password;
    bool refused;
  } cases[] = {
      {"QLUser", "Uy9k", true},
      {"QLUser", Base64Encode("S/d"), true},
      {"QLUser", Base64Encode("my own"), false},
      {"Me", "Uy9k", false},
      {"qluser", "Uy9k", false},  // the login compares names exactly: another name
      {"QLUser", "", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " / " + c.password);
    EXPECT_EQ(c.refused, IsTemplateLogin(c.user, c.password));
  }
}
