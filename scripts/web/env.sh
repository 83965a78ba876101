# Sourced by the web scripts: the web build's folders and our own emscripten configuration.
# The compiler's cache lives in the build folder (a link farm over Debian's prebuilt system libraries, so
# only the variants Debian did not build are compiled, once); Debian's own configuration freezes its cache.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
web_build="${ORVELLE_WEB_BUILD_DIR:-$root/build-web}"
web_deps="$web_build/deps"
web_prefix="$web_deps/prefix"
export EM_CONFIG="$web_build/emscripten.config"
export EM_CACHE="$web_build/emcache"
# The compiler's JavaScript tools find acorn among Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
web_setup_compiler() {
  mkdir -p "$web_build"
  if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
    rm -rf "$EM_CACHE"
    cp -rs /usr/share/emscripten/cache "$EM_CACHE"
    rm -f "$EM_CACHE/cache.lock"
  fi
  cat >"$EM_CONFIG.new" <<CONF
EMSCRIPTEN_ROOT = '/usr/share/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
CACHE = '$EM_CACHE'
FROZEN_CACHE = False
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
CONF
  mv "$EM_CONFIG.new" "$EM_CONFIG"
}
