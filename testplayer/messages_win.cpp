// What the player does for each menu command and query it receives.
#include "app_win.h"
#include "files_win.h"

namespace tp {

// Elapsed time is the tick difference in unsigned arithmetic, which stays right across the 32-bit
// wrap. For example, last 0xFFFFFF00 and now 0x100 give 512 ms.
void SyncClock(App& app) {
  DWORD now = GetTickCount();
  app.model.Advance(now - app.lastTick);
  app.lastTick = now;
}

namespace {

void AddBookmark(App& app) {
  const Track* track = app.model.Current();
  if (!track) {
    app.notice = "No track to bookmark";
    return;
  }
  // The "#EXTM3U" header goes in only when bookmarks.m3u is first created, so bookmarks build up
  // across runs.
  bool ok = AppendToFile(app.folder + "bookmarks.m3u", "#EXTM3U\r\n", FormatM3uEntry(*track));
  app.notice = (ok ? "Bookmark added: " : "Could not write bookmarks.m3u for ") + track->title;
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

void RunCommand(App& app, int id) {
  PlayerModel& model = app.model;
  switch (id) {
    // The close is posted, not sent, so it takes effect after this command returns to its sender.
    case command::kClose: PostMessageA(app.window, WM_CLOSE, 0, 0); break;
    case command::kRepeat:
      model.ToggleRepeat();
      app.notice = std::string("Repeat ") + OnOff(model.Repeat());
      break;
    case command::kShuffle:
      model.ToggleShuffle();
      app.notice = std::string("Shuffle ") + OnOff(model.Shuffle());
      break;
    case command::kPrevious: model.Previous(); break;
    case command::kPlay: model.Play(); break;
    case command::kPause: model.TogglePause(); break;
    case command::kStop: model.Stop(); break;
    case command::kNext: model.Next(); break;
    case command::kVolumeUp: model.VolumeUp(); break;
    case command::kVolumeDown: model.VolumeDown(); break;
    case command::kBack5s: model.SeekBy(-kSeekStepMs); break;
    case command::kForward5s: model.SeekBy(kSeekStepMs); break;
    case command::kFadeOutAndStop:
      model.StartFadeOut();
      // StartFadeOut stops at once when not playing, so this notice appears only when a fade
      // actually began.
      if (model.FadingOut()) app.notice = "Fading out";
      break;
    case command::kStopAfterCurrent:
      model.ToggleStopAfterCurrent();
      app.notice = std::string("Stop after current ") + OnOff(model.StopAfterCurrent());
      break;
    case command::kFileInfo: ShowFileInfo(app); break;
    case command::kVisualisation:
      app.visualisation = true;
      app.notice = "Visualisation started";
      break;
    case command::kAddBookmark: AddBookmark(app); break;
    // There is no disc support; the command only sets this notice.
    case command::kPlayAudioCd: app.notice = "Audio CD: no disc in the drive"; break;
    default: break;
  }
}

LRESULT AnswerQuery(App& app, WPARAM argument, LPARAM code) {
  PlayerModel& model = app.model;
  // The index queries take the argument truncated to int. Out-of-range values are handled by
  // Select and by the text lookups.
  int index = static_cast<int>(argument);
  switch (code) {
    case query::kVersion: return static_cast<LRESULT>(app.options.version);
    case query::kStatus: return static_cast<LRESULT>(model.Status());
    case query::kOutputTime:
      // Argument 0 asks for the position in ms and 1 for the length in seconds; any other argument
      // gives -1.
      if (argument == 0) return model.PositionMs();
      if (argument == 1) return model.LengthSeconds();
      return -1;
    case query::kWritePlaylist: {
      // The whole file is rewritten with the model's current list each time; the answer is 1 on
      // success and 0 on failure.
      bool ok = WriteWholeFile(app.folder + "winamp.m3u", FormatM3u(model.Tracks()));
      if (!ok) app.notice = "Could not write winamp.m3u";
      return ok ? 1 : 0;
    }
    case query::kSetPosition: return model.Select(index) ? 1 : 0;
    case query::kLength: return model.Count();
    case query::kPosition: return model.Index();
    case query::kRestart:
      app.restart = true;
      // The close is posted so the sender gets its answer first. After the message loop ends,
      // WinMain sees `restart` and starts a new copy.
      PostMessageA(app.window, WM_CLOSE, 0, 0);
      return 0;
    // The result is an address inside this process's TrackTexts, so a caller in another process
    // has to read the text from this process's memory.
    case query::kFileName: return reinterpret_cast<LRESULT>(app.texts.File(index));
    case query::kTitle: return reinterpret_cast<LRESULT>(app.texts.Title(index));
    case query::kShuffle: return model.Shuffle() ? 1 : 0;
    case query::kRepeat: return model.Repeat() ? 1 : 0;
    // Unknown query codes answer 0.
    default: return 0;
  }
}

}  // namespace tp
