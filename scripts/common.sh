# Sourced by the other scripts. Progress goes to standard error.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_packages=(g++ cmake ninja-build libboost1.81-dev libfmt-dev rapidjson-dev)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  local package missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing${sudo:+ through sudo}: ${missing[*]}" >&2
  local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
  "${apt[@]}" update >&2
  "${apt[@]}" install --yes --no-remove --no-install-recommends "${missing[@]}" >&2
}

# build PRESET: configures and builds build/PRESET.
build() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
  cmake --build "$root/build/$1" >&2
}

is_x86() { [[ $(uname -m) == x86_64 || $(uname -m) == i?86 ]]; }

# Not every x86-64 kernel runs 32-bit programs. Where it does not, they run under qemu-i386.
runs_i386() { /lib/ld-linux.so.2 --version &>/dev/null; }

# sources [PATTERN...]: the project's files that match, by default all C++, each ended by a NUL.
sources() {
  (($#)) || set -- '*.h' '*.cpp'
  git -C "$root" ls-files -z --cached --others --exclude-standard -- "$@"
}
