// Counts the launches of the bosses' bullet-family instances during a run
// and checks them against the stages' attack timelines: every launch must
// fall in one of its instance's windows, and every window of a stage whose
// attack clock ran a whole cycle must have launched each of its instances.
#pragma once

void StartLaunchCheck();
// Called after every frame: notes how far each stage's attack clock got.
void WatchAttackClocks();
// Prints the launches per instance and window and the two totals:
//   launch STAGE WINDOW-FROM WINDOW-TO NAME COUNT
//   launches outside windows N
//   windows never launched N
void ReportLaunches();
