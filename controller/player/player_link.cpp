/*
 * Carries out player operations over the PlayerPort. Most public calls first locate the player's
 * window by the class name in the current settings and record it in PlayerWnd. They then send menu
 * commands or WM_USER queries to that window, and read texts out of the player's process memory
 * where the answer is an address. Queries fall back to a fixed value when no window exists. Only
 * Play may start the player and then wait for its window through PollThen. The recorded window is
 * the only state kept, so calls need no particular order.
 */
#include "player/player_link.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/desktop.h"
#include "base/text.h"
#include "settings/settings.h"


namespace {

namespace ipc {
// Query codes go as the lParam of the player's WM_USER message. For GetOutputTime, the argument
// picks the position (0) or the length (1).
constexpr uint32_t GetVersion = 0;
constexpr uint32_t IsPlaying = 104;
constexpr uint32_t GetOutputTime = 105;
constexpr uint32_t WritePlaylist = 120;
constexpr uint32_t SetPlaylistPos = 121;
constexpr uint32_t GetListLength = 124;
constexpr uint32_t GetListPos = 125;
constexpr uint32_t Restart = 135;
constexpr uint32_t GetPlaylistFile = 211;
constexpr uint32_t GetPlaylistTitle = 212;
constexpr uint32_t GetShuffle = 250;
constexpr uint32_t GetRepeat = 251;
}  // namespace ipc

// The two switches' commands, beside PlayerCommand because only Toggle sends them.
constexpr uint32_t kRepeatCommand = 40022;
constexpr uint32_t kShuffleCommand = 40023;

// The address in the player's process where GetVolumePercent reads its single volume byte.
constexpr uint32_t VolumeAddress = 0x449E60;
// The most bytes any text copy reads; also the size of the buffer that ReadTrackInfoOn hands to
// CopyText.
constexpr std::size_t TextBufferSize = 8192;
// After starting the player for Play: poll for its window this often, this many times.
constexpr unsigned NewPlayerPollMs = 100;
constexpr int NewPlayerPolls = 100;

// Pads to at least two digits and keeps every digit of larger numbers: 5 gives "05" and 125 gives
// "125".
std::string TwoDigits(int32_t n) {
  std::string text = std::to_string(n);
  return text.size() < 2 ? "0" + text : text;
}

// The text at `address`: the bytes before the first zero among those copied, at most the
// buffer's size. A copy that reads nothing gives an empty text.
std::string CopyText(PlayerMemory* memory, uint32_t address, std::vector<char>& buffer) {
  // A process that could not be opened reads as an empty text.
  if (!memory) return std::string();
  std::size_t copied = memory->Copy(address, buffer.data(), buffer.size());
  // Caps a reported count above the buffer's size, so the scan below stays inside the buffer.
  if (copied > buffer.size()) copied = buffer.size();
  std::size_t length = 0;
  while (length < copied && buffer[length] != '\0') ++length;
  return std::string(buffer.data(), length);
}

// CopyText in steps that grow from a few hundred bytes, so that a short text costs one small
// read of the player's memory instead of the whole buffer's pages.
std::string CopyShortText(PlayerMemory& memory, uint32_t address) {
  std::string text;
  std::vector<char> buffer;
  // Reads 256, then 1024, then 4096 bytes, then the remaining 2816 up to 8192. Each chunk is read
  // at the address just past the text gathered so far.
  std::size_t step = 256;
  while (text.size() < TextBufferSize) {
    std::size_t want = std::min(step, TextBufferSize - text.size());
    // Stops before the next address would run past the 32-bit address space.
    if (address > UINT32_MAX - text.size()) break;
    buffer.resize(want);
    // Caps Copy's answer at want, so the scan stays within the chunk just read.
    std::size_t copied = std::min(memory.Copy(address + static_cast<uint32_t>(text.size()), buffer.data(), want), want);
    std::size_t length = 0;
    while (length < copied && buffer[length] != '\0') ++length;
    text.append(buffer.data(), length);
    if (length < want) break;  // the terminator, or the end of what could be read
    step *= 4;
  }
  return text;
}

}  // namespace

