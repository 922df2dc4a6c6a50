// Timing one of our operations against a peer's doing the same work: each iteration runs
// ours and then the peer's, so that both see the same load on a shared machine, and the
// benchmark reports our time as its own (manual time), both times in milliseconds and the
// ratio peer / ours as counters ("speedup" above 1: ours is faster).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

template <typename Ours, typename Peer>
void RaceAgainstPeer(benchmark::State& state, Ours&& ours, Peer&& peer) {
  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0, peerSeconds = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    ours();
    const Clock::time_point middle = Clock::now();
    peer();
    const Clock::time_point end = Clock::now();
    const double ourIteration = std::chrono::duration<double>(middle - start).count();
    oursSeconds += ourIteration;
    peerSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(ourIteration);
  }
  const double iterations = static_cast<double>(state.iterations());
  if (iterations == 0 || oursSeconds == 0) return;
  state.counters["ours_ms"] = 1000 * oursSeconds / iterations;
  state.counters["peer_ms"] = 1000 * peerSeconds / iterations;
  state.counters["speedup"] = peerSeconds / oursSeconds;
}
