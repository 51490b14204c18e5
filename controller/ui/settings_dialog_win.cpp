#include "ui/settings_dialog_win.h"

#include <commdlg.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actions/outcome_messages.h"
#include "platform/system_library_win.h"
#include "resources/resource_ids.h"
#include "ui/browse_folder.h"
#include "base/text.h"
#include "settings/settings.h"
#include "ui/dialog_support_win.h"
#include "ui/open_windows_win.h"
#include "ui/settings_form.h"

namespace {

static_assert(sizeof(CHOOSEFONTA) == 60, "the font chooser record the system expects");

// What an open dialog tells its outcomes on and calls once it has stored the settings; held
// by the dialog (DWLP_USER) for as long as it is open.
struct DialogArgs {
  Desktop& desktop;
  SettingsStore& settings;
  std::function<void()> saved;

  void Report(SettingsFileOutcome outcome) { ReportOutcome(desktop, settings, outcome); }
};

DialogArgs& ArgsOf(HWND dialog) { return *reinterpret_cast<DialogArgs*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

void SetControlText(HWND dialog, int id, const std::string& text) { SetDlgItemTextA(dialog, id, text.c_str()); }

void ShowTexts(HWND dialog, const std::map<int, std::string>& texts) {
  for (const auto& [id, text] : texts) SetControlText(dialog, id, text);
}

void ShowForm(HWND dialog, const TSettingsForm& form) {
  for (const auto& [id, checked] : form.Checks)
    SendDlgItemMessageA(dialog, id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  ShowTexts(dialog, form.Texts);
  SendDlgItemMessageA(dialog, IDC_TIMER_ACTION, CB_SETCURSEL, static_cast<WPARAM>(form.ActionEntry), 0);
  SendDlgItemMessageA(dialog, IDC_HOTKEY_MODIFIER, CB_SETCURSEL, static_cast<WPARAM>(form.ModifierEntry), 0);
  SendDlgItemMessageA(dialog, IDC_PANEL_CLICK, CB_SETCURSEL, static_cast<WPARAM>(form.PanelClickEntry), 0);
}

void FillList(HWND dialog, int id, const std::vector<std::string>& entries) {
  SendDlgItemMessageA(dialog, id, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : entries)
    SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

// The same controls FormFromSettings fills, read back.
TSettingsForm ReadForm(HWND dialog) {
  TSettingsForm form = FormFromSettings(*ArgsOf(dialog).settings.Current());
  for (auto& [id, checked] : form.Checks)
    checked = SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
  for (auto& [id, text] : form.Texts) text = ControlText(GetDlgItem(dialog, id));
  form.ActionEntry = static_cast<int>(SendDlgItemMessageA(dialog, IDC_TIMER_ACTION, CB_GETCURSEL, 0, 0));
  form.ModifierEntry = static_cast<int>(SendDlgItemMessageA(dialog, IDC_HOTKEY_MODIFIER, CB_GETCURSEL, 0, 0));
  form.PanelClickEntry = static_cast<int>(SendDlgItemMessageA(dialog, IDC_PANEL_CLICK, CB_GETCURSEL, 0, 0));
  return form;
}

void OnInitDialog(HWND dialog, LPARAM args) {
  SetWindowLongPtrA(dialog, DWLP_USER, args);
  SetOpenWindow(OpenWindowKind::Settings, dialog);
  DialogArgs& opened = ArgsOf(dialog);
  // The file, not the memory, is what the dialog shows; loading first also puts a language
  // file named in it on this very dialog.
  opened.Report(opened.settings.Load());
  ApplySettingsTexts(dialog, *opened.settings.Lang());
  FillList(dialog, IDC_HOTKEY_MODIFIER, HotKeyModifierEntries());
  FillList(dialog, IDC_PANEL_CLICK, PanelClickEntries());
  ShowForm(dialog, FormFromSettings(*opened.settings.Current()));
  SendDlgItemMessageA(dialog, IDC_WINAMP_PATH, EM_SETREADONLY, TRUE, 0);
  CentreOnScreen(dialog);
}

void OnClose(HWND dialog) {
  const TSettingsForm form = ReadForm(dialog);
  DialogArgs& args = ArgsOf(dialog);
  args.settings.Update([&form](TSettings& s) { StoreForm(form, s); });
  args.Report(args.settings.Save());
  if (args.saved) args.saved();
  EndDialog(dialog, 1);
}

void OnCommand(HWND dialog, int id) {
  DialogArgs& args = ArgsOf(dialog);
  switch (id) {
    case IDC_BROWSE_WINAMP:
      args.Report(BrowseWinampFolder(args.settings));
      SetControlText(dialog, IDC_WINAMP_PATH, args.settings.Current()->WinAmpPath);
      return;
    case IDC_SELECT_FONT: SelectFontDialog(dialog); return;
    case IDC_FONT_DEFAULT:
      args.settings.Update(ApplyFontDefaults);
      ShowTexts(dialog, FontFieldTexts(args.settings.Current()->Font));
      args.Report(args.settings.Save());
      return;
    default: return;
  }
}

}  // namespace

void OpenSettingsDialog(HWND owner, Desktop& desktop, SettingsStore& settings, std::function<void()> settingsSaved) {
  if (!ClaimOpenWindow(OpenWindowKind::Settings)) return;
  // Held until the dialog and its controls are gone, and over the failure message below.
  VisualStyles styles;
  DialogArgs args{desktop, settings, std::move(settingsSaved)};
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "SettingsDlg", owner, SettingsDlgProc,
                                   reinterpret_cast<LPARAM>(&args));
  ReleaseOpenWindow(OpenWindowKind::Settings);
  if (result == -1) ShowDialogFailure(desktop, *settings.Lang());
}

INT_PTR CALLBACK SettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: OnInitDialog(dialog, lParam); return TRUE;
    case WM_CLOSE: OnClose(dialog); return FALSE;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam)); return FALSE;
    case WM_DESTROY:
      // Destroyed with its owner at shutdown, before the shutdown sequence could end it.
      SetOpenWindow(OpenWindowKind::Settings, nullptr);
      return FALSE;
    default: return FALSE;
  }
}

