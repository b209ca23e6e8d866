/*
 * Builds the game's tunes as plain data: chords, grooves and short motifs go in and a Song comes
 * out, with no sound made until its Render is called. Each song function fills in a Form, which
 * Sections lays out as the same seven parts in playing order. Nothing is shared between calls, so
 * the songs can be built in any order. Each theme and answer fills exactly eight beats, two bars
 * of 4/4, and each song comes to 44 bars.
 */
#include "tools/audio/Songs.h"

namespace synth {

namespace {

// The form every song shares; only the chords and grooves of its parts differ.
struct Form {
    // One chord per bar, so a list's length sets how long its part lasts. The songs give eight
    // bars to the theme, answer and variation, room for four phrases of a two-bar motif, and four
    // bars to the others.
    std::vector<int> intro, theme, answer, variation, breakdown, ending;
    // The break and the ending have no groove here because Sections fixes theirs. A groove left
    // out of a song's initialiser would become Sparse, the enumerator with value zero.
    Groove introGroove, themeGroove, answerGroove, variationGroove;
};

// The theme's chords are used twice, and its return differs only in name and arpeggio, so a change
// to f.theme is heard in both places. The lists are copied, so the Form may be a temporary.
std::vector<Section> Sections(const Form& f) {
    return {
        {"intro", f.intro, Melody::None, f.introGroove, true},
        {"theme", f.theme, Melody::Theme, f.themeGroove, false},
        {"answer", f.answer, Melody::Answer, f.answerGroove, true},
        {"variation", f.variation, Melody::Variation, f.variationGroove, false},
        {"break", f.breakdown, Melody::None, Groove::HalfTime, true},
        {"theme again", f.theme, Melody::Theme, f.themeGroove, true},
        {"ending", f.ending, Melody::Cadence, Groove::Sparse, false},
    };
}

}  // namespace

// Chords are steps of the scale, not semitones: step 5 of kAeolian is 8 semitones, so over tonic
// 57 (A3) it stands on 65 (F4). In a motif, step 7 is the octave of the chord's root and -1 the
// step just below it. The 44 bars are 176 beats, about 85 seconds at this tempo.
Song Songs::HoldTheLine() {
    return {
        .title = "Hold the Line",
        .bpm = 124,
        .tonic = 57,
        .scale = kAeolian,
        .theme = {{0, 1, 0},
                  {1, 0.5, 2},
                  {1.5, 0.5, 4},
                  {2, 1, 5},
                  {3, 1, 4},
                  {4, 0.5, 2},
                  {4.5, 0.5, 4},
                  {5, 1, 7},
                  {6, 1.5, 4},
                  {7.5, 0.5, 2}},
        .answer =
            {{0, 1.5, 4}, {1.5, 0.5, 3}, {2, 1, 2}, {3, 1, 1}, {4, 2, 2}, {6, 1, 0}, {7, 1, -1}},
        .sections = Sections({.intro = {0, 0, 5, 6},
                              .theme = {0, 5, 2, 6, 0, 5, 3, 4},
                              .answer = {3, 3, 0, 0, 5, 6, 4, 4},
                              .variation = {0, 5, 2, 6, 0, 5, 3, 4},
                              .breakdown = {5, 6, 0, 0},
                              .ending = {0, 0, 5, 0},
                              .introGroove = Groove::Sparse,
                              .themeGroove = Groove::March,
                              .answerGroove = Groove::March,
                              .variationGroove = Groove::Drive})};
}

// Dorian has 9 semitones at step 5 where aeolian has 8, which makes the chord on step 3 major: its
// root is 5 semitones up and its third, two steps on, is 9, four semitones apart.
Song Songs::StaticFront() {
    return {.title = "Static Front",
            .bpm = 138,
            .tonic = 52,
            .scale = kDorian,
            .theme = {{0, 0.5, 0},
                      {0.5, 0.5, 0},
                      {1, 0.5, 4},
                      {1.5, 1, 3},
                      {2.5, 0.5, 2},
                      {3, 1, 4},
                      {4, 0.5, 5},
                      {4.5, 0.5, 4},
                      {5, 0.5, 2},
                      {5.5, 1.5, 4},
                      {7, 1, 1}},
            .answer =
                {{0, 1, 2}, {1, 1, 4}, {2, 0.5, 5}, {2.5, 1.5, 4}, {4, 1, 3}, {5, 1, 2}, {6, 2, 1}},
            .sections = Sections({.intro = {0, 0, 3, 3},
                                  .theme = {0, 3, 0, 6, 0, 3, 5, 6},
                                  .answer = {2, 3, 0, 0, 2, 3, 6, 6},
                                  .variation = {0, 3, 0, 6, 0, 3, 5, 6},
                                  .breakdown = {3, 3, 6, 6},
                                  .ending = {0, 3, 6, 0},
                                  .introGroove = Groove::Drive,
                                  .themeGroove = Groove::Drive,
                                  .answerGroove = Groove::March,
                                  .variationGroove = Groove::Drive})};
}

// The theme fills its eight beats with six notes where the other songs' themes take ten or eleven,
// so the tune stays broad even under the March of the variation.
Song Songs::RedHorizon() {
    return {.title = "Red Horizon",
            .bpm = 112,
            .tonic = 50,
            .scale = kAeolian,
            .theme = {{0, 2, 4}, {2, 1, 2}, {3, 1, 3}, {4, 1.5, 4}, {5.5, 0.5, 5}, {6, 2, 7}},
            .answer = {{0, 1, 7}, {1, 1, 6}, {2, 2, 4}, {4, 1, 5}, {5, 1, 4}, {6, 2, 2}},
            .sections = Sections({.intro = {0, 5, 0, 5},
                                  .theme = {0, 5, 3, 4, 0, 5, 6, 4},
                                  .answer = {5, 6, 0, 0, 3, 4, 0, 0},
                                  .variation = {0, 5, 3, 4, 0, 5, 6, 4},
                                  .breakdown = {5, 5, 6, 6},
                                  .ending = {5, 6, 0, 0},
                                  .introGroove = Groove::Sparse,
                                  .themeGroove = Groove::HalfTime,
                                  .answerGroove = Groove::March,
                                  .variationGroove = Groove::March})};
}

// Phrygian puts step 1 a single semitone above the tonic, and the tune leans on it: over the tonic
// chord the theme opens C, D flat, C, and the intro's chords rock between the same two roots.
Song Songs::LastLight() {
    return {.title = "Last Light",
            .bpm = 146,
            .tonic = 48,
            .scale = kPhrygian,
            .theme = {{0, 0.5, 0},
                      {0.5, 0.5, 1},
                      {1, 1, 0},
                      {2, 0.5, 4},
                      {2.5, 0.5, 3},
                      {3, 1, 2},
                      {4, 0.5, 0},
                      {4.5, 0.5, 1},
                      {5, 1, 2},
                      {6, 1, 4},
                      {7, 1, 5}},
            .answer = {{0, 1.5, 7},
                       {1.5, 0.5, 5},
                       {2, 1, 4},
                       {3, 1, 2},
                       {4, 1.5, 1},
                       {5.5, 0.5, 2},
                       {6, 2, 0}},
            .sections = Sections({.intro = {0, 1, 0, 1},
                                  .theme = {0, 1, 0, 6, 0, 1, 5, 6},
                                  .answer = {5, 6, 0, 0, 5, 6, 1, 1},
                                  .variation = {0, 1, 0, 6, 0, 1, 5, 6},
                                  .breakdown = {5, 6, 5, 6},
                                  .ending = {1, 1, 0, 0},
                                  .introGroove = Groove::Drive,
                                  .themeGroove = Groove::Drive,
                                  .answerGroove = Groove::Drive,
                                  .variationGroove = Groove::March})};
}

}  // namespace synth
