#!/usr/bin/env bash
# Builds the libraries the game needs in the browser from Debian's own source packages, once, into
# build-web/deps/prefix: SDL2, SDL2_image (its own PNG and SVG readers), SDL2_ttf with freetype, SDL2_mixer
# (WAV only), Box2D, libcrypto, SQLite and simdjson, and GoogleTest for the tests under node. A library already built is
# skipped; nothing downloaded is kept in the tree.
#   scripts/web/build-libs.sh [--jobs N]
set -euo pipefail
. "$(dirname "$0")/env.sh"
jobs="${ORVELLE_JOBS:-4}"
[ "${1:-}" = "--jobs" ] && jobs="$2"
web_setup_compiler
src="$web_deps/src"
mkdir -p "$src" "$web_prefix" "$web_deps/stamps"

# The source packages come from the same archive as the binary ones.
sources_list=/etc/apt/sources.list.d/orvelle-web-src.sources
need_sources() {
  for pkg in "$@"; do
    [ -d "$src/$pkg" ] && continue
    if ! apt-cache showsrc "$pkg" >/dev/null 2>&1 || [ -z "$(apt-cache showsrc "$pkg" 2>/dev/null)" ]; then
      if [ "$(id -u)" -ne 0 ]; then
        echo "build-libs: Debian's source entries are missing; as root run this script once" >&2
        exit 1
      fi
      if [ -f /etc/apt/sources.list.d/debian.sources ] && [ ! -f "$sources_list" ]; then
        sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$sources_list"
      elif [ -f /etc/apt/sources.list ] && [ ! -f "${sources_list%.sources}.list" ]; then
        sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list >"${sources_list%.sources}.list"
      fi
      apt-get update -qq
    fi
    command -v dpkg-source >/dev/null || { echo "build-libs: dpkg-dev is needed (scripts/deps.sh web)" >&2; exit 1; }
    rm -rf "$src/.get" && mkdir -p "$src/.get"
    (cd "$src/.get" && apt-get source -qq -o APT::Sandbox::User=root --only-source "$pkg" >/dev/null)
    dir="$(find "$src/.get" -mindepth 1 -maxdepth 1 -type d | head -1)"
    mv "$dir" "$src/$pkg"
    rm -rf "$src/.get"
  done
}

# cmake_lib NAME SOURCE-SUBDIR ARGS...: configure, build and install one CMake project.
cmake_lib() {
  local name="$1" dir="$2"; shift 2
  [ -f "$web_deps/stamps/$name" ] && return 0
  echo "build-libs: $name" >&2
  rm -rf "$web_deps/build/$name"
  emcmake cmake -S "$dir" -B "$web_deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$web_prefix" -DCMAKE_PREFIX_PATH="$web_prefix" -DCMAKE_FIND_ROOT_PATH="$web_prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$web_deps/build-$name.log" 2>&1 \
    || { tail -30 "$web_deps/build-$name.log" >&2; exit 1; }
  cmake --build "$web_deps/build/$name" -j"$jobs" >>"$web_deps/build-$name.log" 2>&1 \
    && cmake --install "$web_deps/build/$name" >>"$web_deps/build-$name.log" 2>&1 \
    || { tail -30 "$web_deps/build-$name.log" >&2; exit 1; }
  touch "$web_deps/stamps/$name"
}

need_sources libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d openssl sqlite3 simdjson

