#include "ui/settings_dialog_win.h"

#include <commdlg.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actions/outcome_messages.h"
#include "platform/code_page.h"
#include "platform/system_library_win.h"
#include "platform/wide_text_win.h"
#include "platform/windows_family_win.h"
#include "settings/language.h"
#include "resources/resource_ids.h"
#include "ui/browse_folder.h"
#include "base/text.h"
#include "settings/settings.h"
#include "ui/dialog_support_win.h"
#include "ui/open_windows_win.h"
#include "ui/settings_form.h"

namespace {

static_assert(sizeof(CHOOSEFONTA) == 60, "the font chooser record the system expects");
static_assert(sizeof(CHOOSECOLORW) == 36, "the colour chooser record the system expects");

// What an open dialog tells its outcomes on and calls once it has stored the settings; held
// by the dialog (DWLP_USER) for as long as it is open.
struct DialogArgs {
  Desktop& desktop;
  SettingsStore& settings;
  std::function<void()> saved;
  std::vector<LanguageChoice> languages;  // what the language list shows, in its order
  COLORREF customColours[16];             // the colour chooser's own colours while the dialog is open

  void Report(SettingsFileOutcome outcome) { ReportOutcome(desktop, settings, outcome); }
};

DialogArgs& ArgsOf(HWND dialog) { return *reinterpret_cast<DialogArgs*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

// Settings values are in the system's code page, as the file holds them.
void SetControlText(HWND dialog, int id, const std::string& text) { SetDlgItemTextA(dialog, id, text.c_str()); }
// Language texts are UTF-8.
void SetLanguageText(HWND dialog, int id, const std::string& text) {
  SetDlgItemTextW(dialog, id, WideFromUtf8(text).c_str());
}

std::string LangFolder(const SettingsStore& settings) { return settings.ProgramFolder() + "Lang"; }

void FillLanguageList(HWND dialog, DialogArgs& args) {
  const std::string current = args.settings.Current()->Lang;
  args.languages = LanguageChoices(LangFolder(args.settings), current, SystemAnsiCodePage());
  SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_RESETCONTENT, 0, 0);
  for (const LanguageChoice& choice : args.languages)
    SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(WideFromUtf8(choice.Name).c_str()));
  SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_SETCURSEL,
                      static_cast<WPARAM>(LanguageChoiceIndex(args.languages, current)), 0);
}

// The Lang setting the list shows; the one in force when nothing is chosen.
std::string ChosenLanguage(HWND dialog, const DialogArgs& args) {
  const LRESULT chosen = SendDlgItemMessageW(dialog, IDC_LANGUAGE, CB_GETCURSEL, 0, 0);
  if (chosen < 0 || static_cast<size_t>(chosen) >= args.languages.size()) return args.settings.Current()->Lang;
  return args.languages[static_cast<size_t>(chosen)].File;
}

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
  FillLanguageList(dialog, opened);
  SendDlgItemMessageA(dialog, IDC_WINAMP_PATH, EM_SETREADONLY, TRUE, 0);
  // Hiding from the task list exists only on the Windows 95 family (the help says so).
  if (!OnWindows95Family()) EnableWindow(GetDlgItem(dialog, IDC_HIDE_PROGRAM), FALSE);
  CentreOnScreen(dialog);
}

// OK and the close box: what the controls show is stored and saved, and a language chosen is
// in force at once, for the menu, the help and the dialogs opened from now on.
void StoreAndClose(HWND dialog) {
  const TSettingsForm form = ReadForm(dialog);
  DialogArgs& args = ArgsOf(dialog);
  const std::string lang = ChosenLanguage(dialog, args);
  const bool languageChanged = lang != args.settings.Current()->Lang;
  args.settings.Update([&form, &lang](TSettings& s) {
    StoreForm(form, s);
    s.Lang = lang;
  });
  args.Report(args.settings.Save());
  if (languageChanged) args.settings.LoadLanguage(LangFolder(args.settings) + "\\" + lang);
  if (args.saved) args.saved();
  EndDialog(dialog, 1);
}

