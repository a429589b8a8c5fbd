#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Corvane needs.
# Idempotent: installs only what is missing and prints nothing when all is present.
set -euo pipefail

packages=(
    # toolchain: clang 16 and lld are the project's compiler and linker (GCC's C++ library is
    # theirs too)
    build-essential clang-16 lld-16 cmake ninja-build ccache pkg-config
    # Qt and friends
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qcoro-qt6-dev libssl-dev
    # secrets: QtKeychain over the Secret Service (libsecret is loaded at run time)
    qtkeychain-qt6-dev libsecret-1-0
    # QML modules used by the views and their tests
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
    qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtquick-shapes
    qml6-module-qtqml-workerscript qml6-module-qttest
    # tests: private D-Bus sessions and fake system services, fonts for offscreen rendering
    dbus dbus-bin dbus-daemon python3-dbusmock fonts-dejavu-core
    # tests: a real Secret Service in a private session
    gnome-keyring
)

# Features that need further packages list them in scripts/packages/<feature>.list, one a line.
packages_dir="$(dirname "$0")/packages"
for list in "$packages_dir"/*.list; do
    [ -e "$list" ] || continue
    while read -r package _; do
        case "$package" in ''|'#'*) continue ;; esac
        packages+=("$package")
    done < "$list"
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
