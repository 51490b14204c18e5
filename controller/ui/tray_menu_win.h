// The owner-drawn tray menu: every item, separators included, is drawn by the program with its
// language text, a grey band with check marks on the left, blue text on white, and a light-blue
// highlight with a black frame. The main window procedure routes WM_MEASUREITEM to
// TrayMenu::Measure and WM_DRAWITEM to TrayMenu::Draw.
#pragma once
#include <windows.h>

#include "platform/desktop.h"
#include "settings/settings.h"

class TrayMenu {
 public:
  // The marks and texts come from `settings`, which outlives the menu.
  explicit TrayMenu(const SettingsStore& settings) : settings_(settings) {}

  // Makes every item of `menu` and of its submenus owner-drawn and finds the three submenus.
  // On failure shows CannotCreateMenu (warning) and returns false: the program is then to end
  // with exit code 0.
  bool Prepare(HMENU menu, Desktop& desktop);

  // WM_MEASUREITEM and WM_DRAWITEM of the menu's owner window; both ignore other controls.
  void Measure(LPARAM lParam) const;
  void Draw(LPARAM lParam) const;

  // The submenus Prepare found.
  HMENU SettingsSubmenu() const { return settingsSubmenu_; }
  HMENU TimerSubmenu() const { return timerSubmenu_; }
  HMENU ActionsSubmenu() const { return actionsSubmenu_; }

 private:
  bool PrepareItems(HMENU menu);
  void DrawMark(HDC dc, const RECT& item, UINT id, bool selected) const;
  void DrawText(const DRAWITEMSTRUCT& item) const;

  const SettingsStore& settings_;
  HMENU settingsSubmenu_ = nullptr;
  HMENU timerSubmenu_ = nullptr;
  HMENU actionsSubmenu_ = nullptr;
};

// Puts the owner-drawn item that opens the hot button panel (IDM_OPEN_PANEL) at the top of
// `menu`, with a separator under it, or takes both away.
void ShowTrayPanelItem(HMENU menu, bool shown);

// The system's menu font, made with the default character set so that the system finds the
// glyphs of whatever script the language's texts are in. Windows has this font in the menu's
// device context already; Wine gives the context a Western font, in which Cyrillic would be
// missing. The caller deletes it.
HFONT CreateTrayMenuFont();
