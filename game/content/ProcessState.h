// The game keeps some state class-level, for the whole process (the event table, the
// game state, the level numbers, the queue position, the wallet, the switches). Tests
// and benchmarks that build many scenes in one process start each from a clean slate.
#pragma once

void ResetProcessStateForTests();
