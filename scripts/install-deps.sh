#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: quick
# when everything is already there.
set -euo pipefail

# Qt Charts' CMake package needs Qt OpenGL's, which its package does not pull in.
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev
          fonts-dejavu-core locales qt6-translations-l10n
          qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
          librsvg2-bin dpkg-dev groff-base
          desktop-file-utils appstream shared-mime-info
          nlohmann-json3-dev libeigen3-dev poppler-utils time)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Users run the program in Brazilian Portuguese, and so do the tests.
ensure_locale() {
    locale -a 2>/dev/null | grep -qix 'pt_BR.utf8' && return 0
    $sudo sed -i 's/^# *\(pt_BR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pt_BR.UTF-8 UTF-8' /etc/locale.gen || echo 'pt_BR.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
ensure_locale
