// The phone page served at "/m": one self-contained document (phone_page.html, compiled in),
// its style and script inline, nothing fetched from elsewhere.
#pragma once
#include <string>

// The document, UTF-8.
const std::string& PhonePageText();

// The headers that go with it: the page may run its own inline script and style and talk to
// this server alone, and no other site may frame it.
constexpr char kPhonePageHeaders[] =
    "Content-Security-Policy: default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
    "connect-src 'self'; img-src data:; base-uri 'none'; form-action 'none'; frame-ancestors 'none'\r\n"
    "X-Frame-Options: DENY\r\n"
    "Referrer-Policy: no-referrer\r\n";
