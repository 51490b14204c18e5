// The one box that tells, after start-up or after the settings dialog has closed, which
// hotkeys could not be registered (another program holds them) and which input settings the
// program did not understand. Never one box per key.
#pragma once
#include <string>
#include <vector>

#include "actions/input_map.h"
#include "platform/desktop.h"
#include "settings/input_choices.h"
#include "settings/language_texts.h"

// Empty when there is nothing to tell.
std::string InputProblemsText(const TLangHotKey& texts, const InputChoices& choices,
                              const std::vector<SystemHotKey>& failed, const std::vector<UnknownSetting>& unknown);

// Shows the box (caption Caption, warning icon) when there is something to tell.
void ReportInputProblems(Desktop& desktop, const TLangHotKey& texts, const InputChoices& choices,
                         const std::vector<SystemHotKey>& failed, const std::vector<UnknownSetting>& unknown);
