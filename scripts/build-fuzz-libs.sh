#!/usr/bin/env bash
# Builds libpng, libjpeg-turbo, giflib and libtiff from Debian's source packages with
# libFuzzer's coverage and ASan, as static libraries under BUILD_FOLDER/codec-libs/prefix, so
# that the fuzz targets of a GUVKIT_FUZZ build reach into the decoders themselves rather than
# stopping at the system libraries' entry points. The sources come through apt from the
# machine's own Debian mirror, with a list of deb-src lines of its own (the system's apt
# configuration is left as it is). Configure the fuzz build afterwards; it takes the prefix
# when it finds it. A second run rebuilds nothing.
# Usage: scripts/build-fuzz-libs.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(realpath -m "$1/codec-libs")
prefix=$root/prefix
if [[ -f $prefix/done ]]; then
  echo "instrumented codec libraries: $prefix (already built)"
  exit 0
fi
apt=$root/apt
sources=$root/src
mkdir -p "$apt/lists/partial" "$sources"

# deb-src lines for the suites the machine installs from, on the same mirrors.
: >"$apt/sources.list"
for file in /etc/apt/sources.list.d/*.sources; do
  awk '/^URIs:/ {uri=$2} /^Suites:/ {for (i = 2; i <= NF; ++i) print "deb-src " uri " " $i " main"}' \
    "$file" >>"$apt/sources.list"
done
apt_options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
  -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache::archives=$apt" -q)
apt-get "${apt_options[@]}" update >"$root/apt.log" 2>&1
(cd "$sources" && apt-get "${apt_options[@]}" source libpng1.6 libjpeg-turbo giflib tiff \
  >>"$root/apt.log" 2>&1)

export CC=clang
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address"
export CFLAGS=$flags
jobs=8
static=(-G Ninja -DCMAKE_BUILD_TYPE=None "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_INSTALL_PREFIX=$prefix"
  -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_POSITION_INDEPENDENT_CODE=ON)

cmake_build() {
  local name=$1 source=$2
  shift 2
  cmake -S "$source" -B "$root/build-$name" "${static[@]}" "$@" >"$root/$name.log" 2>&1
  ninja -C "$root/build-$name" -j "$jobs" install >>"$root/$name.log" 2>&1
  echo "built $name"
}

cmake_build png "$sources"/libpng1.6-*/ -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF
# Without SIMD: the assembly routines carry no coverage, and the C ones are what the fuzzer
# should see.
# libjpeg-turbo takes a relative library folder from the working folder, not from the prefix.
cmake_build jpeg "$sources"/libjpeg-turbo-*/ -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  "-DCMAKE_INSTALL_LIBDIR=$prefix/lib" \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_ARITH_DEC=ON -DWITH_ARITH_ENC=ON
# giflib has a plain Makefile; its static library and header are all the framework uses.
make -C "$sources"/giflib-*/ -j "$jobs" CC=clang "CFLAGS=$flags" libgif.a >"$root/gif.log" 2>&1
install -D -m 644 "$sources"/giflib-*/libgif.a "$prefix/lib/libgif.a"
install -D -m 644 "$sources"/giflib-*/gif_lib.h "$prefix/include/gif_lib.h"
echo "built gif"
# libtiff with the codecs that need only zlib and the JPEG library built above.
cmake_build tiff "$sources"/tiff-*/ -DBUILD_SHARED_LIBS=OFF -Dtiff-tools=OFF -Dtiff-tests=OFF \
  -Dtiff-contrib=OFF -Dtiff-docs=OFF -Dcxx=OFF -Djbig=OFF -Dlzma=OFF -Dzstd=OFF -Dwebp=OFF \
  -Dlerc=OFF -Dlibdeflate=OFF -Dtiff-opengl=OFF -Djpeg=ON -Dold-jpeg=ON "-DCMAKE_PREFIX_PATH=$prefix"
touch "$prefix/done"
echo "instrumented codec libraries: $prefix"
