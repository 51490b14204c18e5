/*
 * Tests tp::PlayerModel, a simulated player whose time moves only when Advance is given elapsed
 * milliseconds, so each test controls timing exactly. A model is built from tracks (a name, a file
 * and a length in seconds, -1 for a stream), a starting volume and a shuffle seed. Commands such
 * as Play, Next, SeekBy, ToggleRepeat and StartFadeOut change its state. Track ends, repeat,
 * stop-after and fades take effect inside Advance, and Status, Index, PositionMs and Volume report
 * the result.
 */
#include <gtest/gtest.h>

#include <set>

#include "testplayer/player_model.h"

using tp::PlayerModel;
using tp::PlayStatus;
using tp::Track;

namespace {

// Three tracks of 10 s, 20 s and 30 s.
PlayerModel ThreeTracks(int volume = 200) {
  // Seed 7 is fixed, so any shuffle choice is repeatable.
  return PlayerModel({{"A", "a.mp3", 10}, {"B", "b.mp3", 20}, {"C", "c.mp3", 30}}, volume, 7);
}

TEST(TestPlayerModel, PlayPauseAndStopSetStatusAndTimes) {
  PlayerModel model = ThreeTracks();
  EXPECT_EQ(PlayStatus::Stopped, model.Status());
  // Position is -1 while stopped, yet the length still reports the current entry's 10 s.
  EXPECT_EQ(-1, model.PositionMs());
  EXPECT_EQ(10, model.LengthSeconds());
  // Pause toggles only a playing or paused player.
  model.TogglePause();
  EXPECT_EQ(PlayStatus::Stopped, model.Status());

  model.Play();
  model.Advance(1500);
  EXPECT_EQ(PlayStatus::Playing, model.Status());
  EXPECT_EQ(1500, model.PositionMs());
  EXPECT_EQ(10, model.LengthSeconds());

  model.TogglePause();
  model.Advance(5000);
  EXPECT_EQ(PlayStatus::Paused, model.Status());
  EXPECT_EQ(1500, model.PositionMs());
  model.TogglePause();
  EXPECT_EQ(PlayStatus::Playing, model.Status());

  // Play while playing restarts the entry from 0.
  model.Play();
  EXPECT_EQ(0, model.PositionMs()) << "play starts the current entry again";
  model.Stop();
  EXPECT_EQ(PlayStatus::Stopped, model.Status());
  EXPECT_EQ(-1, model.PositionMs());
}

TEST(TestPlayerModel, EmptyPlaylistNeverPlays) {
  // With an empty playlist every command is ignored, Current is null and Index stays 0.
  PlayerModel model({}, 200, 1);
  model.Play();
  model.Next();
  model.Previous();
  model.Advance(1000);
  EXPECT_EQ(PlayStatus::Stopped, model.Status());
  EXPECT_EQ(nullptr, model.Current());
  EXPECT_EQ(0, model.Index());
  EXPECT_FALSE(model.Select(0));
}

// Previous from entry 0 wraps to the last entry, 2, and Next from 2 wraps to 0. A stopped player
// stays stopped.
TEST(TestPlayerModel, ManualTrackChangesWrapAndKeepStoppedOrPlay) {
  PlayerModel model = ThreeTracks();
  model.Previous();
  EXPECT_EQ(2, model.Index());
  EXPECT_EQ(PlayStatus::Stopped, model.Status());
  model.Next();
  EXPECT_EQ(0, model.Index());

  model.Play();
  model.TogglePause();
  model.Next();
  EXPECT_EQ(1, model.Index());
  EXPECT_EQ(PlayStatus::Playing, model.Status()) << "a track change resumes a paused player";
  EXPECT_EQ(0, model.PositionMs());
}

// Select starts the new entry from 0 without changing play status. Indexes outside 0 to 2 are
// refused and leave the entry as it was.
TEST(TestPlayerModel, SelectChangesOnlyTheEntry) {
  PlayerModel model = ThreeTracks();
  model.Play();
  model.Advance(3000);
  EXPECT_TRUE(model.Select(2));
  EXPECT_EQ(2, model.Index());
  EXPECT_EQ(0, model.PositionMs());
  EXPECT_EQ(PlayStatus::Playing, model.Status());
  for (int outside : {-1, 3, 1000}) {
    EXPECT_FALSE(model.Select(outside)) << outside;
    EXPECT_EQ(2, model.Index());
  }
}

// Playing to one millisecond before the length keeps the entry, and the last millisecond ends it.
// For entry 0 of 10 s, 9999 ms leaves it current and 10000 ms moves on.
TEST(TestPlayerModel, TrackEndMovesOnOrStops) {
  struct Case {
    const char* name;
    int start;
    bool repeat;
    bool stopAfter;
    int index;
    PlayStatus status;
  };
  const Case cases[] = {
      {"next entry", 0, false, false, 1, PlayStatus::Playing},
      {"end of list", 2, false, false, 2, PlayStatus::Stopped},
      {"end of list with repeat", 2, true, false, 0, PlayStatus::Playing},
      {"stop after current", 0, false, true, 0, PlayStatus::Stopped},
      {"stop after current beats repeat", 2, true, true, 2, PlayStatus::Stopped},
  };
  for (const Case& c : cases) {
    PlayerModel model = ThreeTracks();
    model.Select(c.start);
    if (c.repeat) model.ToggleRepeat();
    if (c.stopAfter) model.ToggleStopAfterCurrent();
    model.Play();
    model.Advance(model.LengthSeconds() * 1000 - 1);
    EXPECT_EQ(c.start, model.Index()) << c.name << ": ended early";
    model.Advance(1);
    EXPECT_EQ(c.index, model.Index()) << c.name;
    EXPECT_EQ(c.status, model.Status()) << c.name;
    // Stop-after is cleared once it has acted.
    EXPECT_FALSE(model.StopAfterCurrent()) << c.name << ": stop-after stays set once used";
    if (c.status == PlayStatus::Playing) {
      EXPECT_EQ(0, model.PositionMs()) << c.name;
    }
  }
}

// Length -1 marks a stream, which has no end, so Advance never moves on.
TEST(TestPlayerModel, StreamPlaysOnWithoutLength) {
  PlayerModel model({{"Radio", "http://radio", -1}}, 200, 1);
  model.Play();
  model.Advance(10'000'000);
  EXPECT_EQ(PlayStatus::Playing, model.Status());
  EXPECT_EQ(10'000'000, model.PositionMs());
  EXPECT_EQ(-1, model.LengthSeconds());
}

// With shuffle on, both Next and a track end pick an entry other than the current one. Over 50
// moves among 5 entries, every entry is reached.
TEST(TestPlayerModel, ShufflePicksAnotherEntryEachTime) {
  std::vector<Track> tracks(5, Track{"t", "f", 10});
  PlayerModel model(tracks, 200, 12345);
  model.ToggleShuffle();
  model.Play();
  std::set<int> visited;
  for (int i = 0; i < 50; ++i) {
    int before = model.Index();
    if (i % 2)
      model.Next();
    else
      model.Advance(10'000);
    ASSERT_NE(before, model.Index());
    ASSERT_GE(model.Index(), 0);
    ASSERT_LT(model.Index(), 5);
    EXPECT_EQ(PlayStatus::Playing, model.Status());
    visited.insert(model.Index());
  }
  EXPECT_EQ(5u, visited.size());

  // A single entry has nothing else to pick, so shuffle stays on it.
  PlayerModel single({{"t", "f", 10}}, 200, 1);
  single.ToggleShuffle();
  single.Next();
  EXPECT_EQ(0, single.Index());
}

TEST(TestPlayerModel, SeekMovesWithinTheTrack) {
  PlayerModel model = ThreeTracks();
  model.SeekBy(tp::kSeekStepMs);
  EXPECT_EQ(-1, model.PositionMs()) << "no seeking while stopped";

  model.Play();
  model.Advance(3000);
  model.SeekBy(tp::kSeekStepMs);
  // From 3000 ms one step lands on 8000, so a step is 5000 ms.
  EXPECT_EQ(8000, model.PositionMs());
  model.SeekBy(-tp::kSeekStepMs);
  model.SeekBy(-tp::kSeekStepMs);
  // Two steps back from 8000 would reach -2000, which is held at 0.
  EXPECT_EQ(0, model.PositionMs()) << "not before the start";
}

// From 8000 ms, a 5000 ms step passes the 10 s end. A playing model moves to the next entry, while
// a paused one stops at exactly 10000 until it plays on.
TEST(TestPlayerModel, SeekPastTheEnd) {
  PlayerModel playing = ThreeTracks();
  playing.Play();
  playing.Advance(8000);
  playing.SeekBy(tp::kSeekStepMs);
  EXPECT_EQ(1, playing.Index());
  EXPECT_EQ(0, playing.PositionMs());

  PlayerModel paused = ThreeTracks();
  paused.Play();
  paused.Advance(8000);
  paused.TogglePause();
  paused.SeekBy(tp::kSeekStepMs);
  EXPECT_EQ(0, paused.Index());
  EXPECT_EQ(10000, paused.PositionMs());
  paused.TogglePause();
  paused.Advance(1);
  EXPECT_EQ(1, paused.Index()) << "the track ends as soon as it plays on";
}

TEST(TestPlayerModel, VolumeStepsStayWithinTheByte) {
  // 250 plus one step is held at 255.
  PlayerModel model = ThreeTracks(250);
  model.VolumeUp();
  EXPECT_EQ(255, model.Volume());
  model.VolumeDown();
  EXPECT_EQ(255 - tp::kVolumeStep, model.Volume());
  PlayerModel low = ThreeTracks(3);
  low.VolumeDown();
  // 3 is less than one step, so going down holds at 0; a starting volume of 999 is held at 255.
  EXPECT_EQ(0, low.Volume());
  EXPECT_EQ(255, ThreeTracks(999).Volume());
}

// The fade is linear: halfway through, 200 has fallen to 100. At the end the player stops and the
// volume returns to 200.
TEST(TestPlayerModel, FadeOutLowersVolumeThenStopsAndPutsItBack) {
  PlayerModel model = ThreeTracks(200);
  model.Play();
  model.StartFadeOut();
  EXPECT_TRUE(model.FadingOut());
  model.Advance(tp::kFadeOutMs / 2);
  EXPECT_EQ(100, model.Volume());
  EXPECT_EQ(PlayStatus::Playing, model.Status());
  model.Advance(tp::kFadeOutMs / 2);
  EXPECT_EQ(PlayStatus::Stopped, model.Status());
  EXPECT_EQ(200, model.Volume());
  EXPECT_FALSE(model.FadingOut());

  model.Play();
  model.StartFadeOut();
  model.Advance(tp::kFadeOutMs / 2);
  // A volume step cancels the fade and applies to the volume from before the fade.
  model.VolumeUp();
  EXPECT_FALSE(model.FadingOut());
  EXPECT_EQ(200 + tp::kVolumeStep, model.Volume()) << "a volume step during the fade starts from the full volume";
  EXPECT_EQ(PlayStatus::Playing, model.Status());

  model.Stop();
  model.StartFadeOut();
  EXPECT_FALSE(model.FadingOut()) << "nothing to fade while stopped";
  EXPECT_EQ(PlayStatus::Stopped, model.Status());
}

}  // namespace
