// The hook library installed for real: synthesized keys and clicks reach a window of this
// process (or another program), and what the window receives is compared event by event.
#include <gtest/gtest.h>
#include <windows.h>

#include "quorlin_wire.h"
#include <psapi.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "built_hook.h"
#include "core/hook_loader_win.h"
#include "platform/window_class_win.h"
#include "support/input.h"
#include "support/wine_support.h"

namespace {

using wt::MiddleClick;
using wt::Press;
using wt::PumpUntil;
using wt::Release;
using wt::SettleModifiers;

constexpr UINT kExecAction = WM_EXECACTION;
constexpr DWORD kWait = 5000;
// Pressed and released without the Windows key after each scenario: once its release
// arrives, everything the scenario caused has arrived before it.
constexpr WORD kSentinel = VK_F7;

// What a window received: 1037 with both parameters, keys with their virtual key,
// mouse buttons by message alone.
struct Event {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Event& o) const { return message == o.message && wParam == o.wParam && lParam == o.lParam; }
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
  switch (e.message) {
    case kExecAction: return out << "ExecAction(" << e.wParam << ", " << e.lParam << ")";
    case WM_KEYDOWN: return out << "KeyDown(0x" << std::hex << e.wParam << std::dec << ")";
    case WM_KEYUP: return out << "KeyUp(0x" << std::hex << e.wParam << std::dec << ")";
    default: return out << "Message(0x" << std::hex << e.message << std::dec << ")";
  }
}

Event Exec(WPARAM index, LPARAM source) { return {kExecAction, index, source}; }
Event Down(WORD vk) { return {WM_KEYDOWN, vk, 0}; }
Event Up(WORD vk) { return {WM_KEYUP, vk, 0}; }
Event Msg(UINT message) { return {message, 0, 0}; }

std::vector<Event> received;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kExecAction:
      received.push_back({message, wParam, lParam});
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      received.push_back({message, wParam, 0});
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      received.push_back({message, 0, 0});
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

const WORD kHotKeys[22] = {'X', 'Z', 'C', 'V', 'B', 'Q', 'A', 'T', 'W', 'U', 'P',
                           'S', 'G', 'H', 'Y', 'N', 'I', VK_UP, VK_DOWN, VK_RIGHT, VK_LEFT, 'L'};

class HookInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    received.clear();
    std::string library = BuiltHookLibrary();
    ASSERT_TRUE(LoadHookLibrary(temp.Path(), library.data(), library.size(), hook));
    ASSERT_TRUE(hook.SetHookProc());
  }

  void TearDown() override {
    UnloadHookLibrary(hook);
    if (window) DestroyWindow(window);
    received.clear();
  }

  // A visible window of `className` with the same title, in front and with the keyboard focus.
  void Open(const char* className) {
    WindowClassArgs recording;
    recording.name = className;
    recording.procedure = RecordingProc;
    recording.cursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterWindowClass(recording);
    window = CreateWindowA(className, className, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    SetFocus(window);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window && GetFocus() == window; }));
    SettleModifiers();
    Run({});
  }

  // Sends one input and waits for the window to receive what it causes.
  void Step(const INPUT& input) {
    size_t before = received.size();
    INPUT copy = input;
    ASSERT_EQ(SendInput(1, &copy, sizeof copy), 1u);
    PumpUntil([&] { return received.size() > before; });
  }

  // Runs the inputs, then the sentinel, and returns what the window received for the inputs.
  std::vector<Event> Run(const std::vector<INPUT>& inputs) {
    received.clear();
    for (const INPUT& in : inputs) Step(in);
    Step(Press(kSentinel));
    Step(Release(kSentinel));
    PumpUntil([] { return !received.empty() && received.back() == Up(kSentinel); });
    std::vector<Event> events = received;
    auto sentinel = std::find(events.begin(), events.end(), Down(kSentinel));
    EXPECT_NE(sentinel, events.end()) << "the sentinel key did not arrive";
    events.erase(sentinel, events.end());
    return events;
  }

  POINT ClientCentre() const {
    RECT client;
    GetClientRect(window, &client);
    POINT centre{client.right / 2, client.bottom / 2};
    ClientToScreen(window, &centre);
    return centre;
  }
  // Midway between the frame's top and the client area, left of the caption buttons.
  POINT TitleBar() const {
    RECT frame;
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    return {(frame.left + frame.right) / 2 - 60, (frame.top + client.y) / 2};
  }

  wt::TempFolder temp;
  THookLibrary hook;
  HWND window = nullptr;
};

