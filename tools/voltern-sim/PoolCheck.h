// After every scene change, every record of the stage it left must be free:
// the resets of a scene change clear the core's tables and every family's
// pools, and nothing in the rest of that frame may launch anything again.
#pragma once

// The records still active in the core's tables and the families' pools.
int CountActiveRecords();
