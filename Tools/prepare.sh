# Sourced by ./run and ./test: installs the missing packages and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages product|tests
install_packages() {
    local name missing=() as_root=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Packages are installed automatically only on Debian and its kin." >&2
        echo "If the build fails, install the equivalents of those in $root/Tools/packages.txt." >&2
        return
    fi
    while read -r name; do
        case $name in
            '#'* | '') ;;
            '[tests]') [ "$1" = tests ] || break ;;
            *) dpkg-query -W -f '${Status}' "$name" 2>/dev/null | grep -q 'ok installed' || missing+=("$name") ;;
        esac
    done <"$root/Tools/packages.txt"
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET: sets build_dir. Progress goes to standard error, and only when there is something to do.
build() {
    build_dir=$root/build
    [ "$1" = release ] || build_dir+=-$1
    [ -f "$build_dir/build.ninja" ] || cmake -S "$root" --preset "$1" >&2
    if [ -t 2 ]; then
        ninja -C "$build_dir" "$2" >&2
    else
        ninja -C "$build_dir" "$2" >"$build_dir/build.log" 2>&1 || {
            grep -v '^\[[0-9]*/[0-9]*\]' "$build_dir/build.log" >&2
            return 1
        }
    fi
}
