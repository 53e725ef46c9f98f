// Scene 1: the title, the steering choice and the start of a game; and the
// scene switch behind a row-shake transition that every scene change with a
// transition uses.
#pragma once

void StartScreenScene();
void SwitchSceneWithTransition(int newScene, int steps);
