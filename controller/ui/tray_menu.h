// The tray menu's logic: the text and check mark of each item and the item sizes. The
// drawing itself is in tray_menu_win.cpp.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "settings/language_texts.h"
#include "settings/settings_record.h"

// The three submenus, recognised by their texts in the menu resource.
enum class TraySubmenu { None, Settings, Timer, Actions };

// Exact, case-sensitive match with "Settings", "Timer" or "Actions".
TraySubmenu SubmenuByResourceText(const std::string& text);
std::string SubmenuText(const TLangMenu& menu, TraySubmenu submenu);

// The language text of a command item; empty for a separator (id 0); nothing for any other
// id, which is a submenu item.
std::optional<std::string> MenuCommandText(const TLangMenu& menu, uint32_t id);

// Items that show a setting or timer state with a check mark: 2, 103, 104, 201 to 220.
bool MenuItemHasMark(uint32_t id);
bool MenuItemMarked(const TSettings& settings, uint32_t id);

struct MenuItemSize {
  int32_t width = 0;
  int32_t height = 0;
};
// Separators (id 0) are one pixel high, every other item MenuHeight; all are MenuWidth wide.
MenuItemSize MeasureTrayItem(const TLang& lang, uint32_t id);
