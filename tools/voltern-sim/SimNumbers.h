// Strict reading of the numbers a run is given, on its command line and in
// its script: the whole text must be the number, written plainly, and the
// number must lie in its range (atoi would read "12x" as 12 and "junk" as 0).
#pragma once

// Decimal digits with an optional leading '-' ("300", "-5"; not "+5", "1e3",
// "0x10", " 5"), from low to high.
bool ReadWholeNumber(const char* text, long long low, long long high, long long* value);
// Decimal digits with an optional leading '-' and an optional fraction
// ("12", "12.5", "-0.25"; not ".5", "5.", "1e3", "nan", "inf"), from low to
// high.
bool ReadDecimalNumber(const char* text, double low, double high, double* value);