TEST_F(HookInputTest, EveryTableKeyWithTheWindowsKeyPostsItsIndexAndIsSwallowed) {
  Open("Quorlin");
  std::vector<INPUT> inputs{Press(VK_LWIN)};
  std::vector<Event> expected{Down(VK_LWIN)};
  for (int i = 0; i < 22; ++i) {
    inputs.push_back(Press(kHotKeys[i]));
    inputs.push_back(Release(kHotKeys[i]));
    expected.push_back(Exec(i, 0));
    expected.push_back(Up(kHotKeys[i]));  // releases are passed on
  }
  inputs.push_back(Release(VK_LWIN));
  expected.push_back(Up(VK_LWIN));
  EXPECT_EQ(Run(inputs), expected);
}

TEST_F(HookInputTest, KeyCombinations) {
  Open("Quorlin");
  struct Case {
    const char* what;
    std::vector<INPUT> inputs;
    std::vector<Event> expected;
  } cases[] = {
      {"a key not in the table is passed on",
       {Press(VK_LWIN), Press('E'), Release('E'), Release(VK_LWIN)},
       {Down(VK_LWIN), Down('E'), Up('E'), Up(VK_LWIN)}},
      {"the right Windows key counts too",
       {Press(VK_RWIN), Press('B'), Release('B'), Release(VK_RWIN)},
       {Down(VK_RWIN), Exec(4, 0), Up('B'), Up(VK_RWIN)}},
      {"other modifiers are not looked at",
       {Press(VK_CONTROL), Press(VK_LWIN), Press('X'), Release('X'), Release(VK_LWIN), Release(VK_CONTROL)},
       {Down(VK_CONTROL), Down(VK_LWIN), Exec(0, 0), Up('X'), Up(VK_LWIN), Up(VK_CONTROL)}},
      {"each auto-repeat posts again",
       {Press(VK_LWIN), Press(VK_UP), Press(VK_UP), Press(VK_UP), Release(VK_UP), Release(VK_LWIN)},
       {Down(VK_LWIN), Exec(17, 0), Exec(17, 0), Exec(17, 0), Up(VK_UP), Up(VK_LWIN)}},
      {"letters without the Windows key type normally",
       {Press('X'), Release('X'), Press(VK_UP), Release(VK_UP)},
       {Down('X'), Up('X'), Down(VK_UP), Up(VK_UP)}},
      {"a table key pressed before the Windows key is passed on",
       {Press('B'), Press(VK_LWIN), Release('B'), Release(VK_LWIN)},
       {Down('B'), Down(VK_LWIN), Up('B'), Up(VK_LWIN)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(c.inputs), c.expected);
  }
}

TEST_F(HookInputTest, MiddleButtonInTheClientAreaPostsThePanelCommand) {
  Open("Quorlin");
  EXPECT_EQ(Run(MiddleClick(ClientCentre())), (std::vector<Event>{Exec(0, 1), Msg(WM_MBUTTONUP)}));
}

TEST_F(HookInputTest, MiddleButtonOverTheTitleBarIsPassedOn) {
  Open("Quorlin");
  POINT caption = TitleBar();
  ASSERT_EQ(WindowFromPoint(caption), window);
  ASSERT_EQ(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
  EXPECT_EQ(Run(MiddleClick(caption)), (std::vector<Event>{Msg(WM_NCMBUTTONDOWN), Msg(WM_NCMBUTTONUP)}));
}

TEST_F(HookInputTest, WithoutAControllerWindowEverythingIsPassedOn) {
  Open("QLHookTarget");
  ASSERT_EQ(FindWindowA(QUORLIN_WINDOW_CLASS, QUORLIN_WINDOW_TITLE), nullptr);
  EXPECT_EQ(Run({Press(VK_LWIN), Press('B'), Release('B'), Release(VK_LWIN)}),
            (std::vector<Event>{Down(VK_LWIN), Down('B'), Up('B'), Up(VK_LWIN)}));
  EXPECT_EQ(Run(MiddleClick(ClientCentre())), (std::vector<Event>{Msg(WM_MBUTTONDOWN), Msg(WM_MBUTTONUP)}));
}

TEST_F(HookInputTest, RemoveHookStopsBothHooks) {
  Open("Quorlin");
  EXPECT_TRUE(hook.RemoveHookProc());
  EXPECT_EQ(Run({Press(VK_LWIN), Press('B'), Release('B'), Release(VK_LWIN)}),
            (std::vector<Event>{Down(VK_LWIN), Down('B'), Up('B'), Up(VK_LWIN)}));
  EXPECT_EQ(Run(MiddleClick(ClientCentre())), (std::vector<Event>{Msg(WM_MBUTTONDOWN), Msg(WM_MBUTTONUP)}));
  // Once removed, a second removal fails.
  EXPECT_FALSE(hook.RemoveHookProc());
}

// The module of `process` loaded from `path`, or null.
HMODULE FindModule(HANDLE process, const std::string& path) {
  HMODULE modules[512];
  DWORD bytes = 0;
  if (!EnumProcessModules(process, modules, sizeof modules, &bytes)) return nullptr;
  for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
    char name[MAX_PATH];
    if (GetModuleFileNameExA(process, modules[i], name, sizeof name) && lstrcmpiA(name, path.c_str()) == 0)
      return modules[i];
  }
  return nullptr;
}

// The names of the library's sections that every process mapping it would share and may write.
std::vector<std::string> SharedWritableSections(HMODULE module) {
  auto base = reinterpret_cast<const BYTE*>(module);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  std::vector<std::string> found;
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section)
    if ((section->Characteristics & IMAGE_SCN_MEM_SHARED) && (section->Characteristics & IMAGE_SCN_MEM_WRITE))
      found.emplace_back(reinterpret_cast<const char*>(section->Name), strnlen(reinterpret_cast<const char*>(section->Name), 8));
  return found;
}

