// The phone page at "/m" and the JSON API under "/api/". A session from POST /api/login (the
// login form's fields, checked as "/check" checks them, under the same per-address throttle)
// lets a browser use the API; every POST that changes something must also carry the header
// "X-Quorlin: 1", which a page of another site cannot send without the browser asking this
// server first (and it never agrees), so such a page cannot drive the player.
#pragma once
#include <cstdint>
#include <string>

#include "remote/connection.h"
#include "remote/remote_ctrl.h"
#include "settings/settings_record.h"

// The value the header X-Quorlin of every changing POST under /api/ must have.
constexpr char kApiHeaderValue[] = "1";

// True for the paths this part answers: "/m", "/m/" and everything under "/api" (a query
// aside).
bool IsPhonePath(const std::string& path);

// Answers a request for such a path; `settings` as read for this request (TimeOut: the
// sessions' length in minutes; AllowedHosts).
Response HandlePhoneRequest(const std::string& text, const std::string& path, const Connection& connection,
                            RemoteContext& context, const TRemoteSettings& settings);