// The system's colour chooser, starting from the colour the field shows; the choice goes into
// the field and is stored with the rest. Cancelled, nothing changes.
void ChooseColour(HWND dialog) {
  CHOOSECOLORW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = dialog;
  chooser.rgbResult = static_cast<COLORREF>(TextToIntLoose(ControlText(GetDlgItem(dialog, IDC_FONT_COLOR))));
  chooser.lpCustColors = ArgsOf(dialog).customColours;
  chooser.Flags = CC_RGBINIT | CC_FULLOPEN;
  SystemLibrary dialogs("comdlg32.dll");
  using ChooseColorFn = BOOL(WINAPI*)(LPCHOOSECOLORW);
  auto chooseColour = dialogs.Function<ChooseColorFn>("ChooseColorW");
  if (!chooseColour || !chooseColour(&chooser)) return;
  SetControlText(dialog, IDC_FONT_COLOR, IntToText(static_cast<int32_t>(chooser.rgbResult & 0xFFFFFF)));
}

void OnCommand(HWND dialog, int id) {
  DialogArgs& args = ArgsOf(dialog);
  switch (id) {
    case IDC_BROWSE_WINAMP:
      args.Report(BrowseWinampFolder(args.settings));
      SetControlText(dialog, IDC_WINAMP_PATH, args.settings.Current()->WinAmpPath);
      return;
    case IDC_SELECT_FONT: SelectFontDialog(dialog); return;
    case IDC_CHOOSE_COLOUR: ChooseColour(dialog); return;
    case IDC_SETTINGS_OK: StoreAndClose(dialog); return;
    // Cancel, and Esc, which the dialog manager sends as IDCANCEL: nothing is stored.
    case IDC_SETTINGS_CANCEL:
    case IDCANCEL: EndDialog(dialog, 0); return;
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
  DialogArgs args{desktop, settings, std::move(settingsSaved), {}, {}};
  // A Unicode dialog, so that its caption and labels show the language's texts in any script.
  INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), L"SettingsDlg", owner, SettingsDlgProc,
                                   reinterpret_cast<LPARAM>(&args));
  ReleaseOpenWindow(OpenWindowKind::Settings);
  if (result == -1) ShowDialogFailure(desktop, *settings.Lang());
}

INT_PTR CALLBACK SettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: OnInitDialog(dialog, lParam); return TRUE;
    // Handled here: left to the dialog manager it would become Cancel.
    case WM_CLOSE: StoreAndClose(dialog); return TRUE;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam)); return FALSE;
    case WM_DESTROY:
      // Destroyed with its owner at shutdown, before the shutdown sequence could end it.
      SetOpenWindow(OpenWindowKind::Settings, nullptr);
      return FALSE;
    default: return FALSE;
  }
}

void ApplySettingsTexts(HWND dialog, const TLang& lang) {
  SetWindowTextW(dialog, WideFromUtf8(lang.Settings.Caption).c_str());
  for (const auto& [id, text] : SettingsControlTexts(lang.Settings)) SetLanguageText(dialog, id, text);
  SetLanguageText(dialog, IDC_LANGUAGE_LABEL, lang.Settings.Language);
  SetLanguageText(dialog, IDC_SETTINGS_OK, lang.Settings.BtnOK);
  SetLanguageText(dialog, IDC_SETTINGS_CANCEL, lang.Settings.BtnCancel);
  SetLanguageText(dialog, IDC_CHOOSE_COLOUR, lang.Settings.BtnColour);
  // Every label is found before any is renamed: a language text equal to another label's
  // resource text must not make that label be found twice.
  std::vector<std::pair<HWND, std::string>> labels;
  for (const auto& [resourceText, text] : SettingsLabelTexts(lang.Settings))
    if (HWND label = FindWindowExA(dialog, nullptr, "Static", resourceText.c_str())) labels.emplace_back(label, text);
  for (const auto& [label, text] : labels) SetWindowTextW(label, WideFromUtf8(text).c_str());

  SendDlgItemMessageW(dialog, IDC_TIMER_ACTION, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : TimerActionEntries(lang.Menu))
    SendDlgItemMessageW(dialog, IDC_TIMER_ACTION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(entry).c_str()));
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
