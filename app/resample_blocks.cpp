#include "app/resample_blocks.h"

// GCC 12's AVX-512 intrinsics start some results from an undefined vector that its
// uninitialised-use check takes for a fault.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

namespace {

// Everything a block row runs is inlined into it, built for AVX-512.
#define BLOCK_CODE [[gnu::target("avx512f,avx512vl"), gnu::always_inline]] inline
#define BLOCK_LAMBDA __attribute__((target("avx512f,avx512vl"), always_inline))

// The pixels of one tap of a block in one channel of a padded row. Near is the block's own.
template <bool Near, int Taps>
BLOCK_CODE __m512d Tap(const double* row, const ColumnBlock<Taps>& block, int tap) {
  const __m512i index = _mm512_load_si512(block.index[tap]);
  if constexpr (Near) {
    return _mm512_permutexvar_pd(index, _mm512_loadu_pd(row + block.base));
  } else {
    return _mm512_i64gather_pd(index, row + block.base, 8);
  }
}

BLOCK_CODE __m512d Input(const std::vector<double>& inputs, int first) {
  return _mm512_loadu_pd(inputs.data() + first);
}

// (red << 16) + (green << 8) + blue of channels truncated to ints and clamped to lo ... hi.
struct Clamp {
  bool low, high;  // clamp to 0 below, to 255 above
};

template <Clamp C>
BLOCK_CODE __m256i TruncatedChannel(__m512d value) {
  __m256i channel = _mm512_cvttpd_epi32(value);
  if constexpr (C.low) channel = _mm256_max_epi32(channel, _mm256_setzero_si256());
  if constexpr (C.high) channel = _mm256_min_epi32(channel, _mm256_set1_epi32(255));
  return channel;
}

template <Clamp C>
BLOCK_CODE void Store(const __m512d (&value)[3], std::uint32_t* out, int lanes) {
  const __m256i packed =
      _mm256_add_epi32(_mm256_add_epi32(_mm256_slli_epi32(TruncatedChannel<C>(value[0]), 16),
                                        _mm256_slli_epi32(TruncatedChannel<C>(value[1]), 8)),
                       TruncatedChannel<C>(value[2]));
  const __mmask8 mask = static_cast<__mmask8>((1u << lanes) - 1);
  _mm256_mask_storeu_epi32(out, mask, packed);
}

// Runs block(first, block, values) for each block, with its form chosen by its nearness, then
// stores the values it gives for each of Rows destination rows.
template <Clamp C, int Rows = 1, int Taps, typename Block>
BLOCK_CODE void EachBlockOfRows(const BlockColumns<Taps>& columns, std::uint32_t* const* out,
                                int count, Block&& block) {
  const ColumnBlock<Taps>* blocks = columns.blocks.data();
  for (int b = 0; b * kBlockWidth < count; ++b) {
    const int first = b * kBlockWidth;
    const int lanes = count - first < kBlockWidth ? count - first : kBlockWidth;
    __m512d value[Rows][3];
    if (blocks[b].near) {
      block.template operator()<true>(first, blocks[b], value);
    } else {
      block.template operator()<false>(first, blocks[b], value);
    }
#pragma GCC unroll 4
    for (int r = 0; r < Rows; ++r) Store<C>(value[r], out[r] + first, lanes);
  }
}

// run<Rows>() for the number of rows, 1 ... Most.
template <int Most, typename Run>
BLOCK_CODE void WithRows(int rows, Run&& run) {
  if constexpr (Most > 1) {
    if (rows < Most) return WithRows<Most - 1>(rows, run);
  }
  run.template operator()<Most>();
}

constexpr Clamp kRoundedBytes{true, true};

}  // namespace

#define BLOCK_ROW [[gnu::target("avx512f,avx512vl")]]

namespace {

// A linear kernel's pixels' four source values, in one channel.
struct Corners {
  __m512d p00, p10, p01, p11;
};

// Rows destination rows at once that read the same two source rows: row r at fy[r];
// pixel(fx, 1 - fx, fy, corners, values) sets the three channels' values of one row.
template <Clamp C, int Rows, typename Pixel>
BLOCK_CODE void LinearRun(const BlockColumns<2>& columns, PlanarRow top, PlanarRow bottom,
                          const double* fy, std::uint32_t* const* out, int count, Pixel&& pixel) {
  EachBlockOfRows<C, Rows>(
      columns, out, count,
      [&]<bool Near>(int first, const ColumnBlock<2>& block,
                     __m512d(&value)[Rows][3]) BLOCK_LAMBDA {
        const __m512d fx = Input(columns.inputs[0], first);
        const __m512d left = Input(columns.inputs[1], first);
        Corners p[3];
#pragma GCC unroll 4
        for (int c = 0; c < 3; ++c) {
          p[c] = {Tap<Near>(top.channel[c], block, 0), Tap<Near>(top.channel[c], block, 1),
                  Tap<Near>(bottom.channel[c], block, 0), Tap<Near>(bottom.channel[c], block, 1)};
        }
#pragma GCC unroll 4
        for (int r = 0; r < Rows; ++r) pixel(fx, left, fy[r], p, value[r]);
      });
}

template <Clamp C, typename Pixel>
BLOCK_CODE void LinearRuns(const BlockColumns<2>& columns, PlanarRow top, PlanarRow bottom,
                           int rows, const double* fy, std::uint32_t* const* out, int count,
                           Pixel&& pixel) {
  WithRows<kRowRun>(rows, [&]<int Rows>() BLOCK_LAMBDA {
    LinearRun<C, Rows>(columns, top, bottom, fy, out, count, pixel);
  });
}

}  // namespace

