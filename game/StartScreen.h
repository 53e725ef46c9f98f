// Scene 1: the title, the steering choice and the start of a game.
#pragma once

void StartScreenScene();
