// The records and tunes the driver plays: every record a playable effect, every tune sound.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "resident/effect_record.h"
#include "resident/sound_sets.h"
#include "resident/tune.h"
#include "tables/registry.h"
#include "tables/table_tunes.h"

namespace launcher {
namespace {

// Every record of every table must decode, re-encode to the bytes of the set's own effect, play at
// kNominalRate and not start with 'S'; the set holds each table's whole area, so its size shows
// that no two tables share one.
TEST(SoundSets, EveryTableHas25PlayableRecordsOfItsOwn) {
  std::set<std::vector<uint8_t>> sets;
  for (int table = 1; table <= tables::kTableCount; ++table) {
    const auto area = shared_area_records(tables::sounds_of(table));
    for (int n = 0; n < kRecordsPerTable; ++n) {
      const uint8_t* record = area.data() + n * kRecordSize;
      const auto effect = decode_effect(record);
      ASSERT_TRUE(effect.has_value()) << "table " << table << " effect " << n;
      // Comparing encodings ties each record to sound_set, not merely to being decodable.
      EXPECT_EQ(encode_effect(*effect),
                encode_effect(sound_set(tables::sounds_of(table))[size_t(n)]));
      EXPECT_EQ(effect->rate, kNominalRate);
      EXPECT_NE(record[0], 'S');  // never mistaken for a mailbox
    }
    sets.emplace(area.begin(), area.end());
  }
  // std::set merges equal areas, so a count equal to kTableCount means all are distinct.
  EXPECT_EQ(sets.size(), size_t(tables::kTableCount));
}

// Records are named after their role; table1 numbers its effects in the roles' own order.
TEST(SoundSets, Table5NumbersItsEffectsByWhatTheyDoAndTheOthersKeepTheirOrder) {
  // table1's set supplies the role names the other tables are checked against.
  const SoundSet roles = sound_set(tables::sounds_of(1));
  const auto name = [](const Effect& e) { return std::string(e.name.data(), e.name.size()); };
  // table5's effect -> the role's number: target, slingshot kick, bonus, 1,000, saucer, 5,000,
  // extra ball, top lane, bonus caption, gate.
  const std::pair<int, int> fitted[] = {{1, 2},   {2, 10},  {7, 1},  {8, 9},   {9, 8},
                                        {10, 22}, {11, 13}, {12, 3}, {13, 21}, {15, 11}};
  const SoundSet pool = sound_set(tables::sounds_of(5));
  // Only the listed effects of table5 are compared; its other indices are left unchecked.
  for (const auto& [effect, role] : fitted)
    EXPECT_EQ(name(pool[size_t(effect)]), name(roles[size_t(role)])) << "effect " << effect;
  EXPECT_EQ(pool[1].waveform, Waveform::kNoise);  // balls clacking on the targets
  // Tables 2, 3, 4, 6 and 7 must carry table1's name at every index.
  for (const int table : {2, 3, 4, 6, 7})
    for (int n = 0; n < kRecordsPerTable; ++n)
      EXPECT_EQ(name(sound_set(tables::sounds_of(table))[size_t(n)]), name(roles[size_t(n)]))
          << "table " << table << " effect " << n;
}

// Each fault changes one thing in the encoded default Effect, which decodes as it is, and the
// changed record must then be refused.
TEST(SoundSets, RecordsThatDescribeNoEffectAreRefused) {
  using namespace record_at;
  const RecordBytes good = encode_effect(Effect{});
  ASSERT_TRUE(decode_effect(good.data()).has_value());
  // Zeroes both bytes of a 16-bit field, so length, rate and start frequency are each tried as 0.
  const auto word = [](RecordBytes& r, int at) { r[size_t(at)] = r[size_t(at) + 1] = 0; };
  // Faults: waveform number kWaveforms, the mailbox bytes, zero length, rate or start frequency,
  // one arpeggio step over kArpeggioSteps, and two arpeggio steps of 0 ms.
  const std::function<void(RecordBytes&)> faults[] = {
      [](RecordBytes& r) { r[kWaveform] = kWaveforms; },
      [](RecordBytes& r) { r[0] = 'S', r[1] = 'C'; },  // the mailbox written over record 0
      [&](RecordBytes& r) { word(r, kLengthMs); },
      [&](RecordBytes& r) { word(r, kRate); },
      [&](RecordBytes& r) { word(r, kStartHz); },
      [](RecordBytes& r) { r[kArpeggioCount] = kArpeggioSteps + 1; },
      [](RecordBytes& r) { r[kArpeggioCount] = 2, r[kArpeggioMs] = 0; },
  };
  for (size_t i = 0; i < std::size(faults); ++i) {
    // A fresh copy of good for each fault, so faults never add up.
    RecordBytes r = good;
    faults[i](r);
    EXPECT_FALSE(decode_effect(r.data()).has_value()) << "fault " << i;
  }
}

// kTableTunes is indexed from 0 for table 1; compile_tune already throws on parts of unequal
// length, so this adds that a pass lasts at least 16 steps and no part is empty.
TEST(Tunes, EveryTableHasATuneWhosePartsKeepTime) {
  for (int table = 1; table <= tables::kTableCount; ++table) {
    const Tune tune = compile_tune(*tables::kTableTunes[size_t(table - 1)]);
    EXPECT_GE(tune.steps, 16u) << "table " << table;
    for (const auto& part : tune.notes) EXPECT_FALSE(part.empty());
  }
}

TEST(Tunes, NotesAndTheirFaults) {
  EXPECT_DOUBLE_EQ(note_hz("A4"), 440.0);
  EXPECT_NEAR(note_hz("C4"), 261.63, 0.01);
  EXPECT_DOUBLE_EQ(note_hz("A#3"), note_hz("Bb3"));
  // Refused: H is no note letter, "A" and "C#" lack an octave, 9 is above octave 8, x is no
  // accidental, and lowercase letters are not read.
  for (const char* bad : {"H4", "A", "A9", "Ax4", "a4", "C#"}) EXPECT_EQ(note_hz(bad), 0.0) << bad;

  TuneScore score{"test", 100, {}};
  // The lead is C4 at step 0, D4 for two steps from step 1, a skipped bar, a rest at 3 and E4 at
  // 4, five steps in all; bass and drums also last five.
  score.parts[0].notes = "C4 D4:2 | - E4";
  score.parts[1].notes = "C3:5";
  score.parts[2].notes = "C2 - - - C2";
  const Tune tune = compile_tune(score);
  EXPECT_EQ(tune.steps, 5u);
  EXPECT_EQ(tune.notes[0][1].start_step, 1u);
  EXPECT_EQ(tune.notes[0][1].steps, 2u);
  // The lead's third note is the rest, with 0 Hz.
  EXPECT_EQ(tune.notes[0][2].hz, 0.0);

  // A four-step bass against a five-step lead is refused, as are a zero step count and an unknown
  // pitch letter.
  score.parts[1].notes = "C3:4";
  EXPECT_THROW(compile_tune(score), std::invalid_argument);
  score.parts[1].notes = "C3:0 C3:5";
  EXPECT_THROW(compile_tune(score), std::invalid_argument);
  score.parts[1].notes = "Q3:5";
  EXPECT_THROW(compile_tune(score), std::invalid_argument);
}

}  // namespace
}  // namespace launcher
