#!/usr/bin/env bash
# Installs the Debian packages of deps/debian-packages.txt that are missing, of the sets
# named after the file ([play], [test], [web]; all of them when none is named).
# Sourced by ./play and ./test; uses apt-get, through sudo when not root.
ensure_packages() {
    local list="$1" missing=() pkg set="" wanted=" ${*:2} "
    while read -r pkg; do
        pkg="${pkg%%#*}"; pkg="${pkg//[[:space:]]/}"
        [ -n "$pkg" ] || continue
        case "$pkg" in \[*\]) set="${pkg:1:${#pkg}-2}"; continue ;; esac
        [ "$wanted" = "  " ] || [[ "$wanted" == *" $set "* ]] || continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done < "$list"
    [ ${#missing[@]} -eq 0 ] && return 0

    local run=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then run=(sudo); else
            echo "gatewatch: missing packages: ${missing[*]}; run as root or install sudo, or install them by hand (apt-get install ${missing[*]})" >&2
            return 1
        fi
    fi
    echo "gatewatch: installing ${missing[*]}" >&2
    "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
    "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || {
        echo "gatewatch: apt-get could not install: ${missing[*]}" >&2
        return 1
    }
}

# How many jobs builds and test runs use: GW_JOBS, else every core.
gw_jobs() { echo "${GW_JOBS:-$(nproc)}"; }

# True when the build folder is configured with every -DNAME=VALUE of the arguments.
tree_configured_with() {
    local dir="$1" arg name value; shift
    [ -f "$dir/build.ninja" ] || return 1
    for arg in "$@"; do
        case "$arg" in -D*=*) ;; *) continue ;; esac
        name="${arg#-D}"; name="${name%%=*}"; value="${arg#*=}"
        grep -q "^$name:[A-Z]*=$value\$" "$dir/CMakeCache.txt" 2>/dev/null || return 1
    done
}

# Configures (once, and again when a given -D setting differs) and builds one build
# folder; extra arguments go to cmake.
build_tree() {
    local dir="$1"; shift
    if ! tree_configured_with "$dir" "$@"; then
        cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return 1
    fi
    cmake --build "$dir" -- -j"$(gw_jobs)"
}

# Builds the game alone: a folder configured here leaves out the tests and benchmarks,
# whose packages playing does not need; one configured by ./test keeps them.
build_game() {
    local dir="$1"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGATEWATCH_TESTS=OFF \
            -DGATEWATCH_BENCH=OFF >/dev/null || return 1
    fi
    cmake --build "$dir" --target gatewatch -- -j"$(gw_jobs)"
}

# The web build needs Debian's emscripten and, for its test, chromium. Says in one line
# which is missing and returns 1, or returns 0 when both are there.
web_tools_present() {
    local tool
    for tool in em++ emcmake chromium node npm; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "gatewatch: the browser test is skipped: $tool is not installed" >&2
            return 1
        fi
    done
}

# Configures (once) and builds the web copy with emscripten; extra arguments go to cmake.
build_web_tree() {
    local dir="$1"; shift
    # emscripten's optimiser needs node-acorn, which Debian keeps in its own module folder.
    export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
    # The page's clips and baked files are made by programs of the desktop build in build/.
    if [ ! -f build/build.ninja ]; then
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DGATEWATCH_TESTS=OFF \
            -DGATEWATCH_BENCH=OFF >/dev/null || return 1
    fi
    cmake --build build --target gatewatch-sounds gatewatch-bake -- -j"$(gw_jobs)" || return 1
    if [ ! -f "$dir/build.ninja" ]; then
        emcmake cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return 1
    fi
    cmake --build "$dir" -- -j"$(gw_jobs)"
}

# Installs the npm packages of package-lock.json (playwright-core, which downloads no
# browser) when they are missing or older than the lock file.
ensure_node_modules() {
    if [ ! -f node_modules/.package-lock.json ] ||
        [ package-lock.json -nt node_modules/.package-lock.json ]; then
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >&2
    fi
}