void ApplySettingsTexts(HWND dialog, const TLang& lang) {
  SetWindowTextA(dialog, lang.Settings.Caption.c_str());
  for (const auto& [id, text] : SettingsControlTexts(lang.Settings)) SetControlText(dialog, id, text);
  // Every label is found before any is renamed: a language text equal to another label's
  // resource text must not make that label be found twice.
  std::vector<std::pair<HWND, std::string>> labels;
  for (const auto& [resourceText, text] : SettingsLabelTexts(lang.Settings))
    if (HWND label = FindWindowExA(dialog, nullptr, "Static", resourceText.c_str())) labels.emplace_back(label, text);
  for (const auto& [label, text] : labels) SetWindowTextA(label, text.c_str());

  SendDlgItemMessageA(dialog, IDC_TIMER_ACTION, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : TimerActionEntries(lang.Menu))
    SendDlgItemMessageA(dialog, IDC_TIMER_ACTION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

void SelectFontDialog(HWND dialog) {
  DialogArgs& args = ArgsOf(dialog);
  SettingsSnapshot s = args.settings.Current();
  LOGFONTA font{};
  font.lfHeight = s->Font.Height;
  font.lfWidth = s->Font.Width;
  font.lfWeight = FW_HEAVY;
  font.lfItalic = s->Font.Italic;
  font.lfUnderline = s->Font.Underline;
  font.lfStrikeOut = s->Font.StrikeOut;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfQuality = DRAFT_QUALITY;
  font.lfPitchAndFamily = FF_MODERN | DEFAULT_PITCH;
  CopyTextBounded(font.lfFaceName, s->Font.Name.c_str(), LF_FACESIZE - 1);

  CHOOSEFONTA chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = dialog;
  chooser.lpLogFont = &font;
  chooser.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
  chooser.rgbColors = static_cast<COLORREF>(s->Font.Color);
  // The chooser's library is loaded for this one question.
  SystemLibrary dialogs("comdlg32.dll");
  using ChooseFontFn = BOOL(WINAPI*)(LPCHOOSEFONTA);
  auto chooseFont = dialogs.Function<ChooseFontFn>("ChooseFontA");
  // Cancelled: Wine may have written into `font` all the same, so it is not read.
  if (!chooseFont || !chooseFont(&chooser)) return;

  TFontChoice choice;
  choice.Face = FaceFromField(font.lfFaceName, LF_FACESIZE);
  choice.Width = font.lfWidth;
  choice.Height = font.lfHeight;
  choice.Color = static_cast<int32_t>(chooser.rgbColors);
  choice.Italic = font.lfItalic != 0;
  choice.StrikeOut = font.lfStrikeOut != 0;
  choice.Underline = font.lfUnderline != 0;
  args.settings.Update([&choice](TSettings& settings) { ApplyFontChoice(choice, settings); });
  ShowTexts(dialog, FontFieldTexts(args.settings.Current()->Font));
  args.Report(args.settings.Save());
}
