#pragma once
// The pace of the tour: a frame lasts at least a tenth of a second, counted in rounded
// hundredths from the moment it began.
class TourHost;

constexpr double kTourFrameSeconds = 0.10;

// The moment a frame begins.
double TourFrameStart();
// Shows what the frame drew, then waits until 10 rounded hundredths have passed since
// `start`. The wait sleeps; it never spins.
void FinishTourFrame(TourHost& host, double start);
