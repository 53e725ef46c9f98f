#include "game/BossRecords.h"

BossState stage1Boss;
BossState stage2Boss;
BossState stage3Boss;
BossClocks stage1Clocks;
BossClocks stage2Clocks;
BossClocks stage3Clocks;
FlyoverSprite stage1Flyover;
FlyoverSprite stage2Flyover;
BlastRecord bossBlasts[bigBlastCount];
BlastRecord stage2BigBlasts[bigBlastCount];
BlastRecord stage3BigBlasts[bigBlastCount];
BlastRecord stage1SmallBlasts[smallBlastCount];
BlastRecord stage2SmallBlasts[smallBlastCount];
BlastRecord stage3SmallBlasts[smallBlastCount];