BLOCK_ROW void BilinearBlockRows(const BlockColumns<2>& columns, PlanarRow top, PlanarRow bottom,
                                 int rows, const double* fy, std::uint32_t* const* out, int count) {
  LinearRuns<kRoundedBytes>(
      columns, top, bottom, rows, fy, out, count,
      [](__m512d fx, __m512d left, double rowFy, const Corners(&p)[3],
         __m512d(&value)[3]) BLOCK_LAMBDA {
        const __m512d below = _mm512_set1_pd(rowFy), above = _mm512_set1_pd(1 - rowFy);
        const __m512d w00 = above * left, w10 = above * fx, w01 = below * left, w11 = below * fx;
#pragma GCC unroll 4
        for (int c = 0; c < 3; ++c) {
          value[c] = w00 * p[c].p00 + w10 * p[c].p10 + w01 * p[c].p01 + w11 * p[c].p11 + 0.5;
        }
      });
}

BLOCK_ROW void Bilinear01BlockRows(const BlockColumns<2>& columns, PlanarRow top, PlanarRow bottom,
                                   int rows, const double* fy, std::uint32_t* const* out,
                                   int count) {
  LinearRuns<Clamp{false, false}>(
      columns, top, bottom, rows, fy, out, count,
      [](__m512d fx, __m512d, double rowFy, const Corners(&p)[3], __m512d(&value)[3]) BLOCK_LAMBDA {
        const __m512d down = _mm512_set1_pd(rowFy), fxy = fx * down;
#pragma GCC unroll 4
        for (int c = 0; c < 3; ++c) {
          const Corners& q = p[c];
          value[c] = q.p00 + fx * (q.p10 - q.p00) + down * (q.p01 - q.p00) +
                     fxy * (q.p00 - q.p10 - q.p01 + q.p11);
        }
      });
}

BLOCK_ROW void Bilinear02BlockRows(const BlockColumns<2>& columns, PlanarRow top, PlanarRow bottom,
                                   int rows, const double* fy, std::uint32_t* const* out,
                                   int count) {
  LinearRuns<Clamp{false, true}>(
      columns, top, bottom, rows, fy, out, count,
      [](__m512d fx, __m512d left, double rowFy, const Corners(&p)[3], __m512d(&value)[3])
          BLOCK_LAMBDA {
            const __m512d below = _mm512_set1_pd(rowFy), above = _mm512_set1_pd(1 - rowFy);
#pragma GCC unroll 4
            for (int c = 0; c < 3; ++c) {
              const Corners& q = p[c];
              value[c] =
                  (left * q.p00 + fx * q.p10) * above + (left * q.p01 + fx * q.p11) * below + 0.5;
            }
          });
}

namespace {

// Rows destination rows at once, so that each permutation serves them all, and their sums,
// which do not wait for each other, keep the vector units busy.
template <int Rows>
BLOCK_CODE void BicubicRun(const BlockColumns<4>& columns, const PlanarRow lines[4],
                           const double (*rowWeights)[4], std::uint32_t* const* out, int count) {
  EachBlockOfRows<kRoundedBytes, Rows>(
      columns, out, count,
      [&]<bool Near>(int first, const ColumnBlock<4>& block, __m512d(&value)[Rows][3])
          BLOCK_LAMBDA {
            __m512d across[4];
#pragma GCC unroll 4
            for (int i = 0; i < 4; ++i) across[i] = Input(columns.inputs[i], first);
            __m512d sum[Rows][3];
#pragma GCC unroll 4
            for (int r = 0; r < Rows; ++r) {
#pragma GCC unroll 4
              for (int c = 0; c < 3; ++c) sum[r][c] = _mm512_setzero_pd();
            }
#pragma GCC unroll 4
            for (int j = 0; j < 4; ++j) {
#pragma GCC unroll 4
              for (int i = 0; i < 4; ++i) {
#pragma GCC unroll 4
                for (int c = 0; c < 3; ++c) {
                  const __m512d p = Tap<Near>(lines[j].channel[c], block, i);
#pragma GCC unroll 4
                  for (int r = 0; r < Rows; ++r) {
                    sum[r][c] += across[i] * _mm512_set1_pd(rowWeights[r][j]) * p;
                  }
                }
              }
            }
#pragma GCC unroll 4
            for (int r = 0; r < Rows; ++r) {
#pragma GCC unroll 4
              for (int c = 0; c < 3; ++c) value[r][c] = sum[r][c] + 0.5;
            }
          });
}

}  // namespace

BLOCK_ROW void BicubicBlockRows(const BlockColumns<4>& columns, const PlanarRow lines[4], int rows,
                                const double (*rowWeights)[4], std::uint32_t* const* out,
                                int count) {
  WithRows<kRowRun>(rows, [&]<int Rows>() BLOCK_LAMBDA {
    BicubicRun<Rows>(columns, lines, rowWeights, out, count);
  });
}

#undef BLOCK_ROW
#undef BLOCK_LAMBDA
#undef BLOCK_CODE