std::string PlayTimeText(int32_t seconds) {
  // 185 seconds gives "03:05".
  if (seconds < 0) return "--:--";
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

PlayerWindow PlayerLink::FindPlayer() const {
  // Reads the window class from the current settings on every call, so a changed setting takes
  // effect at the next operation.
  return port_.FindPlayerWindow(settings_.Current()->WinampHdr);
}

PlayerWindow PlayerLink::Locate() {
  PlayerWindow window = FindPlayer();
  // Every lookup is recorded, including a failed one as 0.
  PlayerWnd = window;
  return window;
}

int32_t PlayerLink::Query(uint32_t code, int32_t argument, int32_t whenNotRunning) {
  PlayerWindow window = Locate();
  // Without a window nothing is sent, and the caller's fallback value is returned.
  if (!window) return whenNotRunning;
  return port_.SendQuery(window, code, argument);
}

LinkResult PlayerLink::Send(PlayerCommand command, bool readInfo) {
  PlayerWindow window = Locate();
  if (!window) return {LinkOutcome::NotRunning};
  return SendTo(window, command, readInfo);
}

LinkResult PlayerLink::SendTo(PlayerWindow window, PlayerCommand command, bool readInfo) {
  // Each volume step asked for sends its command three times; every other command is sent once.
  const int times = command == PlayerCommand::VolumeUp || command == PlayerCommand::VolumeDown ? 3 : 1;
  for (int i = 0; i < times; ++i) port_.SendCommand(window, static_cast<uint32_t>(command));
  // Without readInfo the result is Done.
  return readInfo ? InfoOn(window) : LinkResult{};
}

void PlayerLink::Play(const std::string& folder, bool readInfo, std::function<void(const LinkResult&)> report) {
  // A running player just gets Play, and report is called before Play returns.
  if (PlayerWindow window = Locate()) return report(SendTo(window, PlayerCommand::Play, readInfo));
  LinkResult started = Start(folder);
  // A failed start is reported at once as StartFailed, with no polling.
  if (started.outcome != LinkOutcome::Done) return report(started);
  // The shell returns before the new player has made its window: look for it for a while
  // rather than starting the player again and again. On the main thread this does not block.
  PollThen(desktop_, threads_, NewPlayerPollMs, NewPlayerPolls, [this] { return FindPlayer() != 0; },
           [this, readInfo, report](bool) {
             // The poll's outcome is ignored and the window is looked up once more. A window that
             // appeared on the last try is still used; otherwise the report is NotRunning.
             if (PlayerWindow window = Locate())
               report(SendTo(window, PlayerCommand::Play, readInfo));
             else
               report({LinkOutcome::NotRunning});
           });
}

LinkResult PlayerLink::Restart() {
  PlayerWindow window = Locate();
  if (!window) return {LinkOutcome::NotRunning};
  // Restart goes out as a query, and its answer is not used.
  port_.SendQuery(window, ipc::Restart, 0);
  return {};
}

// The state read is the one before the toggle, so the toggle sent right after sets the other.
LinkResult PlayerLink::Toggle(PlayerSwitch which, bool readState) {
  const bool shuffle = which == PlayerSwitch::Shuffle;
  PlayerWindow window = Locate();
  if (!window) return {LinkOutcome::NotRunning};
  LinkResult result;
  result.which = which;
  if (readState) {
    // A player that does not answer in time reads as 0, so it is reported as SwitchedOn.
    bool on = (port_.SendQuery(window, shuffle ? ipc::GetShuffle : ipc::GetRepeat, 0) & 0xFF) != 0;
    result.outcome = on ? LinkOutcome::SwitchedOff : LinkOutcome::SwitchedOn;
  }
  // The toggle is sent whether or not the state was read. Without readState the outcome stays
  // Done.
  port_.SendCommand(window, shuffle ? kShuffleCommand : kRepeatCommand);
  return result;
}

LinkResult PlayerLink::StepVolume(bool up) {
  PlayerWindow window = Locate();
  if (!window) return {LinkOutcome::NotRunning};
  // Sends a single command, where SendTo sends the same commands three times.
  port_.SendCommand(window, static_cast<uint32_t>(up ? PlayerCommand::VolumeUp : PlayerCommand::VolumeDown));
  return {};
}

LinkResult PlayerLink::Start(const std::string& folder) {
  // The program name is appended directly, so folder must already end in a separator.
  const std::string program = folder + "Winamp.exe";
  int code = desktop_.StartProgram(program, FolderOfPath(folder));
  // A shell code above 32 means the start succeeded. A code of 32 or below is returned together
  // with the program that was tried.
  if (code > 32) return {};
  LinkResult result{LinkOutcome::StartFailed};
  result.startCode = code;
  result.tried = program;
  return result;
}

LinkResult PlayerLink::ReadHotInfo() {
  PlayerWindow window = Locate();
  if (!window) return {LinkOutcome::NotRunning};
  return InfoOn(window);
}

LinkResult PlayerLink::InfoOn(PlayerWindow window) {
  LinkResult result;
  std::string title, fileName;
  ReadTrackInfoOn(window, title, fileName, result.info);
  // An empty info, from an empty playlist or from unknown times, leaves the outcome Done.
  if (!result.info.empty()) result.outcome = LinkOutcome::TrackInfo;
  return result;
}

PlayerStatus PlayerLink::GetStatus() {
  // The player's answer is cast as it came, so values outside the enum pass through. Without a
  // window the result is NotRunning.
  return static_cast<PlayerStatus>(Query(ipc::IsPlaying, 0, PlayerNotRunning));
}

int32_t PlayerLink::GetListLength() { return Query(ipc::GetListLength, 0, 0); }
int32_t PlayerLink::GetListPos() { return Query(ipc::GetListPos, 0, 0); }
int32_t PlayerLink::IsRepeatOn() { return Query(ipc::GetRepeat, 0, 0); }
int32_t PlayerLink::IsShuffleOn() { return Query(ipc::GetShuffle, 0, 0); }
int32_t PlayerLink::GetPlayedMs() { return Query(ipc::GetOutputTime, 0, -1); }
int32_t PlayerLink::GetTrackSeconds() { return Query(ipc::GetOutputTime, 1, -1); }

void PlayerLink::SetListPos(int32_t n) {
  // Turns the one-based n into the player's zero-based index. The subtraction is unsigned, so it
  // cannot overflow: 1 sends 0, and 0 sends -1.
  Query(ipc::SetPlaylistPos, static_cast<int32_t>(static_cast<uint32_t>(n) - 1u), 0);
}

void PlayerLink::SavePlaylist() { Query(ipc::WritePlaylist, 0, 0); }

std::string PlayerLink::GetVersionText() {
  PlayerWindow window = Locate();
  if (!window) return std::string();
  std::string hex = ToHexText(static_cast<uint32_t>(port_.SendQuery(window, ipc::GetVersion, 0)));
  return hex.substr(0, 1) + "." + hex.substr(1);
}

int32_t PlayerLink::GetVolumePercent() {
  PlayerWindow window = Locate();
  if (!window) return 0;
  std::unique_ptr<PlayerMemory> memory = port_.OpenMemory(window);
  if (!memory) return 0;
  unsigned char volume = 0;
  // Any read other than exactly one byte answers 0. Otherwise the rounding below gives 255 → 100,
  // and 128 → (25600 + 255) / 510 = 50.
  if (memory->Copy(VolumeAddress, &volume, 1) != 1) return 0;
  // volume / 2.55 rounded to the nearest integer; no byte value falls on a half.
  return (volume * 200 + 255) / 510;
}

void PlayerLink::ReadTrackInfo(std::string& title, std::string& fileName, std::string& info) {
  PlayerWindow window = Locate();
  if (!window) {
    // Only info is emptied; title and fileName keep what the caller passed in.
    info.clear();
    return;
  }
  ReadTrackInfoOn(window, title, fileName, info);
}

void PlayerLink::ReadTrackInfoOn(PlayerWindow window, std::string& title, std::string& fileName,
                                     std::string& info) {
  PlayerPort& port = port_;
  // An empty playlist, or no answer (read as 0), empties info and skips the memory reads.
  if (port.SendQuery(window, ipc::GetListLength, 0) <= 0) {
    info.clear();
    return;
  }
  // The process is opened once for both text reads. If the open is refused, CopyText gives empty
  // texts.
  std::unique_ptr<PlayerMemory> memory = port.OpenMemory(window);
  int32_t index = port.SendQuery(window, ipc::GetListPos, 0);
  int32_t position = port.SendQuery(window, ipc::GetOutputTime, 0);
  int32_t length = port.SendQuery(window, ipc::GetOutputTime, 1);
  std::vector<char> buffer(TextBufferSize);
  // The title and file queries answer an address in the player's process, which CopyText reads
  // through the opened memory. The same buffer serves both reads.
  title = CopyText(memory.get(), static_cast<uint32_t>(port.SendQuery(window, ipc::GetPlaylistTitle, index)), buffer);
  fileName = CopyText(memory.get(), static_cast<uint32_t>(port.SendQuery(window, ipc::GetPlaylistFile, index)), buffer);
  memory.reset();
  // With neither position nor length known, info keeps what it held before, while title and
  // fileName are already set.
  if (position == -1 && length == -1) return;
  // The position is in ms and the length in s: 65000 and 200 give the title, CR LF, and "01:05 -
  // 03:20".
  info = title + "\r\n" + PlayTimeText(position / 1000) + " - " + PlayTimeText(length);
}

std::string PlayerLink::GetPlaylistTitle(int32_t index) {
  PlayerWindow window = Locate();
  if (!window) return std::string();
  // The address is asked for before the process is opened. CopyShortText then reads only as far as
  // the title's end.
  uint32_t address = static_cast<uint32_t>(port_.SendQuery(window, ipc::GetPlaylistTitle, index));
  std::unique_ptr<PlayerMemory> memory = port_.OpenMemory(window);
  return memory ? CopyShortText(*memory, address) : std::string();
}
