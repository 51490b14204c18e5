/*
 * Maps tray menu items, known by command identifier or by the English text a submenu has in the
 * resource, to the language's texts, says which items carry a check mark and when it is set, and
 * gives each item's size. Unknown ids return nullopt from MenuCommandText and false from both mark
 * queries.
 */
#include "ui/tray_menu.h"

#include "resources/resource_ids.h"
#include "settings/language.h"

TraySubmenu SubmenuByResourceText(const std::string& text) {
  // The comparison is exact and case-sensitive; any other text, a translated one included, gives
  // None.
  if (text == "Settings") return TraySubmenu::Settings;
  if (text == "Timer") return TraySubmenu::Timer;
  if (text == "Actions") return TraySubmenu::Actions;
  return TraySubmenu::None;
}

std::string SubmenuText(const TLangMenu& menu, TraySubmenu submenu) {
  switch (submenu) {
    case TraySubmenu::Settings: return menu.M_Settings;
    case TraySubmenu::Timer: return menu.M_Timer;
    case TraySubmenu::Actions: return menu.M_Action;
    case TraySubmenu::None: break;
  }
  return "";
}

std::optional<std::string> MenuCommandText(const TLangMenu& menu, uint32_t id) {
  switch (id) {
    // Id 0, which MeasureTrayItem makes 1 high, gets an empty text rather than nullopt.
    case 0: return std::string();
    case IDM_HIDE_PROGRAM: return menu.M_HFP;
    case IDM_HOTKEYS: return menu.M_HotKeys;
    case IDM_ABOUT: return menu.M_About;
    case IDM_CLOSE: return menu.M_Close;
    case IDM_OPEN_PANEL: return menu.M_Panel;
    case IDM_SETTINGS: return menu.M_Settings;
    case IDM_GENERATE_INI: return menu.M_GenINI;
    case IDM_ACTION_IN_TIME: return menu.M_ActionIT;
    case IDM_ACTION_AFTER_TIME: return menu.M_ActionAT;
  }
  // Numbered from 1: IDM_TIMER_MACROS itself asks for action text 1, the next id for 2.
  if (id >= IDM_TIMER_MACROS && id <= IDM_TIMER_ACTION_LAST) return MenuActionText(menu, static_cast<int>(id - IDM_TIMER_MACROS) + 1);
  return std::nullopt;
}

bool MenuItemHasMark(uint32_t id) {
  return id == IDM_HIDE_PROGRAM || id == IDM_ACTION_IN_TIME || id == IDM_ACTION_AFTER_TIME ||
         (id >= IDM_TIMER_MACROS && id <= IDM_TIMER_ACTION_LAST);
}

bool MenuItemMarked(const TSettings& settings, uint32_t id) {
  switch (id) {
    case IDM_HIDE_PROGRAM: return settings.HideProgram;
    case IDM_ACTION_IN_TIME: return settings.Timer.ActionInTimeOn;
    case IDM_ACTION_AFTER_TIME: return settings.Timer.ActionAfterTimeOn;
    // The macro item is marked for action 20, while an id k above IDM_TIMER_MACROS is marked for
    // action k, so IDM_TIMER_MACROS + 3 is marked when Action is 3.
    case IDM_TIMER_MACROS: return settings.Timer.Action == 20;
  }
  if (id >= IDM_TIMER_ACTION_FIRST && id <= IDM_TIMER_ACTION_LAST)
    return settings.Timer.Action == static_cast<int32_t>(id - IDM_TIMER_MACROS);
  return false;
}

MenuItemSize MeasureTrayItem(const TLang& lang, uint32_t id) {
  // Every item shares the language's width; only the height depends on the id.
  return {lang.MenuWidth, id == 0 ? 1 : lang.MenuHeight};
}