TEST_F(HookInputTest, KeysTypedIntoAnotherProgramReachTheController) {
  Open("Quorlin");
  char windows[MAX_PATH];
  ASSERT_GT(GetWindowsDirectoryA(windows, sizeof windows), 0u);
  wt::Process notepad;
  ASSERT_TRUE(notepad.Start(std::string(windows) + "\\notepad.exe", "", ""));
  HWND editor = wt::WaitForWindow("Notepad", nullptr, kWait);
  ASSERT_NE(editor, nullptr);
  HWND text = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (text = FindWindowExA(editor, nullptr, "Edit", nullptr)) != nullptr; }));
  SetForegroundWindow(editor);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == editor; }));
  auto typed = [&] {
    char buffer[64] = {};
    SendMessageA(text, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return std::string(buffer);
  };
  // A letter typed into the other program: its arrival shows the focus change has settled.
  INPUT k[] = {Press('K'), Release('K')};
  ASSERT_EQ(SendInput(2, k, sizeof k[0]), 2u);
  ASSERT_TRUE(PumpUntil([&] { return typed() == "k"; }));
  SettleModifiers();

  // The other program reads the Windows key's state when it takes the letter, from Wine's
  // per-thread cache that may be 50 ms old: press the key well before the letter and hold it
  // until the command has arrived.
  received.clear();
  INPUT win = Press(VK_LWIN), letter = Press('B');
  ASSERT_EQ(SendInput(1, &win, sizeof win), 1u);
  PumpUntil([] { return false; }, 200);
  ASSERT_EQ(SendInput(1, &letter, sizeof letter), 1u);
  EXPECT_TRUE(PumpUntil([] { return !received.empty(); }));
  INPUT releases[] = {Release('B'), Release(VK_LWIN)};
  SendInput(2, releases, sizeof releases[0]);
  EXPECT_EQ(received, std::vector<Event>{Exec(4, 0)});
  // Swallowed: no "b" reached the text.
  ASSERT_EQ(SendInput(2, k, sizeof k[0]), 2u);
  EXPECT_TRUE(PumpUntil([&] { return typed().size() >= 2; }));
  EXPECT_EQ(typed(), "kk");

  // The system mapped the library into the other program; no state of the library is shared
  // with it, so it cannot change what the controller's process unhooks.
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, notepad.Id());
  ASSERT_NE(process, nullptr);
  EXPECT_NE(FindModule(process, hook.HookFilePath), nullptr);
  CloseHandle(process);
  EXPECT_EQ(SharedWritableSections(hook.HookLibrary), std::vector<std::string>{});
}

}  // namespace