cmake_lib sdl2 "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
cmake_lib freetype "$src/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
common_sdl=(-DSDL2_DIR="$web_prefix/lib/cmake/SDL2")
cmake_lib sdl2-image "$src/libsdl2-image" "${common_sdl[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_lib sdl2-ttf "$src/libsdl2-ttf" "${common_sdl[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_LIBRARY="$web_prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$web_prefix/include/freetype2"
cmake_lib sdl2-mixer "$src/libsdl2-mixer" "${common_sdl[@]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF
cmake_lib box2d "$src/box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# libcrypto alone: no assembly, no threads, no engines or sockets, and none of the algorithms the game and
# its server do not use (they hash and sign with SHA-256 and HMAC and draw random bytes): the default
# provider would bring every one it has into the page.
if [ ! -f "$web_deps/stamps/crypto" ]; then
  echo "build-libs: libcrypto" >&2
  rm -rf "$web_deps/build/openssl" && cp -a "$src/openssl" "$web_deps/build/openssl"
  (cd "$web_deps/build/openssl" &&
    ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-sock no-ui-console \
      no-tests no-afalgeng no-async no-secure-memory no-aria no-bf no-blake2 no-camellia no-cast no-chacha \
      no-cmac no-cms no-comp no-ct no-des no-dh no-dsa no-ec no-ec2m no-idea no-md4 no-mdc2 no-ocb no-ocsp \
      no-poly1305 no-rc2 no-rc4 no-rmd160 no-scrypt no-seed no-siphash no-siv no-sm2 no-sm3 no-sm4 no-srp \
      no-srtp no-ts no-whirlpool no-cmp no-rfc3779 no-legacy --prefix="$web_prefix" --openssldir=/ssl \
      CC=emcc AR=emar RANLIB=emranlib &&
    make -j"$jobs" CROSS_COMPILE= build_generated libcrypto.a &&
    mkdir -p "$web_prefix/lib" "$web_prefix/include" &&
    cp libcrypto.a "$web_prefix/lib/" && cp -r include/openssl "$web_prefix/include/") \
    >"$web_deps/build-crypto.log" 2>&1 || { tail -30 "$web_deps/build-crypto.log" >&2; exit 1; }
  touch "$web_deps/stamps/crypto"
fi
# SQLite for the game's own server in the page: one thread, no write-ahead log (a page has no shared memory),
# the amalgamation made by SQLite's own tools on this machine (they need tclsh), compiled for the browser.
if [ ! -f "$web_deps/stamps/sqlite3" ]; then
  echo "build-libs: sqlite3" >&2
  command -v tclsh >/dev/null || { echo "build-libs: tclsh is needed (scripts/deps.sh web)" >&2; exit 1; }
  rm -rf "$web_deps/build/sqlite3" && mkdir -p "$web_deps/build/sqlite3"
  (cd "$web_deps/build/sqlite3" && "$src/sqlite3/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
      -DSQLITE_DQS=0 -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_WAL -c sqlite3.c -o sqlite3.o &&
    emar rcs "$web_prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$web_prefix/include/") \
    >"$web_deps/build-sqlite3.log" 2>&1 || { tail -30 "$web_deps/build-sqlite3.log" >&2; exit 1; }
  touch "$web_deps/stamps/sqlite3"
fi

# simdjson (the server reads the game's requests with it) from its single-file form; in the browser it takes
# its portable code path.
if [ ! -f "$web_deps/stamps/simdjson" ]; then
  echo "build-libs: simdjson" >&2
  rm -rf "$web_deps/build/simdjson" && mkdir -p "$web_deps/build/simdjson"
  (cd "$web_deps/build/simdjson" &&
    em++ -O2 -std=c++17 -fexceptions -DSIMDJSON_THREADS_ENABLED=0 -c "$src/simdjson/singleheader/simdjson.cpp" \
      -I"$src/simdjson/singleheader" -o simdjson.o &&
    emar rcs "$web_prefix/lib/libsimdjson.a" simdjson.o && cp "$src/simdjson/singleheader/simdjson.h" "$web_prefix/include/") \
    >"$web_deps/build-simdjson.log" 2>&1 || { tail -30 "$web_deps/build-simdjson.log" >&2; exit 1; }
  touch "$web_deps/stamps/simdjson"
fi

# The tests' framework for the engine's and game's tests under node, from Debian's googletest sources.
if [ -d /usr/src/googletest ]; then
  cmake_lib googletest /usr/src/googletest -DCMAKE_CXX_FLAGS=-fexceptions -Dgtest_disable_pthreads=ON \
    -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON
fi

# The JSON library is headers only: Debian's copy, without the rest of the system's include folder.
if [ ! -d "$web_prefix/include/nlohmann" ]; then
  [ -d /usr/include/nlohmann ] || { echo "build-libs: nlohmann-json3-dev is needed" >&2; exit 1; }
  cp -r /usr/include/nlohmann "$web_prefix/include/"
fi
echo "build-libs: the libraries are in $web_prefix" >&2
